#pragma once

#include "CWizardContainerHolder.h"

#include <QImage>
#include <QWidget>

#include <string>

// The white card with a shadow that holds the wizard modules' windows, the
// item tree and the command bars, with the product banner in its middle.
class CWizardContainer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 700;
    static constexpr int kHeight = 690;

    CWizardContainer(QWidget* ownerView);

    void SetWizardKind(int kind) { m_wizardKind = kind; }
    void SetItem(const std::string& id, const std::string& secondKey)
    {
        m_itemId = id;
        m_secondKey = secondKey;
    }
    int WizardKind() const { return m_wizardKind; }
    const std::string& ItemId() const { return m_itemId; }

    // False when the module failed to open (the user has been told).
    bool StartWizard(int mode);

    CWizardContainerHolder* Holder() { return &m_holder; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The card with its shadow and the banner, made at the first paint: the
    // container never changes size.
    QImage m_card;

    int m_wizardKind = 0;
    std::string m_itemId;
    std::string m_secondKey;
    CWizardContainerHolder m_holder;
};
