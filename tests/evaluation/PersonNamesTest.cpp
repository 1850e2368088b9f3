/*
 * Tests SplitNameQuery and FormatPersonName against tables of text and expected parts.
 * SplitNameQuery splits search text into first, middle and last names, and FormatPersonName joins
 * the three parts back into a display name.
 */
#include "PersonNames.h"

#include <gtest/gtest.h>

#include <string>

TEST(PersonNames, SplitNameQueryCases)
{
    struct Case {
        std::string text;
        std::string first, middle, last;
    };
    // The first separator decides the form. With a comma first the text is "Last, First Middle";
    // with a blank first it is "First Middle Last", and a single word is a last name. In "a b c d"
    // everything after the second word goes to the last name.
    const Case cases[] = {
        // The page's own hint and the forms it names.
        {"J J", "J", "", "J"},
        {"San", "", "", "San"},
        {"Smith, John", "John", "", "Smith"},
        {"John Quincy Adams", "John", "Quincy", "Adams"},
        {"Adams, John Quincy", "John", "Quincy", "Adams"},
        // Separators in runs between the first two words are skipped.
        {"Smith,   John", "John", "", "Smith"},
        {"Smith ,John", "Smith", "", "John"}, // the first separator decides the form
        // Texts without a settled split still give one.
        {"", "", "", ""},
        {"John ", "John", "", ""},
        {"Smith,", "", "", "Smith"},
        {",", "", "", ""},
        {" ", "", "", ""},
        {" , ,, ", "", "", ""},
        {" Smith", "", "", "Smith"},
        {",Smith", "Smith", "", ""},
        {"a b c d", "a", "b", "c d"},
        {"Smith, John ", "John", "", "Smith"},
        {"O'Neil, Ann", "Ann", "", "O'Neil"},
    };
    // The input text is added to each failure message, quoted so that leading and trailing blanks
    // stay visible.
    for (const Case& c : cases) {
        const NameQuery parts = SplitNameQuery(c.text);
        EXPECT_EQ(parts.first, c.first) << '"' << c.text << '"';
        EXPECT_EQ(parts.middle, c.middle) << '"' << c.text << '"';
        EXPECT_EQ(parts.last, c.last) << '"' << c.text << '"';
    }
}

TEST(PersonNames, FormatPersonNameCases)
{
    struct Case {
        std::string first, middle, last;
        bool lastFirst;
        std::string name;
    };
    // In the plain order the blank before middle and last is kept even when first is empty, giving
    // " Lee". In last-first order the comma appears only when both last and first are present:
    // "Lee Marie" has none, and a name with only a first part prints it alone.
    const Case cases[] = {
        {"Ann", "Marie", "Lee", false, "Ann Marie Lee"},
        {"Ann", "", "Lee", false, "Ann Lee"},
        {"Ann", "", "", false, "Ann"},
        {"", "", "Lee", false, " Lee"},
        {"", "Marie", "Lee", false, " Marie Lee"},
        {"", "", "", false, ""},
        {"Ann", "Marie", "Lee", true, "Lee, Ann Marie"},
        {"Ann", "", "Lee", true, "Lee, Ann"},
        {"", "", "Lee", true, "Lee"},
        {"Ann", "", "", true, "Ann"},
        {"", "Marie", "Lee", true, "Lee Marie"},
        {"", "", "", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatPersonName(c.first, c.middle, c.last, c.lastFirst), c.name)
            << c.first << "|" << c.middle << "|" << c.last << "|" << c.lastFirst;
}
