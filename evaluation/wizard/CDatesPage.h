/*
 * Declares the dates page. Each Picker links a date control to the record set field it edits and
 * to the date it showed on activation. SaveEdits uses that shown date to tell an untouched
 * unreadable date from one the user chose.
 */
#pragma once

#include "CEvaluationPage.h"

#include <QDateTime>

class QDateEdit;

// The day the evaluation is given and the period it covers.
class CDatesPage : public CEvaluationPage
{
    Q_OBJECT
public:
    static constexpr int kEvaluationDate = 21016;
    static constexpr int kPeriodFrom = 21017;
    static constexpr int kPeriodTo = 21018;

    explicit CDatesPage(EvaluationRecordSet& recordSet);

    int OnNextStep() override;
    int OnBackStep() override;
    int GetHelpTopic() override;
    void SaveEdits() override;
    bool OnActivatePage() override;

protected:
    void BuildControls() override;

private:
    struct Picker {
        QDateEdit* edit = nullptr;
        QDateTime* date = nullptr;
        QDate shown;
    };
    Picker m_pickers[3];
};
