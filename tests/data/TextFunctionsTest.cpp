/*
 * Pins the exact output of the line-break converter, the two apostrophe escapers and the GUID
 * string helpers, mostly through tables of input and expected text.
 */
#include "TextFunctions.h"

#include <gtest/gtest.h>

#include <regex>

TEST(TextFunctions, ConvertLineBreaksBothDirections)
{
    struct Case {
        const char* in;
        bool towardsCrLf;
        const char* out;
    };
    // Towards CR-LF, each "\n" becomes "\r\n" without looking at the character before it, so
    // "\r\n" turns into "\r\r\n"; the other direction turns each "\n" into "\n\r".
    const Case cases[] = {
        {"a\nb", true, "a\r\nb"},
        {"a\r\nb", true, "a\r\r\nb"},
        {"a\rb", true, "a\rb"},
        {"a\n\nb", true, "a\r\n\r\nb"},
        {"\n", true, "\r\n"},
        {"a\nb", false, "a\n\rb"},
        {"a\r\nb", false, "a\n\r\rb"},
        {"", true, ""},
        {"no breaks", false, "no breaks"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        ConvertLineBreaks(text, c.towardsCrLf);
        EXPECT_EQ(text, c.out) << "input " << ::testing::PrintToString(std::string(c.in));
    }
}

TEST(TextFunctions, EscapeSqlTextDoublesOnlyOddRuns)
{
    // EscapeSqlText doubles a run of apostrophes only when the run is odd: one becomes two, two
    // stay two, and three become four.
    const std::pair<const char*, const char*> cases[] = {
        {"O'Neil", "O''Neil"},   {"O''Neil", "O''Neil"}, {"a'''b", "a''''b"}, {"'", "''"},
        {"''", "''"},            {"'x'", "''x''"},       {"", ""},           {"no quote", "no quote"},
        {"it's Ann's", "it''s Ann''s"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(EscapeSqlText(in), out) << in;
}

TEST(TextFunctions, EscapeQuotesDoublesEveryApostrophe)
{
    // EscapeQuotes doubles every apostrophe, so applying it twice turns each one into four.
    std::string text = "a''b'c";
    EscapeQuotes(text);
    EXPECT_EQ(text, "a''''b''c");
    EscapeQuotes(text);
    EXPECT_EQ(text, "a''''''''b''''c");
}

TEST(TextFunctions, GuidsInRegistryFormAndTheNullGuid)
{
    // Registry form: uppercase hex groups of 8-4-4-4-12 inside braces, 38 characters in all.
    const std::regex form(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})");
    std::string first;
    NewGuidString(first);
    const std::string second = NewGuidString();
    EXPECT_EQ(first.size(), 38u);
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_TRUE(std::regex_match(second, form)) << second;
    EXPECT_NE(first, second);
    // nullGuid has no braces, so it is 36 characters and does not match the registry form above.
    EXPECT_EQ(std::string(nullGuid), "0FACADE0-DEAD-DEAD-DEAD-0FADEDFADED0");
    EXPECT_EQ(std::string(nullGuid).size(), 36u);
}
