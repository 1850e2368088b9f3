#include "NamedColor.h"

#include <QColor>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <string>

TEST(NamedColor, TableHoldsTheStandardColorsAndTheSystemsOwnLast)
{
    const NamedColor::Entry* table = NamedColor::Table();
    QSet<QString> seen;
    for (int i = 0; i < NamedColor::kTableSize - 1; ++i) {
        const NamedColor::Entry& e = table[i];
        // Qt knows the same standard table: every value must agree with it.
        const QColor standard = QColor::fromString(QString::fromLatin1(e.name));
        ASSERT_TRUE(standard.isValid()) << e.name;
        EXPECT_EQ(QColor(e.red, e.green, e.blue), standard) << e.name;
        EXPECT_FALSE(seen.contains(QString::fromLatin1(e.name).toLower())) << e.name;
        seen.insert(QString::fromLatin1(e.name).toLower());
    }
    const NamedColor::Entry& last = table[NamedColor::kTableSize - 1];
    EXPECT_STREQ(last.name, "TLText");
    EXPECT_EQ(MakeColorRef(last.red, last.green, last.blue), MakeColorRef(0, 64, 128));
    EXPECT_STREQ(table[0].name, "AliceBlue");
    EXPECT_STREQ(table[NamedColor::kTableSize - 2].name, "YellowGreen");
}

TEST(NamedColor, ReadsEverySyntax)
{
    const ColorRef red = MakeColorRef(255, 0, 0);
    const struct {
        const char* text;
        ColorRef expected;
    } cases[] = {
        // names, without regard to case
        {"Red", red},
        {"red", red},
        {"RED", red},
        {"tltext", MakeColorRef(0, 64, 128)},
        {"LightGoldenRodYellow", MakeColorRef(250, 250, 210)},
        {"Lawngreen", MakeColorRef(124, 252, 0)},
        {"Grey", 0},   // only the spellings of the table
        {"nosuch", 0},
        {"", 0},
        {"FF0000", 0}, // hexadecimal needs its "#"
        // decimal triples: read from the start, low 8 bits, missing blue is 0
        {"255,0,0", red},
        {"255, 0, 0", red},
        {"+255,-0,0", red},
        {"256,-1,300", MakeColorRef(0, 255, 44)},
        {"12,34", MakeColorRef(12, 34, 0)},
        {"12,", MakeColorRef(12, 0, 0)},
        {"7x,8y,9z", MakeColorRef(7, 8, 9)},
        {"a,b,c", 0},
        {"#FF,0,0", 0},  // a comma wins over the "#"
        // hexadecimal: exactly seven characters
        {"#FF0000", red},
        {"#ff8000", MakeColorRef(255, 128, 0)},
        {"#F00", 0},
        {"#FF00000", 0},
        {"#GG0000", 0},
        {"#FG00F0", MakeColorRef(15, 0, 240)},
        {"#\xC3\xA9" "12345", MakeColorRef(0, 0x23, 0x45)},  // seven characters, one beyond ASCII
        {"#\xC3\xA9" "1234", 0},                             // six characters, though seven bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamedColor(c.text).color(), c.expected) << '"' << c.text << '"';
}

TEST(NamedColor, LowByteOfAHugeDecimalIsExact)
{
    // 1000000000000000000000 = 2^21 * 5^21; its low 8 bits are 0.
    EXPECT_EQ(NamedColor("1000000000000000000000,0,0").color(), 0u);
    // 4294967297 = 2^32 + 1.
    EXPECT_EQ(NamedColor("4294967297,0,0").color(), MakeColorRef(1, 0, 0));
    EXPECT_EQ(NamedColor("-4294967297,0,0").color(), MakeColorRef(255, 0, 0));
}
