/*
 * Gives a line edit its own font and colours the first time it is polished, then on each focus
 * change switches its text and base colours between a focused and a normal pair. Until that first
 * polish, focus changes leave the palette alone. Tool tips wider than kMaxTipWidth are wrapped in
 * a fixed-width HTML table.
 */
#include "CStyledEdit.h"

#include "SystemColors.h"
#include "ToolkitFonts.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QToolTip>

namespace {

// The platform's multiply-divide, rounding to the nearest integer.
int MulDiv(int number, int numerator, int denominator)
{
    // Widened to 64 bits so the product cannot overflow, and halves round away from zero:
    // MulDiv(12, 100, 72) is (1200 + 36) / 72 = 17.
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// Plain text as a tip wider than kMaxTipWidth would grow: wrapped at that width.
QString TipMarkup(const QString& text)
{
    // Measured in the tool tip's own font; a text up to 400 pixels wide stays plain and unwrapped.
    if (QFontMetrics(QToolTip::font()).horizontalAdvance(text) <= CStyledEdit::kMaxTipWidth)
        return text;
    // Escaped so that a < or & in the text shows as typed inside the rich-text table.
    return QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
        .arg(CStyledEdit::kMaxTipWidth)
        .arg(text.toHtmlEscaped());
}

} // namespace

CStyledEdit::CStyledEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_focusedText(GetSysColor(SysColor::WindowText))
    , m_focusedBackground(GetSysColor(SysColor::Window))
    , m_normalText(GetSysColor(SysColor::WindowText))
    , m_normalBackground(GetSysColor(SysColor::Window))
{
}

bool CStyledEdit::event(QEvent* event)
{
    // The first time the field is about to be drawn it takes its own style.
    if (event->type() == QEvent::Polish && !m_styled)
        CreateStyle();
    return QLineEdit::event(event);
}

void CStyledEdit::CreateStyle()
{
    m_styled = true;
    RegisterToolkitFonts();
    QFont tahoma(QStringLiteral("Tahoma"));
    // Points become pixels at the screen's logical DPI: 12 points at 96 DPI give (1152 + 36) / 72
    // = 16 pixels.
    tahoma.setPixelSize(MulDiv(kFontPoints, logicalDpiY(), 72));
    tahoma.setWeight(QFont::Normal);
    tahoma.setItalic(false);
    setFont(tahoma);
    // Only the unfocused text colour changes; the focused pair and the normal background keep the
    // system colours from the constructor.
    m_normalText = kTLTextColor;
    ApplyColors();
}

void CStyledEdit::ApplyColors()
{
    QPalette p = palette();
    const bool focused = hasFocus();
    // Disabled colours are left to the style.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, ToQColor(focused ? m_focusedText : m_normalText));
        p.setColor(group, QPalette::Base, ToQColor(focused ? m_focusedBackground : m_normalBackground));
    }
    setPalette(p);
}

void CStyledEdit::focusInEvent(QFocusEvent* event)
{
    // The base handler runs first, and hasFocus already reports the new state when ApplyColors
    // reads it.
    QLineEdit::focusInEvent(event);
    if (m_styled)
        ApplyColors();
}

void CStyledEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (m_styled)
        ApplyColors();
}

void CStyledEdit::SetTooltipText(const std::string& text, bool activate)
{
    m_tooltipText = text;
    m_tooltipActive = activate;
    // An inactive tip clears the widget's tool tip but keeps the text for TooltipText.
    setToolTip(activate ? TipMarkup(QString::fromStdString(text)) : QString());
}
