/*
 * Runs the evaluation module against a temporary program folder holding one person, Jane Jones,
 * and checks what it stores: copying from earlier evaluations, the MakeCopy and PrintInterview
 * entry points, and saving while a second SQLite connection holds an exclusive lock. Each
 * DialogAnswerer is scripted before the call that brings up the dialog it answers, and Finished()
 * afterwards shows that every scripted step ran. Results are read back with CountRows and
 * dumpQuery, whose rows end in "\n" with fields joined by "|".
 */
#include "DialogAnswerer.h"
#include "EvaluationFixtures.h"
#include "EvaluationRecordSet.h"
#include "ModuleHost.h"
#include "ReviewText.h"
#include "TempProgramFolder.h"
#include "WizardTestSupport.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Wizard;

namespace {

// Expected values of host.LastEndMessage(): this one after the Finish button, kSavedAndClosed
// after Save and Close.
const std::pair<std::uintptr_t, std::intptr_t> kFinished{1, 1};
const std::pair<std::uintptr_t, std::intptr_t> kSavedAndClosed{1, 2};

// Stored with its braces as PersonID and compared with them in the dumped Evaluation row.
const char* const kJane = "{11111111-1111-1111-1111-111111111111}";

class WizardDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InsertPerson(folder, kJane, "Jane", "", "Jones");
        // Later calls go through the module's exported function pointers, so the test stops here
        // if any is missing.
        ASSERT_TRUE(host.Loaded());
    }

    // An earlier evaluation of Jane's with its own title and entries.
    std::string StoreEarlier(const std::string& title, const std::string& from)
    {
        // Only person, title and start of the period are replaced; the end of the period stays as
        // FullEvaluation sets it, which is why copies propose "... to 12-31-2025" whatever the
        // start.
        EvaluationRecordSet evaluation = FullEvaluation();
        evaluation.personId = kJane;
        evaluation.title = title;
        // The ISO date, such as "2025-01-01", becomes midnight of that day.
        evaluation.periodFrom = QDateTime(QDate::fromString(QString::fromStdString(from), Qt::ISODate), QTime(0, 0));
        evaluation.StoreEvaluation();
        return evaluation.evaluationId;
    }

    void ChooseJaneAndPressNext(DialogAnswerer& answer)
    {
        // An empty identifier starts a new interview on the person page rather than opening a
        // stored evaluation.
        host.CreateInterview("");
        FindPerson(host, "Jane Jones");
        host.Press(kNext);
        // With an earlier evaluation stored, Next on the person page brings up the copy question,
        // which the caller's answerer must already be scripted for.
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    }

    // folder is declared before host so it is built first; host's constructor is handed the
    // finished folder.
    TempProgramFolder folder;
    ModuleHost host{folder};
};

TEST_F(WizardDataTest, OneEarlierEvaluationIsOfferedForCopying)
{
    StoreEarlier("Last year", "2025-01-01");
    QString question;
    DialogAnswerer answer;
    answer
        .Check([&](QWidget* dialog) {
            question = MessageText(dialog);
            SaveWindowShot(dialog, "m03-copy-one");
        })
        .Press(QStringLiteral("Yes, Copy Information"));
    ChooseJaneAndPressNext(answer);
    EXPECT_TRUE(question.contains(QStringLiteral(
        "Another evaluation was found for this person.  Would you like to copy information from the other "
        "evaluation to this one?")));
    // Accepting the copy goes straight to the dates page.
    ASSERT_EQ(host.ShownPageId(), kDates);
    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kTitle);
    // The copied title was emptied: a new one is proposed from the copied period.
    EXPECT_EQ(host.ControlAs<QLineEdit>(kTitle, 21001)->text(),
              QStringLiteral("Jane Jones - Period: 01-01-2025 to 12-31-2025"));
    // The proposed title alone does not enable Next.
    EXPECT_FALSE(host.SheetButton(kNext)->isEnabled());
    EXPECT_EQ(host.ControlAs<QLineEdit>(kTitle, 21003)->text(), QStringLiteral("Buyer"));
    // The 2 + 3 rows are the earlier evaluation's two responsibilities plus the copy's three
    // entries, its goal now counted in this period.
    host.Press(kSaveAndClose);
    // Last period's responsibilities and goal are this period's responsibilities.
    EXPECT_EQ(CountRows(folder, "EvalGoalXref", "NextPeriod = '0'"), 2 + 3);
}

TEST_F(WizardDataTest, SeveralEarlierEvaluationsAreListedToChooseFrom)
{
    StoreEarlier("B review", "2023-01-01");
    StoreEarlier("C review", "2024-01-01");
    // Stored third but titled first and given the earliest period, so the list's order is not the
    // order of storing.
    const std::string chosen = StoreEarlier("A review", "2022-01-01");
    DialogAnswerer answer;
    answer.Check([](QWidget* dialog) { SaveWindowShot(dialog, "m04-copy-several"); })
        .Press(QStringLiteral("Yes, View Evaluations"));
    ChooseJaneAndPressNext(answer);
    ASSERT_EQ(host.ShownPageId(), kPrevEvals);
    SaveShot(host, "13-previous-evaluations");
    auto* list = host.ControlAs<QListWidget>(kPrevEvals, 21008);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("A review"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("C review"));
    // Choosing "A review" makes the copied period start 2022-01-01, which the title below shows
    // against the unchanged end.
    list->item(0)->setSelected(true);
    host.Press(kNext);
    ASSERT_EQ(host.ShownPageId(), kDates);
    host.Press(kNext);
    EXPECT_EQ(host.ControlAs<QLineEdit>(kTitle, 21001)->text(),
              QStringLiteral("Jane Jones - Period: 01-01-2022 to 12-31-2025"));
}

TEST_F(WizardDataTest, MakeCopyStoresACopyUnderTheTypedTitleOrNothing)
{
    const std::string source = StoreEarlier("Spring", "2025-01-01");
    {
        DialogAnswerer answer;
        // Cancelling the title dialog makes MakeCopy return 0 and leaves the single stored
        // evaluation alone.
        answer.Press(QStringLiteral("Cancel"));
        EXPECT_EQ(host.MakeCopy(source), 0);
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
        EXPECT_EQ(CountRows(folder, "Evaluation"), 1);
    }
    QString proposed;
    DialogAnswerer answer;
    answer
        .Check([&](QWidget* dialog) {
            // Read before ClearField empties it, so this is the title the dialog proposes.
            proposed = dialog->findChild<QLineEdit*>()->text();
            SaveWindowShot(dialog, "m11-copy-title");
        })
        .ClearField()
        .Type(QStringLiteral("Autumn's copy"))
        .Press(QStringLiteral("Save"));
    EXPECT_EQ(host.MakeCopy(source), 1);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_EQ(proposed, QStringLiteral("(COPY) Spring"));
    // Ordered by rowid the original comes first and the copy second, stored under the typed title
    // with the job title carried over.
    EXPECT_EQ(folder.dumpQuery("SELECT Title, JobTitle FROM Evaluation ORDER BY rowid"),
              "Spring|Buyer\nAutumn's copy|Buyer\n");
    // Two evaluations of three entries each: the copy brings its own goal links.
    EXPECT_EQ(CountRows(folder, "EvalGoalXref"), 2 * 3);
    // MakeCopy does its work without leaving an interview sheet behind.
    EXPECT_TRUE(host.findChildren<QWidget*>(QStringLiteral("EvaluationInterviewSheet")).isEmpty());
}

TEST_F(WizardDataTest, PrintInterviewWritesTheReviewToAPdf)
{
    const std::string id = StoreEarlier("Printed", "2025-01-01");
    // folder.path() is joined without a separator, so it already ends in one.
    const QString path = QString::fromStdString(folder.path()) + QStringLiteral("printed.pdf");
    DialogAnswerer answer;
    answer
        .Check([&](QWidget* dialog) {
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(fileName, nullptr);
            fileName->setText(path);
        })
        .Press(QStringLiteral("Print"));
    EXPECT_EQ(host.PrintInterview(id), 1);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Only the first five bytes are checked: the PDF file signature.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    DialogAnswerer cancel;
    cancel.Press(QStringLiteral("Cancel"));
    // With the print dialog cancelled the export returns 0.
    EXPECT_EQ(host.PrintInterview(id), 0);
}

// Another program holds the file locked while the user saves: the user is
// told, nothing typed is lost, and the next try stores it all.
TEST_F(WizardDataTest, SaveAndCloseAgainstALockedFileKeepsTheInterviewOpen)
{
    host.CreateInterview("");
    FindPerson(host, "Jane Jones");
    host.Press(kNext);
    host.Press(kNext);
    TypeInto(host.Control(kTitle, 21003), QStringLiteral("Lead"));

    sqlite3* other = nullptr;
    // A second connection to the same database file; BEGIN EXCLUSIVE keeps the module from using
    // it until the ROLLBACK below.
    ASSERT_EQ(sqlite3_open(folder.databasePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QString message;
    DialogAnswerer answer(8000);
    // The first dialog shown is only photographed; WaitForButton then waits for the one that
    // carries "Close This Message", the failure message.
    answer.Check([](QWidget* dialog) { SaveWindowShot(dialog, "d02-busy"); })
        .WaitForButton(QStringLiteral("Close This Message"))
        .Check([&](QWidget* dialog) {
            message = MessageText(dialog);
            SaveWindowShot(dialog, "m10-save-failed");
        })
        .Press(QStringLiteral("Close This Message"));
    host.Press(kSaveAndClose);
    ModuleHost::Settle(100);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Nothing you typed has been lost"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("TL_DB_Log.txt"))) << message.toStdString();
    // No end message: the interview was not closed.
    EXPECT_TRUE(host.endMessages.empty());
    ASSERT_EQ(host.ShownPageId(), kTitle);
    EXPECT_EQ(host.ControlAs<QLineEdit>(kTitle, 21003)->text(), QStringLiteral("Lead"));
    // The SQLite error text is written to the folder's log.
    EXPECT_NE(folder.readLog().find("database is locked"), std::string::npos) << folder.readLog();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock released, nothing from the failed attempt is in the database, neither the
    // evaluation nor its exit point.
    EXPECT_EQ(CountRows(folder, "Evaluation"), 0);
    EXPECT_EQ(CountRows(folder, "WizardExitPoint"), 0);

    // The same press now succeeds and stores the job title typed before the failure.
    host.Press(kSaveAndClose);
    EXPECT_EQ(host.LastEndMessage(), kSavedAndClosed);
    EXPECT_EQ(folder.dumpQuery("SELECT PersonID, JobTitle FROM Evaluation"), std::string(kJane) + "|Lead\n");
    // The exit point row records page 21000.
    EXPECT_EQ(folder.dumpQuery("SELECT PageId FROM WizardExitPoint"), "21000\n");
}

TEST_F(WizardDataTest, FinishAgainstALockedFileStaysOnTheFinishPage)
{
    const std::string id = StoreEarlier("Locked", "2025-01-01");
    // An exit point on the finish page makes CreateInterview(id) reopen the stored evaluation
    // there.
    InsertExitPoint(folder, id, kFinish);
    host.CreateInterview(id);
    ASSERT_EQ(host.ShownPageId(), kFinish);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.databasePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    DialogAnswerer answer(8000);
    // Escape dismisses the first dialog that comes up, then the failure message is closed.
    answer.PressEscape().Press(QStringLiteral("Close This Message"));
    host.Press(kFinishButton);
    ModuleHost::Settle(100);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(host.endMessages.empty());
    // The failed finish leaves the sheet on the finish page and sends no end message.
    EXPECT_EQ(host.ShownPageId(), kFinish);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    DialogAnswerer again;
    again.PressEscape();
    host.Press(kFinishButton);
    // Once the lock is gone, finishing succeeds and removes the exit point.
    EXPECT_EQ(host.LastEndMessage(), kFinished);
    EXPECT_EQ(CountRows(folder, "WizardExitPoint"), 0);
}

TEST_F(WizardDataTest, AFileThatCannotBeWrittenIsToldAndTheEvaluationStillStored)
{
    const std::string id = StoreEarlier("Unwritable", "2025-01-01");
    InsertExitPoint(folder, id, kFinish);
    host.CreateInterview(id);
    QString message;
    DialogAnswerer answer;
    // The typed path lies in a folder that does not exist, so the review file cannot be opened.
    answer.Type(QString::fromStdString(folder.path()) + QStringLiteral("no such folder/review.txt"))
        .Press(QStringLiteral("Save"))
        .Check([&](QWidget* dialog) {
            message = MessageText(dialog);
            SaveWindowShot(dialog, "m12-unable-to-open");
        })
        .Press(QStringLiteral("Close this message box"));
    host.Press(kFinishButton);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Unable to open file.  Importing will not occur")))
        << message.toStdString();
    // The failed export does not stop the finish: the end message and the removal of the exit
    // point still follow.
    EXPECT_EQ(host.LastEndMessage(), kFinished);
    EXPECT_EQ(CountRows(folder, "WizardExitPoint"), 0);
}

} // namespace
