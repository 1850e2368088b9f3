// One paint of an item tree of 1,000 nodes into an off-screen image, beside
// the same texts drawn with plain QPainter::drawText.
#include "BenchSupport.h"

#include "CItemTree.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const QSize kClient(640, 500);
const int kParents = 250;
const int kChildrenEach = 3; // 250 + 750 = 1,000 nodes

std::string ParentText(int i)
{
    // Every third text is long enough to wrap onto a second row.
    std::string text = "Employee " + std::to_string(i) + " - Annual performance plan and review";
    if (i % 3 == 0)
        text += " for the period from January to December with goals carried over from the last review";
    return text;
}

std::string ChildText(int i, int j)
{
    return "Responsibility " + std::to_string(j + 1) + " of employee " + std::to_string(i) + " (weight 30%)";
}

std::vector<std::string> AllTexts()
{
    std::vector<std::string> texts;
    for (int i = 0; i < kParents; ++i) {
        texts.push_back(ParentText(i));
        for (int j = 0; j < kChildrenEach; ++j)
            texts.push_back(ChildText(i, j));
    }
    return texts;
}

void Fill(CItemTree& tree)
{
    tree.resize(kClient);
    tree.SetFont(12, false, false, QStringLiteral("Tahoma"));
    tree.SetTextColor(QColor(0, 64, 128));
    for (int i = kParents - 1; i >= 0; --i) {
        ItemTreeNode* parent = tree.InsertNode(CItemTree::RootMarker(), ParentText(i), QColor(), true, false);
        parent->expanded = true;
        for (int j = kChildrenEach - 1; j >= 0; --j)
            tree.InsertNode(parent, ChildText(i, j), QColor(), true, false);
    }
}

void PaintTree(benchmark::State& state, bool scrolledToMiddle)
{
    CItemTree tree;
    Fill(tree);
    QImage image(kClient, QImage::Format_ARGB32_Premultiplied);
    {
        // The first paint measures the content and brings the scroll bar.
        QPainter painter(&image);
        tree.Paint(painter, kClient);
    }
    QCoreApplication::processEvents();
    if (scrolledToMiddle)
        tree.verticalScrollBar()->setValue(tree.verticalScrollBar()->maximum() / 2);
    for (auto _ : state) {
        QPainter painter(&image);
        tree.Paint(painter, kClient);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["content_px"] = tree.ContentHeight();
}

void BM_ItemTreePaint(benchmark::State& state)
{
    PaintTree(state, false);
}

void BM_ItemTreePaintScrolled(benchmark::State& state)
{
    PaintTree(state, true);
}

// The first paint of a new tree: every node's rows are broken anew.
void BM_ItemTreeFirstPaint(benchmark::State& state)
{
    QImage image(kClient, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = std::make_unique<CItemTree>();
        Fill(*tree);
        state.ResumeTiming();
        QPainter painter(&image);
        tree->Paint(painter, kClient);
        benchmark::DoNotOptimize(image.constBits());
        painter.end();
        state.PauseTiming();
        tree.reset();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
}

// Baselines: the texts with plain drawText on successive rows, no wrapping,
// no lines or boxes; either all of them, or only those whose rows are in
// view, which is what a paint can skip to.
void DrawTextRows(benchmark::State& state, bool visibleOnly)
{
    const std::vector<std::string> texts = AllTexts();
    std::vector<QString> strings;
    for (const std::string& text : texts)
        strings.push_back(QString::fromStdString(text));
    CItemTree reference;
    reference.SetFont(12, false, false, QStringLiteral("Tahoma"));
    const QFont font = reference.TreeFont();
    const int lineHeight = reference.LineHeight();
    QImage image(kClient, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.setFont(font);
        painter.setPen(QColor(0, 64, 128));
        int y = 4;
        for (const QString& text : strings) {
            if (visibleOnly && y >= kClient.height())
                break;
            painter.drawText(QRect(20, y, kClient.width() - 28, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
            y += lineHeight;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DrawTextBaseline(benchmark::State& state)
{
    DrawTextRows(state, false);
}

void BM_DrawTextVisibleRowsBaseline(benchmark::State& state)
{
    DrawTextRows(state, true);
}

} // namespace

BENCHMARK(BM_ItemTreePaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemTreePaintScrolled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemTreeFirstPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawTextBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawTextVisibleRowsBaseline)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    ReportRatio("BM_ItemTreePaint", "BM_DrawTextVisibleRowsBaseline");
    ReportRatio("BM_ItemTreeFirstPaint", "BM_DrawTextVisibleRowsBaseline");
    ReportRatio("BM_ItemTreePaint", "BM_DrawTextBaseline");
    return RunBenchmarks(argc, argv);
}
