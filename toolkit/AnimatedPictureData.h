#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

// One decoded frame: its own pixels only (the frame's rectangle), where it
// goes, how long it stays and what happens to its area afterwards.
struct AnimationFrame {
    QImage picture;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int delay = 0; // hundredths of a second
    int disposal = 0;

    QRect Rect() const { return QRect(left, top, width, height); }
};

// A picture as an animated picture control shows it: a still picture, or the
// frames of an animated GIF on a logical screen of a size and background.
struct AnimatedPictureData {
    QSize size;
    bool isGif = false;
    bool hasBackground = false; // the GIF names a background colour
    QColor background;
    QImage still;
    std::vector<AnimationFrame> frames;

    bool IsAnimated() const { return !frames.empty(); }
};

// Pictures larger than this are refused: the control keeps two surfaces of the
// picture's size and every frame decodes to the whole logical screen.
constexpr int kMaxPictureSide = 4096;
constexpr qint64 kMaxPicturePixels = 4 * 1024 * 1024;
// Frames stop being decoded once this many logical-screen pixels were decoded.
constexpr qint64 kMaxDecodedPixels = 64 * 1024 * 1024;

// GIF data of more than one frame becomes frames; one frame, or data that is
// not a GIF, becomes a still picture. False when nothing could be decoded.
bool LoadAnimatedPictureData(const QByteArray& bytes, AnimatedPictureData& picture);
