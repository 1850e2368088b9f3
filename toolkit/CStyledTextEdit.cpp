/*
 * Polishes once into StyledFieldLook's font and colours and swaps the colour pair on each focus
 * change. It keeps the exact bytes of the last SetText, so a text not edited since reads back
 * unchanged.
 */
#include "CStyledTextEdit.h"

#include <QEvent>
#include <QFocusEvent>

CStyledTextEdit::CStyledTextEdit(QWidget* parent) : QPlainTextEdit(parent), m_colors(StyledFieldLook::DesktopColors())
{
    // Lines wrap at the widget's width, so a horizontal scroll bar has nothing to scroll.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

bool CStyledTextEdit::event(QEvent* event)
{
    if (event->type() == QEvent::Polish && !m_styled) {
        m_styled = true;
        StyledFieldLook::TakeStyle(this, m_colors);
        // hasFocus picks the pair here, in case the field already has the focus when it is first
        // polished.
        StyledFieldLook::ApplyColors(this, m_colors, hasFocus());
    }
    return QPlainTextEdit::event(event);
}

void CStyledTextEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (m_styled)
        StyledFieldLook::ApplyColors(this, m_colors, true);
}

void CStyledTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (m_styled)
        StyledFieldLook::ApplyColors(this, m_colors, false);
}

void CStyledTextEdit::SetTooltipText(const std::string& text, bool activate)
{
    m_tooltipText = text;
    m_tooltipActive = activate;
    setToolTip(activate ? StyledFieldLook::TipMarkup(QString::fromStdString(text)) : QString());
}

std::string CStyledTextEdit::Text() const
{
    const QString shown = toPlainText();
    // Equal to what the field showed right after SetText means unedited, or edited back, and the
    // original bytes come back; any other text is converted afresh.
    return shown == m_shownText ? m_setText : shown.toStdString();
}

void CStyledTextEdit::SetText(const std::string& text)
{
    setPlainText(QString::fromStdString(text));
    m_setText = text;
    // Read back after setPlainText, so it holds the field's own form of the text, such as line
    // breaks it changed.
    m_shownText = toPlainText();
}
