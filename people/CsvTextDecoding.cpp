/*
 * Turns the raw bytes of an imported file into UTF-8 text and names the encoding found.
 * DecodeCsvBytes tests byte-order marks first, then UTF-8 validity, and falls back to
 * Windows-1252. IsValidUtf8 and Windows1252ToUtf8 serve it and are also exported on their own.
 * UTF-16 goes through Qt's QStringDecoder.
 */
#include "CsvTextDecoding.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <cstring>

namespace {

// U+0080 to U+009F stand for the bytes Windows-1252 leaves undefined.
const char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes at most three bytes, which covers every caller here, since all pass values below 0x10000;
// e.g. 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool StartsWith(const std::string& bytes, const char* prefix)
{
    const std::size_t n = std::strlen(prefix);
    return bytes.size() >= n && bytes.compare(0, n, prefix) == 0;
}

std::string FromUtf16(const std::string& bytes, std::size_t from, QStringConverter::Encoding encoding)
{
    // Decodes the whole slice after the mark in one call, with no state kept for a later call.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString text =
        decoder.decode(QByteArrayView(bytes.data() + from, static_cast<qsizetype>(bytes.size() - from)));
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

} // namespace

bool IsValidUtf8(const char* data, std::size_t size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    std::size_t i = 0;
    while (i < size) {
        // Staff files are mostly ASCII: skip it eight bytes at a time.
        while (i + 8 <= size) {
            // memcpy reads eight bytes without needing aligned memory.
            std::uint64_t word;
            std::memcpy(&word, s + i, 8);
            // The mask holds the high bit of each byte, so a word of pure ASCII tests zero and is
            // skipped whole.
            if (word & 0x8080808080808080ull)
                break;
            i += 8;
        }
        // The fast loop may already have consumed the last byte.
        if (i >= size)
            break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
        // Lead bytes 0xC0, 0xC1 and 0xF5 to 0xFF, and stray continuation bytes 0x80 to 0xBF, fall
        // to the else and fail.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // beyond U+10FFFF
        } else {
            return false;
        }
        // The length check comes before any read past the lead byte. The second byte must lie in
        // the narrowed range; e.g. E0 9F 80 fails because 0x9F is below 0xA0.
        if (i + length > size || s[i + 1] < low || s[i + 1] > high)
            return false;
        // Bytes after the second only need the continuation form 10xxxxxx.
        for (std::size_t k = 2; k < length; ++k)
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::string Windows1252ToUtf8(const char* data, std::size_t size)
{
    std::string out;
    // An eighth more is only a guess at the growth, since bytes from 0x80 up take two or three
    // bytes; the string grows further when needed.
    out.reserve(size + size / 8);
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        // ASCII is copied as it is, and 0x80 to 0x9F go through the table. 0xA0 to 0xFF equal
        // their own code points, as in Latin-1.
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0xA0)
            AppendUtf8(out, kWindows1252High[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}

DecodedCsvText DecodeCsvBytes(const std::string& bytes)
{
    DecodedCsvText decoded;
    // The mark is dropped from the text; the encoding keeps its default "UTF-8".
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        const char* rest = bytes.data() + 3;
        const std::size_t size = bytes.size() - 3;
        if (IsValidUtf8(rest, size)) {
            decoded.text.assign(rest, size);
        } else {
            // The mark promised UTF-8 but the bytes are not: a program that
            // wrote the mark and then its code page.
            decoded.text = Windows1252ToUtf8(rest, size);
            decoded.encoding = "Windows-1252";
        }
    } else if (StartsWith(bytes, "\xFF\xFE")) {
        decoded.text = FromUtf16(bytes, 2, QStringConverter::Utf16LE);
        decoded.encoding = "UTF-16";
    } else if (StartsWith(bytes, "\xFE\xFF")) {
        decoded.text = FromUtf16(bytes, 2, QStringConverter::Utf16BE);
        decoded.encoding = "UTF-16";
    } else if (IsValidUtf8(bytes.data(), bytes.size())) {
        decoded.text = bytes;
    } else {
        decoded.text = Windows1252ToUtf8(bytes.data(), bytes.size());
        decoded.encoding = "Windows-1252";
    }
    return decoded;
}
