#pragma once

#include <QByteArray>
#include <QRgb>

#include <vector>

// One frame of a GIF as a stand-alone single-frame GIF of its own, with where
// it goes and how long it stays.
struct GifFramePart {
    QByteArray data;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int delay = 0;    // hundredths of a second; 0 without a graphic control extension
    int disposal = 0; // 0 unspecified, 1 leave, 2 restore to background, 3 restore to previous
};

struct GifParts {
    int width = 0;  // logical screen
    int height = 0;
    bool hasBackground = false;
    QRgb background = 0;
    int frameCount = 0; // every complete frame found, kept or not
    std::vector<GifFramePart> frames;
};

// Splits GIF87a and GIF89a data into single-frame GIFs: the header, logical
// screen descriptor and global colour table unchanged, then one frame's
// blocks from its graphic control extension to the end of its image data,
// then the trailer. Reads only inside the data whatever it holds: a truncated
// frame ends the list, a missing trailer is the end of the data.
class GifSplitter
{
public:
    // At most this many frames are split out; the rest are only counted.
    static constexpr int kMaxFrames = 1000;

    static bool IsGif(const char* data, std::size_t size);
    // False when the data is not a GIF or its header is cut short.
    static bool Split(const QByteArray& data, GifParts& parts);
};
