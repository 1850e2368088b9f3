/*
 * Walks the GIF block structure with a bounds-checked reader, copying the header, screen
 * descriptor and global colour table once as a preamble and building a stand-alone GIF for each
 * complete image block. A graphic control extension seen before an image gives that frame its
 * delay and disposal and marks where its copied bytes start. pendingControl is cleared after every
 * image, so one extension applies to one frame only.
 */
#include "GifSplitter.h"

#include <cstring>

namespace {

const char kTrailer = 0x3B;
const unsigned char kExtensionIntroducer = 0x21;
const unsigned char kImageSeparator = 0x2C;
const unsigned char kGraphicControlLabel = 0xF9;
const std::size_t kHeaderSize = 6;
const std::size_t kScreenDescriptorSize = 7;
const std::size_t kImageDescriptorSize = 10;

// Every read is checked against the end of the data.
class ByteReader
{
public:
    ByteReader(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

    std::size_t Position() const { return m_pos; }
    bool AtEnd() const { return m_pos >= m_size; }
    // Written as a subtraction so position plus count cannot overflow; m_pos never passes m_size
    // because it only moves after these checks.
    bool Has(std::size_t count) const { return count <= m_size - m_pos; }
    unsigned char Peek() const { return m_data[m_pos]; }
    unsigned char At(std::size_t offset) const { return m_data[m_pos + offset]; }
    int Word(std::size_t offset) const { return m_data[m_pos + offset] | (m_data[m_pos + offset + 1] << 8); }
    bool Skip(std::size_t count)
    {
        if (!Has(count))
            return false;
        m_pos += count;
        return true;
    }
    // A chain of data sub-blocks up to and including its zero-length terminator.
    bool SkipSubBlocks()
    {
        for (;;) {
            if (AtEnd())
                return false;
            const std::size_t length = m_data[m_pos++];
            if (length == 0)
                return true;
            if (!Skip(length))
                return false;
        }
    }

private:
    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

std::size_t ColorTableBytes(unsigned char packed)
{
    // Bit 7 flags a table; the low three bits N give 2^(N+1) entries of three bytes: N = 0 is 6
    // bytes, N = 7 is 768.
    return (packed & 0x80) ? 3u * (2u << (packed & 0x07)) : 0u;
}

} // namespace

bool GifSplitter::IsGif(const char* data, std::size_t size)
{
    return size >= kHeaderSize && std::memcmp(data, "GIF", 3) == 0
           && (std::memcmp(data + 3, "87a", 3) == 0 || std::memcmp(data + 3, "89a", 3) == 0);
}

bool GifSplitter::Split(const QByteArray& bytes, GifParts& parts)
{
    parts = GifParts();
    if (!IsGif(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    ByteReader in(data, static_cast<std::size_t>(bytes.size()));
    // Cannot fail: IsGif has already checked the six header bytes.
    in.Skip(kHeaderSize);
    if (!in.Has(kScreenDescriptorSize))
        return false;
    parts.width = in.Word(0);
    parts.height = in.Word(2);
    const unsigned char screenFlags = in.At(4);
    const unsigned char backgroundIndex = in.At(5);
    in.Skip(kScreenDescriptorSize);
    const std::size_t tableBytes = ColorTableBytes(screenFlags);
    if (!in.Has(tableBytes))
        return false;
    // All three bytes of the entry must lie in the table: with a 6-byte table, index 1 ends at
    // byte 5 and is used, index 2 is not.
    if (tableBytes > 0 && 3u * backgroundIndex + 2 < tableBytes) {
        const std::size_t entry = in.Position() + 3u * backgroundIndex;
        parts.hasBackground = true;
        parts.background = qRgb(data[entry], data[entry + 1], data[entry + 2]);
    }
    in.Skip(tableBytes);
    // Shared by every frame, so each stand-alone GIF is decoded against the same screen size and
    // global colours.
    const QByteArray preamble(bytes.constData(), static_cast<int>(in.Position()));

    bool pendingControl = false;
    std::size_t controlStart = 0;
    int delay = 0;
    int disposal = 0;
    while (!in.AtEnd()) {
        const unsigned char introducer = in.Peek();
        if (introducer == static_cast<unsigned char>(kTrailer))
            break;
        const std::size_t blockStart = in.Position();
        if (introducer == kExtensionIntroducer) {
            if (!in.Has(2))
                break;
            const unsigned char label = in.At(1);
            in.Skip(2);
            // The reader is now on the block size byte; a size of at least 4 ensures the packed
            // byte and the two-byte little-endian delay are real data. Disposal is bits 2 to 4 of
            // the packed byte.
            if (label == kGraphicControlLabel && in.Has(5) && in.At(0) >= 4) {
                // The last control extension before an image is the one that applies.
                pendingControl = true;
                controlStart = blockStart;
                disposal = (in.At(1) >> 2) & 0x07;
                delay = in.Word(2);
            }
            // Also steps over the control block itself, which is read here as the first sub-block.
            if (!in.SkipSubBlocks())
                break;
            continue;
        }
        if (introducer != kImageSeparator)
            break; // not a block of any kind: nothing after it can be trusted
        if (!in.Has(kImageDescriptorSize))
            break;
        GifFramePart frame;
        frame.left = in.Word(1);
        frame.top = in.Word(3);
        frame.width = in.Word(5);
        frame.height = in.Word(7);
        const unsigned char imageFlags = in.At(9);
        in.Skip(kImageDescriptorSize);
        // Local colour table, then the one-byte LZW minimum code size, then the image data
        // sub-blocks.
        if (!in.Skip(ColorTableBytes(imageFlags)) || !in.Skip(1) || !in.SkipSubBlocks())
            break; // a frame cut short is no frame
        ++parts.frameCount;
        if (parts.frames.size() < static_cast<std::size_t>(kMaxFrames)) {
            // Starting at the control extension copies it and any blocks between it and the image,
            // so the frame keeps its timing and transparency settings.
            const std::size_t start = pendingControl ? controlStart : blockStart;
            frame.delay = pendingControl ? delay : 0;
            frame.disposal = pendingControl ? disposal : 0;
            // Room for the preamble, the frame's blocks and one trailer byte.
            frame.data.reserve(preamble.size() + static_cast<int>(in.Position() - start) + 1);
            frame.data.append(preamble);
            frame.data.append(bytes.constData() + start, static_cast<int>(in.Position() - start));
            frame.data.append(kTrailer);
            parts.frames.push_back(std::move(frame));
        }
        pendingControl = false;
    }
    // Damage after the global colour table only shortens the list; the result is still true.
    return true;
}
