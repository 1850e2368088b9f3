/*
 * Checks single pages of the interview sheet and their messages: the person search with no or
 * several matches, refusing a blank title, taking goals from the archive, database errors on Next
 * and on opening, help topics, removing entries and tooltips. Tests that open a stored evaluation
 * insert an exit point first so that CreateInterview(id) reopens it on a chosen page. Every test
 * starts from its own temporary program folder, and dialogs are answered by a DialogAnswerer
 * scripted before the press that shows them.
 */
#include "DialogAnswerer.h"
#include "EvaluationFixtures.h"
#include "EvaluationRecordSet.h"
#include "ModuleHost.h"
#include "TempProgramFolder.h"
#include "WizardTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Wizard;

namespace {

class WizardPageTest : public ::testing::Test
{
protected:
    // The module's exports must be present before any test calls them.
    void SetUp() override { ASSERT_TRUE(host.Loaded()); }

    TempProgramFolder folder;
    ModuleHost host{folder};
};

TEST_F(WizardPageTest, ANameMatchingNobodyAsksAndContinuesUnassigned)
{
    InsertPerson(folder, "{11111111-1111-1111-1111-111111111111}", "Jane", "", "Jones");
    InsertPerson(folder, "{22222222-2222-2222-2222-222222222222}", "Janet", "", "Jonas");
    host.CreateInterview("");
    // "Jan Jo" fits both Jane Jones and Janet Jonas.
    TypeInto(host.Control(kPerson, 21011)->findChild<QLineEdit*>(QStringLiteral("edit")), QStringLiteral("Jan Jo"));
    QString question;
    DialogAnswerer answer;
    answer
        .Check([&](QWidget* dialog) {
            question = MessageText(dialog);
            SaveWindowShot(dialog, "m02-no-match");
        })
        .Press(QStringLiteral("Continue On"));
    host.Press(kNext); // two matches, none chosen
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral(
        "You have typed in a name which either does not match anyone stored in Tellomir, or which matched more "
        "than one person.  In order to use all the features of this product, you should choose a person.  What "
        "would you like to do?")));
    ASSERT_EQ(host.ShownPageId(), kDates);
    // Saving right away shows which person was stored for the unassigned evaluation.
    host.Press(kSaveAndClose);
    // With no person chosen, the PersonID column holds this fixed identifier rather than either
    // stored person's.
    EXPECT_EQ(folder.dumpQuery("SELECT PersonID FROM Evaluation"), "0FACADE0-DEAD-DEAD-DEAD-0FADEDFADED0\n");
}

TEST_F(WizardPageTest, NoPersonChosenCanStayOnThePage)
{
    host.CreateInterview("");
    DialogAnswerer answer;
    answer.Check([&](QWidget* dialog) { SaveWindowShot(dialog, "m01-no-person"); })
        .Press(QStringLiteral("Choose a Person"));
    // Next with nothing typed asks for a person; "Choose a Person" keeps the sheet on the person
    // page.
    host.Press(kNext);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_EQ(host.ShownPageId(), kPerson);
    // A search with no match fills the list with a single placeholder line.
    FindPerson(host, "Nobody");
    auto* list = host.Control(kPerson, 21011)->findChild<QListWidget*>(QStringLiteral("list"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("No Names Matched"));
}

TEST_F(WizardPageTest, ATitleOfSpacesIsRefusedAndLeadingSpacesKept)
{
    host.CreateInterview("");
    DialogAnswerer nobody;
    // The answerer continues with no person, so the two Next presses reach dates and then title.
    nobody.Press(QStringLiteral("Continue On"));
    host.Press(kNext);
    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kTitle);
    auto* title = host.ControlAs<QLineEdit>(kTitle, 21001);
    ClearField(title);
    // A title of spaces only counts as no title.
    TypeInto(title, QStringLiteral("   "));
    QString message;
    DialogAnswerer answer;
    answer
        .Check([&](QWidget* dialog) {
            message = MessageText(dialog);
            SaveWindowShot(dialog, "m05-no-title");
        })
        .Press(QStringLiteral("Close this message box."));
    host.Press(kNext);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Please enter a title for this evaluation.")));
    EXPECT_EQ(host.ShownPageId(), kTitle);
    // The field is not cleared, so it becomes "   Q3", which is accepted and stored with its
    // leading spaces.
    TypeInto(title, QStringLiteral("Q3"));
    host.Press(kNext);
    EXPECT_EQ(host.ShownPageId(), kTree);
    host.Press(kSaveAndClose);
    EXPECT_EQ(folder.dumpQuery("SELECT Title FROM Evaluation"), "   Q3\n");
}

// The archive offers every stored goal and responsibility; one taken over
// comes with weight 0, and taking it twice is refused.
TEST_F(WizardPageTest, AGoalFromTheArchiveIsTakenOverOnce)
{
    EvaluationRecordSet earlier = FullEvaluation();
    earlier.StoreEvaluation();
    EvaluationRecordSet current = FullEvaluation();
    // The current evaluation has no entries of its own, so its goal total starts at 0 while the
    // archive holds the earlier one's.
    current.responsibilities.clear();
    current.goals.clear();
    current.StoreEvaluation();
    // The exit point makes CreateInterview reopen this evaluation on the tree page.
    InsertExitPoint(folder, current.evaluationId, kTree);
    host.CreateInterview(current.evaluationId);
    host.Press(kFinishButton); // the goals
    ASSERT_EQ(LabelText(host, kTree, 21091), QStringLiteral("GOALS - Total Percentage: 0"));

    for (int round = 0; round < 2; ++round) {
        // Row 2 of the goal tree opens the archive, which lists the earlier evaluation's three
        // entries.
        ClickTreeRow(host, 2); // the archive line
        ASSERT_EQ(host.ShownPageId(), kAllGoals);
        auto* list = host.ControlAs<QListWidget>(kAllGoals, 21003);
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Cut delivery times"));
        list->item(0)->setSelected(true);
        if (round == 0) {
            SaveShot(host, "14-goal-archive");
            // The first round takes the goal over; with weight 0 the total stays at 0.
            host.Press(kNext);
            ASSERT_EQ(host.ShownPageId(), kTree);
            EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("GOALS - Total Percentage: 0"));
            continue;
        }
        QString message;
        DialogAnswerer answer;
        answer
            .Check([&](QWidget* dialog) {
                message = MessageText(dialog);
                SaveWindowShot(dialog, "m07-duplicate-goal");
            })
            .Press(QStringLiteral("Close Message Box"));
        // The second round offers the same goal again and is refused, staying on the archive page;
        // Back returns to the tree for Save and Close.
        host.Press(kNext);
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("This goal is already part of this evaluation.")));
        EXPECT_EQ(host.ShownPageId(), kAllGoals);
        host.Press(kBack);
    }
    host.Press(kSaveAndClose);
    // Only one next-period row with weight 0 exists: the refused second take added nothing.
    EXPECT_EQ(CountRows(folder, "EvalGoalXref",
                        "EvalID = '" + current.evaluationId +
                            "' AND NextPeriod = '1' AND "
                            "Weight = '0'"),
              1);
}

// A page whose answer fails on a database error: the user is told and the
// sheet moves on, as it promises.
TEST_F(WizardPageTest, AFailingNextIsToldAndMovesToTheNextPage)
{
    host.CreateInterview("");
    // "Nobody" matches no one, so Next first asks about the unmatched name, and then the locked
    // database fails the step.
    TypeInto(host.Control(kPerson, 21011)->findChild<QLineEdit*>(QStringLiteral("edit")), QStringLiteral("Nobody"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.databasePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QString message;
    DialogAnswerer answer(8000);
    // The first dialog is the no-match question; continuing on leads to the database error
    // message.
    answer.Press(QStringLiteral("Continue On"))
        .Check([&](QWidget* dialog) {
            message = MessageText(dialog);
            SaveWindowShot(dialog, "m08-next-error");
        })
        .Press(QStringLiteral("Close This Message"));
    host.Press(kNext);
    ModuleHost::Settle(100);
    // The lock is released only after the Next press and Settle have returned, so the failure
    // happens while it is held.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Tellomir will move to the next page."))) << message.toStdString();
    // The sheet moves on to the dates page despite the error, as its message says.
    EXPECT_EQ(host.ShownPageId(), kDates);
}

TEST_F(WizardPageTest, AnInterviewOnAMissingDatabaseIsToldAndEndsAsCancelled)
{
    // Without its database file the interview cannot open, so the answerer is scripted before
    // CreateInterview.
    QFile::remove(QString::fromStdString(folder.databasePath()));
    QString message;
    DialogAnswerer answer;
    answer
        .Check([&](QWidget* dialog) {
            message = MessageText(dialog);
            SaveWindowShot(dialog, "m09-open-failed");
        })
        .Press(QStringLiteral("Close This Message"));
    host.CreateInterview("");
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("could not open this evaluation"))) << message.toStdString();
    // The end message carries 3 here, and no sheet remains.
    EXPECT_EQ(host.LastEndMessage(), std::make_pair(std::uintptr_t(1), std::intptr_t(3)));
    EXPECT_EQ(host.Sheet(), nullptr);
}

// Help shows the help book's topic of the page shown, in the mode it is in.
TEST_F(WizardPageTest, HelpOpensTheTopicOfThePageShown)
{
    // Help pages are written as help/<topic>.html in the program folder; each page's text names
    // its topic so the test can tell which one opened.
    QDir(QString::fromStdString(folder.path())).mkpath(QStringLiteral("help"));
    for (const char* topic : {"1600", "1630", "1660"}) {
        QFile page(QString::fromStdString(folder.path()) + QStringLiteral("help/") + QLatin1String(topic) +
                   QStringLiteral(".html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(QByteArray("<html><body><p>Topic ") + topic + "</p></body></html>");
    }
    const std::string id = [&] {
        EvaluationRecordSet evaluation = FullEvaluation();
        evaluation.StoreEvaluation();
        return evaluation.evaluationId;
    }();
    // Reopened on the tree page, which starts with responsibilities.
    InsertExitPoint(folder, id, kTree);
    host.CreateInterview(id);
    // Finds the help window as a visible top-level QTextBrowser and returns its plain text, or an
    // empty string when none is shown.
    auto shownTopic = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(window); browser && browser->isVisible())
                return browser->toPlainText();
        return QString();
    };
    host.Press(kHelp);
    // Responsibilities on the tree page open topic 1630, goals open 1660.
    EXPECT_EQ(shownTopic(), QStringLiteral("Topic 1630"));
    host.Press(kFinishButton); // the goals
    host.Press(kHelp);
    EXPECT_EQ(shownTopic(), QStringLiteral("Topic 1660"));
}

// Remove takes the selected entry, whichever of its lines is selected, out
// of this evaluation; its goal row stays in the library.
TEST_F(WizardPageTest, RemoveTakesTheSelectedEntryOut)
{
    EvaluationRecordSet evaluation = FullEvaluation(); // 40 and 60
    evaluation.StoreEvaluation();
    InsertExitPoint(folder, evaluation.evaluationId, kTree);
    host.CreateInterview(evaluation.evaluationId);
    QWidget* remove = host.Control(kTree, 21901);
    // Remove is disabled until an entry is selected.
    EXPECT_FALSE(remove->isEnabled());
    ClickTreeRow(host, 3); // "Plan budget", unfolding its result line
    // Selecting the result line below "Plan budget" is enough to remove that responsibility.
    ClickTreeRow(host, 4); // the result line
    EXPECT_TRUE(remove->isEnabled());
    host.Click(remove);
    // Removing the 40 entry leaves the other 60 as the total, and with nothing selected Remove is
    // disabled again.
    EXPECT_EQ(LabelText(host, kTree, 21091), QStringLiteral("RESPONSIBILITIES - Total Percentage: 60"));
    EXPECT_FALSE(remove->isEnabled());
    host.Press(kSaveAndClose);
    EXPECT_EQ(CountRows(folder, "EvalGoalXref", "NextPeriod = '0'"), 1);
    // The goal library keeps all three rows; only this evaluation's link is gone.
    EXPECT_EQ(CountRows(folder, "EvaluationGoal"), 3);
}

TEST_F(WizardPageTest, TheEntryPagesExplainWeightAndRating)
{
    EvaluationRecordSet evaluation = FullEvaluation();
    evaluation.StoreEvaluation();
    // Reopened on the responsibility page, whose weight and rating fields carry the explanations
    // as tooltips.
    InsertExitPoint(folder, evaluation.evaluationId, kResponsibility);
    host.CreateInterview(evaluation.evaluationId);
    ASSERT_EQ(host.ShownPageId(), kResponsibility);
    EXPECT_TRUE(host.Control(kResponsibility, 21022)->toolTip().contains(QStringLiteral(
        "The weight is a percentage which represents the portion of work time which should have been spent in "
        "regards to this responsibility during this evaluation period.")));
    EXPECT_TRUE(host.Control(kResponsibility, 21023)->toolTip().contains(QStringLiteral(
        "5 - Far Exceeded Expectations, 4 = Consistently Exceeded Expectations, 3 = Met and Exceeded Expectations, "
        "2 = Partially Met Expectations, 1 = Did Not Meet Expectations")));
}

} // namespace
