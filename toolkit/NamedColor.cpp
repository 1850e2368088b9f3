/*
 * Turns colour text into a ColorRef once, in the constructor, and keeps only the result. The
 * text's form picks the parser: any comma means a decimal triple, otherwise text without '#' is a
 * name looked up case-insensitively in kNames, otherwise it must be '#' and exactly six more
 * characters. Text that cannot be read gives 0, and the helpers never fail: a malformed number
 * just reads as fewer digits. Table() hands the same array to other code, with its length given by
 * NamedColor::kTableSize.
 */
#include "NamedColor.h"

#include <QString>

#include <cctype>
#include <cstring>
#include <strings.h>

namespace {

// Each entry is red, green, blue, then the name. The lookup is linear and compares whole names, so
// an entry's position changes nothing as long as no two names are equal ignoring case. The array
// length is fixed by kTableSize, so adding a name means raising that constant too.
const NamedColor::Entry kNames[NamedColor::kTableSize] = {
    {240, 248, 255, "AliceBlue"},
    {250, 235, 215, "AntiqueWhite"},
    {0, 255, 255, "Aqua"},
    {127, 255, 212, "Aquamarine"},
    {240, 255, 255, "Azure"},
    {245, 245, 220, "Beige"},
    {255, 228, 196, "Bisque"},
    {0, 0, 0, "Black"},
    {255, 235, 205, "BlanchedAlmond"},
    {0, 0, 255, "Blue"},
    {138, 43, 226, "BlueViolet"},
    {165, 42, 42, "Brown"},
    {222, 184, 135, "Burlywood"},
    {95, 158, 160, "CadetBlue"},
    {127, 255, 0, "Chartreuse"},
    {210, 105, 30, "Chocolate"},
    {255, 127, 80, "Coral"},
    {100, 149, 237, "CornflowerBlue"},
    {255, 248, 220, "Cornsilk"},
    {220, 20, 60, "Crimson"},
    {0, 255, 255, "Cyan"},
    {0, 0, 139, "DarkBlue"},
    {0, 139, 139, "DarkCyan"},
    {184, 134, 11, "DarkGoldenRod"},
    {169, 169, 169, "DarkGray"},
    {0, 100, 0, "DarkGreen"},
    {189, 183, 107, "DarkKhaki"},
    {139, 0, 139, "DarkMagenta"},
    {85, 107, 47, "DarkOliveGreen"},
    {255, 140, 0, "DarkOrange"},
    {153, 50, 204, "DarkOrchid"},
    {139, 0, 0, "DarkRed"},
    {233, 150, 122, "DarkSalmon"},
    {143, 188, 143, "DarkSeaGreen"},
    {72, 61, 139, "DarkSlateBlue"},
    {47, 79, 79, "DarkSlateGray"},
    {0, 206, 209, "DarkTurquoise"},
    {148, 0, 211, "DarkViolet"},
    {255, 20, 147, "DeepPink"},
    {0, 191, 255, "DeepSkyBlue"},
    {105, 105, 105, "DimGray"},
    {30, 144, 255, "DodgerBlue"},
    {178, 34, 34, "FireBrick"},
    {255, 250, 240, "FloralWhite"},
    {34, 139, 34, "ForestGreen"},
    {255, 0, 255, "Fuchsia"},
    {220, 220, 220, "Gainsboro"},
    {248, 248, 255, "GhostWhite"},
    {255, 215, 0, "Gold"},
    {218, 165, 32, "GoldenRod"},
    {128, 128, 128, "Gray"},
    {0, 128, 0, "Green"},
    {173, 255, 47, "GreenYellow"},
    {240, 255, 240, "HoneyDew"},
    {255, 105, 180, "HotPink"},
    {205, 92, 92, "IndianRed"},
    {75, 0, 130, "Indigo"},
    {255, 255, 240, "Ivory"},
    {240, 230, 140, "Khaki"},
    {230, 230, 250, "Lavender"},
    {255, 240, 245, "LavenderBlush"},
    {124, 252, 0, "Lawngreen"},
    {255, 250, 205, "LemonChiffon"},
    {173, 216, 230, "LightBlue"},
    {240, 128, 128, "LightCoral"},
    {224, 255, 255, "LightCyan"},
    {250, 250, 210, "LightGoldenRodYellow"},
    {144, 238, 144, "LightGreen"},
    {211, 211, 211, "LightGrey"},
    {255, 182, 193, "LightPink"},
    {255, 160, 122, "LightSalmon"},
    {32, 178, 170, "LightSeaGreen"},
    {135, 206, 250, "LightSkyBlue"},
    {119, 136, 153, "LightSlateGray"},
    {176, 196, 222, "LightSteelBlue"},
    {255, 255, 224, "LightYellow"},
    {0, 255, 0, "Lime"},
    {50, 205, 50, "LimeGreen"},
    {250, 240, 230, "Linen"},
    {255, 0, 255, "Magenta"},
    {128, 0, 0, "Maroon"},
    {102, 205, 170, "MediumAquamarine"},
    {0, 0, 205, "MediumBlue"},
    {186, 85, 211, "MediumOrchid"},
    {147, 112, 219, "MediumPurple"},
    {60, 179, 113, "MediumSeaGreen"},
    {123, 104, 238, "MediumSlateBlue"},
    {0, 250, 154, "MediumSpringGreen"},
    {72, 209, 204, "MediumTurquoise"},
    {199, 21, 133, "MediumVioletRed"},
    {25, 25, 112, "MidnightBlue"},
    {245, 255, 250, "MintCream"},
    {255, 228, 225, "MistyRose"},
    {255, 228, 181, "Moccasin"},
    {255, 222, 173, "NavajoWhite"},
    {0, 0, 128, "Navy"},
    {253, 245, 230, "OldLace"},
    {128, 128, 0, "Olive"},
    {107, 142, 35, "OliveDrab"},
    {255, 165, 0, "Orange"},
    {255, 69, 0, "OrangeRed"},
    {218, 112, 214, "Orchid"},
    {238, 232, 170, "PaleGoldenRod"},
    {152, 251, 152, "PaleGreen"},
    {175, 238, 238, "PaleTurquoise"},
    {219, 112, 147, "PaleVioletRed"},
    {255, 239, 213, "PapayaWhip"},
    {255, 218, 185, "PeachPuff"},
    {205, 133, 63, "Peru"},
    {255, 192, 203, "Pink"},
    {221, 160, 221, "Plum"},
    {176, 224, 230, "PowderBlue"},
    {128, 0, 128, "Purple"},
    {255, 0, 0, "Red"},
    {188, 143, 143, "RosyBrown"},
    {65, 105, 225, "RoyalBlue"},
    {139, 69, 19, "SaddleBrown"},
    {250, 128, 114, "Salmon"},
    {244, 164, 96, "SandyBrown"},
    {46, 139, 87, "SeaGreen"},
    {255, 245, 238, "SeaShell"},
    {160, 82, 45, "Sienna"},
    {192, 192, 192, "Silver"},
    {135, 206, 235, "SkyBlue"},
    {106, 90, 205, "SlateBlue"},
    {112, 128, 144, "SlateGray"},
    {255, 250, 250, "Snow"},
    {0, 255, 127, "SpringGreen"},
    {70, 130, 180, "SteelBlue"},
    {210, 180, 140, "Tan"},
    {0, 128, 128, "Teal"},
    {216, 191, 216, "Thistle"},
    {255, 99, 71, "Tomato"},
    {64, 224, 208, "Turquoise"},
    {238, 130, 238, "Violet"},
    {245, 222, 179, "Wheat"},
    {255, 255, 255, "White"},
    {245, 245, 245, "WhiteSmoke"},
    {255, 255, 0, "Yellow"},
    {154, 205, 50, "YellowGreen"},
    {0, 64, 128, "TLText"},
};

// Only ASCII digits count. Unlike std::isdigit, it needs no cast to unsigned char and does not
// depend on the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal integer read from the start like the C library's atoi (blanks,
// then an optional sign, then digits), of which only the low 8 bits are kept.
// Working modulo 256 throughout gives those bits exactly, however many digits.
int LowByteOfDecimal(const std::string& text, size_t start, size_t end)
{
    size_t i = start;
    // Only spaces and tabs are skipped, and only up to end, so a field never reads past its comma.
    while (i < end && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned value = 0;
    // Reading stops at the first non-digit, so "12px" gives 12, and an empty or sign-only field
    // gives 0. For "300" the value goes 3, then 30, then 300 & 255 = 44.
    for (; i < end && IsDigit(text[i]); ++i)
        value = (value * 10 + static_cast<unsigned>(text[i] - '0')) & 0xFFu;
    // For " -1" the blank is skipped, the sign noted and 1 read, giving 256 - 1 = 255. For "-0"
    // the result is (256 - 0) & 255 = 0.
    if (negative)
        value = (0x100u - value) & 0xFFu;
    return static_cast<int>(value);
}

// Gives the value of one hexadecimal digit in either case, or -1 for any other character,
// including non-ASCII ones that survive the UTF-32 conversion.
int HexDigit(char32_t c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    return -1;
}

// Two characters read as hexadecimal from their start: nothing when the first
// is no hexadecimal digit, one digit when only the first is.
int HexPair(char32_t first, char32_t second)
{
    // Example: ('F','F') gives 255, ('A','z') gives 10 from the lone first digit, and ('z','0')
    // gives 0.
    const int high = HexDigit(first);
    if (high < 0)
        return 0;
    const int low = HexDigit(second);
    return low < 0 ? high : high * 16 + low;
}

} // namespace

// Returns the same static array the constructor searches; its length is NamedColor::kTableSize.
const NamedColor::Entry* NamedColor::Table()
{
    return kNames;
}

NamedColor::NamedColor(const std::string& text)
{
    // A comma anywhere wins over every other form, so "#10,20" is read as a triple: red from "#10"
    // is 0 because '#' stops the digits, and green is 20.
    const size_t comma = text.find(',');
    if (comma != std::string::npos) {
        const int red = LowByteOfDecimal(text, 0, comma);
        const size_t secondComma = text.find(',', comma + 1);
        // With one comma, the green field runs to the end and blue is 0, so "10,20" gives 10, 20,
        // 0. Text after a third comma is ignored because the digits stop at it: "1,2,3,4" gives 1,
        // 2, 3.
        const size_t greenEnd = secondComma == std::string::npos ? text.size() : secondComma;
        const int green = LowByteOfDecimal(text, comma + 1, greenEnd);
        const int blue = secondComma == std::string::npos ? 0 : LowByteOfDecimal(text, secondComma + 1, text.size());
        m_color = MakeColorRef(red, green, blue);
        return;
    }
    // Names are matched only when the text has no '#'. The length check first turns the prefix
    // comparison into a whole-name comparison, so "red" and "RED" match Red but "Re" matches
    // nothing. Empty text matches no name and gives black.
    if (text.find('#') == std::string::npos) {
        for (const Entry& e : kNames) {
            if (std::strlen(e.name) == text.size() && ::strncasecmp(e.name, text.c_str(), text.size()) == 0) {
                m_color = MakeColorRef(e.red, e.green, e.blue);
                return;
            }
        }
        m_color = 0;
        return;
    }
    // Counted in characters, not bytes.
    const std::u32string chars = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU32String();
    // This test is reached wherever the '#' sits, but only '#' followed by exactly six characters
    // is accepted; "#abc" and "x#abcde" give black.
    if (chars.size() != 7 || chars[0] != U'#') {
        m_color = 0;
        return;
    }
    // Each pair is read on its own: "#1G2233" gives red 1, green 34 and blue 51.
    m_color = MakeColorRef(HexPair(chars[1], chars[2]), HexPair(chars[3], chars[4]), HexPair(chars[5], chars[6]));
}
