#include "BusyIndicator.h"
#include "CAnimatedPicture.h"
#include "CTLBusyDlg.h"
#include "CommandEvent.h"
#include "PixelChecks.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

TEST(BusyDialog, StartShowsAnAnimatedDialogForASecondAndStopClosesIt)
{
    BusyIndicator busy;
    QElapsedTimer clock;
    clock.start();
    busy.Start(nullptr);
    const qint64 started = clock.elapsed();
    EXPECT_GE(started, BusyIndicator::kMinimumShowMs);
    EXPECT_LT(started, BusyIndicator::kMinimumShowMs + BusyIndicator::kStartTimeoutMs);

    CTLBusyDlg* dialog = busy.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(busy.IsRunning());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint) << "no caption bar";
    // It kept animating while start waited.
    EXPECT_TRUE(dialog->AnimatedPicture()->IsPlaying());
    EXPECT_GE(dialog->AnimatedPicture()->FramesShown(), 3);

    clock.restart();
    busy.Stop();
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_FALSE(busy.IsRunning());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->AnimatedPicture()->IsPlaying());
    EXPECT_FALSE(dialog->AnimatedPicture()->HasAnimationThread());

    // Stopping again, or an indicator never started, has nothing to close.
    busy.Stop();
    BusyIndicator idle;
    idle.Stop();
    EXPECT_EQ(idle.Dialog(), nullptr);
}

TEST(BusyDialog, LaysOutTheHeaderOverTheAnimationOnTheMessageBackground)
{
    CTLBusyDlg dialog;
    // 299 x 116 dialog units of the 8-point dialog font.
    EXPECT_EQ(dialog.size(), QSize(448, 188));
    EXPECT_EQ(dialog.AnimatedPicture()->geometry(), QRect(72, 66, 264, 108));
    EXPECT_EQ(dialog.HeaderPicture()->geometry(), QRect(64, 0, 320, 80));
    EXPECT_EQ(dialog.BackgroundColor(), QColor(165, 195, 210));

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.AnimatedPicture()->IsPlaying());
    const QImage shot = dialog.grab().toImage();
    EXPECT_TRUE(PixelChecks::Near(PixelChecks::At(shot, 20, 120), QColor(165, 195, 210), 0)) << "the background";
    EXPECT_FALSE(PixelChecks::Near(PixelChecks::At(shot, 200, 30), QColor(165, 195, 210), 20)) << "the header";

    // The OK command ends it.
    EXPECT_TRUE(SendCommand(&dialog, 1, 0));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.AnimatedPicture()->IsPlaying());
}

TEST(BusyDialog, TheDialogHasOneOwnerWhicheverGoesFirst)
{
    // The parent goes first and takes the dialog with it; the indicator then
    // has nothing left to delete.
    {
        auto parent = std::make_unique<QWidget>();
        parent->show();
        auto busy = std::make_unique<BusyIndicator>();
        busy->Start(parent.get());
        ASSERT_NE(busy->Dialog(), nullptr);
        EXPECT_EQ(busy->Dialog()->parentWidget(), parent.get());
        parent.reset();
        EXPECT_EQ(busy->Dialog(), nullptr);
        EXPECT_FALSE(busy->IsRunning());
        busy->Stop();
        busy.reset();
    }
    // The indicator goes first: the parent keeps no dialog it would delete again.
    {
        QWidget parent;
        parent.show();
        {
            BusyIndicator busy;
            busy.Start(&parent);
            busy.Stop();
            EXPECT_EQ(parent.findChildren<CTLBusyDlg*>().size(), 1);
        }
        EXPECT_TRUE(parent.findChildren<CTLBusyDlg*>().isEmpty());
    }
    // A second start replaces the first run's dialog rather than piling them up.
    {
        QWidget parent;
        BusyIndicator busy;
        busy.Start(&parent);
        busy.Stop();
        busy.Start(&parent);
        EXPECT_EQ(parent.findChildren<CTLBusyDlg*>().size(), 1);
        busy.Stop();
    }
}
