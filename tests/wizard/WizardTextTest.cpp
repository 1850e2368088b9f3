/*
 * Runs each text case through every text field of a new evaluation: pasted in, saved and closed,
 * loaded back through an EvaluationRecordSet and compared field by field. The evaluation is then
 * resumed, reviewed on the finish page and exported to a file. One-line fields on the title page
 * get the text with its line breaks turned into spaces. Each case uses its own folder and host, so
 * the single evaluation row it looks for is the one it wrote.
 */
#include "DialogAnswerer.h"
#include "EvaluationFixtures.h"
#include "EvaluationRecordSet.h"
#include "ModuleHost.h"
#include "TempProgramFolder.h"
#include "WizardTestSupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace Wizard;

namespace {

// Texts people type or paste, each through every field of an evaluation:
// typed in, saved and closed, resumed, finished, exported.
struct TextCase {
    const char* name;
    QString text;
};

std::vector<TextCase> TextCases()
{
    QString longText;
    // Each piece, such as "word'3 " with its trailing space, is seven characters. So the text is
    // 7000 characters, with an apostrophe in every piece.
    for (int i = 0; i < 1000; ++i)
        longText += QStringLiteral("word'%1 ").arg(i % 10);
    longText = longText.left(10000);
    return {
        {"apostrophes", QStringLiteral("' '' ''' O'Brien's ''quoted''")},
        {"quotes and tabs", QStringLiteral("\"a\" \"\"b\"\"\tc\t\td")},
        {"line breaks", QStringLiteral("first\nsecond\n\nfourth\n")},
        {"non-ASCII", QStringLiteral("\u00fcber \u2013 \u20ac5 \u2122 \u65e5\u672c \U0001F600")},
        {"long", longText},
    };
}

// A one-line field gets the text without its line breaks.
QString OneLine(const QString& text)
{
    // For example, first\nsecond\n\nfourth\n becomes "first second  fourth " with a trailing
    // space.
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// What the review shows of a text: its line breaks as CR LF.
std::string InReview(const QString& text)
{
    // For example, a\nb becomes a\r\nb.
    return QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

TEST(WizardText, EveryFieldKeepsWhatWasTypedThroughResumeReviewAndExport)
{
    for (const TextCase& c : TextCases()) {
        SCOPED_TRACE(c.name);
        const QString& text = c.text;
        const std::string expected = text.toStdString();
        TempProgramFolder folder;
        ModuleHost host(folder);

        host.CreateInterview("");
        DialogAnswerer nobody;
        // Next with nobody chosen opens a dialog answered Continue On; the second Next passes the
        // dates page.
        nobody.Press(QStringLiteral("Continue On"));
        host.Press(kNext);
        host.Press(kNext);
        ASSERT_EQ(host.ShownPageId(), kTitle);
        for (int field : {21001, 21003, 21002})
            PasteInto(host.Control(kTitle, field), OneLine(text));
        host.Press(kNext);
        ASSERT_EQ(host.ShownPageId(), kTree);
        // Row 1, (CREATE NEW), opens an empty responsibility. After Next, Finish moves on to the
        // goals, where row 1 creates a goal.
        ClickTreeRow(host, 1);
        PasteInto(host.Control(kResponsibility, 21020), text);
        PasteInto(host.Control(kResponsibility, 21021), text);
        host.Press(kNext);
        host.Press(kFinishButton);
        ClickTreeRow(host, 1);
        PasteInto(host.Control(kGoal, 21005), text);
        PasteInto(host.Control(kGoal, 21004), text);
        host.Press(kNext);
        host.Press(kFinishButton);
        ASSERT_EQ(host.ShownPageId(), kStrengths);
        PasteInto(host.Control(kStrengths, 21006), text);
        PasteInto(host.Control(kStrengths, 21007), text);
        // The strengths page comes twice with the same control numbers: first for strengths, then
        // for the areas needing improvement, which are stored as the weakness plans.
        host.Press(kNext);
        PasteInto(host.Control(kStrengths, 21006), text);
        PasteInto(host.Control(kStrengths, 21007), text);
        host.Press(kNext);
        ASSERT_EQ(host.ShownPageId(), kComments);
        PasteInto(host.Control(kComments, 21009), text);
        host.Press(kSaveAndClose);
        // DeleteSurvey frees the host for the resumed interview below.
        host.DeleteSurvey();

        // Stored exactly as typed.
        const std::string id = [&] {
            const std::string rows = folder.dumpQuery("SELECT EvalID FROM Evaluation");
            // The evaluation id is the first line of the dump; each case's folder holds only one
            // evaluation.
            return rows.substr(0, rows.find('\n'));
        }();
        EvaluationRecordSet stored;
        stored.LoadEvaluation(id);
        EXPECT_EQ(stored.title, OneLine(text).toStdString());
        EXPECT_EQ(stored.jobTitle, OneLine(text).toStdString());
        EXPECT_EQ(stored.preparedBy, OneLine(text).toStdString());
        EXPECT_EQ(stored.comments, expected);
        ASSERT_EQ(stored.responsibilities.count(), 1);
        EXPECT_EQ(stored.responsibilities[0].title, expected);
        EXPECT_EQ(stored.responsibilities[0].results, expected);
        ASSERT_EQ(stored.goals.count(), 1);
        EXPECT_EQ(stored.goals[0].title, expected);
        EXPECT_EQ(stored.goals[0].successDescription, expected);
        ASSERT_EQ(stored.strengths.count(), 1);
        EXPECT_EQ(stored.strengths[0].description, expected);
        EXPECT_EQ(stored.weaknesses[0].plans, expected);

        // Resumed on the comments page, which shows it as typed; the review
        // and the exported file hold it with CR LF line ends.
        host.CreateInterview(id);
        ASSERT_EQ(host.ShownPageId(), kComments);
        // Save and Close on the comments page left the resume point there.
        EXPECT_EQ(FieldText(host.Control(kComments, 21009)), text);
        host.Press(kNext);
        ASSERT_EQ(host.ShownPageId(), kFinish);
        const std::string review = FieldText(host.Control(kFinish, 21007)).toStdString();
        // The review field is searched with plain line ends, so the expected text is looked for as
        // typed.
        EXPECT_NE(review.find("ADDITIONAL COMMENTS\n\n" + expected), std::string::npos);
        const QString exported = QString::fromStdString(folder.path()) + QStringLiteral("export.txt");
        DialogAnswerer save;
        // The save dialog is answered by typing the path and pressing Save, armed before Finish
        // opens it.
        save.Type(exported).Press(QStringLiteral("Save"));
        host.Press(kFinishButton);
        EXPECT_TRUE(save.Finished()) << save.Failure().toStdString();
        QFile file(exported);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string bytes = file.readAll().toStdString();
        EXPECT_NE(bytes.find("\tADDITIONAL COMMENTS\r\n\r\n" + InReview(text)), std::string::npos);
        // The created responsibility is exported with a weight of 20%.
        EXPECT_NE(bytes.find("Responsibility - " + InReview(text) + " - WEIGHT: 20%"), std::string::npos);
        // The last copy of the text must end the file. For a 500-byte file and a 20-byte text, the
        // last match must start at byte 480.
        EXPECT_EQ(bytes.size() - bytes.rfind(InReview(text)), InReview(text).size());
    }
}

} // namespace
