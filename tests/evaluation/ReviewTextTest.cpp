/*
 * Checks the exact text BuildReviewText makes from an evaluation record set, with every line ended
 * by CR LF and section headings set off by a tab. One case covers a fully filled evaluation and
 * one an empty evaluation whose headings all remain. A third covers line breaks typed inside
 * fields. The fixture pins the default locale, because the short dates in the text follow it.
 */
#include "EvaluationFixtures.h"
#include "ReviewText.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Dates in the review follow the user's locale; these tests fix one.
class ReviewText : public ::testing::Test
{
protected:
    // Saves the current default locale before replacing it with en_US, so the short dates match
    // "1/1/2025". TearDown puts the saved one back, so later tests in the run see the locale they
    // started with.
    void SetUp() override
    {
        // A default-constructed QLocale is the current default locale, so this copies what is in
        // effect before the test.
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    // The default locale from before SetUp, restored by TearDown.
    QLocale m_saved;
};

} // namespace

TEST_F(ReviewText, FullEvaluationLineByLine)
{
    // The text shows two date forms: the header line uses zero-padded 01-01-2025, and the period
    // line uses the locale's 1/1/2025. Each weakness is followed by its own improvement plan. The
    // closing comment has no line break after it.
    const std::string expected =
        "\r\n"
        "\tPERFORMANCE PLAN AND REVIEW\r\n\r\n\r\n"
        "\tAnn Lee - Period: 01-01-2025 to 12-31-2025\r\n\r\n"
        "Evaluation of Ann Lee\r\n"
        "For the period from 1/1/2025 to 12/31/2025\r\n"
        "Job Title: Buyer\r\n"
        "Prepared by: Sam Ortiz\r\n\r\n\r\n\r\n"
        "\tRESPONSIBILTIES AND ACCOMPLISHMENTS\r\n\r\n"
        "1.\tResponsibility - Plan budget - WEIGHT: 40%,  RATING: 4\r\n"
        "\tAccomplishment - Budget met within 2%\r\n\r\n"
        "2.\tResponsibility - Review suppliers - WEIGHT: 60%,  RATING: 5\r\n"
        "\tAccomplishment - Three suppliers replaced\r\n\r\n"
        "\r\n\r\n\r\n\r\n"
        "\tGOALS FOR NEXT PERIOD\r\n\r\n"
        "1.\tGoal - Cut delivery times - WEIGHT: 100%\r\n"
        "\tDescription - Average delivery within five days\r\n\r\n"
        "\r\n\r\n\r\n\r\n"
        "\tSTRENGTHS\r\n\r\n"
        "Negotiates well\r\n\r\n"
        "\tPLANS TO DEVELOP AND UTILIZE STRENGTHS\r\n\r\n"
        "Lead the next contract round\r\n\r\n"
        "\r\n\r\n\r\n\r\n"
        "\tWEAKNESSES\r\n\r\n"
        "Reports come late\r\n\r\n"
        "\tPLANS FOR IMPROVEMENT\r\n\r\n"
        "Weekly reminder\r\n\r\n"
        "Rarely delegates\r\n\r\n"
        "\tPLANS FOR IMPROVEMENT\r\n\r\n"
        "Hand two projects to the team\r\n\r\n"
        "\r\n\r\n\r\n\r\n"
        "\tADDITIONAL COMMENTS\r\n\r\n"
        "A good year.";
    EXPECT_EQ(BuildReviewText(FullEvaluation()), expected);
}

// Only a start date is set. Every heading still appears, the header line shrinks to a lone tab,
// and the empty name, title and preparer fields leave their labels in place.
TEST_F(ReviewText, EmptyEvaluationKeepsEveryHeading)
{
    EvaluationRecordSet empty;
    empty.periodFrom = QDateTime(QDate(2026, 2, 1), QTime(8, 0));
    // A null QDateTime is written as "Invalid DateTime" in the period line rather than being
    // dropped.
    empty.periodTo = QDateTime();
    const std::string expected =
        "\r\n"
        "\tPERFORMANCE PLAN AND REVIEW\r\n\r\n\r\n"
        "\t\r\n\r\n"
        "Evaluation of \r\n"
        "For the period from 2/1/2026 to Invalid DateTime\r\n"
        "Job Title: \r\n"
        "Prepared by: \r\n\r\n\r\n\r\n"
        "\tRESPONSIBILTIES AND ACCOMPLISHMENTS\r\n\r\n"
        "\r\n\r\n\r\n\r\n"
        "\tGOALS FOR NEXT PERIOD\r\n\r\n"
        "\r\n\r\n\r\n\r\n"
        "\tSTRENGTHS\r\n\r\n"
        "\r\n\r\n\r\n\r\n"
        "\tWEAKNESSES\r\n\r\n"
        "\r\n\r\n\r\n\r\n"
        "\tADDITIONAL COMMENTS\r\n\r\n";
    EXPECT_EQ(BuildReviewText(empty), expected);
}

TEST_F(ReviewText, TypedLineBreaksEndLinesLikeTheReviewsOwn)
{
    EvaluationRecordSet evaluation;
    // Covers LF, CR LF, a lone CR and a trailing LF. As the expected ending shows, each becomes
    // exactly one CR LF, so an existing CR LF is not doubled.
    evaluation.comments = "First\nsecond\r\nthird\rfourth\n";
    // A responsibility's results appear after "Accomplishment - ", and the line feed inside them
    // becomes CR LF too.
    evaluation.responsibilities.appendNew().results = "Did\nmuch";
    const std::string text = BuildReviewText(evaluation);
    EXPECT_NE(text.find("\tAccomplishment - Did\r\nmuch\r\n\r\n"), std::string::npos);
    const std::string ending = "\tADDITIONAL COMMENTS\r\n\r\nFirst\r\nsecond\r\nthird\r\nfourth\r\n";
    // The comments come last in the text, so matching the tail also proves the trailing typed LF
    // ends the text as a single CR LF with nothing after it.
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    // No line feed without its CR, no CR without its line feed.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            // The i > 0 test keeps the look-back in range, so a line feed at position 0 fails
            // instead of reading before the string.
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << i;
        }
        if (text[i] == '\r') {
            // The i + 1 bound makes a CR as the very last character fail.
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << i;
        }
    }
}
