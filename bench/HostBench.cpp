// The host program: the Evaluations section of a database with 10,000
// stored evaluations, from the left bar's command until the item tree is
// painted, beside raw SQLite reading the same rows and drawing their texts;
// and start-up until the main window's first paint, beside an empty
// QMainWindow of the same size.
#include "BenchSupport.h"
#include "StockedDatabase.h"

#include "CItemTree.h"
#include "CMainFrame.h"
#include "CMainView.h"
#include "ItemList.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QPainter>

#include <cstdio>

namespace {

// Command id passed to OnButtonCommand by both section benchmarks, so each timed run opens the
// same section.
constexpr int kEvaluationCommand = 21619;

// Times the section command followed by a forced paint of the item tree; the frame is built and
// shown once, outside the timed lambda.
void BM_EvaluationsSection(benchmark::State& state)
{
    // The size comes from the Arg registered below, 10000; the returned reference is not kept
    // here.
    StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    CMainFrame frame;
    frame.show();
    // Children are created and pending events handled before timing, so building the window and
    // laying it out first stay out of the measured runs.
    frame.View()->EnsureChildren();
    QApplication::processEvents();
    TimedLoop(state, "section", [&] {
        frame.View()->OnButtonCommand(kEvaluationCommand);
        CItemTree* tree = frame.View()->ItemTree();
        // The tree can be null. When it is present, repaint paints the viewport at once rather
        // than queueing an update, so the paint falls inside the timed lambda.
        if (tree)
            tree->viewport()->repaint();
    });
}

// The evaluations read straight and the rows the tree has room for drawn.
// The same, until the rows below the window are laid out too (the tree does
// that in the paint that follows the first).
void BM_EvaluationsSectionComplete(benchmark::State& state)
{
    StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    CMainFrame frame;
    frame.show();
    frame.View()->EnsureChildren();
    QApplication::processEvents();
    TimedLoop(state, "section complete", [&] {
        frame.View()->OnButtonCommand(kEvaluationCommand);
        if (CItemTree* tree = frame.View()->ItemTree()) {
            tree->viewport()->repaint();
            // Posted events are delivered and the queue drained between the two paints, so work
            // the first paint schedules is done before the second one.
            QApplication::sendPostedEvents();
            QApplication::processEvents();
            tree->viewport()->repaint();
        }
    });
}

void BM_LoadItemListOnly(benchmark::State& state)
{
    StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    std::list<ItemListEntry> list;
    TimedLoop(state, "load only", [&] { LoadItemList(list, ItemListEvaluations); });
}

void BM_RawSectionBaseline(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    QImage image(640, 500, QImage::Format_ARGB32_Premultiplied);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    TimedLoop(state, "raw section", [&] {
        std::vector<std::string> titles;
        {
            // Opened inside the lambda so each run pays for opening the database; the block closes
            // it before any drawing.
            Sqlite raw(db.path(), false);
            sqlite3_stmt* stmt = raw.prepare("SELECT EvalID, PersonID, Title FROM Evaluation");
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* title = sqlite3_column_text(stmt, 2);
                // A NULL title is kept as an empty string, so titles holds one entry per row.
                titles.emplace_back(title ? reinterpret_cast<const char*>(title) : "");
            }
            sqlite3_finalize(stmt);
        }
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        const int lineHeight = 22;
        int y = 4 + lineHeight;
        // Titles are drawn from the last one back, 22 pixels apart from y = 26, stopping at the
        // image height: 26 + 21 * 22 = 488 is the last baseline under 500, so 22 titles are drawn.
        for (auto it = titles.rbegin(); it != titles.rend() && y < 500; ++it, y += lineHeight)
            painter.drawText(40, y, QString::fromStdString(*it));
    });
}

void BM_StartUp(benchmark::State& state)
{
    StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    TimedLoop(state, "start", [&] {
        // A new frame each run, destroyed as the lambda returns, so construction, first paint and
        // teardown all count.
        CMainFrame frame;
        frame.show();
        frame.repaint();
        QApplication::processEvents();
    });
}

void BM_EmptyWindowBaseline(benchmark::State& state)
{
    StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    TimedLoop(state, "empty window", [&] {
        QMainWindow window;
        // Sized like CMainFrame so the baseline paints the same area.
        window.setFixedSize(CMainFrame::kWidth, CMainFrame::kHeight);
        window.show();
        window.repaint();
        QApplication::processEvents();
    });
}

void BM_Summary(benchmark::State& state)
{
    for (auto _ : state) {
    }
    // Keys are the TimedLoop label and the Arg, with a cpu prefix for processor time, such as
    // section/10000 and cpu section/10000.
    auto& m = Means();
    // A zero denominator gives 0 instead of a division; 120 ms against 40 ms prints 3.00.
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    char line[300];
    std::snprintf(line, sizeof line,
                  "\nEvaluations section at 10000: %.1f ms (%.1f), raw read and draw %.1f ms (%.1f), ratio %.2f\n",
                  m["section/10000"], m["cpu section/10000"], m["raw section/10000"], m["cpu raw section/10000"],
                  ratio(m["section/10000"], m["raw section/10000"]));
    BenchReportStream() << line;
    std::snprintf(line, sizeof line, "the same until every row is laid out: %.1f ms (%.1f)\n",
                  m["section complete/10000"], m["cpu section complete/10000"]);
    BenchReportStream() << line;
    std::snprintf(line, sizeof line, "start-up until the first paint: %.1f ms, empty window %.1f ms, ratio %.2f\n",
                  m["start/100"], m["empty window/100"], ratio(m["start/100"], m["empty window/100"]));
    BenchReportStream() << line;
}

} // namespace

BENCHMARK(BM_EvaluationsSection)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EvaluationsSectionComplete)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadItemListOnly)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RawSectionBaseline)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUp)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EmptyWindowBaseline)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(20);
// Registered last so that, in the library's default registration order, it runs after every
// measured benchmark.
BENCHMARK(BM_Summary)->Iterations(1);

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
