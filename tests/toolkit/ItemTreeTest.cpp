/*
 * Drives a CItemTree inside a shown CommandRecorder window. The tests check node insertion order,
 * row layout and word wrapping, connector lines and plus/minus boxes, mouse selection and folding,
 * notifications to a target, and vertical scrolling. The fixture builds a 640-pixel-wide tree with
 * a 12-point Tahoma font and notification id 21700, and waits until the window is exposed. Node
 * rectangles and the content height are only filled in by painting. Each test therefore paints
 * through Shot before reading drawnRect or ContentHeight. Notifications reach the recorder as
 * 32-bit words with the id in the low half and the event code in the high half, kept in arrival
 * order.
 */
#include "CItemTree.h"

#include "CommandRecorder.h"
#include "PixelChecks.h"
#include "WindowMouse.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace PixelChecks;
using namespace WindowMouse;

namespace {

// The grey of the connector lines and box outlines. Every pixel check against it uses zero
// tolerance.
const QColor kLineColor(128, 128, 128);

// Id in the low 16 bits, code in the high 16. Notification(21700, 1) is 21700 + 65536 = 87236.
std::uint32_t Notification(int id, int code)
{
    return static_cast<std::uint32_t>(id) | (static_cast<std::uint32_t>(code) << 16);
}

class ItemTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        holder.setGeometry(100, 100, 640, 630);
        tree = new CItemTree(&holder);
        tree->Create(QStringLiteral("TL"), QRect(0, 0, 640, 500), &holder, 21700);
        tree->SetFont(12, false, false, QStringLiteral("Tahoma"));
        tree->SetTextColor(QColor(0, 64, 128));
        tree->SetNotificationId(21700);
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    }

    // Paints as the window does, letting a scroll bar that came or went settle.
    QImage Shot()
    {
        QImage image = tree->viewport()->grab().toImage();
        QCoreApplication::processEvents();
        return tree->viewport()->grab().toImage();
    }

    // Dividing by the line height is exact because a wrapped node's height is a whole number of
    // lines, which the wrapping test checks.
    static int Rows(const ItemTreeNode* node, int lineHeight) { return node->drawnRect.height() / lineHeight; }

    CommandRecorder holder;
    CItemTree* tree = nullptr;
};

} // namespace

TEST_F(ItemTreeTest, NewNodesGoInFrontAndRowsAreTheXHeightPlusFour)
{
    ItemTreeNode* a = tree->InsertNode(CItemTree::RootMarker(), "A");
    ItemTreeNode* b = tree->InsertNode(CItemTree::RootMarker(), "B");
    ItemTreeNode* c = tree->InsertNode(CItemTree::RootMarker(), "C");
    // Each insertion goes in front of the existing children, so inserting A, B, C gives the order
    // C, B, A.
    EXPECT_EQ(tree->Root()->firstChild, c);
    EXPECT_EQ(c->nextSibling, b);
    EXPECT_EQ(b->nextSibling, a);
    EXPECT_EQ(a->parent, tree->Root());
    EXPECT_TRUE(a->useTreeColor);

    Shot();
    const int lineHeight = QFontMetrics(tree->TreeFont()).size(Qt::TextSingleLine, QStringLiteral("X")).height() + 4;
    EXPECT_EQ(tree->LineHeight(), lineHeight);
    // 12 points at 96 dots per inch.
    EXPECT_EQ(tree->TreeFont().pixelSize(), 16);
    // Rows start 4 pixels down and follow one line height apart. The text starts at 20: the
    // 16-pixel indent of the first level plus 4.
    EXPECT_EQ(c->drawnRect.top(), 4);
    EXPECT_EQ(b->drawnRect.top(), 4 + lineHeight);
    EXPECT_EQ(a->drawnRect.top(), 4 + 2 * lineHeight);
    EXPECT_EQ(c->drawnRect.left(), 16 + 4);
    // The content height is the 4-pixel top margin plus every row. Three one-row nodes give 4 + 3
    // * lineHeight.
    EXPECT_EQ(tree->ContentHeight(), 4 + 3 * lineHeight);
}

TEST_F(ItemTreeTest, LongTextsWrapAtSpacesWithinTheWidth)
{
    const std::string text = "Increase the number of completed customer projects per quarter by twenty percent "
                             "while keeping every deadline agreed with the customers";
    ItemTreeNode* parent = tree->InsertNode(CItemTree::RootMarker(), text);
    // 120 W characters are wider than the tree, so this word can never be broken at a space.
    ItemTreeNode* word = tree->InsertNode(CItemTree::RootMarker(),
                                          std::string(120, 'W') + " tail");
    parent->expanded = true;
    ItemTreeNode* child = tree->InsertNode(parent, text);
    Shot();

    const QFontMetrics metrics(tree->TreeFont());
    const int lineHeight = tree->LineHeight();
    EXPECT_GE(Rows(parent, lineHeight), 2);
    EXPECT_EQ(parent->drawnRect.height() % lineHeight, 0);
    // Joining the lines with single spaces gives back the text. So each break consumes exactly one
    // space and drops nothing else.
    EXPECT_EQ(QStringList(parent->Lines()).join(' ').toStdString(), text) << "nothing lost at the breaks";
    for (const QString& line : parent->Lines())
        EXPECT_LE(metrics.horizontalAdvance(line), 640 - 8 - 16);
    // Deeper rows have less room.
    EXPECT_GE(Rows(child, lineHeight), Rows(parent, lineHeight));
    for (const QString& line : child->Lines())
        EXPECT_LE(metrics.horizontalAdvance(line), 640 - 8 - 32);
    EXPECT_EQ(child->drawnRect.left(), 32 + 4);
    // A word wider than the tree keeps its row whole.
    ASSERT_EQ(word->Lines().size(), 2u);
    EXPECT_EQ(word->Lines()[0], QString(120, 'W'));
    EXPECT_EQ(tree->ContentHeight(),
              4 + (Rows(parent, lineHeight) + Rows(child, lineHeight) + Rows(word, lineHeight)) * lineHeight);
}

// A long list shows at once: rows below the window count as one row at
// the first paint and are measured by the paint right after it, which puts
// the scroll range right.
TEST_F(ItemTreeTest, RowsBelowTheWindowAreMeasuredRightAfterTheFirstPaint)
{
    const std::string longText = "Increase the number of completed customer projects per quarter by twenty percent "
                                 "while keeping every deadline agreed with the customers";
    // 200 identical long texts far overflow the 500-pixel-high tree.
    for (int i = 0; i < 200; ++i)
        tree->InsertNode(CItemTree::RootMarker(), longText);
    tree->viewport()->repaint();
    const int lineHeight = tree->LineHeight();
    // Right after the first paint, nodes not yet measured count as one row each, so this height is
    // only provisional.
    const int provisional = tree->ContentHeight();
    // Posted events are delivered and the tree repainted once more. Only then are all 200 nodes
    // measured, each wrapping to the same number of rows.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    tree->viewport()->repaint();
    ItemTreeNode* last = tree->Root()->firstChild;
    while (last->nextSibling)
        last = last->nextSibling;
    ASSERT_GE(Rows(last, lineHeight), 2);
    EXPECT_EQ(tree->ContentHeight(), 4 + 200 * Rows(last, lineHeight) * lineHeight);
    EXPECT_LT(provisional, tree->ContentHeight());
    // The scroll range ends where the content height plus 8 pixels fills the viewport, so the last
    // row can be brought fully into view.
    EXPECT_EQ(tree->verticalScrollBar()->maximum(), tree->ContentHeight() + 8 - tree->viewport()->height());
}

TEST_F(ItemTreeTest, LinesAndBoxesShowPlusForNodesWithChildrenAndMinusForLeaves)
{
    ItemTreeNode* leaf = tree->InsertNode(CItemTree::RootMarker(), "Leaf");
    ItemTreeNode* parent = tree->InsertNode(CItemTree::RootMarker(), "Parent");
    ItemTreeNode* child = tree->InsertNode(parent, "Child");
    parent->expanded = true;
    const QImage image = Shot();
    const int half = tree->LineHeight() / 2;

    // x lies 4 pixels left of the text and m is the row's middle. The box spans x-8..x across and
    // m-4..m+4 down, with a white inside and a bar across at m. Only a plus also has the bar down
    // at x-4.
    auto expectBox = [&](const ItemTreeNode* node, bool plus, const char* what) {
        const int x = node->drawnRect.left() - 4;
        const int m = node->drawnRect.top() + half;
        EXPECT_TRUE(Near(At(image, x - 8, m - 4), kLineColor, 0)) << what << ": box corner";
        EXPECT_TRUE(Near(At(image, x, m + 4), kLineColor, 0)) << what << ": box corner";
        EXPECT_TRUE(Near(At(image, x - 7, m - 3), Qt::white, 0)) << what << ": box inside";
        EXPECT_TRUE(Near(At(image, x - 4, m), kLineColor, 0)) << what << ": the bar across";
        EXPECT_TRUE(Near(At(image, x - 6, m), kLineColor, 0)) << what;
        EXPECT_TRUE(Near(At(image, x - 4, m - 2), plus ? kLineColor : Qt::white, 0)) << what << ": the bar down";
    };
    // Only a node with children gets a plus. The expanded parent shows one, while the child and
    // the leaf have none of their own and show minus.
    expectBox(parent, true, "parent");
    expectBox(child, false, "child");
    expectBox(leaf, false, "leaf");

    // The child hangs from its parent: across at its middle, up to the parent's row.
    const int x = child->drawnRect.left() - 4;
    const int m = child->drawnRect.top() + half;
    // The connector to the child runs across at its middle, from x-22 to x-14, and up at x-22
    // toward the parent. It must not continue below the child's middle.
    EXPECT_TRUE(Near(At(image, x - 22, m), kLineColor, 0));
    EXPECT_TRUE(Near(At(image, x - 14, m), kLineColor, 0));
    EXPECT_TRUE(Near(At(image, x - 22, m - half), kLineColor, 0));
    EXPECT_TRUE(Near(At(image, x - 22, m + 2), Qt::white, 0)) << "the line ends at the child";
    // No line at the top level.
    const int leafX = leaf->drawnRect.left() - 4;
    const int leafM = leaf->drawnRect.top() + half;
    // Top-level rows have no connector left of their box.
    EXPECT_TRUE(Near(At(image, leafX - 14, leafM), Qt::white, 0));
}

TEST_F(ItemTreeTest, AClickSelectsTogglesAndNotifies)
{
    ItemTreeNode* leaf = tree->InsertNode(CItemTree::RootMarker(), "Leaf");
    ItemTreeNode* parent = tree->InsertNode(CItemTree::RootMarker(), "Parent node");
    ItemTreeNode* child = tree->InsertNode(parent, "Child");
    Shot();
    EXPECT_EQ(tree->SelectedNode(), nullptr);
    // A folded node's children are skipped while painting, so their drawnRect stays null.
    EXPECT_TRUE(child->drawnRect.isNull()) << "a folded node is not drawn";

    // The hit area reaches 10 pixels left of the text.
    ClickAt(tree->viewport(), QPoint(parent->drawnRect.left() - 8, parent->drawnRect.center().y()));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(tree->SelectedNode(), parent);
    EXPECT_EQ(tree->LastClickedNode(), parent);
    EXPECT_TRUE(parent->selected);
    EXPECT_TRUE(parent->expanded);
    // One click on the folded parent selects it, records it as last clicked and expands it.
    // Exactly one notification with code 1 is posted.
    EXPECT_EQ(holder.commands, std::vector<std::uint32_t>{Notification(21700, 1)});

    QImage image = Shot();
    ASSERT_FALSE(child->drawnRect.isNull()) << "expanded: the child shows";
    // The selected node's text is white on the selection colour.
    const QRect row = parent->drawnRect;
    // The selected row holds over 50 pixels of the selection colour and no pixels near the text
    // colour. The unselected leaf still shows its text in that colour.
    EXPECT_GT(CountNear(image, row, CItemTree::kSelectionColor, 0), 50);
    EXPECT_GT(CountNear(image, row, Qt::white, 0), 0);
    EXPECT_EQ(CountNear(image, row, QColor(0, 64, 128), 10), 0);
    EXPECT_GT(CountNear(image, leaf->drawnRect, QColor(0, 64, 128), 30), 10);
    const QFontMetrics metrics(tree->TreeFont());
    const int bandRight = row.left() + metrics.horizontalAdvance(QStringLiteral("Parent node"));
    // A 30-pixel strip starting two pixels right of the text end holds no selection colour,
    // because the band is only as wide as the text.
    EXPECT_EQ(CountNear(image, QRect(bandRight + 2, row.top(), 30, row.height()), CItemTree::kSelectionColor, 0), 0)
        << "the band is as wide as the text";

    // A leaf: selected, the old selection cleared; clicking again folds the parent.
    holder.commands.clear();
    ClickAt(tree->viewport(), leaf->drawnRect.center());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(tree->SelectedNode(), leaf);
    EXPECT_FALSE(parent->selected);
    EXPECT_TRUE(leaf->selected);
    ClickAt(tree->viewport(), parent->drawnRect.center());
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(parent->expanded);
    Shot();
    EXPECT_TRUE(child->drawnRect.isNull());

    // Below every node: nothing.
    holder.commands.clear();
    // At y 450 the click lies below all three rows. It posts nothing and leaves the selection on
    // the parent.
    ClickAt(tree->viewport(), QPoint(200, 450));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(holder.commands.empty());
    EXPECT_EQ(tree->SelectedNode(), parent);
}

TEST_F(ItemTreeTest, ADoubleClickPostsCodeTwoToTheTarget)
{
    ItemTreeNode* node = tree->InsertNode(CItemTree::RootMarker(), "Evaluation");
    Shot();
    DoubleClickAt(tree->viewport(), node->drawnRect.center());
    QCoreApplication::sendPostedEvents();
    // A double-click posts three notifications: code 1 on the first release, code 2 on the second
    // press, and code 1 again on the second release.
    EXPECT_EQ(holder.commands, (std::vector<std::uint32_t>{Notification(21700, 1), Notification(21700, 2),
                                                            Notification(21700, 1)}))
        << "each release selects, the second press is the double-click";

    CommandRecorder page;
    // After the target and id change, notifications go only to the new target. Each is packed with
    // the new id, here 21910 | 1 << 16.
    tree->SetNotificationTarget(&page);
    tree->SetNotificationId(21910);
    holder.commands.clear();
    ClickAt(tree->viewport(), node->drawnRect.center());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(holder.commands.empty());
    EXPECT_EQ(page.commands, std::vector<std::uint32_t>{Notification(21910, 1)});
}

TEST_F(ItemTreeTest, ScrollBarOnlyForContentTallerThanTheWindow)
{
    for (int i = 0; i < 5; ++i)
        tree->InsertNode(CItemTree::RootMarker(), "Node " + std::to_string(i));
    Shot();
    QScrollBar* bar = tree->verticalScrollBar();
    // Five one-line rows fit in the window, so no scroll bar shows and the viewport keeps the full
    // 640-pixel width.
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(tree->viewport()->width(), 640);

    for (int i = 5; i < 60; ++i)
        tree->InsertNode(CItemTree::RootMarker(), "Node " + std::to_string(i));
    tree->viewport()->update();
    Shot();
    const int lineHeight = tree->LineHeight();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(tree->ContentHeight(), 4 + 60 * lineHeight);
    // Sixty rows overflow the window. The bar appears, takes width from the viewport, and its page
    // step is one viewport height.
    EXPECT_EQ(bar->pageStep(), tree->viewport()->height());
    EXPECT_EQ(bar->maximum(), tree->ContentHeight() + 8 - tree->viewport()->height());
    EXPECT_LT(tree->viewport()->width(), 640);

    // The wheel moves one line per notch, clamped at both ends.
    const QPoint inside = tree->viewport()->rect().center();
    // A delta of 120 is one wheel notch. A positive delta scrolls up and a negative one scrolls
    // down, one line height per notch; scrolling up at the top stays at 0.
    auto wheel = [&](int delta) {
        QWheelEvent event(inside, tree->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(tree->viewport(), &event);
    };
    wheel(120);
    EXPECT_EQ(bar->value(), 0);
    wheel(-120);
    EXPECT_EQ(bar->value(), lineHeight);
    wheel(-120);
    EXPECT_EQ(bar->value(), 2 * lineHeight);
    wheel(120);
    EXPECT_EQ(bar->value(), lineHeight);

    // Rows follow the scroll position.
    Shot();
    const ItemTreeNode* first = tree->Root()->firstChild;
    // With one line scrolled, the first row's top sits at 4 - lineHeight, partly above the
    // viewport.
    EXPECT_EQ(first->drawnRect.top(), 4 - lineHeight);
    bar->setValue(bar->maximum());
    Shot();
    const ItemTreeNode* last = first;
    while (last->nextSibling)
        last = last->nextSibling;
    EXPECT_LE(last->drawnRect.bottom(), tree->viewport()->height());
    // Stepping a page up from the maximum subtracts exactly the viewport height.
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar->value(), bar->maximum() - tree->viewport()->height());
}
