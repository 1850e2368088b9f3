#pragma once

#include <QEvent>
#include <QWidget>

#include <string>
#include <vector>

class CTLButton;
class CWizardPage;
class QLibrary;

// A wizard: one page at a time above a row of seven image buttons, moving
// between pages as each page answers the buttons, saving with a resume
// point, and telling the host by its end message when the user has left.
class CWizardSheet : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kButtonCount = 7;
    static constexpr int kInitialHelpTopic = 1340;

    explicit CWizardSheet(QWidget* parent = nullptr);
    ~CWizardSheet() override;

    virtual void CloseSheet() = 0;
    virtual void FinishAndClose() = 0;
    virtual std::string GetWizardName() const = 0;
    virtual std::string DescribePages();
    virtual void RestorePageMode(int pageId, bool flag, const std::string& guid);

    // Services for the pages.
    void SetWizardButtons(int flags);
    void SetButtonLook(int command, const QString& caption, const QString& pictureName);
    void RestoreButtonLook(int command);
    void EnableButton(int command, bool enabled);
    void PostNext();
    QLibrary* ResourceLibrary() const { return m_resourceLibrary; }

    CWizardPage* CurrentPage() const;
    CTLButton* Button(int command) const;
    int HelpTopic() const { return m_helpTopic; }
    QEvent::Type EndMessage() const { return m_endMessage; }

    bool ShowPageById(int id);
    // Leaves without saving, as the Cancel button does.
    void Cancel();

protected:
    bool event(QEvent* event) override;

    void AddPage(CWizardPage* page);
    void CreateButtons();
    const std::vector<CWizardPage*>& Pages() const { return m_pages; }
    void PostEndMessage(QWidget* host, long lParam);
    // Save and Close: writes the user's resume point at this page and the
    // wizard's data in one transaction; raises when the database refuses.
    virtual void WriteExitPointAndData(int pageId) = 0;

private:
    // The old position when found; -1 when not found (current unchanged) or
    // when there was no page before.
    bool FindPageById(int id, int& oldPosition);
    void EnterCurrent();
    void Leave(int position, int fadeMs);
    void MoveBy(int step, int fadeMs);
    void SwitchTo(int oldPosition, int fadeMs);

    void OnCommand(int command);
    void OnNext();
    void OnBack();
    void OnFinish();
    void OnHelp();
    void OnJump();
    void OnSaveAndClose();

    std::vector<CWizardPage*> m_pages;
    int m_current = -1;
    std::vector<CTLButton*> m_buttons; // in the order of kButtons
    QLibrary* m_resourceLibrary = nullptr;
    int m_helpTopic = kInitialHelpTopic;
    QEvent::Type m_endMessage = QEvent::None;
    std::string m_helpFile;
};
