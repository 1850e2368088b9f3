/*
 * Exercises the staff sheet as a person would: opening it through the host's CreateInterview,
 * typing into its fields, pressing its buttons and answering its message boxes. Changes are held
 * in the open sheet and reach the database file only through Save and Close, which ends with code
 * 2. Cancel ends with code 3 and asks first only when something changed. Results are checked with
 * queries on the Person, Evaluation and SurveyPersonXref tables, and once through SQLite directly
 * for exact bytes. Other tests cover the library's exported symbols, a locked or missing database,
 * removing people whom evaluations name, and the help window.
 */
#include "StaffModuleFixture.h"

#include "DbConnection.h"
#include "EvaluationRecordSet.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBrowser>

#include <sqlite3.h>

namespace {

// Fixed identifiers let queries pick out one stored person's row.
const std::string kAnnId = "{A0000000-0000-0000-0000-000000000001}";
const std::string kBobId = "{B0000000-0000-0000-0000-000000000002}";
const char* const kCloseThisMessage = "Close this message box.";

class StaffSheetTest : public StaffModuleFixture
{
protected:
    // Ordered by LastName then FirstName in SQLite's default binary collation, so the order
    // doesn't depend on how the rows were written.
    std::string PersonRows() const
    {
        return folder.dumpQuery("SELECT FirstName, MiddleName, LastName, Email, HomePhone, WorkPhone, OtherPhone, "
                                "Addr1, Addr2, City, State, Zip FROM Person ORDER BY LastName, FirstName");
    }
};

TEST_F(StaffSheetTest, OnlyTheTwoEntryPointsAreExported)
{
    // Lists the library's dynamic symbols, with undefined ones left out by --defined-only.
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/TLPeopleDLL.so")});
    ASSERT_TRUE(nm.waitForFinished(30000));
    QStringList names;
    // Only lines with a symbol type letter between spaces are kept, such as T for code or D for
    // data. Section 2 is the third space-separated field, the name after address and type.
    for (const QString& line : QString::fromLatin1(nm.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.contains(QRegularExpression(QStringLiteral(" [TtDdBbRrVvWw] "))))
            names << line.section(QLatin1Char(' '), 2);
    // Sorted so that nm's own order doesn't matter.
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("CreateInterview"), QStringLiteral("DeleteSurvey")}));
}

TEST_F(StaffSheetTest, TwoPeopleTypedInAreStoredBySaveAndClose)
{
    // CreateInterview returns 1 here; the missing-database test shows it also returns 1 when the
    // sheet cannot open.
    EXPECT_EQ(host.CreateInterview(""), 1);
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(Sheet()->geometry(), QRect(0, 0, 640, 630));
    EXPECT_EQ(List()->count(), 0);
    // With no person selected, the form's fields are disabled.
    EXPECT_FALSE(Field("FirstName")->isEnabled());

    // Adding a person focuses First Name and lists a placeholder entry until a name is typed.
    Press(PeopleIds::kAddPerson);
    EXPECT_TRUE(Field("FirstName")->hasFocus());
    EXPECT_EQ(ListTexts(), std::vector<std::string>({"(no name)"}));
    TypeInto(Field("FirstName"), QStringLiteral("Ann"));
    TypeInto(Field("LastName"), QStringLiteral("Smith"));
    TypeInto(Field("Email"), QStringLiteral("ann@example.com"));
    // Entries read last name, comma, first name.
    EXPECT_EQ(ListTexts(), std::vector<std::string>({"Smith, Ann"}));
    Press(PeopleIds::kAddPerson);
    TypeInto(Field("FirstName"), QStringLiteral("Bob"));
    TypeInto(Field("MiddleName"), QStringLiteral("J"));
    TypeInto(Field("LastName"), QStringLiteral("Jones"));
    // The identifier is shown read-only before saving and is kept for the check against the stored
    // rows.
    const QString bobId = Field("PersonID")->text();
    EXPECT_TRUE(Field("PersonID")->isReadOnly());
    SaveShot("staff-01-form");
    // Nothing is written before Save and Close.
    EXPECT_EQ(folder.dumpQuery("SELECT count(*) FROM Person"), "0\n");

    Press(PeopleIds::kSaveAndClose);
    // The pair (1, 2) is the end message of Save and Close.
    EXPECT_EQ(host.LastEndMessage(), std::make_pair(std::uintptr_t(1), std::intptr_t(2)));
    EXPECT_EQ(Sheet(), nullptr);
    // Jones sorts before Smith, and every untyped field is stored as an empty string, so each row
    // shows all twelve columns.
    EXPECT_EQ(PersonRows(), "Bob|J|Jones|||||||||\nAnn||Smith|ann@example.com||||||||\n");
    const std::string ids = folder.dumpQuery("SELECT PersonID FROM Person");
    // The form showed the identifier the person was stored under.
    EXPECT_NE(ids.find(bobId.toStdString()), std::string::npos) << bobId.toStdString();
    // Exactly two lines, each a braced upper-case identifier in hex groups of 8, 4, 4, 4 and 12.
    EXPECT_TRUE(QString::fromStdString(ids).contains(QRegularExpression(
        QStringLiteral("^(\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}\n){2}$"))))
        << ids;
    EXPECT_EQ(host.DeleteSurvey(), 1);
}

TEST_F(StaffSheetTest, EveryFieldKeepsWhatWasTypedByteForByte)
{
    // One text per column in order: apostrophes, quotes, accented and non-Latin letters, a
    // character outside the basic plane, markup, 300 characters, edge spaces, SQL punctuation, a
    // tab and a percent sign.
    const QString texts[] = {
        QStringLiteral("O'Brien"),          QStringLiteral("a''b'''c"),       QStringLiteral("\"quoted\", too"),
        QStringLiteral("Zoë Ångström"),     QStringLiteral("Łódź 𝄞"),          QStringLiteral("<b>&amp;</b>"),
        QString(300, QLatin1Char('x')),     QStringLiteral(" padded "),       QStringLiteral("; -- DROP"),
        QStringLiteral("tab\there"),        QStringLiteral("日本語"),           QStringLiteral("100%"),
    };
    const char* const columns[] = {"FirstName", "MiddleName", "LastName", "Email", "HomePhone", "WorkPhone",
                                   "OtherPhone", "Addr1", "Addr2", "City", "State", "Zip"};
    host.CreateInterview("");
    Press(PeopleIds::kAddPerson);
    // texts[i] goes into columns[i], so both arrays must keep these 12 entries in step.
    for (int i = 0; i < 12; ++i) {
        Field(columns[i])->setFocus();
        // Typed through the field as pasted text: some of these have no key.
        Field(columns[i])->insert(texts[i]);
    }
    Press(PeopleIds::kSaveAndClose);
    ASSERT_EQ(host.LastEndMessage().second, 2);

    // Read through SQLite with the length from sqlite3_column_bytes, so each value is compared in
    // full against the UTF-8 of the typed text.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.databasePath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT FirstName, MiddleName, LastName, Email, HomePhone, WorkPhone, OtherPhone, "
                                 "Addr1, Addr2, City, State, Zip FROM Person",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    // Only the first row is read, as the sheet stored a single person.
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    for (int i = 0; i < 12; ++i) {
        const std::string stored(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(statement, i)));
        EXPECT_EQ(stored, texts[i].toStdString()) << columns[i];
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);

    // And back into the form as stored.
    host.CreateInterview("");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Field(columns[i])->text(), texts[i]) << columns[i];
}

TEST_F(StaffSheetTest, APersonWithoutFirstOrLastNameIsNotLeftNorStored)
{
    host.CreateInterview("");
    Press(PeopleIds::kAddPerson);
    TypeInto(Field("Email"), QStringLiteral("nobody@example.com"));
    // Three spaces count as no first name.
    TypeInto(Field("FirstName"), QStringLiteral("   "));
    // Each command that would leave the current person is refused with the same message; the sheet
    // stays open with its one entry and sends no end message.
    for (int command : {PeopleIds::kSaveAndClose, PeopleIds::kAddPerson, PeopleIds::kImport}) {
        SCOPED_TRACE(command);
        QString message;
        DialogAnswerer answer;
        answer.Check([&](QWidget* dialog) { message = MessageText(dialog); }).Press(kCloseThisMessage);
        Press(command);
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
        EXPECT_EQ(message, QStringLiteral("Please enter a first name or a last name for this person."));
        EXPECT_TRUE(host.endMessages.empty());
        EXPECT_EQ(List()->count(), 1);
    }
    EXPECT_EQ(folder.dumpQuery("SELECT count(*) FROM Person"), "0\n");

    TypeInto(Field("LastName"), QStringLiteral("Only"));
    Press(PeopleIds::kSaveAndClose);
    EXPECT_EQ(host.LastEndMessage().second, 2);
    // The first name is stored as the three spaces typed, not trimmed.
    EXPECT_EQ(folder.dumpQuery("SELECT FirstName, LastName, Email FROM Person"), "   |Only|nobody@example.com\n");
}

TEST_F(StaffSheetTest, TheListIsInNameOrderAndTheSearchNarrowsItAsYouType)
{
    // Lower-case smith and accented Émile show that ordering ignores case and then goes by first
    // name; Adams has no first name.
    StorePerson(kAnnId, "Ann", "smith", "ann@work.example");
    StorePerson(kBobId, "Bob", "Jones");
    StorePerson("{C0000000-0000-0000-0000-000000000003}", "Émile", "Smith");
    StorePerson("{D0000000-0000-0000-0000-000000000004}", "", "Adams", "boss@work.example");
    host.CreateInterview("");
    // A person without a first name is listed by last name alone, with no comma.
    EXPECT_EQ(ListTexts(), std::vector<std::string>({"Adams", "Jones, Bob", "smith, Ann", "Smith, Émile"}));
    // The first person is shown at once.
    EXPECT_EQ(Field("LastName")->text(), QStringLiteral("Adams"));
    SaveShot("staff-02-list");

    const struct {
        const char* typed;
        std::vector<std::string> listed;
    } searches[] = {
        {"SMI", {"smith, Ann", "Smith, Émile"}},
        {"émi", {"Smith, Émile"}},
        {"ann smith", {"smith, Ann"}},
        {"smith, ann", {"smith, Ann"}},
        {"work.example", {"Adams", "smith, Ann"}},
        {"nobody", {}},
        {"", {"Adams", "Jones, Bob", "smith, Ann", "Smith, Émile"}},
    };
    // Each search replaces the previous text. Matching ignores case, also on accented letters,
    // finds names typed in either order and searches e-mail; an empty search lists everyone again.
    for (const auto& s : searches) {
        SCOPED_TRACE(s.typed);
        TypeInto(SearchField(), QString::fromUtf8(s.typed));
        EXPECT_EQ(ListTexts(), s.listed);
    }
    TypeInto(SearchField(), QStringLiteral("smi"));
    SaveShot("staff-03-search");
}

TEST_F(StaffSheetTest, AnEditChangesOnlyThatPersonsRow)
{
    StorePerson(kAnnId, "Ann", "Smith");
    StorePerson(kBobId, "Bob", "Jones");
    // Bob's whole row is taken before the edit, to show afterwards that saving left it as it was.
    const std::string before = folder.dumpQuery("SELECT * FROM Person WHERE PersonID = '" + kBobId + "'");
    host.CreateInterview("");
    ClickListEntry(QStringLiteral("Smith, Ann"));
    EXPECT_EQ(Field("FirstName")->text(), QStringLiteral("Ann"));
    TypeInto(Field("WorkPhone"), QStringLiteral("+1 555 0100"));
    TypeInto(Field("FirstName"), QStringLiteral("Anne"));
    // The entry's text follows the typed first name at once.
    EXPECT_EQ(ListTexts(), std::vector<std::string>({"Jones, Bob", "Smith, Anne"}));
    // Switching away and back shows that the typed phone number is held for Ann in the sheet.
    ClickListEntry(QStringLiteral("Jones, Bob"));
    EXPECT_EQ(Field("WorkPhone")->text(), QString());
    ClickListEntry(QStringLiteral("Smith, Anne"));
    EXPECT_EQ(Field("WorkPhone")->text(), QStringLiteral("+1 555 0100"));
    Press(PeopleIds::kSaveAndClose);
    EXPECT_EQ(folder.dumpQuery("SELECT FirstName, WorkPhone FROM Person WHERE PersonID = '" + kAnnId + "'"),
              "Anne|+1 555 0100\n");
    EXPECT_EQ(folder.dumpQuery("SELECT * FROM Person WHERE PersonID = '" + kBobId + "'"), before);
}

TEST_F(StaffSheetTest, RemovingAPersonEvaluationsNameAsksAndLeavesTheEvaluationsNotFound)
{
    StorePerson(kAnnId, "Ann", "Smith");
    StorePerson(kBobId, "Bob", "Jones");
    // Two evaluations and one survey link name Ann; nothing names Bob.
    for (const char* id : {"{E1}", "{E2}"})
        folder.exec(std::string("INSERT INTO Evaluation (EvalID, PersonID, Title) VALUES ('") + id + "', '" + kAnnId +
                    "', 'Review')");
    folder.exec("INSERT INTO SurveyPersonXref (SurveyID, PersonID) VALUES ('{S1}', '" + kAnnId + "')");
    host.CreateInterview("");

    // Nobody names Bob: he goes without a question.
    ClickListEntry(QStringLiteral("Jones, Bob"));
    // Bob is removed without a question, and Ann, the remaining entry, becomes current.
    Press(PeopleIds::kRemove);
    EXPECT_EQ(ListTexts(), std::vector<std::string>({"Smith, Ann"}));
    EXPECT_EQ(Field("FirstName")->text(), QStringLiteral("Ann"));

    const QString question = QStringLiteral(
        "2 evaluations name Smith, Ann.  If you remove this person from the staff list, the evaluations stay, but "
        "they will show the person as \"Not Found\".  Remove Smith, Ann?");
    // Keep comes first, so Ann is still listed when the second pass answers Remove; the same
    // question is asked both times.
    for (const char* answerCaption : {"Keep", "Remove"}) {
        SCOPED_TRACE(answerCaption);
        QString message;
        DialogAnswerer answer;
        answer.Check([&](QWidget* dialog) { message = MessageText(dialog); }).Press(QLatin1String(answerCaption));
        Press(PeopleIds::kRemove);
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
        EXPECT_EQ(message, question);
    }
    EXPECT_TRUE(ListTexts().empty());
    EXPECT_FALSE(Field("FirstName")->isEnabled());
    Press(PeopleIds::kSaveAndClose);

    // Saving removes Ann's row and her survey link but keeps the evaluations with her old
    // PersonID, which the evaluation loader then shows as Not Found.
    EXPECT_EQ(folder.dumpQuery("SELECT count(*) FROM Person"), "0\n");
    EXPECT_EQ(folder.dumpQuery("SELECT count(*) FROM SurveyPersonXref"), "0\n");
    EXPECT_EQ(folder.dumpQuery("SELECT EvalID, PersonID FROM Evaluation ORDER BY EvalID"),
              "{E1}|" + kAnnId + "\n{E2}|" + kAnnId + "\n");
    EvaluationRecordSet evaluation;
    evaluation.LoadEvaluation("{E1}");
    EXPECT_EQ(evaluation.personName, "Not Found");
}

TEST_F(StaffSheetTest, CancelAsksWhenThereAreChangesAndThenLeavesTheFileAsItWas)
{
    StorePerson(kAnnId, "Ann", "Smith");
    const std::string before = folder.dumpQuery("SELECT * FROM Person");

    // Nothing changed: Cancel leaves at once.
    host.CreateInterview("");
    Press(PeopleIds::kCancel);
    // (1, 3) is the end message of Cancel.
    EXPECT_EQ(host.LastEndMessage(), std::make_pair(std::uintptr_t(1), std::intptr_t(3)));

    host.CreateInterview("");
    // Editing Ann's city and adding a person both count as changes.
    TypeInto(Field("City"), QStringLiteral("Springfield"));
    Press(PeopleIds::kAddPerson);
    TypeInto(Field("LastName"), QStringLiteral("New"));
    QString message;
    DialogAnswerer keep;
    keep.Check([&](QWidget* dialog) { message = MessageText(dialog); }).Press(QStringLiteral("Keep Editing"));
    Press(PeopleIds::kCancel);
    EXPECT_TRUE(keep.Finished()) << keep.Failure().toStdString();
    EXPECT_EQ(message, QStringLiteral("Leave the staff list without saving?  Every change made since it was opened "
                                      "will be lost."));
    ASSERT_NE(Sheet(), nullptr);
    // Still only the end message from the first opening.
    EXPECT_EQ(host.endMessages.size(), 1u);

    DialogAnswerer leave;
    leave.Press(QStringLiteral("Leave Without Saving"));
    Press(PeopleIds::kCancel);
    EXPECT_TRUE(leave.Finished()) << leave.Failure().toStdString();
    EXPECT_EQ(host.LastEndMessage(), std::make_pair(std::uintptr_t(1), std::intptr_t(3)));
    // Neither the city nor the new person reached the file.
    EXPECT_EQ(folder.dumpQuery("SELECT * FROM Person"), before);
}

TEST_F(StaffSheetTest, ASaveTheDatabaseRefusesLosesNothingAndCanBeRepeated)
{
    host.CreateInterview("");
    Press(PeopleIds::kAddPerson);
    TypeInto(Field("LastName"), QStringLiteral("Kept"));

    // A second connection holds an exclusive transaction, so the sheet's write is refused.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.databasePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QString message;
    // A longer limit for the answerer, as the refused save may take time before its message
    // appears.
    DialogAnswerer answer(30000);
    answer.Check([&](QWidget* dialog) { message = MessageText(dialog); }).Press(kCloseThisMessage);
    Press(PeopleIds::kSaveAndClose);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_EQ(message,
              QStringLiteral("Tellomir could not save the staff list: the database could not be written.  Nothing "
                             "you typed has been lost, and the staff list is still open.  The file TL_DB_Log.txt in "
                             "the program folder has the details.  You may press Save and Close again, or Cancel to "
                             "leave without saving."));
    // No end message is sent, and the sheet stays open with the typed last name.
    EXPECT_TRUE(host.endMessages.empty());
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(Field("LastName")->text(), QStringLiteral("Kept"));
    // The failure's details are written to the log in the program folder.
    EXPECT_FALSE(folder.readLog().empty());
    // Rolling back releases the lock, so the same Save and Close now stores the kept person.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    Press(PeopleIds::kSaveAndClose);
    EXPECT_EQ(host.LastEndMessage().second, 2);
    EXPECT_EQ(folder.dumpQuery("SELECT LastName FROM Person"), "Kept\n");
}

TEST_F(StaffSheetTest, AMissingDatabaseIsToldAndEndsAsCancelled)
{
    QFile::remove(QString::fromStdString(folder.databasePath()));
    QString message;
    DialogAnswerer answer;
    answer.Check([&](QWidget* dialog) { message = MessageText(dialog); }).Press(kCloseThisMessage);
    // CreateInterview still returns 1; the failure comes as a message and an end message with code
    // 3.
    EXPECT_EQ(host.CreateInterview(""), 1);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_EQ(message, QStringLiteral("Tellomir could not open the staff list: the database could not be read.  The "
                                      "file TL_DB_Log.txt in the program folder has the details."));
    EXPECT_EQ(host.LastEndMessage(), std::make_pair(std::uintptr_t(1), std::intptr_t(3)));
    EXPECT_EQ(Sheet(), nullptr);
}

TEST_F(StaffSheetTest, HelpOpensTheStaffPageAndASecondOpeningReplacesTheFirst)
{
    host.CreateInterview("");
    Press(PeopleIds::kHelp);
    // The module's own copy of the help window: known by its class name.
    QTextBrowser* help = nullptr;
    // Searched among all top-level windows, keeping the last visible match.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (QByteArray(window->metaObject()->className()) == "CHelpWindow" && window->isVisible())
            help = qobject_cast<QTextBrowser*>(window);
    ASSERT_NE(help, nullptr);
    // The page comes from the help folder that the fixture links into the program folder.
    EXPECT_EQ(help->source().toLocalFile().toStdString(), folder.path() + "help/1700.html");
    EXPECT_EQ(help->documentTitle(), QStringLiteral("Staff"));
    help->close();

    host.CreateInterview("");
    // A second CreateInterview leaves exactly one sheet among the host's direct children.
    EXPECT_EQ(host.findChildren<QWidget*>(QStringLiteral("StaffSheet"), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_NE(Sheet(), nullptr);
    // DeleteSurvey closes the sheet without sending an end message.
    host.DeleteSurvey();
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_TRUE(host.endMessages.empty());
}

} // namespace
