/*
 * Drives the host's main window with the real evaluation and staff modules on a fresh database.
 * The tests cover its layout, writing, listing, copying, printing and deleting an evaluation, and
 * closing with an open wizard. They also cover a missing module, refused deletes, a locked
 * database, and people entered in the staff list then found by the evaluation wizard. Every action
 * clicks at positions the fixture computes from the bars' layout and the tree's line height. Each
 * dialog an action raises is answered by a DialogAnswerer set up before that action, and results
 * are checked in the view and, through dumpQuery, in the database.
 */
#include "HostFixture.h"

#include <QListWidget>

#include <sqlite3.h>

namespace {

// Adds nothing to HostFixture, so these tests use the real modules.
class HostFlowTest : public HostFixture
{
};

TEST_F(HostFlowTest, TheWindowIsLaidOutAsDesigned)
{
    EXPECT_EQ(frame->size(), QSize(CMainFrame::kWidth, CMainFrame::kHeight));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Tellomir"));
    // The container sits 706 pixels from the view's right edge, at 700 by 690. The left bar fills
    // the same height at the left.
    EXPECT_EQ(View()->Container()->geometry(), QRect(View()->width() - 706, 10, 700, 690));
    EXPECT_EQ(View()->LeftBar()->geometry(), QRect(6, 10, 140, 690));
    const int widths[5] = {200, 260, 340, 420, 420};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Each bar is centered in the 640-wide holder, with its bottom at 630. For example, bar 0
        // at width 200 lands at x 220, y 510. All bars stay hidden until a selection shows one.
        EXPECT_EQ(View()->CommandBar(i)->geometry(), QRect((640 - widths[i]) / 2, 630 - 120, widths[i], 120));
        EXPECT_FALSE(View()->CommandBar(i)->isVisible());
    }
}

// The whole job with the real module: a first evaluation, its listing, a
// copy, a print and a deletion.
TEST_F(HostFlowTest, EvaluationsAreWrittenListedCopiedPrintedAndDeleted)
{
    SaveShot(frame.get(), "h01-main-window");
    // Item 2 of the 5 on the left bar; with no evaluation stored, it opens the evaluation wizard
    // at once.
    ClickBarItem(View()->LeftBar(), 2, 5, true); // "Evaluation", nothing stored yet
    ASSERT_TRUE(View()->WizardActive());
    ASSERT_NE(Sheet(), nullptr);
    // What the module was given: the holder, its client rectangle, 21316.
    EXPECT_EQ(Sheet()->parentWidget(), View()->Container()->Holder());
    EXPECT_EQ(Sheet()->geometry(), QRect(0, 0, 640, 630));
    // The module keeps the control id it was given as a property of its sheet.
    EXPECT_EQ(Sheet()->property("controlId").toUInt(), 21316u);
    SaveShot(frame.get(), "h02-wizard-in-container");
    // Fills in and finishes the wizard, declining the file dialog at the end, which closes the
    // sheet and returns to the list.
    WriteEvaluation(QStringLiteral("First review"));
    EXPECT_FALSE(View()->WizardActive());
    EXPECT_EQ(Sheet(), nullptr);
    // TreeTexts gives the caption first, then its nodes, with "(CREATE NEW)" last.
    EXPECT_EQ(TreeTexts(), std::vector<std::string>({"Evaluations - Click on items to select or expand",
                                                     "First review", "(CREATE NEW)"}));

    // Row 1, the only evaluation, is selected, which brings up command bar 2.
    ClickTreeRow(1);
    EXPECT_EQ(View()->CurrentCommandBar(), 2);
    EXPECT_TRUE(View()->CommandBar(2)->isVisible());
    SaveShot(frame.get(), "h03-list-and-bar-2");
    // The other bars are shown only for their screenshots. Bar 2 is then shown again so the clicks
    // below reach its items.
    for (int bar : {0, 1, 3, 4}) {
        View()->ShowCommandBar(bar);
        SaveShot(View()->CommandBar(bar), ("h04-command-bar-" + std::to_string(bar)).c_str());
    }
    View()->ShowCommandBar(2);

    DialogAnswerer copy;
    // The copy's name dialog is cleared, given the new title, and saved. The copy is then listed
    // above the original.
    copy.ClearField().Type(QStringLiteral("Second review")).Press(QStringLiteral("Save"));
    ClickBarItem(View()->CommandBar(2), 1, 4, false); // Copy
    EXPECT_TRUE(copy.Finished()) << copy.Failure().toStdString();
    EXPECT_EQ(TreeTexts(), std::vector<std::string>({"Evaluations - Click on items to select or expand",
                                                     "Second review", "First review", "(CREATE NEW)"}));

    // After the copy, "First review" has moved to row 2.
    ClickTreeRow(2); // First review
    const QString pdf = QString::fromStdString(folder.path()) + QStringLiteral("review.pdf");
    DialogAnswerer print;
    // Setting the print dialog's file name makes the print go to a PDF in the test folder, whose
    // existence proves printing ran.
    print.Check([&](QWidget* dialog) { dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf); })
        .Press(QStringLiteral("Print"));
    ClickBarItem(View()->CommandBar(2), 2, 4, false); // Print
    EXPECT_TRUE(print.Finished()) << print.Failure().toStdString();
    EXPECT_TRUE(QFile::exists(pdf));

    QString question;
    QString answer;
    DialogAnswerer remove;
    // Two dialogs come in order: the confirmation, answered with "Yes, Delete It", and then the
    // result message, closed.
    remove.Check([&](QWidget* dialog) { question = MessageText(dialog); })
        .Press(QStringLiteral("Yes, Delete It"))
        .Check([&](QWidget* dialog) { answer = MessageText(dialog); })
        .Press(QStringLiteral("Close this message box."));
    ClickBarItem(View()->CommandBar(2), 3, 4, false); // Delete
    EXPECT_TRUE(remove.Finished()) << remove.Failure().toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral(
        "You are about to delete a Evaluation.  Are you sure you want to permanently remove it from the system?")))
        << question.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("The selected Evaluation has been successfully deleted. ")))
        << answer.toStdString();
    EXPECT_EQ(TreeTexts(), std::vector<std::string>({"Evaluations - Click on items to select or expand",
                                                     "Second review", "(CREATE NEW)"}));
    // Only the copy is left in the Evaluation table.
    EXPECT_EQ(folder.dumpQuery("SELECT Title FROM Evaluation"), "Second review\n");
    // The copy's links stay; the deleted evaluation's are gone.
    EXPECT_EQ(folder.dumpQuery("SELECT count(*) FROM EvalGoalXref WHERE EvalID NOT IN (SELECT EvalID FROM "
                               "Evaluation)"),
              "0\n");
    // Neither link table keeps rows pointing at an evaluation that no longer exists, which also
    // covers the deleted one.
    EXPECT_EQ(folder.dumpQuery("SELECT count(*) FROM EvalAttributeXref WHERE EvalID NOT IN (SELECT EvalID FROM "
                               "Evaluation)"),
              "0\n");
}

TEST_F(HostFlowTest, ClosingWithAnOpenInterviewCanSaveItFirst)
{
    ClickBarItem(View()->LeftBar(), 2, 5, true);
    ASSERT_NE(Sheet(), nullptr);
    DialogAnswerer answer;
    // Closing the frame while the wizard is open raises a question. This answer saves the
    // unfinished evaluation before the window closes.
    answer.Press(QStringLiteral("Save and Close Tellomir"));
    frame->close();
    Settle(1500);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_FALSE(frame->isVisible());
    // The save leaves one evaluation and one wizard exit point.
    EXPECT_EQ(std::stoi(folder.dumpQuery("SELECT count(*) FROM Evaluation")), 1);
    EXPECT_EQ(std::stoi(folder.dumpQuery("SELECT count(*) FROM WizardExitPoint")), 1);
}

TEST_F(HostFlowTest, AMissingModuleIsToldAndTheHostGoesOn)
{
    QString message;
    DialogAnswerer answer;
    answer.Check([&](QWidget* dialog) {
              for (QLabel* label : dialog->findChildren<QLabel*>())
                  message += label->text();
          })
        .Press(QStringLiteral("OK"));
    ClickBarItem(View()->LeftBar(), 1, 5, true); // "Pre-Eval Questions": no questionnaire module here
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Failed to load the Wizard DLL - is the DLL in the client path?")))
        << message.toStdString();
    EXPECT_FALSE(View()->WizardActive());
    // The failed load does not block the next module from opening.
    ClickBarItem(View()->LeftBar(), 2, 5, true); // the evaluation wizard still opens
    EXPECT_TRUE(View()->WizardActive());
    PressSheetButton(kCancel);
    EXPECT_FALSE(View()->WizardActive());
}

// Delete refuses what is not an item, with the messages for it, and
// deletes nothing.
TEST_F(HostFlowTest, DeleteRefusesTheCaptionAndAnEmptySelection)
{
    ClickBarItem(View()->LeftBar(), 2, 5, true);
    WriteEvaluation(QStringLiteral("Kept review"));
    // Kinds -1 and 6 are refused as not deletable, and kind 17 with no id is refused as having no
    // selection. In each case only a message box appears.
    const struct {
        int kind;
        const char* id;
        const char* message;
    } cases[] = {
        {-1, "", "This type of item can not be deleted."},
        {6, "{X}", "This type of item can not be deleted."},
        {17, "", "You have not selected the item to delete.  You must select the item you wish to delete."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        View()->SetSelection(c.kind, c.id, "");
        QString message;
        DialogAnswerer answer;
        answer.Check([&](QWidget* dialog) { message = MessageText(dialog); })
            .Press(QStringLiteral("Close this message box."));
        // Deletes the selection set just above, without going through the bar.
        View()->OnDelete();
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.message))) << message.toStdString();
    }
    // The one stored evaluation survives all three refusals.
    EXPECT_EQ(folder.dumpQuery("SELECT Title FROM Evaluation"), "Kept review\n");
}

// A database failure under a command is told, with where the details are,
// and Tellomir closes instead of ending without a word.
TEST_F(HostFlowTest, ADatabaseFailureUnderACommandIsToldBeforeClosing)
{
    ClickBarItem(View()->LeftBar(), 2, 5, true);
    WriteEvaluation(QStringLiteral("Locked review"));
    ClickTreeRow(1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.databasePath().c_str(), &other), SQLITE_OK);
    // A second connection holds an exclusive lock, so the host's delete fails under the confirmed
    // command.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QString message;
    DialogAnswerer answer(8000);
    // The answerer confirms the delete, records the failure message, and chooses "Close Tellomir".
    answer.Press(QStringLiteral("Yes, Delete It"))
        .Check([&](QWidget* dialog) { message = MessageText(dialog); })
        .Press(QStringLiteral("Close Tellomir"));
    ClickBarItem(View()->CommandBar(2), 3, 4, false); // Delete
    Settle(200);
    // Releasing the lock afterwards lets dumpQuery read the table and show the evaluation was not
    // deleted.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Tellomir could not use its database"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("TL_DB_Log.txt"))) << message.toStdString();
    EXPECT_EQ(folder.dumpQuery("SELECT Title FROM Evaluation"), "Locked review\n");
}

} // namespace

// The staff module the Staff button opens, and the people entered there
// found by the evaluation wizard's person search.
TEST_F(HostFlowTest, StaffOpensTheStaffListWhosePeopleTheWizardThenFinds)
{
    // Item 0 of the left bar opens the real staff module, whose sheet also counts as an active
    // wizard.
    ClickBarItem(View()->LeftBar(), 0, 5, true);
    auto* staff = frame->findChild<QWidget*>(QStringLiteral("StaffSheet"));
    ASSERT_NE(staff, nullptr);
    EXPECT_TRUE(staff->isVisible());
    EXPECT_TRUE(View()->WizardActive());
    auto press = [&](int command) {
        // The staff sheet's buttons are direct children named by their command numbers.
        QWidget* button = staff->findChild<QWidget*>(QString::number(command), Qt::FindDirectChildrenOnly);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        Settle();
    };
    auto type = [&](const char* column, const QString& text) {
        auto* field = staff->findChild<QLineEdit*>(QLatin1String(column));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClicks(field, text);
    };
    constexpr int kAddPerson = 43400;
    // The staff sheet's save-and-close command has the same number as kSaveAndClose.
    constexpr int kStaffSaveAndClose = 43294;
    // Each add starts a new person whose FirstName and LastName fields are then typed into.
    press(kAddPerson);
    type("FirstName", QStringLiteral("Ann"));
    type("LastName", QStringLiteral("Smith"));
    press(kAddPerson);
    type("FirstName", QStringLiteral("Bob"));
    type("LastName", QStringLiteral("Jones"));
    SaveShot(frame.get(), "host-staff");
    press(kStaffSaveAndClose);
    Settle(100);
    EXPECT_FALSE(View()->WizardActive());
    EXPECT_EQ(frame->findChild<QWidget*>(QStringLiteral("StaffSheet")), nullptr);
    // Ordered by last name, so Jones comes before Smith.
    EXPECT_EQ(folder.dumpQuery("SELECT FirstName, LastName FROM Person ORDER BY LastName"), "Bob|Jones\nAnn|Smith\n");

    ClickBarItem(View()->LeftBar(), 2, 5, true);
    ASSERT_NE(Sheet(), nullptr);
    // The widget named 21011 holds an edit and a result list, and the widget named 21013 runs the
    // search.
    QWidget* combo = Sheet()->findChild<QWidget*>(QStringLiteral("21011"));
    ASSERT_NE(combo, nullptr);
    auto* edit = combo->findChild<QLineEdit*>(QStringLiteral("edit"));
    auto* list = combo->findChild<QListWidget*>(QStringLiteral("list"));
    QWidget* find = Sheet()->findChild<QWidget*>(QStringLiteral("21013"));
    ASSERT_TRUE(edit && list && find);
    // A name typed as "First Last" must give exactly one match, listed as "Last, First".
    for (const auto& [typed, found] : {std::pair<QString, QString>{QStringLiteral("Ann Smith"), QStringLiteral("Smith, Ann")},
                                       {QStringLiteral("Bob Jones"), QStringLiteral("Jones, Bob")}}) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::mouseClick(find, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
        ASSERT_EQ(list->count(), 1) << typed.toStdString();
        EXPECT_EQ(list->item(0)->text(), found);
    }
    // Cancel ends the wizard and returns to the host.
    PressSheetButton(kCancel);
    EXPECT_FALSE(View()->WizardActive());
}

// Closing the program with the staff list open: "Save and Close Tellomir"
// saves it as its own button does, and then the program closes.
TEST_F(HostFlowTest, ClosingWithTheStaffListOpenCanSaveItFirst)
{
    ClickBarItem(View()->LeftBar(), 0, 5, true);
    auto* staff = frame->findChild<QWidget*>(QStringLiteral("StaffSheet"));
    ASSERT_NE(staff, nullptr);
    QWidget* add = staff->findChild<QWidget*>(QStringLiteral("43400"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(add, nullptr);
    // Adds one person and types only a last name before closing.
    QTest::mouseClick(add, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    Settle();
    auto* last = staff->findChild<QLineEdit*>(QStringLiteral("LastName"));
    ASSERT_NE(last, nullptr);
    last->setFocus();
    QTest::keyClicks(last, QStringLiteral("Kept"));

    DialogAnswerer answer;
    // The same close question as for the evaluation wizard. Here the answer saves the staff list,
    // so the typed person is stored before the frame closes.
    answer.Press(QStringLiteral("Save and Close Tellomir"));
    frame->close();
    Settle(500);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_FALSE(frame->isVisible());
    // The single Person row holds the last name typed before closing.
    EXPECT_EQ(folder.dumpQuery("SELECT LastName FROM Person"), "Kept\n");
}
