/*
 * Tests a fading overlay laid over a target widget: it shows a snapshot of the target at full
 * alpha, lowers the alpha on a timer whose period comes from the duration, then deletes itself.
 * The fixture shows a 400×300 window with a red 200×150 target at (20, 30). Fades are held through
 * QPointer because they delete themselves. The checks cover the period formula, the alpha sequence
 * and its timing, that the snapshot hides later repaints, that clicks pass through, and that no
 * fade is shown without a visible target.
 */
#include "CFadeOutWindow.h"

#include "PixelChecks.h"
#include "WindowMouse.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace PixelChecks;

namespace {

class FadeOutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setGeometry(50, 50, 400, 300);
        target = new QWidget(&window);
        target->setGeometry(20, 30, 200, 150);
        Paint(target, Qt::red);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Sets the palette's window role and turns on auto-fill so the background is drawn in that
    // colour; update schedules the repaint.
    static void Paint(QWidget* widget, const QColor& color)
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, color);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
        widget->update();
    }

    QWidget window;
    QWidget* target = nullptr;
};

} // namespace

TEST_F(FadeOutTest, PeriodIsTheDurationOverFiftyOne)
{
    // Integer division by 51: 2000 / 51 = 39, 5100 / 51 = 100, 100 / 51 = 1 and 50 / 51 = 0.
    const std::vector<std::pair<int, int>> cases = {{2000, 39}, {100, 1}, {51, 1}, {50, 0}, {5100, 100}};
    for (const auto& [duration, period] : cases)
        EXPECT_EQ(CFadeOutWindow::PeriodFor(duration), period) << duration;
}

TEST_F(FadeOutTest, FadesInFiftyTwoStepsAndDeletesItself)
{
    // Duration 100 gives a 1 ms period, so the whole fade runs in about 52 timer ticks.
    QPointer<CFadeOutWindow> fade = new CFadeOutWindow(target, false, 100);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->TimerPeriod(), 1);
    EXPECT_EQ(fade->Alpha(), 255);
    EXPECT_TRUE(fade->IsFading());
    EXPECT_EQ(fade->geometry(), target->geometry());
    std::vector<int> alphas;
    // Connected after construction, so only alphas set by timer ticks are recorded, not the
    // starting 255.
    QObject::connect(fade, &CFadeOutWindow::alphaChanged, [&](int alpha) { alphas.push_back(alpha); });
    // QTRY keeps processing events, letting the timer fire, until the fade has deleted itself or 5
    // s pass.
    QTRY_VERIFY_WITH_TIMEOUT(fade.isNull(), 5000);

    // 51 steps of 5 down to 0, then the tick that ends it.
    ASSERT_EQ(alphas.size(), 51u);
    for (std::size_t i = 0; i < alphas.size(); ++i)
        EXPECT_EQ(alphas[i], 250 - 5 * static_cast<int>(i));
}

TEST_F(FadeOutTest, ATwoSecondFadeStepsEveryThirtyNineMilliseconds)
{
    QElapsedTimer clock;
    clock.start();
    QPointer<CFadeOutWindow> fade = new CFadeOutWindow(target, false, 2000);
    EXPECT_EQ(fade->TimerPeriod(), 39);
    QTRY_VERIFY_WITH_TIMEOUT(fade.isNull(), 6000);
    // 52 ticks of 39 ms: about 2.03 s.
    EXPECT_GE(clock.elapsed(), 52 * 39 - 40);
}

TEST_F(FadeOutTest, TheSnapshotCoversTheNewContentUntilItFades)
{
    // 5100 ms gives a 100 ms period, so the first alpha step is still far off when the window is
    // grabbed.
    QPointer<CFadeOutWindow> fade = new CFadeOutWindow(target, false, 5100);
    // Repainted blue after the fade took its snapshot.
    Paint(target, Qt::blue);
    QImage shot = window.grab().toImage();
    const QPoint middle = target->geometry().center();
    EXPECT_TRUE(Near(At(shot, middle.x(), middle.y()), Qt::red, 12)) << "the old look, still opaque";
    // (300, 250) is outside the target's area of x 20..219 and y 30..179, and must show the
    // window's own background exactly.
    EXPECT_TRUE(Near(At(shot, 300, 250), window.palette().color(QPalette::Window), 0)) << "nothing outside the target";

    // Deleting the fade early removes the overlay at once and reveals the blue repaint.
    delete fade.data();
    shot = window.grab().toImage();
    EXPECT_TRUE(Near(At(shot, middle.x(), middle.y()), Qt::blue, 0));
}

TEST_F(FadeOutTest, ClicksReachTheWindowsUnderneath)
{
    // The button exists before the fade, so it lies under the overlay.
    auto* button = new QPushButton(QStringLiteral("Next"), target);
    button->setGeometry(10, 10, 100, 30);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QPointer<CFadeOutWindow> fade = new CFadeOutWindow(target, false, 2000);
    ASSERT_TRUE(fade && fade->IsFading());
    WindowMouse::ClickAt(button, QPoint(50, 15));
    EXPECT_EQ(clicks, 1);
    // Clicking through did not move focus to the overlay.
    EXPECT_FALSE(fade->hasFocus());
    delete fade.data();
}

TEST_F(FadeOutTest, NothingHappensWithoutAWindowToFade)
{
    const int childrenBefore = static_cast<int>(window.children().size());
    // With a null target the fade is not shown and removes itself once deferred deletes are
    // delivered below.
    QPointer<CFadeOutWindow> none = new CFadeOutWindow(nullptr, false, 100);
    QWidget hidden(&window);
    hidden.hide();
    QPointer<CFadeOutWindow> unseen = new CFadeOutWindow(&hidden, false, 100);
    EXPECT_FALSE(none->isVisible());
    EXPECT_FALSE(unseen->isVisible());
    // The direct child count grows by one, for hidden, so neither fade became a direct child of
    // window.
    EXPECT_EQ(static_cast<int>(window.children().size()), childrenBefore + 1) << "only the hidden widget";
    // Delivers only pending deferred deletes, which is when both fades go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(unseen.isNull());
    EXPECT_TRUE(hidden.isHidden());
}
