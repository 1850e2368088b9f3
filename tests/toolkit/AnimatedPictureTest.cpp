/*
 * Checks GIF handling from raw bytes to painted pixels. GifSplitter cuts a file into standalone
 * one-frame GIFs and reports each frame's place, delay and disposal. LoadAnimatedPictureData
 * decodes the frames, and FrameCompositor paints and disposes them on a canvas. CAnimatedPicture
 * loads any picture, draws a still one at once, and plays an animation on a thread of its own
 * until it is stopped. The test GIFs come from GifBuilder, so every frame's rectangle, colour
 * index, delay and disposal are known in advance, and the broken inputs are cut from those same
 * bytes.
 */
#include "AnimatedPictureData.h"
#include "CAnimatedPicture.h"
#include "FrameCompositor.h"
#include "GifBuilder.h"
#include "GifSplitter.h"
#include "PixelChecks.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

#include <gtest/gtest.h>

using namespace PixelChecks;

namespace {

// Palette colours; their order in each GifBuilder palette sets the indices that Solid uses.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 255, 0);

// An 8 x 8 animation on a white background: red all over, a blue square
// restored to background afterwards, a green square restored to what was
// under it, and a last frame without a control extension.
QByteArray ThreeColorAnimation(bool withTrailer = true)
{
    // The last argument, 0, picks white as the background index, as the splitter test expects.
    GifBuilder gif(8, 8, {kWhite, kRed, kBlue, kGreen}, 0);
    gif.Solid(0, 0, 8, 8, 1, 2, 1);
    gif.Solid(1, 1, 2, 2, 2, 25, 2);
    gif.Solid(4, 4, 2, 2, 3, 7, 3);
    // A 2 x 1 frame at (6, 0) written without a control extension, so the splitter reports delay 0
    // and disposal 0 for it.
    gif.Frame(6, 0, 2, 1, {2, 2}, 0, 0, -1, false);
    // Passing false leaves out the closing ';' trailer, for the broken-file cases.
    return gif.Bytes(withTrailer);
}

QImage DecodeGif(const QByteArray& bytes)
{
    // Decoding goes through Qt's own GIF reader, independent of the code under test; a failure
    // gives a null image.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

} // namespace

TEST(GifSplitter, SplitsFramesWithTheirPlaceDelayAndDisposal)
{
    const QByteArray bytes = ThreeColorAnimation();
    GifParts parts;
    ASSERT_TRUE(GifSplitter::Split(bytes, parts));
    EXPECT_EQ(parts.width, 8);
    EXPECT_EQ(parts.height, 8);
    EXPECT_TRUE(parts.hasBackground);
    EXPECT_EQ(parts.background, kWhite);
    ASSERT_EQ(parts.frameCount, 4);
    ASSERT_EQ(parts.frames.size(), 4u);

    struct Expected {
        int left, top, width, height, delay, disposal;
    };
    // Each row follows one of the Solid and Frame calls: left, top, width, height, delay,
    // disposal.
    const Expected expected[] = {{0, 0, 8, 8, 2, 1}, {1, 1, 2, 2, 25, 2}, {4, 4, 2, 2, 7, 3}, {6, 0, 2, 1, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        const GifFramePart& f = parts.frames[i];
        EXPECT_EQ(f.left, expected[i].left) << i;
        EXPECT_EQ(f.top, expected[i].top) << i;
        EXPECT_EQ(f.width, expected[i].width) << i;
        EXPECT_EQ(f.height, expected[i].height) << i;
        EXPECT_EQ(f.delay, expected[i].delay) << i;
        EXPECT_EQ(f.disposal, expected[i].disposal) << i;
        // Each part is a GIF of its own: the same header and colour table, one frame, the trailer.
        EXPECT_TRUE(f.data.startsWith(bytes.left(13 + 12)));
        EXPECT_TRUE(f.data.endsWith(';'));
        const QImage single = DecodeGif(f.data);
        ASSERT_FALSE(single.isNull()) << i;
        EXPECT_EQ(single.size(), QSize(8, 8));
    }
    // Without a control extension, the part is header and table, the 10-byte image descriptor, the
    // image data and the one-byte trailer.
    EXPECT_EQ(parts.frames[3].data.size(), 13 + 12 + 10 + 1 + 3 + 1 + 1) << "no control extension, nothing before the image";
}

TEST(GifSplitter, ToleratesWhatABrokenFileLeavesOut)
{
    const QByteArray whole = ThreeColorAnimation();
    struct Case {
        const char* what;
        QByteArray bytes;
        bool splits;
        int frames;
    };
    // Input that ends before the colour table is complete, or carries an unknown version, fails;
    // once the table is whole, Split succeeds and keeps every frame finished before a cut,
    // dropping only the one it reaches into.
    const std::vector<Case> cases = {
        {"empty", QByteArray(), false, 0},
        {"not a GIF", QByteArray("PNG89a and more"), false, 0},
        {"GIF90a", QByteArray("GIF90a") + whole.mid(6), false, 0},
        {"header only", whole.left(6), false, 0},
        {"screen descriptor cut", whole.left(10), false, 0},
        {"colour table cut", whole.left(20), false, 0},
        {"no frame at all", whole.left(13 + 12) + ";", true, 0},
        {"no trailer", ThreeColorAnimation(false), true, 4},
        {"last frame cut in its data", whole.left(whole.size() - 3), true, 3},
        {"stray byte after the frames", whole.left(whole.size() - 1) + "\x01\x02", true, 4},
        {"extension cut short", whole.left(13 + 12) + QByteArray("\x21", 1), true, 0},
    };
    for (const Case& c : cases) {
        // A fresh GifParts per case, so counts from one case cannot carry into the next.
        GifParts parts;
        EXPECT_EQ(GifSplitter::Split(c.bytes, parts), c.splits) << c.what;
        EXPECT_EQ(parts.frameCount, c.frames) << c.what;
        EXPECT_EQ(parts.frames.size(), static_cast<std::size_t>(c.frames)) << c.what;
    }
}

TEST(GifSplitter, ABackgroundIndexOutsideTheTableNamesNoColor)
{
    // Background index 200 against a two-colour table; Solid returns the builder, so calls chain.
    GifBuilder gif(4, 4, {kRed, kBlue}, 200);
    gif.Solid(0, 0, 4, 4, 0, 10).Solid(0, 0, 4, 4, 1, 10);
    GifParts parts;
    ASSERT_TRUE(GifSplitter::Split(gif.Bytes(), parts));
    EXPECT_FALSE(parts.hasBackground);
    EXPECT_EQ(parts.frameCount, 2);
}

TEST(AnimatedPicture, FrameDelaysPlayAsTenMillisecondsEachOrAHundred)
{
    // Pairs of GIF delay, in hundredths of a second, and the milliseconds played: delays under 5
    // play as 100 ms, and the others as ten times the delay, so 25 becomes 250.
    const std::vector<std::pair<int, int>> cases = {{0, 100}, {1, 100}, {4, 100}, {5, 50}, {10, 100}, {25, 250}};
    for (const auto& [delay, ms] : cases)
        EXPECT_EQ(CAnimatedPicture::PlayDelayMs(delay), ms) << delay;
}

TEST(AnimatedPicture, DecodesEachFrameToItsOwnRectangle)
{
    AnimatedPictureData data;
    ASSERT_TRUE(LoadAnimatedPictureData(ThreeColorAnimation(), data));
    EXPECT_TRUE(data.isGif);
    EXPECT_TRUE(data.IsAnimated());
    EXPECT_EQ(data.size, QSize(8, 8));
    EXPECT_EQ(data.background, QColor(kWhite));
    ASSERT_EQ(data.frames.size(), 4u);
    EXPECT_EQ(data.frames[0].picture.size(), QSize(8, 8));
    // Each frame's picture covers only its own rectangle, not the whole screen: frame 1 is the 2 x
    // 2 blue square.
    EXPECT_EQ(data.frames[1].picture.size(), QSize(2, 2));
    EXPECT_EQ(data.frames[1].picture.pixel(0, 0), kBlue);
    EXPECT_EQ(data.frames[2].picture.pixel(1, 1), kGreen);
    EXPECT_EQ(data.frames[1].delay, 25);
    EXPECT_EQ(data.frames[3].delay, 0);
}

TEST(AnimatedPicture, DisposalRestoresBackgroundOrWhatWasUnder)
{
    AnimatedPictureData data;
    ASSERT_TRUE(LoadAnimatedPictureData(ThreeColorAnimation(), data));
    FrameCompositor canvas(data.size, data.background);
    // A new canvas starts filled with the background colour.
    EXPECT_EQ(canvas.Surface().pixel(0, 0), kWhite);

    canvas.ShowFrame(data.frames[0]);
    EXPECT_EQ(canvas.Surface().pixel(1, 1), kRed);
    canvas.DisposeFrame(data.frames[0]); // leave in place
    EXPECT_EQ(canvas.Surface().pixel(1, 1), kRed);

    canvas.ShowFrame(data.frames[1]);
    EXPECT_EQ(canvas.Surface().pixel(1, 1), kBlue);
    // (3, 3) lies outside the blue square, which spans (1, 1) to (2, 2), so frame 0's red stays
    // there.
    EXPECT_EQ(canvas.Surface().pixel(3, 3), kRed);
    canvas.DisposeFrame(data.frames[1]); // to background
    EXPECT_EQ(canvas.Surface().pixel(1, 1), kWhite);
    // Disposal to background clears only the frame's own rectangle, so (3, 3) is untouched.
    EXPECT_EQ(canvas.Surface().pixel(2, 2), kWhite);
    EXPECT_EQ(canvas.Surface().pixel(3, 3), kRed);

    canvas.ShowFrame(data.frames[2]);
    EXPECT_EQ(canvas.Surface().pixel(4, 4), kGreen);
    canvas.DisposeFrame(data.frames[2]); // to previous
    // Restoring to previous brings back the red that lay under the green square, while the white
    // left by frame 1's disposal remains.
    EXPECT_EQ(canvas.Surface().pixel(4, 4), kRed);
    EXPECT_EQ(canvas.Surface().pixel(1, 1), kWhite);

    // Clear repaints the whole canvas with the background.
    canvas.Clear();
    EXPECT_EQ(canvas.Surface().pixel(4, 4), kWhite);
}

TEST(AnimatedPicture, ASingleFrameIsAStillPictureWithoutThread)
{
    GifBuilder gif(6, 4, {kRed, kBlue});
    gif.Solid(0, 0, 6, 4, 1, 30);
    CAnimatedPicture picture;
    ASSERT_TRUE(picture.LoadFromMemory(gif.Bytes()));
    EXPECT_TRUE(picture.IsGif());
    // A single frame leaves the frame list empty; the picture is kept as one still image.
    EXPECT_TRUE(picture.Frames().empty());
    EXPECT_EQ(picture.PictureSize(), QSize(6, 4));
    EXPECT_TRUE(picture.Draw()) << "a still picture is drawn at once";
    EXPECT_FALSE(picture.HasAnimationThread());
    EXPECT_FALSE(picture.IsPlaying());
    EXPECT_EQ(picture.Surface().pixel(3, 2), kBlue);

    // Not a GIF at all: any picture the platform reads.
    QImage png(5, 5, QImage::Format_RGB32);
    png.fill(kGreen);
    QByteArray pngBytes;
    QBuffer buffer(&pngBytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    // Loading into the same object replaces the GIF with the PNG.
    ASSERT_TRUE(picture.LoadFromMemory(pngBytes));
    EXPECT_FALSE(picture.IsGif());
    EXPECT_TRUE(picture.Draw());
    EXPECT_FALSE(picture.HasAnimationThread());
    EXPECT_EQ(picture.Surface().pixel(2, 2), kGreen);
}

TEST(AnimatedPicture, RefusesWhatHoldsNothingToShow)
{
    const QByteArray whole = ThreeColorAnimation();
    // A 65535 x 65535 screen holding two small frames, which loading must refuse.
    GifBuilder huge(65535, 65535, {kRed, kBlue});
    huge.Solid(0, 0, 2, 2, 0, 10).Solid(0, 0, 2, 2, 1, 10);
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"no frame", whole.left(13 + 12) + ";"},
        {"garbage", QByteArray(300, '\x5a')},
        {"absurd screen", huge.Bytes()},
    };
    // One object serves every case, so each failed load must leave it with nothing to draw and no
    // thread.
    CAnimatedPicture picture;
    for (const auto& [what, bytes] : cases) {
        EXPECT_FALSE(picture.LoadFromMemory(bytes)) << what;
        EXPECT_FALSE(picture.Draw()) << what;
        EXPECT_FALSE(picture.HasAnimationThread()) << what;
    }
}

TEST(AnimatedPicture, PlaysOnItsThreadUntilStopped)
{
    GifBuilder gif(4, 4, {kWhite, kRed, kBlue, kGreen});
    // Three full-canvas frames of delay 2, each shown for 100 ms by PlayDelayMs.
    gif.Solid(0, 0, 4, 4, 1, 2).Solid(0, 0, 4, 4, 2, 2).Solid(0, 0, 4, 4, 3, 2);
    CAnimatedPicture picture;
    picture.resize(4, 4);
    picture.show();
    ASSERT_TRUE(picture.LoadFromMemory(gif.Bytes()));
    EXPECT_FALSE(picture.Draw()) << "an animation starts its thread";
    EXPECT_TRUE(picture.HasAnimationThread());
    EXPECT_TRUE(picture.IsPlaying());
    // Three frames of 100 ms each: the loop comes round again.
    QTRY_VERIFY_WITH_TIMEOUT(picture.FramesShown() >= 4, 5000);
    const QRgb now = picture.Surface().pixel(1, 1);
    // Which frame is showing depends on timing, so any of the three colours passes.
    EXPECT_TRUE(now == kRed || now == kBlue || now == kGreen);
    picture.Stop();
    EXPECT_FALSE(picture.IsPlaying());
    EXPECT_FALSE(picture.HasAnimationThread());
    const int shown = picture.FramesShown();
    // 250 ms is longer than two frame delays, so a loop still running would have raised the count.
    QTest::qWait(250);
    EXPECT_EQ(picture.FramesShown(), shown) << "nothing moves once stopped";

    // Loading anew stops the old animation first.
    ASSERT_TRUE(picture.LoadFromMemory(gif.Bytes()));
    picture.Draw();
    // The new load, made while the thread runs, succeeds and leaves no thread behind.
    EXPECT_TRUE(picture.LoadFromMemory(gif.Bytes()));
    EXPECT_FALSE(picture.HasAnimationThread());
}

TEST(AnimatedPicture, TheBusyAnimationResourceIsAnAnimatedGif)
{
    CAnimatedPicture picture;
    // The busy dialog makes sure its pictures are linked in.
    Q_INIT_RESOURCE(BusyPictures);
    ASSERT_TRUE(picture.LoadFromResource(QStringLiteral("44452"), QStringLiteral("GIF")));
    EXPECT_TRUE(picture.IsGif());
    EXPECT_GE(picture.Frames().size(), 2u);
    // The same 264 x 108 as the animation area the busy dialog lays out.
    EXPECT_EQ(picture.PictureSize(), QSize(264, 108));
    // The lookup uses both name and type, so the same name under another type is not found.
    EXPECT_FALSE(picture.LoadFromResource(QStringLiteral("44452"), QStringLiteral("BMP")));
}
