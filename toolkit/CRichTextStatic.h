#pragma once

#include "AppCommandTable.h"
#include "ColorRef.h"
#include "MarkupPainter.h"

#include <QCursor>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

// A static text drawn from the system's markup: bold, italic, underline,
// strike-through, big and small, sub- and superscript, font blocks, a code
// face, links, rules, line breaks and named entities. Wraps at words and never
// scrolls. Texts are UTF-8.
class CRichTextStatic : public QWidget
{
    Q_OBJECT
public:
    explicit CRichTextStatic(QWidget* parent = nullptr);
    ~CRichTextStatic() override;

    // The opening of the block every explanatory text is drawn in.
    static const char* const kDefaultFontBlock;
    static const char* const kDefaultFontBlockEnd;

    void SetMarkup(const std::string& text);
    void SetMarkupDefaultFont(const std::string& text);
    void SetMarkupDefaultFontAndBackground(const std::string& text, ColorRef background);

    // Each returns the colour it replaces. The text forms take every colour
    // syntax of NamedColor.
    virtual ColorRef SetBackgroundColor(const std::string& color);
    virtual ColorRef SetBackgroundColor(ColorRef color);
    virtual ColorRef SetTextColor(const std::string& color);
    virtual ColorRef SetTextColor(ColorRef color);

    // The control's own text, as a dialog gives it: until a set-text operation
    // is called it is drawn inside the default font block.
    void SetWindowText(const std::string& text);
    const std::string& WindowText() const { return m_windowText; }

    ColorRef BackgroundColor() const { return m_background; }
    ColorRef TextColor() const { return m_textColor; }

    // The link pieces of the last paint, in control coordinates.
    const std::vector<MarkupHotSpot>& HotSpots() const { return m_hotSpots; }
    // The bottom of the last paint's lowest line, in control coordinates, and
    // whether that paint had to leave text out for want of room.
    int TextBottom() const { return m_textBottom; }
    bool TextCut() const { return m_textCut; }

    AppCommandTable& AppCommands() { return m_appCommands; }

    // Opens a link target: an application command for "APP:<name>", the
    // desktop's handler otherwise. False when nothing could be opened.
    bool OpenTarget(const std::string& target);

    // The period of the link hover check, in milliseconds.
    static constexpr int kLinkTimerPeriod = 80;
    bool LinkTimerRunning() const { return m_linkTimer.isActive(); }
    bool Hovering() const { return m_hovering; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Reset();
    void RedrawNow();
    std::string PreparedText() const;
    void CheckHover();

    ColorRef m_background;
    ColorRef m_textColor;
    std::string m_windowText;
    bool m_wrapInDefaultFont = true;
    int m_leftMargin = 0;
    int m_rightMargin = 0;

    std::vector<MarkupHotSpot> m_hotSpots;
    int m_textBottom = 0;
    bool m_textCut = false;
    QTimer m_linkTimer;
    bool m_hovering = false;
    // The cursor the link cursor replaced: empty when none was replaced, an
    // empty inner value when the control had no cursor of its own.
    std::optional<std::optional<QCursor>> m_savedCursor;
    AppCommandTable m_appCommands;
};
