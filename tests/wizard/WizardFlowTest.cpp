/*
 * Drives the module through whole interviews: the symbols its library exports, the end message and
 * rows a bare Save and Close leaves, and a new evaluation typed in page by page whose rows and
 * exported review text are compared with expected values. Two people, Jane Jones and John Q
 * Jackson, are stored before each test, and every test works in its own temporary program folder.
 */
#include "DialogAnswerer.h"
#include "EvaluationFixtures.h"
#include "EvaluationRecordSet.h"
#include "ModuleHost.h"
#include "ReviewText.h"
#include "TempProgramFolder.h"
#include "WizardTestSupport.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Wizard;

namespace {

class WizardFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InsertPerson(folder, "{11111111-1111-1111-1111-111111111111}", "Jane", "", "Jones");
        InsertPerson(folder, "{22222222-2222-2222-2222-222222222222}", "John", "Q", "Jackson");
        ASSERT_TRUE(host.Loaded());
    }

    std::string ReadFile(const QString& path)
    {
        QFile file(path);
        // An unreadable file yields "(missing)", so the comparison fails showing that text rather
        // than an empty string.
        if (!file.open(QIODevice::ReadOnly))
            return "(missing)";
        return file.readAll().toStdString();
    }

    TempProgramFolder folder;
    ModuleHost host{folder};
};

// The dynamic symbol table of the module file: the four entry points and
// nothing else the module defines.
TEST(ModuleBoundary, TheModuleExportsExactlyTheFourEntryPoints)
{
    QProcess nm;
    // nm -D --defined-only lists the symbols the shared object defines in its dynamic table, one
    // per line as address, type and name.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/TEEvaluation.so")});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QStringList names;
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Lines without all three fields, such as blank ones, are skipped, as are symbols of type
        // A.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Symbols of the sanitizers' runtime are defined where it is linked in.
        if (fields.size() == 3 && fields[1] != QStringLiteral("A") && !fields[2].startsWith(QStringLiteral("__")))
            names << fields[2];
    }
    // Sorted so the comparison does not depend on nm's output order.
    names.sort();
    EXPECT_EQ(names, QStringList({"CreateInterview", "DeleteSurvey", "MakeCopy", "PrintInterview"}));
}

// Host and module each carry their own toolkit and data layer: the module's
// end message arrives under the host's number for the name, and the module
// works in the test's program folder.
TEST_F(WizardFlowTest, HostAndModuleAgreeOnTheMessageAndTheProgramFolder)
{
    host.CreateInterview("");
    // Saving at once from the person page writes an evaluation and its exit point and sends one
    // end message.
    host.Press(kSaveAndClose);
    ASSERT_EQ(host.endMessages.size(), 1u);
    EXPECT_EQ(host.endMessages[0], std::make_pair(std::uintptr_t(1), std::intptr_t(2)));
    EXPECT_EQ(CountRows(folder, "Evaluation"), 1);
    EXPECT_EQ(CountRows(folder, "WizardExitPoint"), 1);
}

// A whole new evaluation typed in page by page, finished and exported.
TEST_F(WizardFlowTest, NewEvaluationFromPersonSearchToFinish)
{
    EXPECT_EQ(host.CreateInterview(""), 1);
    ASSERT_EQ(host.ShownPageId(), kPerson);
    SaveShot(host, "01-person");

    // "J J" matches both people, listed as "Last, First" in order of last name.
    FindPerson(host, "J J");
    auto* list = host.Control(kPerson, 21011)->findChild<QListWidget*>(QStringLiteral("list"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Jackson, John"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Jones, Jane"));
    // A single match is selected without a click.
    FindPerson(host, "Jane Jones");
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->isSelected());
    SaveShot(host, "02-person-found");

    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kDates);
    // Of the three dates, 21017 and 21018 become the period in the proposed title; 21016 does not
    // appear in it.
    host.ControlAs<QDateEdit>(kDates, 21016)->setDate(QDate(2026, 12, 1));
    host.ControlAs<QDateEdit>(kDates, 21017)->setDate(QDate(2026, 1, 1));
    host.ControlAs<QDateEdit>(kDates, 21018)->setDate(QDate(2026, 11, 30));
    SaveShot(host, "03-dates");

    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kTitle);
    auto* title = host.ControlAs<QLineEdit>(kTitle, 21001);
    EXPECT_EQ(title->text(), QStringLiteral("Jones, Jane - Period: 01-01-2026 to 11-30-2026"));
    // Next stays disabled until the title is typed in, even with a proposal shown.
    EXPECT_FALSE(host.SheetButton(kNext)->isEnabled());
    SaveShot(host, "04-title");
    ClearField(title);
    // Dash, apostrophe and quotes must come back unchanged from the database, as checked below.
    TypeInto(title, QStringLiteral("Review 2026 \u2013 Jane's \"first\""));
    EXPECT_TRUE(host.SheetButton(kNext)->isEnabled());
    TypeInto(host.Control(kTitle, 21003), QStringLiteral("Chief d'\u00e9tudes"));
    TypeInto(host.Control(kTitle, 21002), QStringLiteral("O'Brien"));

    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kTree);
    SaveShot(host, "05-tree-responsibilities");
    ClickTreeRow(host, 1); // (CREATE NEW)
    ASSERT_EQ(host.ShownPageId(), kResponsibility);
    // Pasted rather than typed so that the newline and tab reach the field; the doubled quotes are
    // stored as they are.
    PasteInto(host.Control(kResponsibility, 21020), QStringLiteral("Plan the budget's ''two'' lines\nand the\ttab"));
    PasteInto(host.Control(kResponsibility, 21021), QStringLiteral("Done \u2014 early"));
    ClearField(host.Control(kResponsibility, 21022));
    TypeInto(host.Control(kResponsibility, 21022), QStringLiteral("40"));
    ClearField(host.Control(kResponsibility, 21023));
    TypeInto(host.Control(kResponsibility, 21023), QStringLiteral("4"));
    SaveShot(host, "06-responsibility");
    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kTree);

    host.Press(kFinishButton); // "Next Step": the goals
    ASSERT_EQ(host.ShownPageId(), kTree);
    SaveShot(host, "07-tree-goals");
    ClickTreeRow(host, 1);
    ASSERT_EQ(host.ShownPageId(), kGoal);
    PasteInto(host.Control(kGoal, 21005), QStringLiteral("Grow sales"));
    // No rating is typed for the goal; the goal row below shows its rating stored as 3.
    PasteInto(host.Control(kGoal, 21004), QStringLiteral("By 10%"));
    ClearField(host.Control(kGoal, 21022));
    TypeInto(host.Control(kGoal, 21022), QStringLiteral("30"));
    SaveShot(host, "08-goal");
    host.Press(kNext);
    // The second press of this button leaves the tree for the strengths page.
    host.Press(kFinishButton);
    ASSERT_EQ(host.ShownPageId(), kStrengths);
    PasteInto(host.Control(kStrengths, 21006), QStringLiteral("Calm"));
    PasteInto(host.Control(kStrengths, 21007), QStringLiteral("Lead the team"));
    SaveShot(host, "09-strengths");
    // Next shows the same page again for weaknesses, stored with IsWeakness 1.
    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kStrengths);
    PasteInto(host.Control(kStrengths, 21006), QStringLiteral("Slow to answer"));
    PasteInto(host.Control(kStrengths, 21007), QStringLiteral("Course"));
    SaveShot(host, "10-weaknesses");
    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kComments);
    PasteInto(host.Control(kComments, 21009), QStringLiteral("All's well.\nReally."));
    SaveShot(host, "11-comments");
    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kFinish);
    // On the finish page Save and Close is disabled, leaving only the Finish button to end the
    // interview.
    EXPECT_FALSE(host.SheetButton(kSaveAndClose)->isEnabled());
    SaveShot(host, "12-finish");

    const QString exported = QString::fromStdString(folder.path()) + QStringLiteral("review.txt");
    DialogAnswerer answer;
    // The answerer types the export path into the save dialog that Finish brings up.
    answer.Type(exported).Press(QStringLiteral("Save"));
    host.Press(kFinishButton);
    ModuleHost::Settle(100);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();

    ASSERT_EQ(host.endMessages.size(), 1u);
    EXPECT_EQ(host.endMessages[0], std::make_pair(std::uintptr_t(1), std::intptr_t(1)));
    // Once finished the sheet is gone.
    EXPECT_EQ(host.Sheet(), nullptr);

    const std::string evaluations =
        folder.dumpQuery("SELECT PersonID, Title, JobTitle, EvaluatedBy, Comments FROM Evaluation");
    EXPECT_EQ(evaluations,
              "{11111111-1111-1111-1111-111111111111}|Review 2026 \u2013 Jane's \"first\"|Chief d'\u00e9tudes|"
              "O'Brien|All's well.\nReally.\n");
    // Ordered by NextPeriod: the responsibility (0) first, then the goal (1) with its success text
    // in the last field.
    EXPECT_EQ(folder.dumpQuery("SELECT g.Title, x.Weight, x.NextPeriod, x.ResultsDesc, x.PerformanceRating, "
                               "g.SuccessDesc FROM EvalGoalXref x JOIN EvaluationGoal g ON g.GoalID = x.GoalID "
                               "ORDER BY x.NextPeriod"),
              "Plan the budget's ''two'' lines\nand the\ttab|40|0|Done \u2014 early|4|\n"
              "Grow sales|30|1||3|By 10%\n");
    EXPECT_EQ(folder.dumpQuery("SELECT a.AttDesc, a.IsWeakness, x.Plans FROM EvalAttributeXref x JOIN Attribute a "
                               "ON a.AttributeID = x.AttributeID ORDER BY a.IsWeakness"),
              "Calm|0|Lead the team\nSlow to answer|1|Course\n");
    // A finished evaluation keeps no exit point.
    EXPECT_EQ(CountRows(folder, "WizardExitPoint"), 0);

    EvaluationRecordSet stored;
    const std::string id = folder.dumpQuery("SELECT EvalID FROM Evaluation");
    // dumpQuery ends its single row with "\n", which is cut off to get the bare identifier.
    stored.LoadEvaluation(id.substr(0, id.size() - 1));
    // The review names the person as chosen in the list.
    stored.personName = "Jones, Jane";
    // The exported file must match BuildReviewText for the stored evaluation byte for byte.
    EXPECT_EQ(ReadFile(exported), BuildReviewText(stored));
}

} // namespace
