/*
 * Builds a frameless modal message box: a header picture, a rich-text message area, an optional
 * input field, and up to three coloured buttons along the bottom. The setters only store text,
 * captions and options. OnInitDialog, which DoModal calls once, applies them and builds the
 * buttons. A button's command event records which button was pressed, copies the input text and
 * accepts the box, and DoModal then returns the button's number. While the input field is shown,
 * every edit enables or disables all the buttons.
 */
#include "CTlMsgBoxDlg.h"

#include "CColorButton.h"
#include "CRichTextStatic.h"
#include "CStyledEdit.h"
#include "CommandEvent.h"
#include "DialogPlacement.h"
#include "DialogUnits.h"
#include "Pictures.h"
#include "MessageBoxResources.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

const char* const CTlMsgBoxDlg::kHeaderPicture = "toolkit\\MessageBoxHeader.png";

namespace {

// The box and its controls, in dialog units.
const QRect kBoxRect = DluRect(0, 0, 334, 214);
const QRect kMessageAreaRect = DluRect(11, 39, 311, 95);
const QRect kHeaderRect = DluRect(83, 2, 160, 37);
const QRect kInputRect = DluRect(6, 136, 322, 14);

// The low 16 bits of a button's identifier, as its command arrives.
constexpr int kFirstButtonCommand = CTlMsgBoxDlg::kFirstButtonId & 0xFFFF;

} // namespace

CTlMsgBoxDlg::CTlMsgBoxDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_background(0xFFFFFF)
    , m_messageArea(new CRichTextStatic(this))
    , m_headerPicture(new QLabel(this))
    , m_inputField(new CStyledEdit(this))
{
    // The resources are set up before the dialog font and header picture are fetched.
    InitMessageBoxResources();
    setFont(DialogFont());
    setFixedSize(kBoxRect.size());
    setModal(true);

    m_messageArea->setGeometry(kMessageAreaRect);

    // A static picture takes the size of its bitmap.
    const QImage header = LoadPicture(QString::fromLatin1(kHeaderPicture));
    m_headerPicture->setPixmap(QPixmap::fromImage(header));
    // If the header fails to load, the label falls back to the rectangle's own size.
    m_headerPicture->setGeometry(QRect(kHeaderRect.topLeft(), header.isNull() ? kHeaderRect.size() : header.size()));

    m_inputField->setGeometry(kInputRect);
    // The field stays hidden unless SetInputField is called before the dialog is initialised.
    m_inputField->hide();
    connect(m_inputField, &QLineEdit::textChanged, this, &CTlMsgBoxDlg::OnInputChanged);
}

CTlMsgBoxDlg::~CTlMsgBoxDlg()
{
    for (CColorButton*& b : m_buttons) {
        delete b;
        b = nullptr;
    }
}

void CTlMsgBoxDlg::SetBackgroundColor(ColorRef color)
{
    m_background = color;
    m_messageArea->SetBackgroundColor(color);
    update();
}

void CTlMsgBoxDlg::SetMessageText(const std::string& text)
{
    m_messageText = text;
}

void CTlMsgBoxDlg::SetButtonCaptions(const std::string& caption1, const std::string& caption2, const std::string& caption3)
{
    m_captions[0] = caption1;
    m_captions[1] = caption2;
    m_captions[2] = caption3;
    m_buttonCount = 0;
    // Only the count of non-empty captions is kept. The buttons take the first that many captions,
    // so the captions in use must come first.
    for (const std::string& c : m_captions)
        if (!c.empty())
            ++m_buttonCount;
}

void CTlMsgBoxDlg::SetInputField(const std::string& initialText, bool emptyAllowed)
{
    m_inputText = initialText;
    m_emptyInputAllowed = emptyAllowed;
    m_inputShown = true;
}

CColorButton* CTlMsgBoxDlg::Button(int i) const
{
    return (i >= 1 && i <= 3) ? m_buttons[i - 1] : nullptr;
}

int CTlMsgBoxDlg::DoModal()
{
    // Initialisation runs only on the first call; a later call reuses the buttons already built.
    if (!m_initialised)
        OnInitDialog();
    CentreOverMainWindow(this);
    exec();
    // Enter or Escape closes the box without OnButton, so the result is whatever m_pressedButton
    // already held.
    return m_pressedButton;
}

void CTlMsgBoxDlg::OnInitDialog()
{
    m_initialised = true;
    LayOutButtons();
    m_messageArea->SetMarkupDefaultFontAndBackground(m_messageText, m_background);
    if (m_inputShown) {
        m_inputField->show();
        m_inputField->setText(QString::fromStdString(m_inputText));
        m_inputField->setFocus();
    }
}

void CTlMsgBoxDlg::LayOutButtons()
{
    // Buttons from an earlier layout are deleted before new ones are built.
    for (CColorButton*& b : m_buttons) {
        delete b;
        b = nullptr;
    }
    const QRect client = rect();
    const int w = kButtonWidth;
    // The buttons are taller when the input field is shown.
    const int h = m_inputShown ? kButtonHeightWithInput : kButtonHeight;
    const int top = client.top() + client.height() - h - kButtonBottomGap;
    const int n = m_buttonCount;
    int left = 0;
    int gap = 0;
    if (n == 1) {
        left = client.width() / 2 - w / 2;
    } else if (n > 1) {
        // The free width is split into n + 1 equal gaps. For example, a width of 500 with three
        // 100 pixel buttons gives a gap of 50 and left edges at 50, 200 and 350. No captions means
        // no buttons.
        gap = (client.width() - n * w) / (n + 1);
        left = client.left() + gap;
    }
    for (int i = 0; i < n; ++i) {
        auto* button = new CColorButton(this);
        button->Create(m_captions[i], CColorButton::Visible, QRect(left, top, w, h), this, kFirstButtonId + i);
        button->SetAlign(1);
        button->SetColor(CColorButton::BackgroundHot, m_background);
        button->SetColor(CColorButton::BackgroundNormal, m_background);
        button->SetColor(CColorButton::BackgroundFocused, m_background);
        button->SetFlat(false);
        m_buttons[i] = button;
        left += w + gap;
    }
}

bool CTlMsgBoxDlg::event(QEvent* event)
{
    if (event->type() == CommandEvent::eventType()) {
        const int command = static_cast<CommandEvent*>(event)->commandId();
        // Commands from the first to the third button become button numbers 1 to 3; any other
        // event goes to QDialog.
        if (command >= kFirstButtonCommand && command < kFirstButtonCommand + 3) {
            OnButton(command - kFirstButtonCommand + 1);
            return true;
        }
    }
    return QDialog::event(event);
}

void CTlMsgBoxDlg::OnButton(int i)
{
    m_pressedButton = i;
    if (m_inputShown)
        m_inputText = m_inputField->text().toStdString();
    accept();
}

void CTlMsgBoxDlg::OnInputChanged()
{
    // An empty field blocks all the buttons unless empty input was allowed.
    const bool enable = !m_inputField->text().isEmpty() || m_emptyInputAllowed;
    for (CColorButton* b : m_buttons)
        if (b)
            b->setEnabled(enable);
}

void CTlMsgBoxDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter closes the box as "OK" does, with no button pressed; Escape as
    // "Cancel" does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CTlMsgBoxDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(m_background));
    // The thin border of a window without a caption.
    p.setPen(Qt::black);
    // The rectangle is shrunk by one pixel so that the pen's right and bottom edges fall inside
    // the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
