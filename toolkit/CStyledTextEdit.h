#pragma once

#include "StyledFieldLook.h"

#include <QPlainTextEdit>

#include <string>

// The many-line twin of CStyledEdit: the same font, colours and tool tip,
// Enter starting a new line, scrolling vertically as the text grows.
class CStyledTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CStyledTextEdit(QWidget* parent = nullptr);

    void SetTooltipText(const std::string& text, bool activate = true);
    const std::string& TooltipText() const { return m_tooltipText; }
    bool TooltipActive() const { return m_tooltipActive; }

    ColorRef CaptionColor() const { return hasFocus() ? m_colors.focusedText : m_colors.normalText; }

    // The text as UTF-8 and its replacement. A text set here and not edited
    // since reads back byte for byte, even where the field itself would
    // change it (a CR, a CR LF).
    std::string Text() const;
    void SetText(const std::string& text);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_styled = false;
    StyledFieldLook::Colors m_colors;
    std::string m_setText;
    QString m_shownText;
    std::string m_tooltipText;
    bool m_tooltipActive = false;
};
