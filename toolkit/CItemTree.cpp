/*
 * Draws a tree of word-wrapped text nodes into a scroll area's viewport and answers clicks on
 * them. Each paint clears the drawn marks, then recursively lays out and draws the expanded tree
 * from the scroll offset, recording each node's position and hit rectangle. After that it
 * optionally draws connector lines and boxes and updates the scroll range from the content height.
 * Wrapping is cached per node by width and font generation, and word widths per font. Unwrapped
 * nodes below the window count as one row during a paint, and a zero-interval timer then forces a
 * full layout. Clicks hit-test the recorded rectangles, toggle expansion, move the selection and
 * post a command.
 */
#include "CItemTree.h"

#include "CommandEvent.h"
#include "ToolkitFonts.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

const QColor CItemTree::kSelectionColor(133, 163, 188);

namespace {

const int kRightMargin = 8;
// Hit rectangles reach this many pixels to the left of a node's text.
const int kHitSlackLeft = 10;
// One notch of a standard mouse wheel in angleDelta units, eighths of a degree.
const int kWheelStep = 120;

} // namespace

struct CItemTree::PaintContext {
    QPainter& painter;
    QSize client;
    int ascentOffset; // from a row's top to the baseline of its centred text
};

CItemTree::CItemTree(QWidget* parent) : QAbstractScrollArea(parent), m_metrics(m_font)
{
    RegisterToolkitFonts();
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    SetFont(12, false, false, QStringLiteral("Tahoma"));
}

CItemTree::~CItemTree() = default;

bool CItemTree::Create(const QString& windowText, const QRect& rect, QWidget* parent, int id)
{
    if (parent && parent != parentWidget())
        setParent(parent);
    setWindowTitle(windowText);
    setAccessibleName(windowText);
    m_id = id;
    setGeometry(rect);
    show();
    return true;
}

void CItemTree::SetFont(int pointSize, bool bold, bool italic, const QString& faceName)
{
    QFont font(faceName);
    // Points to pixels at the screen's vertical resolution, rounded as the
    // platform's font mapper does.
    const int dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
    // Example: 12 points at 96 dpi give (1152 + 36) / 72 = 16 pixels; adding half of 72 rounds to
    // nearest, and the result is at least one pixel.
    font.setPixelSize(std::max(1, (pointSize * dpi + 36) / 72));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    m_font = font;
    m_metrics = QFontMetrics(m_font);
    m_lineHeight = m_metrics.size(Qt::TextSingleLine, QStringLiteral("X")).height() + 4;
    // A new generation invalidates every node's cached wrap without walking the tree; the
    // word-width cache is keyed by word alone, so it is emptied instead.
    ++m_fontGeneration;
    m_wordWidths.clear();
    verticalScrollBar()->setSingleStep(m_lineHeight);
    viewport()->update();
}

void CItemTree::SetTextColor(const QColor& color)
{
    m_textColor = color;
    viewport()->update();
}

ItemTreeNode* CItemTree::InsertNode(ItemTreeNode* parent, const std::string& text, const QColor& color,
                                    bool useTreeColor, bool redraw)
{
    // Null and the RootMarker value both mean the hidden root, making the node top-level.
    if (!parent || parent == RootMarker())
        parent = &m_root;
    auto* node = new ItemTreeNode;
    node->text = text;
    node->color = color;
    node->useTreeColor = useTreeColor;
    node->parent = parent;
    // New nodes go to the front of the child list, so siblings appear in reverse order of
    // insertion.
    node->nextSibling = parent->firstChild;
    parent->firstChild = node;
    if (redraw)
        viewport()->update();
    return node;
}

int CItemTree::WordWidth(const QString& word)
{
    auto known = m_wordWidths.constFind(word);
    if (known != m_wordWidths.constEnd())
        return known.value();
    const int width = m_metrics.horizontalAdvance(word);
    m_wordWidths.insert(word, width);
    return width;
}

void CItemTree::WrapNode(ItemTreeNode& node, int width)
{
    // The cached lines stand while both the width and the font generation match.
    if (node.m_wrapWidth == width && node.m_wrapFont == m_fontGeneration)
        return;
    node.m_wrapWidth = width;
    node.m_wrapFont = m_fontGeneration;
    node.m_lines.clear();
    node.m_lineWidths.clear();

    const QString text = QString::fromStdString(node.text);
    const int spaceWidth = m_metrics.horizontalAdvance(QLatin1Char(' '));
    QString line;
    int lineWidth = 0;
    // Empty parts are skipped, so runs of spaces collapse; text with no words still leaves one
    // empty line, so every node has at least one row.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int wordWidth = WordWidth(word);
        if (!line.isEmpty() && lineWidth + spaceWidth + wordWidth <= width) {
            line += QLatin1Char(' ');
            line += word;
            lineWidth += spaceWidth + wordWidth;
            continue;
        }
        if (!line.isEmpty()) {
            node.m_lines.push_back(line);
            node.m_lineWidths.push_back(lineWidth);
        }
        // A word wider than the row stays whole on a row of its own.
        line = word;
        lineWidth = wordWidth;
    }
    node.m_lines.push_back(line);
    node.m_lineWidths.push_back(lineWidth);
}

int CItemTree::LayOutAndDraw(ItemTreeNode* first, int x, int y, PaintContext& context)
{
    QPainter& painter = context.painter;
    const int clientHeight = context.client.height();
    // Deeper levels start further right and therefore wrap in a narrower width.
    const int wrapWidth = context.client.width() - kRightMargin - x;
    for (ItemTreeNode* node = first; node; node = node->nextSibling) {
        const bool wrapped = node->m_wrapWidth == wrapWidth && node->m_wrapFont == m_fontGeneration;
        int rows = 1;
        // A node already wrapped for this width and font is always laid out fully; only an
        // unwrapped one starting at or below the bottom edge, during a paint that allows it,
        // counts as one row.
        if (!wrapped && m_provisionalAllowed && y >= clientHeight) {
            // Below the window and not laid out yet: one row for now.
            m_provisionalUsed = true;
        } else {
            WrapNode(*node, wrapWidth);
            rows = static_cast<int>(node->m_lines.size());
        }
        node->m_x = x;
        node->m_y = y;
        node->m_drawn = true;
        const QColor color = node->useTreeColor ? m_textColor : node->color;
        const int textX = x + kTextOffset;
        for (int row = 0; row < rows; ++row) {
            const int rowTop = y + row * m_lineHeight;
            // Rows outside the viewport still take their height but are not drawn.
            if (rowTop + m_lineHeight <= 0 || rowTop >= clientHeight)
                continue;
            const QString& line = node->m_lines[static_cast<std::size_t>(row)];
            if (node->selected) {
                const int textHeight = m_metrics.height();
                // The band spans the line's measured width and is two pixels taller than the text,
                // centred in the row.
                const QRect band(textX, rowTop + (m_lineHeight - textHeight - 2) / 2,
                                 node->m_lineWidths[static_cast<std::size_t>(row)], textHeight + 2);
                painter.fillRect(band, kSelectionColor);
                painter.setPen(Qt::white);
            } else {
                painter.setPen(color);
            }
            painter.drawText(QPoint(textX, rowTop + context.ascentOffset), line);
        }
        // The hit rectangle runs from the text start to the right margin over all rows, not only
        // over the text.
        node->drawnRect = QRect(QPoint(textX, y), QPoint(context.client.width() - kRightMargin - 1,
                                                         y + rows * m_lineHeight - 1));
        y += rows * m_lineHeight;
        // Children follow their parent directly, so y runs down in display order and the return
        // value is the bottom of the last row.
        if (node->expanded && node->firstChild)
            y = LayOutAndDraw(node->firstChild, x + kIndent, y, context);
    }
    return y;
}

void CItemTree::DrawLinesAndBoxes(ItemTreeNode* first, PaintContext& context)
{
    QPainter& painter = context.painter;
    const int clientHeight = context.client.height();
    const int half = m_lineHeight / 2;
    for (ItemTreeNode* node = first; node; node = node->nextSibling) {
        if (node->expanded && node->firstChild)
            DrawLinesAndBoxes(node->firstChild, context);
        const int x = node->m_x;
        // m is the middle of the node's first row; the box and the connectors meet there.
        const int m = node->m_y + half;
        if (node->parent && node->parent != &m_root) {
            const int parentTop = node->parent->m_y;
            // The vertical line from the parent's top down to m at x - 22 is drawn when any of it
            // can be on screen; the horizontal line to the box only when m is.
            if (m >= 0 && parentTop < clientHeight) {
                if (m < clientHeight)
                    painter.fillRect(QRect(x - 22, m, 17, 1), m_lineColor);
                painter.fillRect(QRect(QPoint(x - 22, parentTop), QPoint(x - 22, m)), m_lineColor);
            }
        }
        // A box reaches five pixels either side of m; wholly hidden ones are skipped.
        if (m + 5 < 0 || m - 5 >= clientHeight)
            continue;
        // A 9-pixel outlined square with a white inside and a minus stroke; nodes with children
        // add the vertical stroke that makes a plus.
        painter.fillRect(QRect(x - 8, m - 4, 9, 9), m_lineColor);
        painter.fillRect(QRect(x - 7, m - 3, 7, 7), Qt::white);
        painter.fillRect(QRect(x - 6, m, 5, 1), m_lineColor);
        if (node->HasChildren())
            painter.fillRect(QRect(x - 4, m - 2, 1, 5), m_lineColor);
    }
}

void CItemTree::ClearDrawn(ItemTreeNode* first)
{
    for (ItemTreeNode* node = first; node; node = node->nextSibling) {
        // A node is marked only when its ancestors were, so an unmarked node's subtree needs no
        // walk.
        if (!node->m_drawn)
            continue;
        node->m_drawn = false;
        node->drawnRect = QRect();
        ClearDrawn(node->firstChild);
    }
}

void CItemTree::Paint(QPainter& painter, const QSize& client)
{
    painter.fillRect(QRect(QPoint(0, 0), client), Qt::white);
    painter.setFont(m_font);
    // The offset centres the text height within the row, then steps down to the baseline.
    PaintContext context{painter, client, (m_lineHeight - m_metrics.height()) / 2 + m_metrics.ascent()};

    // Nodes folded away since the last paint must not answer clicks.
    ClearDrawn(m_root.firstChild);
    const int scroll = verticalScrollBar()->value();
    const int top = kTopMargin - scroll;
    const int bottom = LayOutAndDraw(m_root.firstChild, kIndent, top, context);
    if (m_drawLines)
        DrawLinesAndBoxes(m_root.firstChild, context);

    // The laid-out span plus the top margin, independent of scrolling; the bar is touched only
    // when this changes.
    const int contentHeight = bottom - top + kTopMargin;
    if (contentHeight != m_contentHeight) {
        m_contentHeight = contentHeight;
        UpdateScrollBar(client.height());
    }
}

void CItemTree::UpdateScrollBar(int clientHeight)
{
    QScrollBar* bar = verticalScrollBar();
    // The policy records whether the bar is shown, since both states set it explicitly.
    const bool wasShown = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    // Eight pixels of bottom slack count as content. Example: content 500 in a 400-pixel viewport
    // shows the bar with range 0 to 108.
    const bool show = m_contentHeight + 8 > clientHeight;
    if (show) {
        bar->setPageStep(clientHeight);
        bar->setRange(0, m_contentHeight + 8 - clientHeight);
    } else {
        bar->setRange(0, 0);
        bar->setValue(0);
    }
    if (show != wasShown) {
        // The client width changes with the bar and the rows wrap anew; the
        // change waits until the paint under way has finished.
        QMetaObject::invokeMethod(
            this,
            [this, show] {
                setVerticalScrollBarPolicy(show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                viewport()->update();
            },
            Qt::QueuedConnection);
    }
}

void CItemTree::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // Provisional rows are allowed unless the last paint asked for a full layout; the flag is
    // cleared after Paint so layout outside paintEvent always measures every row.
    m_provisionalAllowed = !m_fullLayoutNext;
    m_fullLayoutNext = false;
    m_provisionalUsed = false;
    Paint(painter, viewport()->size());
    m_provisionalAllowed = false;
    if (m_provisionalUsed) {
        // The rows counted as one are measured by the next paint, which
        // also puts the scroll range right.
        m_fullLayoutNext = true;
        // Made once and reused; interval 0 fires once pending events are handled, so the full
        // layout follows promptly.
        if (!m_fullLayoutTimer) {
            m_fullLayoutTimer = new QTimer(this);
            m_fullLayoutTimer->setSingleShot(true);
            m_fullLayoutTimer->setInterval(0);
            connect(m_fullLayoutTimer, &QTimer::timeout, viewport(), [this] { viewport()->update(); });
        }
        m_fullLayoutTimer->start();
    }
}

void CItemTree::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // While the bar is shown, page and range follow the new viewport height; otherwise the next
    // paint decides.
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setRange(0, std::max(0, m_contentHeight + 8 - viewport()->height()));
    }
}

ItemTreeNode* CItemTree::HitTest(ItemTreeNode* first, const QPoint& point) const
{
    for (ItemTreeNode* node = first; node; node = node->nextSibling) {
        // Each node is tested before its children and next siblings, so the first match in display
        // order wins.
        if (node->m_drawn && node->drawnRect.adjusted(-kHitSlackLeft, 0, 0, 0).contains(point))
            return node;
        if (node->expanded) {
            if (ItemTreeNode* hit = HitTest(node->firstChild, point))
                return hit;
        }
    }
    return nullptr;
}

ItemTreeNode* CItemTree::NodeAt(const QPoint& point) const
{
    return HitTest(m_root.firstChild, point);
}

void CItemTree::Notify(int code)
{
    // Goes to the set target while it lives, else to the parent; identifier and code are cut to 16
    // bits each.
    QObject* target = m_notificationTarget ? m_notificationTarget.data() : parentWidget();
    PostCommand(target, static_cast<std::uint16_t>(m_notificationId), static_cast<std::uint16_t>(code));
}

void CItemTree::mouseReleaseEvent(QMouseEvent* event)
{
    ItemTreeNode* node = event->button() == Qt::LeftButton ? NodeAt(event->position().toPoint()) : nullptr;
    if (!node) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    if (m_selected)
        m_selected->selected = false;
    m_lastClicked = node;
    m_selected = node;
    node->selected = true;
    // Any left release on a node both selects it and toggles its expansion, whether or not it has
    // children.
    node->expanded = !node->expanded;
    viewport()->update();
    if (parentWidget())
        parentWidget()->update();
    // Code 1 reports a click; a double click posts code 2.
    Notify(1);
}

void CItemTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && NodeAt(event->position().toPoint())) {
        Notify(2);
        return;
    }
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void CItemTree::wheelEvent(QWheelEvent* event)
{
    // One line per notch, up for a turn away from the user.
    m_wheelRemainder += event->angleDelta().y();
    QScrollBar* bar = verticalScrollBar();
    // Partial deltas accumulate until a whole notch. Example: three deltas of 40 scroll one row
    // up, and any leftover carries to the next event.
    while (m_wheelRemainder >= kWheelStep) {
        m_wheelRemainder -= kWheelStep;
        bar->setValue(bar->value() - m_lineHeight);
    }
    while (m_wheelRemainder <= -kWheelStep) {
        m_wheelRemainder += kWheelStep;
        bar->setValue(bar->value() + m_lineHeight);
    }
    event->accept();
}
