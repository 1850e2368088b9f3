/*
 * Draws markup text with a MarkupPainter on each paint and keeps the link rectangles, text bottom
 * and cut flag that the paint reports. The SetMarkup setters reset colours, hover state and links,
 * store the new text and redraw; SetWindowText only stores the text and queues a paint. Once a
 * paint has found links, a timer polls the cursor every kLinkTimerPeriod milliseconds and shows a
 * pointing hand over them. A left-button release on a link hands its target to OpenTarget, which
 * sends "APP:" targets to the command table and any other target to the desktop.
 */
#include "CRichTextStatic.h"

#include "FontDescription.h"
#include "MarkupEntities.h"
#include "NamedColor.h"
#include "SystemColors.h"
#include "ToolkitFonts.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QUrl>

#include <algorithm>

namespace {

// Only the text's letters a to z are raised, so the match ignores case only when the prefix is
// upper case. For text "app:x" from 0 with "APP:" it returns true; it returns false as soon as the
// text ends before the prefix does.
bool StartsWithNoCase(const std::string& text, size_t from, const char* prefix)
{
    for (size_t i = 0; prefix[i] != '\0'; ++i) {
        if (from + i >= text.size())
            return false;
        char c = text[from + i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// Drops at most one quote at each end, each end on its own: both "\"abc\"" and "abc\"" give abc.
std::string WithoutQuotes(std::string text)
{
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    return text;
}

} // namespace

const char* const CRichTextStatic::kDefaultFontBlock = "<font size=\"+6\" color=\"TLText\" face=\"Tahoma\">";
const char* const CRichTextStatic::kDefaultFontBlockEnd = "</font>";

CRichTextStatic::CRichTextStatic(QWidget* parent)
    : QWidget(parent)
{
    RegisterToolkitFonts();
    // Qt no longer clears the control before each paint, so what paintEvent draws must cover the
    // whole client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_linkTimer.setInterval(kLinkTimerPeriod);
    connect(&m_linkTimer, &QTimer::timeout, this, &CRichTextStatic::CheckHover);
    // Reset puts the system window colours in place before the first paint.
    Reset();
}

CRichTextStatic::~CRichTextStatic()
{
    m_linkTimer.stop();
}

// Leaves the text and the wrap flag as they are. With the hot spots gone, no click opens a link
// until the next paint finds them again.
void CRichTextStatic::Reset()
{
    m_background = GetSysColor(SysColor::Window);
    m_textColor = GetSysColor(SysColor::WindowText);
    m_hovering = false;
    m_savedCursor.reset();
    m_hotSpots.clear();
}

// A visible control repaints at once, so the hot spots and text bottom are current when the setter
// returns; a hidden one only queues a paint.
void CRichTextStatic::RedrawNow()
{
    if (isVisible())
        repaint();
    else
        update();
}

void CRichTextStatic::SetMarkup(const std::string& text)
{
    // Every markup setter turns the automatic default font block off for good; this one draws the
    // text exactly as given.
    m_wrapInDefaultFont = false;
    Reset();
    m_windowText = text;
    setAccessibleName(QString::fromStdString(text));
    RedrawNow();
}

void CRichTextStatic::SetMarkupDefaultFont(const std::string& text)
{
    m_wrapInDefaultFont = false;
    Reset();
    // The block is added here instead, while the accessible name keeps the bare text.
    m_windowText = kDefaultFontBlock + text + kDefaultFontBlockEnd;
    setAccessibleName(QString::fromStdString(text));
    RedrawNow();
}

void CRichTextStatic::SetMarkupDefaultFontAndBackground(const std::string& text, ColorRef background)
{
    m_wrapInDefaultFont = false;
    Reset();
    m_background = background;
    m_windowText = kDefaultFontBlock + text + kDefaultFontBlockEnd;
    setAccessibleName(QString::fromStdString(text));
    RedrawNow();
}

void CRichTextStatic::SetWindowText(const std::string& text)
{
    m_windowText = text;
    // What the control reads as, for assistive tools (and tests): the text
    // as given, without the font block drawn around it.
    setAccessibleName(QString::fromStdString(text));
    update();
}

ColorRef CRichTextStatic::SetBackgroundColor(const std::string& color)
{
    return SetBackgroundColor(NamedColor(color).color());
}

ColorRef CRichTextStatic::SetBackgroundColor(ColorRef color)
{
    const ColorRef previous = m_background;
    m_background = color;
    update();
    return previous;
}

ColorRef CRichTextStatic::SetTextColor(const std::string& color)
{
    return SetTextColor(NamedColor(color).color());
}

ColorRef CRichTextStatic::SetTextColor(ColorRef color)
{
    const ColorRef previous = m_textColor;
    m_textColor = color;
    update();
    return previous;
}

std::string CRichTextStatic::PreparedText() const
{
    // Entities are replaced after the block is added, so its markup goes through the same
    // replacement.
    if (m_wrapInDefaultFont)
        return MarkupEntities::Replace(kDefaultFontBlock + m_windowText + kDefaultFontBlockEnd);
    return MarkupEntities::Replace(m_windowText);
}

void CRichTextStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MarkupPainter::Setup setup;
    setup.client = rect();
    setup.baseFont = FontDescription::FromQFont(font());
    setup.textColor = m_textColor;
    setup.backgroundColor = m_background;
    setup.leftMargin = m_leftMargin;
    setup.rightMargin = m_rightMargin;
    MarkupPainter markup(painter, setup);
    markup.Paint(PreparedText());
    m_hotSpots = markup.hotSpots();
    // Clamped to the control's height, so TextBottom never lies below the client area.
    m_textBottom = static_cast<int>(std::min<long long>(markup.textBottom(), height()));
    m_textCut = markup.textCut();
    // The timer starts with the first paint that finds links, and later paints without links do
    // not stop it; CheckHover then returns at once.
    if (!m_hotSpots.empty() && !m_linkTimer.isActive())
        m_linkTimer.start();
}

void CRichTextStatic::CheckHover()
{
    if (m_hotSpots.empty())
        return;
    // Polls the screen position of the cursor, mapped into control coordinates, so no mouse-move
    // events are needed.
    const QPoint at = mapFromGlobal(QCursor::pos());
    bool inside = false;
    for (const MarkupHotSpot& spot : m_hotSpots)
        inside = inside || spot.rect.contains(at);
    if (inside) {
        // Only the first poll over a link saves a cursor: the control's own cursor if it had set
        // one, otherwise an empty inner value so that leaving calls unsetCursor.
        if (!m_savedCursor)
            m_savedCursor.emplace(testAttribute(Qt::WA_SetCursor) ? std::optional<QCursor>(cursor()) : std::optional<QCursor>());
        setCursor(Qt::PointingHandCursor);
        m_hovering = true;
    } else if (m_savedCursor) {
        if (*m_savedCursor)
            setCursor(**m_savedCursor);
        else
            unsetCursor();
        m_savedCursor.reset();
        m_hovering = false;
        update();
    }
}

void CRichTextStatic::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the release that makes the click comes here too.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void CRichTextStatic::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the control after a press on it is not a click and goes to the base class.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // The first hot spot that holds the point wins; a release on plain text is taken with no
    // action.
    for (const MarkupHotSpot& spot : m_hotSpots) {
        if (spot.rect.contains(at)) {
            OpenTarget(spot.target);
            return;
        }
    }
}

bool CRichTextStatic::OpenTarget(const std::string& target)
{
    size_t commandStart = std::string::npos;
    // Both APP:name and "APP:name" are commands, whatever the prefix's case: "\"app:Help\"" gives
    // start 5, the substring Help", and WithoutQuotes leaves Help.
    if (StartsWithNoCase(target, 0, "APP:"))
        commandStart = 4;
    else if (!target.empty() && target[0] == '"' && StartsWithNoCase(target, 1, "APP:"))
        commandStart = 5;
    if (commandStart != std::string::npos)
        return m_appCommands.run(WithoutQuotes(target.substr(commandStart)));

    // The target keeps the quotes of its attribute; the desktop wants the
    // address alone.
    const QString address = QString::fromStdString(WithoutQuotes(target)).trimmed();
    // A target that is empty, or only spaces once its quotes are gone, opens nothing.
    if (address.isEmpty())
        return false;
    // fromUserInput turns bare host names and file paths into full URLs; false comes back when Qt
    // cannot parse the address or no handler opens it.
    const QUrl url = QUrl::fromUserInput(address);
    return url.isValid() && QDesktopServices::openUrl(url);
}
