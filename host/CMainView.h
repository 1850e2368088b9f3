#pragma once

#include "CItemTree.h"
#include "ItemList.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <array>
#include <list>
#include <string>


class CTLButtonBar;
class CWizardContainer;

// The frame's one child: the background, the left bar, the container with
// the item tree and the command bars, and everything the user does with them.
class CMainView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNoBar = 5;

    explicit CMainView(QWidget* parent = nullptr);
    ~CMainView() override;

    // Navigator.
    void OnButtonCommand(int command);
    void RefreshItemList(bool launchWhenEmpty);
    void ShowCommandBar(int index);
    void OnTreeNotification(int code);

    // Module host.
    void LaunchSection();

    // Item commands.
    void OnShow();
    void OnShowSurveyResults();
    void OnEndSurveyResults();
    void OnPrint();
    void OnRequestStatus();
    void OnDelete();
    void OnCopy();
    bool CopyItem(int kind, const std::string& id, const std::string& secondKey);

    // The section and the selection the commands act on, as the navigator
    // and the modules' forwarded commands set them.
    void SetSectionKind(int kind) { m_sectionKind = kind; }
    void SetSelection(int kind, const std::string& id, const std::string& secondKey)
    {
        m_selectedKind = kind;
        m_selectedId = id;
        m_selectedSecondKey = secondKey;
    }

    bool WizardActive() const { return m_wizardActive; }
    int SectionKind() const { return m_sectionKind; }
    int CurrentCommandBar() const { return m_currentBar; }
    CItemTree* ItemTree() const { return m_itemTree; }
    CWizardContainer* Container() const { return m_container; }
    CTLButtonBar* LeftBar() const { return m_leftBar; }
    CTLButtonBar* CommandBar(int index) const;
    const std::string& HelpFile() const { return m_helpFile; }
    void SetHelpFile(const std::string& path) { m_helpFile = path; }

    // The interview window a module opened in the holder, null when none is.
    QWidget* OpenWizardWindow() const;

    // Builds the child windows at once instead of at the first paint.
    void EnsureChildren();

signals:
    // A module's wizard has ended and the host is back to its list.
    void wizardEnded(long how);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateChildren();
    void ShowWizardActiveMessage();
    void OnWizardMessage(std::uintptr_t wParam, std::intptr_t lParam);
    void ClearSelection();
    // Opens the wizard of a kind; after a failure the host goes back to its list.
    void OpenWizard(int wizardKind);

    bool m_firstPaintPending = true;
    // Children, owned by their Qt parents: the view and the holder.
    CWizardContainer* m_container = nullptr;
    CTLButtonBar* m_leftBar = nullptr;
    std::array<CTLButtonBar*, 5> m_commandBars {};
    int m_currentBar = kNoBar;
    int m_sectionKind = -1;
    QPointer<CItemTree> m_itemTree;
    std::string m_selectedId;
    std::string m_selectedSecondKey;
    int m_selectedKind = -1;
    std::list<ItemListEntry> m_itemList;
    bool m_wizardActive = false;
    QEvent::Type m_wizardMessage = QEvent::None;
    std::string m_helpFile;
};
