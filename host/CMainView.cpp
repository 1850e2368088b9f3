/*
 * Hosts the main window's content. A left button bar picks a section, an item tree lists that
 * section's records, command bars act on the selected record, and a wizard container runs the
 * wizards that edit them. Children are created on the first paint or on first need. Button
 * commands, tree notifications and the wizard's registered message all pass through event(), where
 * any exception ends the program. The handlers share the section kind, the selected id, second key
 * and kind, the current bar index and the wizard-active flag, which blocks most actions while set.
 */
#include "CMainView.h"

#include "CItemTree.h"
#include "CTLButtonBar.h"
#include "CWizardContainer.h"
#include "CommandEvent.h"
#include "FatalDatabaseMessage.h"
#include "HostIds.h"
#include "ImageLibrary.h"
#include "ItemCommands.h"
#include "ModuleContract.h"
#include "ModuleTable.h"
#include "OpenHelp.h"
#include "RegisteredMessage.h"
#include "SectionKind.h"
#include "ShowMessageBox.h"

#include <QPainter>

#include <vector>

namespace {

const char* const kWizardActiveText =
    "You can not perform this action while a wizard is active.  Complete the current wizard by pressing the Finish, "
    "Save and Exit, or Cancel button.";

// One button of a bar: its caption, the command number it sends when pressed, and the picture path
// loaded for it.
struct BarItem {
    const char* caption;
    int command;
    const char* picture;
};

const BarItem kLeftBarItems[] = {
    {"Staff", 21604, "res\\users3.png"},
    {"Pre-Eval Questions", 21607, "res\\mail_forward.png"},
    {"Evaluation", 21619, "res\\businessman_view.png"},
    {"Help", HostIds::kHelp, "res\\help2.png"},
    {"Exit", HostIds::kExit, "res\\exit.png"},
};

const BarItem kShow{"Show", HostIds::kShow, "res\\flashlight.png"};
const BarItem kCopy{"Copy", HostIds::kCopy, "res\\copy.png"};
const BarItem kDelete{"Delete", HostIds::kDelete, "res\\document_delete.png"};
const BarItem kSurveyResults{"Show Survey Results", HostIds::kShowSurveyResults, "res\\chart.png"};
const BarItem kPrint{"Print", HostIds::kPrint, "res\\printer.png"};
const BarItem kRequestStatus{"Request Status", HostIds::kRequestStatus, "res\\document_time.png"};

// A command bar's pixel width and its buttons; the width is used to centre the bar horizontally in
// the wizard holder.
struct CommandBarItems {
    int width;
    std::vector<BarItem> items;
};

// By index; created in the order 3, 4, 1, 0, 2.
const CommandBarItems kCommandBars[5] = {
    {200, {kShow, kDelete}},
    {260, {kShow, kPrint, kDelete}},
    {340, {kShow, kCopy, kPrint, kDelete}},
    {420, {kShow, kCopy, kDelete, kSurveyResults, kPrint}},
    {420, {kShow, kCopy, kDelete, kRequestStatus, kPrint}},
};

// Top and bottom colours of the vertical gradient painted behind the whole view.
const QColor kTopBackground(133, 163, 188);
const QColor kBottomBackground(221, 221, 221);

} // namespace

CMainView::CMainView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainView"));
    // The image library is asked once for its pictures; without it the bars
    // show their own.
    CallLoadImages(OpenImageLibrary());
    // The number is looked up by name once; event() compares each incoming event type against it.
    m_wizardMessage = RegisterWindowMessage(QStringLiteral("TL_WIZARD_WIN_MSG"));
}

CMainView::~CMainView() = default;

CTLButtonBar* CMainView::CommandBar(int index) const
{
    // Indices outside 0 to 4 give null, so ShowCommandBar can hide the current bar and show
    // nothing for such an index.
    return index >= 0 && index < 5 ? m_commandBars[static_cast<size_t>(index)] : nullptr;
}

void CMainView::EnsureChildren()
{
    // Callers that need the container or bars before the first paint build them here instead.
    if (m_firstPaintPending)
        CreateChildren();
}

void CMainView::CreateChildren()
{
    // Cleared before anything is built, so a nested EnsureChildren or paintEvent cannot build a
    // second set.
    m_firstPaintPending = false;
    const int right = width();
    m_container = new CWizardContainer(this);
    // Positioned from the view's current width, 10 pixels below the top.
    m_container->move(right - 706, 10);
    m_container->show();
    // The container starts in show-only mode here; OpenWizard later starts it again with kOpen.
    m_container->StartWizard(CWizardContainerHolder::kShowOnly);

    m_leftBar = new CTLButtonBar(this, QRect(6, 10, 140, 690), HostIds::kBarWindow, 16, 16, true);
    m_leftBar->setObjectName(QStringLiteral("LeftBar"));
    for (const BarItem& item : kLeftBarItems)
        m_leftBar->AddItem(QString::fromLatin1(item.picture), QString::fromLatin1(item.caption), item.command,
                           ImageItem::CaptionRight);
    m_leftBar->Create();

    CWizardContainerHolder* holder = m_container->Holder();
    // The bars are built out of index order, but each is stored at its own index, so CommandBar(i)
    // does not depend on the order.
    for (int index : {3, 4, 1, 0, 2}) {
        const CommandBarItems& bar = kCommandBars[index];
        // Centred in the holder and resting on its bottom 120 pixels; for example, a 400-pixel
        // holder and the 260-pixel bar 1 give x = 70.
        const int x = (holder->width() - bar.width) / 2;
        auto* created = new CTLButtonBar(holder, QRect(x, holder->height() - 120, bar.width, 120), HostIds::kBarWindow,
                                         32, 32, false);
        created->setObjectName(QStringLiteral("CommandBar%1").arg(index));
        for (const BarItem& item : bar.items)
            created->AddItem(QString::fromLatin1(item.picture), QString::fromLatin1(item.caption), item.command,
                             ImageItem::CaptionBelowWide);
        created->Create();
        // Every bar starts hidden; ShowCommandBar shows at most one at a time.
        created->hide();
        m_commandBars[static_cast<size_t>(index)] = created;
    }
}

void CMainView::paintEvent(QPaintEvent*)
{
    // Children are built on the first paint, when width() already reflects the view's placed size.
    if (m_firstPaintPending)
        CreateChildren();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, kTopBackground);
    gradient.setColorAt(1, kBottomBackground);
    painter.fillRect(rect(), gradient);
}

bool CMainView::event(QEvent* event)
{
    // When registration gave no number, m_wizardMessage is None, and no event may then match it,
    // so that case is excluded first.
    const bool wizardMessage = m_wizardMessage != QEvent::None && event->type() == m_wizardMessage;
    const bool command = event->type() == CommandEvent::eventType();
    if (!wizardMessage && !command)
        return QWidget::event(event);
    // Nothing thrown below may reach the event loop: a database that fails
    // here is told to the user and ends the program.
    try {
        if (wizardMessage) {
            const auto* message = static_cast<RegisteredMessageEvent*>(event);
            OnWizardMessage(message->wParam(), message->lParam());
        } else {
            const auto* commandEvent = static_cast<CommandEvent*>(event);
            // Notifications from the item tree carry its control id; any other command is treated
            // as a button press only when its notification code is 2.
            if (commandEvent->commandId() == HostIds::kItemTree)
                OnTreeNotification(commandEvent->notificationCode());
            else if (commandEvent->notificationCode() == 2)
                OnButtonCommand(commandEvent->commandId());
        }
    } catch (...) {
        ShowFatalDatabaseMessageAndQuit(this);
    }
    // Both kinds of event are reported as handled, even when the handler did nothing or the catch
    // ran.
    return true;
}

void CMainView::ShowWizardActiveMessage()
{
    ShowMessageBox(this, kWizardActiveText, "Close this message box.");
}

void CMainView::OnButtonCommand(int command)
{
    switch (command) {
    case HostIds::kHelp:
        OpenHelp(this, m_helpFile, HH_HELP_CONTEXT, HostIds::kTopLevelHelpTopic);
        return;
    case HostIds::kExit:
        // Exit is refused while a wizard is open; otherwise the window's close is queued so it
        // runs after this event returns, and the window's own close handling still applies.
        if (m_wizardActive)
            ShowWizardActiveMessage();
        else if (QWidget* frame = window())
            QMetaObject::invokeMethod(frame, "close", Qt::QueuedConnection);
        return;
    case HostIds::kNothing:
        return;
    case HostIds::kShow:
        OnShow();
        return;
    case HostIds::kShowSurveyResults:
        OnShowSurveyResults();
        return;
    case HostIds::kEndSurveyResults:
        OnEndSurveyResults();
        return;
    case HostIds::kPrint:
        OnPrint();
        return;
    case HostIds::kRequestStatus:
        OnRequestStatus();
        return;
    case HostIds::kDelete:
        OnDelete();
        return;
    case HostIds::kCopy:
        OnCopy();
        return;
    default:
        // Any command not listed above is taken as a left-bar section choice.
        break;
    }
    // A section choice is refused while a wizard is open, since RefreshItemList would replace the
    // list and the selection.
    if (m_wizardActive) {
        ShowWizardActiveMessage();
        return;
    }
    // The command number decides the section kind; RefreshItemList(true) then either lists its
    // items or, when there are none, launches the section directly.
    m_sectionKind = SectionKind::ForCommand(command);
    RefreshItemList(true);
}

void CMainView::ClearSelection()
{
    m_selectedId.clear();
    m_selectedSecondKey.clear();
    m_selectedKind = -1;
}

void CMainView::RefreshItemList(bool launchWhenEmpty)
{
    EnsureChildren();
    // The old tree is deleted before a new one is built; deleting a null tree does nothing.
    delete m_itemTree.data();
    ClearSelection();
    m_itemList.clear();
    std::string caption;
    // Only survey and evaluation sections have lists; every other kind leaves the list empty and
    // so reaches the empty case below.
    switch (m_sectionKind) {
    case SectionKind::kSurveys:
    case SectionKind::kSurveyResults:
    case SectionKind::kPrintSurveyResults:
        caption = "Questionnaires - Click on item to select";
        LoadItemList(m_itemList, ItemListSurveys);
        break;
    case SectionKind::kEvaluations:
        caption = "Evaluations - Click on items to select or expand";
        LoadItemList(m_itemList, ItemListEvaluations);
        break;
    default:
        break;
    }
    if (m_itemList.empty()) {
        // With launchWhenEmpty, as after a left-bar choice, the section opens at once with no bar;
        // after a wizard ends, false leaves the view blank instead of reopening it.
        if (launchWhenEmpty) {
            ShowCommandBar(kNoBar);
            LaunchSection();
        }
        return;
    }

    CWizardContainerHolder* holder = m_container->Holder();
    auto* tree = new CItemTree(holder);
    tree->Create(QStringLiteral("TL"), QRect(0, 0, holder->width(), 500), holder, HostIds::kItemTree);
    tree->setObjectName(QString::number(HostIds::kItemTree));
    tree->SetFont(12, false, false, QStringLiteral("Tahoma"));
    tree->SetTextColor(QColor(0, 64, 128));
    tree->SetNotificationId(HostIds::kItemTree);
    m_itemTree = tree;

    // A caption node of kind -1 heads the list, so selecting it launches nothing; under it a
    // (CREATE NEW) node has the section kind but no identifier, which OnTreeNotification treats as
    // a request to create a record.
    ItemTreeNode* captionNode = tree->InsertNode(CItemTree::RootMarker(), caption, QColor(), true, false);
    captionNode->expanded = true;
    captionNode->kind = -1;
    ItemTreeNode* createNew = tree->InsertNode(captionNode, "(CREATE NEW)");
    createNew->kind = m_sectionKind;
    for (const ItemListEntry& entry : m_itemList) {
        // Each stored entry becomes a node carrying its identifier and the section kind, which
        // OnTreeNotification copies into the selection.
        ItemTreeNode* node = tree->InsertNode(captionNode, entry.title);
        node->identifier = entry.identifier;
        node->kind = m_sectionKind;
    }
    tree->show();
}

void CMainView::OnTreeNotification(int code)
{
    if (!m_itemTree)
        return;
    // The old selection is cleared first, so when nothing is selected every later action sees an
    // empty id and kind -1.
    ClearSelection();
    const ItemTreeNode* selected = m_itemTree->SelectedNode();
    if (!selected)
        return;
    m_selectedId = selected->identifier;
    m_selectedSecondKey = selected->secondKey;
    m_selectedKind = selected->kind;
    // Code 2 launches any real node at once; the caption node, of kind -1, is ignored.
    if (code == 2) {
        if (m_selectedKind != -1)
            LaunchSection();
        return;
    }
    if (code != 1)
        return;
    // Code 1 on a node without an identifier, the (CREATE NEW) node, launches the section to
    // create a record. On a record it shows the bar for its kind; for example, kind 3 shows bar 4,
    // which holds Request Status.
    if (m_selectedKind != -1 && m_selectedId.empty()) {
        LaunchSection();
        return;
    }
    switch (m_selectedKind) {
    case 1:
        ShowCommandBar(1);
        break;
    case 2:
    case 4:
    case 5:
    case 17:
        ShowCommandBar(2);
        break;
    case 3:
        ShowCommandBar(4);
        break;
    default:
        ShowCommandBar(0);
        break;
    }
}

void CMainView::ShowCommandBar(int index)
{
    // Asking for the bar already shown changes nothing.
    if (index == m_currentBar)
        return;
    if (CTLButtonBar* current = CommandBar(m_currentBar)) {
        // The hidden bar's area in its parent is repainted so nothing of it stays drawn there.
        current->hide();
        if (current->parentWidget())
            current->parentWidget()->update(current->geometry());
    }
    if (CTLButtonBar* shown = CommandBar(index))
        shown->show();
    if (m_container)
        m_container->update();
    // Recorded even when the index has no bar, so a later request for the same index is skipped.
    m_currentBar = index;
}

QWidget* CMainView::OpenWizardWindow() const
{
    // Only while a wizard is active: the open wizard is the visible direct child of the holder
    // whose controlId equals the wizard kind plus kFirstWizardControl. Null when no child matches.
    if (!m_container || !m_wizardActive)
        return nullptr;
    for (QWidget* child : m_container->Holder()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->property("controlId").toUInt() ==
                static_cast<unsigned>(m_container->Holder()->WizardKind() + HostIds::kFirstWizardControl) &&
            child->isVisible())
            return child;
    return nullptr;
}

void CMainView::OpenWizard(int wizardKind)
{
    m_container->SetWizardKind(wizardKind);
    m_wizardActive = true;
    if (!m_container->StartWizard(CWizardContainerHolder::kOpen)) {
        // The user has been told that the module is missing; the host goes
        // back to its list instead of staying locked behind a wizard that
        // never opened.
        m_wizardActive = false;
        RefreshItemList(false);
    }
}

void CMainView::LaunchSection()
{
    EnsureChildren();
    // A copy of the id taken before the launch steps run; it is passed as a C string to the
    // survey-result functions.
    const std::string id = m_selectedId;
    m_container->SetItem(m_selectedId, m_selectedSecondKey);
    // Kinds 10 to 15 keep the list and bar on screen; every other kind clears them to make room
    // for the wizard.
    if (m_sectionKind < 10 || m_sectionKind > 15) {
        delete m_itemTree.data();
        ShowCommandBar(kNoBar);
        m_container->update();
    }
    switch (m_sectionKind) {
    case SectionKind::kVision:
        // A strategy shown among the visions opens in its own wizard.
        OpenWizard(SectionKind::WizardKindOf(m_selectedKind == SectionKind::kStrategy ? SectionKind::kStrategy
                                                                                      : SectionKind::kVision));
        break;
    case SectionKind::kPrintSurveyResults:
        // Each module function is looked up by name; when the library or the symbol is missing,
        // the print is skipped without a message.
        if (QLibrary* module = ModuleTable::Load(QStringLiteral("TLDisplaySurveyResultsDLL.dll")))
            if (auto print = ModuleTable::Resolve<ModuleContract::PrintSurveyResultsFn>(module, "PrintSurveyResults"))
                print(id.c_str(), this);
        break;
    case SectionKind::kEndSurveyResults:
        if (QLibrary* module = ModuleTable::Load(QStringLiteral("TLDisplaySurveyResultsDLL.dll"))) {
            if (auto end = ModuleTable::Resolve<ModuleContract::EndSurveyResultsFn>(module, "EndSurveyResults")) {
                end(id.c_str());
                m_container->update();
            }
            // The wizard is marked closed whenever the library loads, even if EndSurveyResults was
            // not found.
            m_wizardActive = false;
        }
        break;
    case SectionKind::kSettings:
        // Settings opens with no item, whatever record was selected.
        m_container->SetItem(std::string(), std::string());
        OpenWizard(SectionKind::WizardKindOf(m_sectionKind));
        break;
    default:
        if (const int wizardKind = SectionKind::WizardKindOf(m_sectionKind))
            OpenWizard(wizardKind);
        break;
    }
}

void CMainView::OnWizardMessage(std::uintptr_t wParam, std::intptr_t lParam)
{
    // wParam 2 asks only for the list to be reloaded; wParam 1 reports that a wizard ended, with
    // lParam telling how.
    if (wParam == 2) {
        RefreshItemList(false);
        return;
    }
    if (wParam != 1)
        return;
    // lParam 1 to 3 close the container and unlock the host. The value goes out through
    // wizardEnded, where the frame closes itself on 2 if it had asked for a save before closing.
    if (lParam >= 1 && lParam <= 3) {
        m_container->StartWizard(CWizardContainerHolder::kClose);
        m_wizardActive = false;
        RefreshItemList(false);
        emit wizardEnded(static_cast<long>(lParam));
        return;
    }
    // lParam 4 while survey results are shown ends the results view and then returns the section
    // to the survey list.
    if (lParam == 4 && m_sectionKind == SectionKind::kSurveyResults) {
        m_sectionKind = SectionKind::kEndSurveyResults;
        LaunchSection();
        // Restored to kSurveys so the list reloaded next is the questionnaires, not the
        // ended-results kind.
        m_sectionKind = SectionKind::kSurveys;
        RefreshItemList(false);
    }
}

void CMainView::OnShow()
{
    if (m_wizardActive) {
        ShowWizardActiveMessage();
        return;
    }
    LaunchSection();
}

void CMainView::OnShowSurveyResults()
{
    // Results need a survey record: the kind check rejects other sections, and the id check
    // rejects the caption and (CREATE NEW) nodes.
    if (m_selectedKind != SectionKind::kSurveys) {
        ShowMessageBox(this,
                       "You must select Survey from the left tool bar.  Then select the survey for which you wish to "
                       "view results.",
                       "Close this message box.");
        return;
    }
    if (m_selectedId.empty()) {
        ShowMessageBox(this, "You must select a Survey for which you wish to view results.", "Close this message box.");
        return;
    }
    m_sectionKind = SectionKind::kSurveyResults;
    LaunchSection();
}

void CMainView::OnEndSurveyResults()
{
    // Ends results only when they are actually showing; the list is reloaded in either case.
    if (m_sectionKind == SectionKind::kSurveyResults && m_wizardActive) {
        m_sectionKind = SectionKind::kEndSurveyResults;
        LaunchSection();
        m_sectionKind = SectionKind::kSurveys;
    }
    RefreshItemList(false);
}

void CMainView::OnPrint()
{
    PrintItem(this, m_selectedKind, m_selectedId);
}

void CMainView::OnRequestStatus()
{
    if (m_selectedKind != SectionKind::kStrategy) {
        ShowMessageBox(this, "You must select a strategy.", "Close this message box.");
        return;
    }
    if (m_selectedId.empty()) {
        ShowMessageBox(this, "You must select a Strategy for which you wish to view results.",
                       "Close this message box.");
        return;
    }
    m_sectionKind = 11; // a section kind for which the launch does nothing
    LaunchSection();
    m_sectionKind = SectionKind::kStrategy;
}

void CMainView::OnDelete()
{
    // The list is reloaded only when DeleteItem reports success.
    if (DeleteItem(this, m_selectedKind, m_selectedId, m_selectedSecondKey))
        RefreshItemList(false);
}

void CMainView::OnCopy()
{
    CopyItem(m_selectedKind, m_selectedId, m_selectedSecondKey);
    // Reloaded even when nothing was copied, which also clears the selection.
    RefreshItemList(false);
}

// Only vision, strategy, hiring, survey and evaluation records are copied, by starting the
// matching wizard in copy mode on the given item; any other kind returns false.
bool CMainView::CopyItem(int kind, const std::string& id, const std::string& secondKey)
{
    // Core values collections are not copied.
    const bool copied = kind == SectionKind::kVision || kind == SectionKind::kStrategy ||
                        kind == SectionKind::kHiring || kind == SectionKind::kSurveys ||
                        kind == SectionKind::kEvaluations;
    if (!copied)
        return false;
    m_container->SetWizardKind(SectionKind::WizardKindOf(kind));
    m_container->SetItem(id, secondKey);
    m_container->StartWizard(CWizardContainerHolder::kCopy);
    return true;
}
