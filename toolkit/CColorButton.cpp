/*
 * A push button that paints itself in per-state colours and reports clicks to its parent as
 * command events carrying its identifier. Create configures it from style bits after construction.
 * The hover state is set by mouse movement only while the button is flat, and cleared on leave,
 * focus loss or deactivation; paintEvent combines it with the pressed, focused and default states
 * to choose frame, fill and caption colours.
 */
#include "CColorButton.h"

#include "CommandEvent.h"
#include "SystemColors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// One-pixel outline just inside r: top and bottom rows, then left and right columns.
void FrameRect(QPainter& p, const QRect& r, const QColor& c)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top() + r.height() - 1, r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.left() + r.width() - 1, r.top(), 1, r.height()), c);
}

// One-pixel lines: top and left in one colour, bottom and right in the other,
// the bottom-right corner belonging to the second.
void Draw3dRect(QPainter& p, const QRect& r, ColorRef topLeft, ColorRef bottomRight)
{
    const QColor tl = ToQColor(topLeft);
    const QColor br = ToQColor(bottomRight);
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), tl);
    p.fillRect(QRect(r.left() + r.width() - 1, r.top(), 1, r.height()), br);
    p.fillRect(QRect(r.left(), r.top() + r.height() - 1, r.width(), 1), br);
}

} // namespace

CColorButton::CColorButton(QWidget* parent)
    : QPushButton(parent)
{
    const ColorRef face = GetSysColor(SysColor::ButtonFace);
    const ColorRef text = GetSysColor(SysColor::ButtonText);
    // Even indices are backgrounds and odd ones captions, so every background starts as the button
    // face and every caption as the button text colour.
    for (int i = 0; i < kColorCount; ++i)
        m_colors[i] = (i % 2 == 0) ? face : text;
    // Only the default flag makes a default button; being shown first or
    // focused does not.
    setAutoDefault(false);
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, &CColorButton::SendClickCommand);
}

bool CColorButton::Create(const std::string& caption, unsigned style, const QRect& rect, QWidget* parent, int id)
{
    if (parent != parentWidget())
        setParent(parent);
    m_id = id;
    setText(QString::fromStdString(caption));
    setGeometry(rect);
    // Without TabStop a click still focuses the button but the tab key skips it.
    setFocusPolicy((style & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    SetDefaultButton((style & DefaultPush) != 0);
    setVisible((style & Visible) != 0);
    return true;
}

int CColorButton::SetColor(int index, ColorRef color, bool repaint)
{
    // Out-of-range indices change nothing and return kInvalidIndex; GetColor answers 0 for them.
    if (index < 0 || index >= kColorCount)
        return kInvalidIndex;
    m_colors[index] = color;
    if (repaint)
        update();
    return kOk;
}

ColorRef CColorButton::GetColor(int index) const
{
    return (index < 0 || index >= kColorCount) ? 0 : m_colors[index];
}

int CColorButton::SetFlat(bool flat, bool repaint)
{
    m_flat = flat;
    // A raised button never shows the hover state, so leaving flat mode drops it.
    if (!flat)
        m_mouseOver = false;
    if (repaint)
        update();
    return kOk;
}

int CColorButton::SetAlign(int arrangement, bool repaint)
{
    // Anything outside 0 to 3 leaves the value unchanged and returns kInvalidAlign.
    if (arrangement < 0 || arrangement > 3)
        return kInvalidAlign;
    m_align = arrangement;
    if (repaint)
        update();
    return kOk;
}

void CColorButton::SetDrawBorder(bool draw, bool repaint)
{
    m_drawBorder = draw;
    if (repaint)
        update();
}

void CColorButton::SetDefaultButton(bool isDefault)
{
    m_isDefault = isDefault;
    // Keeps m_isDefault, which paintEvent reads for the black frame, in step with QPushButton's
    // own default flag.
    setDefault(isDefault);
    update();
}

void CColorButton::SendClickCommand()
{
    // The identifier travels in 16 bits; the click notification is code 0.
    SendCommand(parentWidget(), static_cast<std::uint16_t>(m_id & 0xFFFF), 0);
}

void CColorButton::keyPressEvent(QKeyEvent* event)
{
    // As on the desktop the program was made for: Enter presses the focused
    // push button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CColorButton::mouseMoveEvent(QMouseEvent* event)
{
    // Only the first move inside a flat button repaints; later moves find m_mouseOver already set.
    if (m_flat && !m_mouseOver && rect().contains(event->position().toPoint())) {
        m_mouseOver = true;
        update();
    }
    QPushButton::mouseMoveEvent(event);
}

void CColorButton::ClearMouseOver()
{
    if (m_mouseOver) {
        m_mouseOver = false;
        update();
    }
}

void CColorButton::leaveEvent(QEvent* event)
{
    ClearMouseOver();
    QPushButton::leaveEvent(event);
}

void CColorButton::focusOutEvent(QFocusEvent* event)
{
    ClearMouseOver();
    QPushButton::focusOutEvent(event);
}

void CColorButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        ClearMouseOver();
    QPushButton::changeEvent(event);
}

void CColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool pressed = isDown();
    const bool focused = hasFocus();
    const bool disabled = !isEnabled();
    // A pressed button counts as hot and uses the hot colours even without the pointer over it.
    const bool hot = m_mouseOver || pressed;

    QRect r = rect();
    // A raised button that is focused or default gets a black outer frame, and everything else is
    // drawn one pixel further in.
    if (!m_flat && (focused || m_isDefault)) {
        FrameRect(p, r, Qt::black);
        r.adjust(1, 1, -1, -1);
    }
    p.fillRect(r, ToQColor(hot ? m_colors[BackgroundHot] : focused ? m_colors[BackgroundFocused] : m_colors[BackgroundNormal]));

    const ColorRef highlight = GetSysColor(SysColor::ButtonHighlight);
    const ColorRef shadow = GetSysColor(SysColor::ButtonShadow);
    // Raised buttons get a single shadow frame when pressed, otherwise two nested 3D frames; flat
    // buttons get one thin frame only while pressed or hovered, and only when borders are on.
    if (!m_flat) {
        if (pressed) {
            FrameRect(p, r, ToQColor(shadow));
        } else {
            Draw3dRect(p, r, highlight, GetSysColor(SysColor::DarkShadow3D));
            Draw3dRect(p, r.adjusted(1, 1, -1, -1), GetSysColor(SysColor::Light3D), shadow);
        }
    } else if (m_drawBorder) {
        if (pressed)
            Draw3dRect(p, r, shadow, highlight);
        else if (m_mouseOver)
            Draw3dRect(p, r, highlight, shadow);
    }

    const QString caption = text();
    if (!caption.isEmpty()) {
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        p.setFont(font());
        // Centred and wrapped within r; a pressed button other than a check box shifts its text by
        // the pressed offsets, one pixel right and down.
        QRect block = QFontMetrics(font()).boundingRect(r, flags, caption);
        if (pressed && !m_isCheckBox)
            block.translate(m_pressedOffsetX, m_pressedOffsetY);
        // A highlight copy one pixel down and right under a shadow copy gives disabled captions an
        // engraved look.
        if (disabled) {
            p.setPen(ToQColor(highlight));
            p.drawText(block.translated(1, 1), flags, caption);
            p.setPen(ToQColor(shadow));
            p.drawText(block, flags, caption);
        } else {
            const ColorRef color = hot ? m_colors[CaptionHot] : focused ? m_colors[CaptionFocused] : m_colors[CaptionNormal];
            p.setPen(ToQColor(color));
            p.drawText(block, flags, caption);
        }
    }

    if (focused && !m_flat) {
        QPen dotted(Qt::black);
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        const QRect focusRect = r.adjusted(3, 3, -3, -3);
        // A one-pixel stroked rectangle covers one pixel more than its size, so the extra -1 keeps
        // the dotted line exactly on focusRect, three pixels inside r.
        p.drawRect(focusRect.adjusted(0, 0, -1, -1));
    }
}
