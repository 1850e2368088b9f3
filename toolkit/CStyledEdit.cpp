#include "CStyledEdit.h"

#include <QEvent>
#include <QFocusEvent>

CStyledEdit::CStyledEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_colors(StyledFieldLook::DesktopColors())
{
}

bool CStyledEdit::event(QEvent* event)
{
    // The first time the field is about to be drawn it takes its own style.
    if (event->type() == QEvent::Polish && !m_styled) {
        m_styled = true;
        StyledFieldLook::TakeStyle(this, m_colors);
        StyledFieldLook::ApplyColors(this, m_colors, hasFocus());
    }
    return QLineEdit::event(event);
}

void CStyledEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_styled)
        StyledFieldLook::ApplyColors(this, m_colors, true);
}

void CStyledEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (m_styled)
        StyledFieldLook::ApplyColors(this, m_colors, false);
}

void CStyledEdit::SetTooltipText(const std::string& text, bool activate)
{
    m_tooltipText = text;
    m_tooltipActive = activate;
    setToolTip(activate ? StyledFieldLook::TipMarkup(QString::fromStdString(text)) : QString());
}

std::string CStyledEdit::Text() const
{
    const QString shown = QLineEdit::text();
    return shown == m_shownText ? m_setText : shown.toStdString();
}

void CStyledEdit::SetText(const std::string& text)
{
    setText(QString::fromStdString(text));
    m_setText = text;
    m_shownText = QLineEdit::text();
}
