/*
 * Frames are appended as raw bytes to m_blocks in the order Frame or Solid is called. Bytes wraps
 * them with the GIF89a header, the logical screen descriptor and the palette without changing the
 * builder, so it can be called again after more frames. The constructor pads the palette first,
 * and both the header and Lzw derive their sizes from that padded palette, so they agree on the
 * table size.
 */
#pragma once

#include <QByteArray>
#include <QRgb>

#include <cstdint>
#include <vector>

// Writes small GIF files for tests: a global colour table and frames of
// palette indices, with graphic control extensions for delay, disposal and
// transparency. The image data is LZW with a clear code before the table can
// grow, which every decoder reads.
class GifBuilder
{
public:
    GifBuilder(int width, int height, std::vector<QRgb> palette, int backgroundIndex = 0)
        : m_width(width), m_height(height), m_palette(std::move(palette)), m_background(backgroundIndex)
    {
        // Pads with black up to a power of two of at least 2: 3 colours become 4, 5 become 8, and
        // an empty palette becomes 2.
        while (m_palette.size() < 2 || (m_palette.size() & (m_palette.size() - 1)) != 0)
            m_palette.push_back(qRgb(0, 0, 0));
    }

    // Callers keep indices at width × height entries, each below the palette size; delay is
    // written as a 16-bit little-endian word, and disposal goes into a 3-bit field, so it ranges
    // 0..7.
    GifBuilder& Frame(int left, int top, int width, int height, const std::vector<std::uint8_t>& indices, int delay,
                      int disposal, int transparentIndex = -1, bool withControl = true)
    {
        if (withControl) {
            Put(0x21);
            Put(0xF9);
            Put(4);
            // Disposal sits in bits 2 to 4, and bit 0 is set only when a transparent index is
            // given: disposal 2 with transparency gives 0x09.
            Put(static_cast<std::uint8_t>((disposal << 2) | (transparentIndex >= 0 ? 1 : 0)));
            Word(delay);
            Put(static_cast<std::uint8_t>(transparentIndex >= 0 ? transparentIndex : 0));
            Put(0);
        }
        // Image descriptor; the final 0 packed byte means no local colour table and no
        // interlacing.
        Put(0x2C);
        Word(left);
        Word(top);
        Word(width);
        Word(height);
        Put(0);
        Lzw(indices);
        return *this;
    }

    // A frame of one colour.
    GifBuilder& Solid(int left, int top, int width, int height, std::uint8_t index, int delay, int disposal = 1)
    {
        return Frame(left, top, width, height,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), index), delay, disposal);
    }

    QByteArray Bytes(bool withTrailer = true) const
    {
        QByteArray out("GIF89a");
        auto word = [&](int v) {
            out.append(static_cast<char>(v & 0xFF));
            out.append(static_cast<char>((v >> 8) & 0xFF));
        };
        word(m_width);
        word(m_height);
        int bits = 0;
        // Smallest bits with 2 << bits at least the palette size: 4 colours give 1, 8 give 2; the
        // table then holds 2^(bits + 1) entries, matching the padded palette.
        while ((2u << bits) < m_palette.size())
            ++bits;
        // Bit 7 flags a global table, and bits 4 to 6 (colour resolution) and bits 0 to 2 (table
        // size) are both set to bits; the next two bytes are the background index and a zero
        // aspect ratio.
        out.append(static_cast<char>(0x80 | (bits << 4) | bits));
        out.append(static_cast<char>(m_background));
        out.append('\0');
        for (QRgb c : m_palette) {
            out.append(static_cast<char>(qRed(c)));
            out.append(static_cast<char>(qGreen(c)));
            out.append(static_cast<char>(qBlue(c)));
        }
        out.append(reinterpret_cast<const char*>(m_blocks.data()), static_cast<int>(m_blocks.size()));
        // Passing false leaves out the ';' trailer.
        if (withTrailer)
            out.append(';');
        return out;
    }

private:
    void Put(std::uint8_t b) { m_blocks.push_back(b); }
    void Word(int v)
    {
        Put(static_cast<std::uint8_t>(v & 0xFF));
        Put(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }

    void Lzw(const std::vector<std::uint8_t>& indices)
    {
        // Starts at 2, the smallest GIF minimum code size, and grows until 2^n covers the palette,
        // so 16 colours give 4.
        int minCodeSize = 2;
        while ((1u << minCodeSize) < m_palette.size())
            ++minCodeSize;
        const int clear = 1 << minCodeSize;
        const int codeBits = minCodeSize + 1;
        // After a clear the decoder's next free code is clear + 2, and each later code adds one
        // entry, so clear - 3 codes keep it below 2 × clear, where the code width would grow. With
        // minCodeSize 2 that is 1, a clear before every index; with 3 it is 5.
        const int run = (1 << minCodeSize) - 3 > 0 ? (1 << minCodeSize) - 3 : 1;
        std::vector<std::uint8_t> data;
        std::uint32_t buffer = 0;
        int filled = 0;
        auto write = [&](int code) {
            // Packs codes least significant bit first and flushes whole bytes, so at most 7 bits
            // stay pending between codes.
            buffer |= static_cast<std::uint32_t>(code) << filled;
            filled += codeBits;
            while (filled >= 8) {
                data.push_back(static_cast<std::uint8_t>(buffer & 0xFF));
                buffer >>= 8;
                filled -= 8;
            }
        };
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i % static_cast<std::size_t>(run) == 0)
                write(clear);
            write(indices[i]);
        }
        write(clear + 1);
        // A trailing partial byte is flushed with its unused high bits zero.
        if (filled > 0)
            data.push_back(static_cast<std::uint8_t>(buffer & 0xFF));
        // The image data starts with the minimum code size, then sub-blocks of at most 255 bytes
        // each led by its length, and a zero-length block ends it.
        Put(static_cast<std::uint8_t>(minCodeSize));
        for (std::size_t pos = 0; pos < data.size(); pos += 255) {
            const std::size_t n = std::min<std::size_t>(255, data.size() - pos);
            Put(static_cast<std::uint8_t>(n));
            m_blocks.insert(m_blocks.end(), data.begin() + static_cast<long>(pos), data.begin() + static_cast<long>(pos + n));
        }
        Put(0);
    }

    int m_width;
    int m_height;
    std::vector<QRgb> m_palette;
    int m_background;
    // Everything after the global colour table except the trailer.
    std::vector<std::uint8_t> m_blocks;
};
