#pragma once

#include "ColorRef.h"

#include <QLineEdit>

#include <string>

// A one-line edit field in the system's style: Tahoma 12 points, dark blue
// text while it does not have the focus, the desktop's own colours while it
// does; with an optional tool tip.
class CStyledEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CStyledEdit(QWidget* parent = nullptr);

    // The tool tip's text, and whether it is shown at all.
    void SetTooltipText(const std::string& text, bool activate = true);
    const std::string& TooltipText() const { return m_tooltipText; }
    bool TooltipActive() const { return m_tooltipActive; }

    // The widest a tool tip grows before its text wraps, in pixels.
    static constexpr int kMaxTipWidth = 400;
    // The field's font size in points.
    static constexpr int kFontPoints = 12;

    ColorRef CaptionColor() const { return hasFocus() ? m_focusedText : m_normalText; }
    ColorRef BackgroundColor() const { return hasFocus() ? m_focusedBackground : m_normalBackground; }
    bool IsEditable() const { return m_editable; }

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CreateStyle();
    void ApplyColors();

    bool m_styled = false;
    bool m_editable = true;
    ColorRef m_focusedText;
    ColorRef m_focusedBackground;
    ColorRef m_normalText;
    ColorRef m_normalBackground;
    std::string m_tooltipText;
    bool m_tooltipActive = false;
};
