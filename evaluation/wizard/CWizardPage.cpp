/*
 * Base class for a fixed-size wizard page that its sheet reparents and shows one at a time. Create
 * builds the page hidden, with a white background and the dialog font, sized from dialog units,
 * then calls the subclass's BuildControls and centres the page in the sheet. Controls are named by
 * their number so Control can find them again. The virtual step handlers return 0 and do nothing
 * until a subclass overrides them.
 */
#include "CWizardPage.h"

#include "CRichTextStatic.h"
#include "CStyledTextEdit.h"
#include "CWizardSheet.h"
#include "ColorRef.h"
#include "DialogUnits.h"

#include <QPalette>

CWizardPage::CWizardPage(int templateId, int widthDlu, int heightDlu)
    : m_templateId(templateId)
    , m_backgroundColor(Qt::white)
    , m_size(DluToPixelsX(widthDlu), DluToPixelsY(heightDlu))
{
    // The page's own object name is its template number, matching the naming that Place gives its
    // controls.
    setObjectName(QString::number(templateId));
}

CWizardPage::~CWizardPage() = default;

bool CWizardPage::Create(CWizardSheet* sheet)
{
    hide();
    setParent(sheet);
    // Pages are white whatever the sheet's own background is.
    m_backgroundColor = Qt::white;
    QPalette p = palette();
    p.setColor(QPalette::Window, m_backgroundColor);
    setPalette(p);
    setAutoFillBackground(true);
    setFont(DialogFont());
    resize(m_size);
    // Labels added here take the page's background colour, so it has to be set before the controls
    // are built.
    BuildControls();
    PlaceInSheet();
    // The page stays hidden until the sheet makes it current and shows it.
    hide();
    return true;
}

void CWizardPage::PlaceInSheet()
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QRect client = parent->rect();
    // The page is centred horizontally in the sheet's client area, 4 pixels from the top; a client
    // width of 800 and a page width of 600 give x = 400 - 300 = 100.
    const int x = (client.left() + client.left() + client.width()) / 2 - width() / 2;
    move(x, client.top() + 4);
}

int CWizardPage::OnNextStep()
{
    return 0;
}

int CWizardPage::OnBackStep()
{
    return 0;
}

int CWizardPage::OnFinishStep()
{
    return 0;
}

int CWizardPage::GetHelpTopic()
{
    // The same topic number as the sheet's initial help topic.
    return 1340;
}

void CWizardPage::SaveEdits()
{
}

bool CWizardPage::OnActivatePage()
{
    return true;
}

QWidget* CWizardPage::Control(int controlId) const
{
    // Only direct children are searched, so a nested widget with the same numeric name is not
    // returned.
    return findChild<QWidget*>(QString::number(controlId), Qt::FindDirectChildrenOnly);
}

CWizardSheet* CWizardPage::Sheet() const
{
    // Pages live only in the sheet that created them.
    return static_cast<CWizardSheet*>(parentWidget());
}

void CWizardPage::Place(QWidget* control, int id, int x, int y, int width, int height)
{
    control->setParent(this);
    control->setObjectName(QString::number(id));
    // Coordinates are in dialog units and are converted to pixels for the geometry.
    control->setGeometry(DluRect(x, y, width, height));
}

CRichTextStatic* CWizardPage::AddLabel(int id, int x, int y, int width, int height, const std::string& text)
{
    auto* label = new CRichTextStatic(this);
    label->SetBackgroundColor(FromQColor(m_backgroundColor));
    label->SetWindowText(text);
    Place(label, id, x, y, width, height);
    return label;
}

QPlainTextEdit* CWizardPage::AddTextEdit(int id, int x, int y, int width, int height)
{
    auto* edit = new CStyledTextEdit(this);
    Place(edit, id, x, y, width, height);
    return edit;
}

QWidget* CWizardPage::AddPlaceholder(int id, int x, int y, int width, int height)
{
    auto* placeholder = new QWidget(this);
    Place(placeholder, id, x, y, width, height);
    placeholder->hide();
    return placeholder;
}

void CWizardPage::SetLabelText(int id, const std::string& text)
{
    // An id that names no CRichTextStatic, or no control at all, is ignored without error.
    if (auto* label = qobject_cast<CRichTextStatic*>(Control(id)))
        label->SetMarkupDefaultFont(text);
}

void CWizardPage::SetWizardButtons(int flags)
{
    // A page not yet placed in a sheet has no buttons to change, so the call does nothing.
    if (CWizardSheet* sheet = Sheet())
        sheet->SetWizardButtons(flags);
}
