/*
 * Shows three date pickers bound to the evaluation date and to the start and end of the period.
 * BuildControls creates the pickers, and OnActivatePage, which must run after it, binds each one
 * to its record set field and shows that date. SaveEdits writes the dates back and keeps each
 * stored time of day.
 */
#include "CDatesPage.h"

#include "CStyledListBox.h"
#include "EvaluationDates.h"
#include "EvaluationRecordSet.h"
#include "WizardIds.h"

#include <QDateEdit>

CDatesPage::CDatesPage(EvaluationRecordSet& recordSet) : CEvaluationPage(WizardIds::kDatesPage, recordSet)
{
}

void CDatesPage::BuildControls()
{
    AddLabel(WizardIds::kLabel0, 7, 4, 376, 40,
             "Select the dates for this evaluation.\nEither type in the date or press the down arrow to select.");
    // The row order must match the field order bound in OnActivatePage: evaluation date, then
    // period start, then period end.
    const struct {
        int labelId;
        const char* label;
        int pickerId;
        int y;
    } rows[] = {
        {WizardIds::kLabel1, "Date on which the evaluation will be given", kEvaluationDate, 56},
        {WizardIds::kLabel2, "Start of Evaluation Period", kPeriodFrom, 90},
        {WizardIds::kLabel3, "End of Evaluation Period", kPeriodTo, 124},
    };
    QFont tahoma = CStyledListBox::StyledFont(this);
    for (int i = 0; i < 3; ++i) {
        AddLabel(rows[i].labelId, 7, rows[i].y + 1, 230, 26, rows[i].label);
        auto* picker = new QDateEdit(this);
        picker->setCalendarPopup(true);
        // The date format follows the current locale.
        picker->setDisplayFormat(EvaluationDatePattern(QLocale()));
        picker->setFont(tahoma);
        Place(picker, rows[i].pickerId, 240, rows[i].y, 120, 18);
        m_pickers[i].edit = picker;
    }
}

bool CDatesPage::OnActivatePage()
{
    // The field pointers are bound again on every activation.
    m_pickers[0].date = &RecordSet().evaluationDate;
    m_pickers[1].date = &RecordSet().periodFrom;
    m_pickers[2].date = &RecordSet().periodTo;
    for (Picker& picker : m_pickers) {
        // A date that did not read shows today until the user picks one.
        const QDate date = picker.date->isValid() ? picker.date->date() : QDate::currentDate();
        picker.edit->setDate(date);
        // The date is recorded as the control holds it, so SaveEdits compares against what the
        // control really showed, even where the control adjusted it.
        picker.shown = picker.edit->date();
    }
    SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag);
    m_pickers[0].edit->setFocus();
    return true;
}

void CDatesPage::SaveEdits()
{
    for (Picker& picker : m_pickers) {
        const QDate chosen = picker.edit->date();
        // A stored date this locale cannot read stays as stored unless the
        // user picked another.
        if (!picker.date->isValid() && chosen == picker.shown)
            continue;
        const QTime time = picker.date->isValid() ? picker.date->time() : QTime(0, 0);
        *picker.date = QDateTime(chosen, time);
    }
}

int CDatesPage::OnNextStep()
{
    SaveEdits();
    return WizardIds::kNeighbour;
}

int CDatesPage::OnBackStep()
{
    return WizardIds::kNeighbour;
}

int CDatesPage::GetHelpTopic()
{
    // This page has its own help topic in place of the page default.
    return 1610;
}
