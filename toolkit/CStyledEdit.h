#pragma once

#include "StyledFieldLook.h"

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

    static constexpr int kMaxTipWidth = StyledFieldLook::kMaxTipWidth;
    static constexpr int kFontPoints = StyledFieldLook::kFontPoints;

    ColorRef CaptionColor() const { return hasFocus() ? m_colors.focusedText : m_colors.normalText; }
    ColorRef BackgroundColor() const { return hasFocus() ? m_colors.focusedBackground : m_colors.normalBackground; }
    bool IsEditable() const { return m_editable; }

    // The text as UTF-8 and its replacement. A text set here and not edited
    // since reads back byte for byte, even where the field itself would
    // change it (line breaks in a one-line field).
    std::string Text() const;
    void SetText(const std::string& text);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_styled = false;
    bool m_editable = true;
    StyledFieldLook::Colors m_colors;
    std::string m_setText;
    QString m_shownText;
    std::string m_tooltipText;
    bool m_tooltipActive = false;
};
