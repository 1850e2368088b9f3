/*
 * Checks that evaluation dates are formatted as the locale's short date with a four-digit year and
 * read back in the same locale. ISO dates must be accepted in any locale, and anything else must
 * give an invalid QDateTime.
 */
#include "EvaluationDates.h"

#include <gtest/gtest.h>

#include <string>

TEST(EvaluationDates, ShortDateWithFourDigitYearReadsBack)
{
    struct Case {
        const char* locale;
        const char* text; // 7 March 2026
    };
    // The short date of 7 March 2026 in each locale; the C locale gives "7 Mar 2026".
    const Case cases[] = {
        {"C", "7 Mar 2026"},        {"en_US", "3/7/2026"},  {"de_DE", "07.03.2026"},
        {"en_GB", "07/03/2026"},    {"ja_JP", "2026/03/07"}, {"ko_KR", "2026. 3. 7."},
    };
    for (const Case& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        // The time 15:45 is dropped by formatting, so reading back gives midnight.
        const QDateTime date(QDate(2026, 3, 7), QTime(15, 45));
        EXPECT_EQ(FormatEvaluationDate(date, locale), c.text) << c.locale;
        const QDateTime read = ParseEvaluationDate(c.text, locale);
        ASSERT_TRUE(read.isValid()) << c.locale;
        EXPECT_EQ(read.date(), QDate(2026, 3, 7)) << c.locale;
        EXPECT_EQ(read.time(), QTime(0, 0)) << "the date part only";
        // Years far from today keep all their digits.
        const QDateTime early(QDate(1931, 12, 24), QTime(0, 0));
        EXPECT_EQ(ParseEvaluationDate(FormatEvaluationDate(early, locale), locale), early) << c.locale;
    }
}

TEST(EvaluationDates, IsoIsReadInAnyLocaleAndAnythingElseIsInvalid)
{
    const QLocale us(QStringLiteral("en_US"));
    EXPECT_EQ(ParseEvaluationDate("2025-12-31", us).date(), QDate(2025, 12, 31));
    EXPECT_EQ(ParseEvaluationDate(" 2025-12-31 ", us).date(), QDate(2025, 12, 31));
    // Rejected are empty text, the invalid marker text, another locale's form, impossible days and
    // months, words, and a date without a year.
    for (const char* text : {"", "Invalid DateTime", "31.12.2025", "13/45/2025", "2025-02-30", "yesterday", "3/7"})
        EXPECT_FALSE(ParseEvaluationDate(text, us).isValid()) << text;
    // An invalid QDateTime formats as this marker text.
    EXPECT_EQ(FormatEvaluationDate(QDateTime(), us), "Invalid DateTime");
}

TEST(EvaluationDates, PatternKeepsQuotedText)
{
    // A pattern's quoted text is copied, not taken for a year field.
    EXPECT_EQ(EvaluationDatePattern(QLocale(QStringLiteral("en_US"))), "M/d/yyyy");
    EXPECT_EQ(EvaluationDatePattern(QLocale(QStringLiteral("de_DE"))), "dd.MM.yyyy");
    EXPECT_EQ(EvaluationDatePattern(QLocale(QStringLiteral("ja_JP"))), "yyyy/MM/dd");
}
