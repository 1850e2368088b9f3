#pragma once

#include "ItemTreeNode.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <string>

// The owner-drawn tree of word-wrapped node texts with connecting lines and
// expand boxes. A click that selects a node posts notification code 1, a
// double-click code 2, to the notification target (the parent when none is set).
class CItemTree : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static const QColor kSelectionColor;
    static constexpr int kIndent = 16;
    static constexpr int kTopMargin = 4;
    static constexpr int kTextOffset = 4;

    // Stands for the hidden root where a parent node is asked for.
    static ItemTreeNode* RootMarker() { return reinterpret_cast<ItemTreeNode*>(static_cast<std::intptr_t>(-65536)); }

    explicit CItemTree(QWidget* parent = nullptr);
    ~CItemTree() override;

    bool Create(const QString& windowText, const QRect& rect, QWidget* parent, int id);
    void SetFont(int pointSize, bool bold, bool italic, const QString& faceName);
    void SetTextColor(const QColor& color);
    void SetNotificationId(int id) { m_notificationId = id; }
    void SetNotificationTarget(QWidget* target) { m_notificationTarget = target; }

    // Makes a node and puts it first among the parent's children.
    ItemTreeNode* InsertNode(ItemTreeNode* parent, const std::string& text, const QColor& color = QColor(),
                             bool useTreeColor = true, bool redraw = true);
    ItemTreeNode* SelectedNode() const { return m_selected; }
    ItemTreeNode* LastClickedNode() const { return m_lastClicked; }
    ItemTreeNode* Root() { return &m_root; }

    int Id() const { return m_id; }
    int LineHeight() const { return m_lineHeight; }
    int ContentHeight() const { return m_contentHeight; }
    QColor TextColor() const { return m_textColor; }
    const QFont& TreeFont() const { return m_font; }

    // Draws the client area as a paint does, with the client of the given size.
    void Paint(QPainter& painter, const QSize& client);
    ItemTreeNode* NodeAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct PaintContext;

    int LayOutAndDraw(ItemTreeNode* first, int x, int y, PaintContext& context);
    void WrapNode(ItemTreeNode& node, int width);
    int WordWidth(const QString& word);
    void DrawLinesAndBoxes(ItemTreeNode* first, PaintContext& context);
    void UpdateScrollBar(int clientHeight);
    void Notify(int code);
    ItemTreeNode* HitTest(ItemTreeNode* first, const QPoint& point) const;
    static void ClearDrawn(ItemTreeNode* first);

    QFont m_font;
    QFontMetrics m_metrics;
    int m_fontGeneration = 0;
    // Words recur across nodes (names, titles): measured once per font.
    QHash<QString, int> m_wordWidths;
    QColor m_textColor = QColor(58, 58, 58);
    QColor m_lineColor = QColor(128, 128, 128);
    bool m_drawLines = true;
    int m_contentHeight = 0;
    int m_lineHeight = 0;
    ItemTreeNode m_root;
    ItemTreeNode* m_lastClicked = nullptr;
    ItemTreeNode* m_selected = nullptr;
    int m_notificationId = 0;
    QPointer<QWidget> m_notificationTarget;
    int m_id = 0;
    int m_wheelRemainder = 0;
    // On screen, rows below the window may first count as one row each, so
    // that a long list shows at once; a full layout follows straight after.
    bool m_provisionalAllowed = false;
    bool m_provisionalUsed = false;
    bool m_fullLayoutNext = false;
    QTimer* m_fullLayoutTimer = nullptr; // a child: gone with the tree
};
