/*
 * Drives the evaluation interview sheet through a ModuleHost and checks what a person would see
 * and what ends up stored. Each test creates an interview, presses sheet commands and answers
 * modal dialogs with a DialogAnswerer. The answerer is armed before the press that opens the
 * dialog. Tests then compare the shown page, label texts, the host's recorded end messages and
 * rows queried from the temporary program folder. Tests that must start on the tree page seed a
 * resume point with InsertExitPoint before CreateInterview; without one, a stored evaluation opens
 * on the person page. Between interviews on one host, DeleteSurvey removes the sheet so the next
 * CreateInterview starts fresh.
 */
#include "DialogAnswerer.h"
#include "EvaluationFixtures.h"
#include "EvaluationRecordSet.h"
#include "ModuleHost.h"
#include "TempProgramFolder.h"
#include "WizardTestSupport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Wizard;

namespace {

// These pairs are what the host records as its last end message when an interview ends by Finish,
// by Save and Close, or by Cancel. Tests only compare them whole, for equality.
const std::pair<std::uintptr_t, std::intptr_t> kFinished{1, 1};
const std::pair<std::uintptr_t, std::intptr_t> kSavedAndClosed{1, 2};
const std::pair<std::uintptr_t, std::intptr_t> kCancelled{1, 3};

class WizardSheetTest : public ::testing::Test
{
protected:
    // A host that failed to load stops every test here, before any page is touched.
    void SetUp() override { ASSERT_TRUE(host.Loaded()); }

    // A stored evaluation with responsibilities of these weights.
    std::string StoreWithWeights(std::initializer_list<int> weights)
    {
        // Starts from the full fixture but drops its responsibilities, so only the given weights
        // exist, titled in order. For example, {60, 30, 10} gives Duty 1 at 60, Duty 2 at 30 and
        // Duty 3 at 10, a total of 100.
        EvaluationRecordSet evaluation = FullEvaluation();
        evaluation.responsibilities.clear();
        int n = 0;
        for (int weight : weights) {
            GoalEntry& entry = evaluation.responsibilities.appendNew();
            entry.title = "Duty " + std::to_string(++n);
            entry.setWeight(weight);
        }
        evaluation.StoreEvaluation();
        return evaluation.evaluationId;
    }

    int ExitPoints() { return CountRows(folder, "WizardExitPoint"); }

    // Declared before the host because members are built in declaration order and the host is
    // constructed from this folder.
    TempProgramFolder folder;
    ModuleHost host{folder};
};

TEST_F(WizardSheetTest, ResumePointKeepsThePageButNotTheViewAndOnlyFinishRemovesIt)
{
    // Without a resume point the stored evaluation opens on the person page. Save and Close from
    // the goals view then writes one resume row keyed by the login name.
    EvaluationRecordSet stored = FullEvaluation();
    stored.StoreEvaluation();
    const std::string id = stored.evaluationId;

    host.CreateInterview(id);
    ASSERT_EQ(host.ShownPageId(), kPerson);
    JumpTo(host, QStringLiteral("Goals for Next Period"));
    ASSERT_EQ(host.ShownPageId(), kTree);
    EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("GOALS - Total Percentage: 100"));
    host.Press(kSaveAndClose);
    ASSERT_EQ(host.LastEndMessage(), kSavedAndClosed);
    // The resume row names page 21900, the tree page itself, together with this evaluation id and
    // the current login.
    EXPECT_EQ(folder.dumpQuery("SELECT SysUser, WizardName, PageId, PrimaryID, SecondaryID FROM WizardExitPoint"),
              LoginName() + "|Evaluation|21900|" + id + "|0FACADE0-DEAD-DEAD-DEAD-0FADEDFADED0\n");
    host.DeleteSurvey();

    // Resumed, the tree page comes back showing responsibilities, not the goals view that was
    // left. Cancel keeps the resume point.
    host.CreateInterview(id);
    ASSERT_EQ(host.ShownPageId(), kTree);
    EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("RESPONSIBILITIES - Total Percentage: 100"));
    host.Press(kCancel);
    EXPECT_EQ(host.LastEndMessage(), kCancelled);
    EXPECT_EQ(ExitPoints(), 1);
    host.DeleteSurvey();

    // Finish removes the resume point, and the three interviews each left one end message.
    host.CreateInterview(id);
    JumpTo(host, QStringLiteral("Finish"));
    ASSERT_EQ(host.ShownPageId(), kFinish);
    // The Save As dialog cancelled: the evaluation is stored all the same.
    DialogAnswerer answer;
    // Armed before the press, since the dialog opens modally inside it.
    answer.PressEscape();
    host.Press(kFinishButton);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_EQ(host.LastEndMessage(), kFinished);
    EXPECT_EQ(ExitPoints(), 0);
    EXPECT_EQ(CountRows(folder, "Evaluation"), 1);
    EXPECT_EQ(host.endMessages.size(), 3u);
}

TEST_F(WizardSheetTest, JumpFromTheTitlePageStoresItsFieldsAndOpensAreasNeedingImprovement)
{
    // In a new interview, Next with nobody chosen raises a dialog answered Continue On. The dates
    // page and then the title page follow.
    host.CreateInterview("");
    DialogAnswerer answer;
    answer.Press(QStringLiteral("Continue On"));
    host.Press(kNext); // nobody chosen: "Continue On"
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    ASSERT_EQ(host.ShownPageId(), kDates);
    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kTitle);
    // Only the first 21 characters, "Unassigned - Period: ", are compared; the rest of the title
    // follows the period.
    EXPECT_EQ(host.ControlAs<QLineEdit>(kTitle, 21001)->text().left(21), QStringLiteral("Unassigned - Period: "));
    TypeInto(host.Control(kTitle, 21003), QStringLiteral("Analyst"));

    JumpTo(host, QStringLiteral("Areas Needing Improvement"));
    ASSERT_EQ(host.ShownPageId(), kStrengths);
    EXPECT_EQ(LabelText(host, kStrengths, 21091), QStringLiteral("Areas for Improvement"));
    EXPECT_EQ(LabelText(host, kStrengths, 21092), QStringLiteral("Action Plans for the next evaluation period"));
    host.Press(kSaveAndClose);
    // The job title typed on the title page is stored, so the jump stored that page's fields
    // before leaving it.
    EXPECT_EQ(folder.dumpQuery("SELECT PersonID, JobTitle FROM Evaluation"),
              "0FACADE0-DEAD-DEAD-DEAD-0FADEDFADED0|Analyst\n");
}

TEST_F(WizardSheetTest, JumpWithoutATitleOffersThreeSectionsAndWithoutAChoiceThePersonPage)
{
    // Without a title the jump dialog lists only the first three sections. Pressing its jump
    // button with no topic chosen lands on the person page.
    host.CreateInterview("");
    DialogAnswerer answer;
    QStringList captions;
    answer
        .Check([&](QWidget* dialog) {
            auto* tree = dialog->findChild<QTreeWidget*>();
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                captions << tree->topLevelItem(i)->text(0);
        })
        .Press(QStringLiteral("Jump to Selected Topic"));
    host.Press(kJump);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_EQ(captions, QStringList({"Choose Person", "Choose Evaluation Dates", "Title"}));
    EXPECT_EQ(host.ShownPageId(), kPerson);
}

TEST_F(WizardSheetTest, WeightsAboveHundredPercentAreRefused)
{
    // Weights 60, 30 and 10 add up to exactly 100, so the page opens with a total within the
    // limit.
    const std::string id = StoreWithWeights({60, 30, 10});
    InsertExitPoint(folder, id, kTree);
    host.CreateInterview(id);
    ASSERT_EQ(host.ShownPageId(), kTree);
    EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("RESPONSIBILITIES - Total Percentage: 100"));
    EXPECT_EQ(host.SheetButton(kNext)->accessibleName(), QString());

    // The third duty: caption, "(CREATE NEW)", archive, then one row a duty
    // while its result line is folded away.
    ClickTreeRow(host, 5);
    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kResponsibility);
    EXPECT_EQ(FieldText(host.Control(kResponsibility, 21020)), QStringLiteral("Duty 3"));
    // Cleared first so the typed 11 replaces the stored 10 rather than being added to it. That
    // makes 60 + 30 + 11 = 101, the total checked below.
    ClearField(host.Control(kResponsibility, 21022));
    TypeInto(host.Control(kResponsibility, 21022), QStringLiteral("11"));
    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kTree);
    EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("RESPONSIBILITIES - Total Percentage: 101"));

    QString message;
    DialogAnswerer answer;
    answer
        .Check([&](QWidget* dialog) {
            message = MessageText(dialog);
            SaveWindowShot(dialog, "m06-over-hundred");
        })
        .Press(QStringLiteral("Close This Message Box"));
    // Finish with 101 percent is refused with a message box. After closing it, the tree page stays
    // with the same total.
    host.Press(kFinishButton);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(
        "The sum of the weights of these responsibilities exceeds 100%.  The weight of a given responsibility "
        "communicates to the interviewee how much of his or her time should be spent towards that responsibility.  "
        "Please adjust the weights so that the total is equal to or less than 100%")))
        << message.toStdString();
    EXPECT_EQ(host.ShownPageId(), kTree);
    EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("RESPONSIBILITIES - Total Percentage: 101"));
}

TEST_F(WizardSheetTest, TreeStepsBetweenResponsibilitiesGoalsAndTitle)
{
    // With weights 60 and 40, Finish on the responsibilities view moves to the goals view of the
    // same page rather than finishing. Back then steps to responsibilities, and then to the title
    // page.
    const std::string id = StoreWithWeights({60, 40});
    InsertExitPoint(folder, id, kTree);
    host.CreateInterview(id);
    host.Press(kFinishButton);
    ASSERT_EQ(host.ShownPageId(), kTree);
    EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("GOALS - Total Percentage: 100"));
    host.Press(kBack);
    EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("RESPONSIBILITIES - Total Percentage: 100"));
    host.Press(kBack);
    EXPECT_EQ(host.ShownPageId(), kTitle);
}

// An entry left empty is dropped, but only the one being edited; Back
// drops only a new entry that was never filled in.
TEST_F(WizardSheetTest, AnEmptiedEntryRemovesItselfAndNoOther)
{
    const std::string id = StoreWithWeights({10, 20, 30});
    InsertExitPoint(folder, id, kTree);
    host.CreateInterview(id);

    // Rows count as in ClickTreeRow, so row 3 is the first duty. Emptying its title and pressing
    // Next drops it, leaving 20 + 30 = 50.
    ClickTreeRow(host, 3); // Duty 1
    host.Press(kNext);
    ASSERT_EQ(FieldText(host.Control(kResponsibility, 21020)), QStringLiteral("Duty 1"));
    ClearField(host.Control(kResponsibility, 21020));
    host.Press(kNext);
    EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("RESPONSIBILITIES - Total Percentage: 50"));

    // (CREATE NEW) opens the responsibility page directly, and Back with nothing typed adds no
    // entry.
    ClickTreeRow(host, 1); // (CREATE NEW), then Back without a text
    ASSERT_EQ(host.ShownPageId(), kResponsibility);
    host.Press(kBack);
    // With Duty 1 gone, row 3 is now Duty 2. Emptying it and pressing Back keeps it, so the total
    // stays 50.
    ClickTreeRow(host, 3); // Duty 2, emptied, then Back: kept as it was
    host.Press(kNext);
    ClearField(host.Control(kResponsibility, 21020));
    host.Press(kBack);
    EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("RESPONSIBILITIES - Total Percentage: 50"));

    host.Press(kSaveAndClose);
    // Only rows with NextPeriod '0' are read, in insertion order. The remaining duties keep their
    // weights.
    EXPECT_EQ(folder.dumpQuery("SELECT g.Title, x.Weight FROM EvalGoalXref x JOIN EvaluationGoal g ON g.GoalID = "
                               "x.GoalID WHERE x.NextPeriod = '0' ORDER BY x.rowid"),
              "Duty 2|20\nDuty 3|30\n");
}

// Out-of-range numbers are replaced silently by the record set's rules.
TEST_F(WizardSheetTest, WeightsAndRatingsOutsideTheirRangesAreClamped)
{
    // Each case types a weight and a rating and expects the stored pair. 250 and 9 become 0 and 3;
    // empty fields become 0 and 3; 100 and 5 stay; 0 and 0 become 0 and 3; 007 and 1 store 7 and
    // 1.
    const struct {
        const char* weight;
        const char* rating;
        const char* stored;
    } cases[] = {{"250", "9", "0|3"}, {"", "", "0|3"}, {"100", "5", "100|5"}, {"0", "0", "0|3"}, {"007", "1", "7|1"}};
    for (const auto& c : cases) {
        // Each case gets a folder and host of its own, so each query sees only that case's row.
        // The fixture's host is left idle.
        TempProgramFolder own;
        ModuleHost caseHost(own);
        const std::string id = [&] {
            EvaluationRecordSet evaluation = FullEvaluation();
            evaluation.responsibilities.clear();
            evaluation.responsibilities.appendNew().title = "Duty";
            evaluation.StoreEvaluation();
            return evaluation.evaluationId;
        }();
        InsertExitPoint(own, id, kTree);
        caseHost.CreateInterview(id);
        // Row 3 is the only duty.
        ClickTreeRow(caseHost, 3);
        caseHost.Press(kNext);
        ClearField(caseHost.Control(kResponsibility, 21022));
        TypeInto(caseHost.Control(kResponsibility, 21022), QString::fromLatin1(c.weight));
        ClearField(caseHost.Control(kResponsibility, 21023));
        TypeInto(caseHost.Control(kResponsibility, 21023), QString::fromLatin1(c.rating));
        caseHost.Press(kNext);
        caseHost.Press(kSaveAndClose);
        EXPECT_EQ(own.dumpQuery("SELECT Weight, PerformanceRating FROM EvalGoalXref WHERE NextPeriod = '0'"),
                  std::string(c.stored) + "\n")
            << c.weight << " / " << c.rating;
    }
}

TEST_F(WizardSheetTest, TwoInterviewsInARowLeaveOneSheet)
{
    // A second CreateInterview while a sheet is live replaces it. One sheet remains, back on the
    // person page with the typed text gone; no end message is recorded and nothing is stored.
    host.CreateInterview("");
    TypeInto(host.Control(kPerson, 21011)->findChild<QLineEdit*>(QStringLiteral("edit")), QStringLiteral("abc"));
    host.CreateInterview("");
    const QList<QWidget*> sheets = host.findChildren<QWidget*>(QStringLiteral("EvaluationInterviewSheet"));
    EXPECT_EQ(sheets.size(), 1);
    EXPECT_EQ(host.ShownPageId(), kPerson);
    EXPECT_EQ(FieldText(host.Control(kPerson, 21011)->findChild<QLineEdit*>(QStringLiteral("edit"))), QString());
    EXPECT_TRUE(host.endMessages.empty());
    EXPECT_EQ(CountRows(folder, "Evaluation"), 0);
}

TEST_F(WizardSheetTest, DeleteSurveyWithAndWithoutALiveSheet)
{
    // DeleteSurvey returns 1 with no sheet, with a live one, and again after removing it.
    EXPECT_EQ(host.DeleteSurvey(), 1);
    host.CreateInterview("");
    ASSERT_NE(host.Sheet(), nullptr);
    EXPECT_EQ(host.DeleteSurvey(), 1);
    EXPECT_TRUE(host.findChildren<QWidget*>(QStringLiteral("EvaluationInterviewSheet")).isEmpty());
    EXPECT_EQ(host.DeleteSurvey(), 1);
}

TEST_F(WizardSheetTest, BackOnThePersonPageDoesNothing)
{
    host.CreateInterview("");
    // Back on the first page leaves the page as it is and records no end message.
    host.Press(kBack);
    EXPECT_EQ(host.ShownPageId(), kPerson);
    EXPECT_TRUE(host.endMessages.empty());
}

} // namespace
