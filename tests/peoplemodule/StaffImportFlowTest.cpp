/*
 * Drives the staff module's Import command from start to finish. Each test writes a file into the
 * temporary program folder, chooses it in the file dialog, and answers the dialogs that follow
 * with a DialogAnswerer armed beforehand. The preview dialog's summary and table are read, and its
 * Import or Cancel button is clicked. The open list and the database are then checked. Imported
 * people live only in the open list until Save and Close writes them, while Cancel in the preview
 * or a rejected file leaves both untouched.
 */
#include "StaffModuleFixture.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>
#include <QTimer>

namespace {

// Caption of the message-box button that the answerers wait for and press.
const char* const kCloseThisMessage = "Close this message box.";

// Adds file writing, the import sequence and reading of the preview dialog to the staff fixture.
class StaffImportFlowTest : public StaffModuleFixture
{
protected:
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        // The name is appended to folder.path() with no separator added, so that path is taken to
        // end with one, as the fixture's help link also takes it.
        const QString path = QString::fromStdString(folder.path()) + name;
        QFile file(path);
        // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros can only be used in
        // functions returning void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Import, the file chosen in the file dialog; then the steps given for
    // what follows.
    void Import(const QString& path, DialogAnswerer& then)
    {
        // Armed before the press, since the file dialog opens during it.
        DialogAnswerer choose;
        choose.Type(path).Press(QStringLiteral("Open"));
        Press(PeopleIds::kImport);
        EXPECT_TRUE(choose.Finished()) << choose.Failure().toStdString();
        // Lets work queued after the file dialog run, so that the preview and later boxes can
        // appear and be answered before then is checked.
        host.Settle(50);
        EXPECT_TRUE(then.Finished()) << then.Failure().toStdString();
    }

    static void ClickPreviewButton(QWidget* dialog, int command)
    {
        // Preview buttons carry their command number as object name, as the sheet's buttons do in
        // the fixture.
        QWidget* button = dialog->findChild<QWidget*>(QString::number(command));
        ASSERT_NE(button, nullptr);
        // The click lands 20 pixels in from the top-left corner, so each button is taken to be
        // larger than that.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    }

    // The rows of the preview's table, cells joined by "|".
    static std::vector<std::string> TableRows(QWidget* dialog)
    {
        std::vector<std::string> rows;
        auto* table = dialog->findChild<QTableWidget*>();
        // No table yields an empty vector, which then fails the caller's comparison.
        if (!table)
            return rows;
        // The first entry holds the header captions; every header and cell must hold an item, as
        // their texts are read without a check.
        QStringList header;
        for (int c = 0; c < table->columnCount(); ++c)
            header << table->horizontalHeaderItem(c)->text();
        rows.push_back(header.join(QLatin1Char('|')).toStdString());
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << table->item(r, c)->text();
            rows.push_back(cells.join(QLatin1Char('|')).toStdString());
        }
        return rows;
    }
};

TEST_F(StaffImportFlowTest, AFileIsPreviewedImportedAndStoredBySaveAndClose)
{
    // Stored before the import, so that Ann's row in the file counts as already in the list.
    StorePerson("{A0000000-0000-0000-0000-000000000001}", "Ann", "Smith", "ann@example.com");
    // A spreadsheet's export: byte-order mark, semicolons, quoted fields with
    // separators, quotes and a line break, a column not imported, the stored
    // Ann again and a row without a name.
    const QString path = WriteFile(
        QStringLiteral("staff & co.csv"),
        QByteArray("\xEF\xBB\xBF") +
            "Given Name;Surname;E-mail Address;Mobile Phone;Street;Notes\r\n"
            "Zoë;O'Brien;zoe@example.com;\"+1; 555\";\"1 Main St\r\nSuite \"\"B\"\"\";likes tea\r\n"
            "Ann;Smith;ann@example.com;;;\r\n"
            ";;nobody@example.com;;;\r\n"
            "Bob;Jones;;;;\r\n"
            "Cy;a''b;;;;\r\n");
    host.CreateInterview("");

    // Filled inside the callbacks and compared after Import returns, once every dialog is closed.
    std::string summary;
    std::vector<std::string> table;
    DialogAnswerer then;
    then.WaitForDialog(QStringLiteral("ImportPreview"))
        .Check([&](QWidget* dialog) {
            summary = MessageText(dialog).toStdString();
            table = TableRows(dialog);
            SaveWindowShot(dialog, "staff-04-import-preview");
            ClickPreviewButton(dialog, PeopleIds::kImportConfirm);
        })
        .WaitForButton(kCloseThisMessage)
        .Check([&](QWidget* dialog) {
            // The result counts the two skips by reason and says the additions stay unsaved until
            // Save and Close.
            EXPECT_EQ(MessageText(dialog).toStdString(),
                      "3 people were added to the staff list.  1 row was skipped because that person is already in "
                      "the list.  1 row was skipped because it has neither a first nor a last name.  Save and Close "
                      "stores the new people; Cancel discards them.");
        })
        .Press(kCloseThisMessage);
    Import(path, then);

    // Traced from the file: there are 5 data rows after the header. Zoë, Bob and Cy are added, Ann
    // matches the stored person, and the row with only an e-mail has no name. Notes is the one
    // column without a place. The ampersand in the file name appears escaped as &amp; in the
    // message text.
    EXPECT_EQ(summary, "The file \"staff &amp; co.csv\" has 5 rows.  3 people will be added to the staff list.  1 row is "
                       "skipped because the person is already in the list.  1 row is skipped because it has no "
                       "name.  Not imported: Notes.");
    // Mobile Phone lands in Other Phone and Street in Address. The quoted field keeps its inner
    // semicolon, its CR LF break and one quote from each doubled pair, and a''b keeps both
    // apostrophes.
    EXPECT_EQ(table, std::vector<std::string>({
                         "Import|First Name|Last Name|E-mail|Other Phone|Address",
                         "Add|Zoë|O'Brien|zoe@example.com|+1; 555|1 Main St\r\nSuite \"B\"",
                         "Already in the list|Ann|Smith|ann@example.com||",
                         "No name|||nobody@example.com||",
                         "Add|Bob|Jones|||",
                         "Add|Cy|a''b|||",
                     }));
    // The list already holds the added people in last-name order, while the file still has only
    // Ann's row.
    EXPECT_EQ(ListTexts(), std::vector<std::string>({"a''b, Cy", "Jones, Bob", "O'Brien, Zoë", "Smith, Ann"}));
    EXPECT_EQ(folder.dumpQuery("SELECT count(*) FROM Person"), "1\n");

    Press(PeopleIds::kSaveAndClose);
    // 2 is the end code Save and Close gives in these tests; the query then shows all four rows
    // with the import's exact texts.
    EXPECT_EQ(host.LastEndMessage().second, 2);
    EXPECT_EQ(folder.dumpQuery("SELECT FirstName, LastName, Email, OtherPhone, Addr1 FROM Person "
                               "ORDER BY LastName COLLATE NOCASE"),
              "Cy|a''b|||\nBob|Jones|||\nZoë|O'Brien|zoe@example.com|+1; 555|1 Main St\r\nSuite \"B\"\n"
              "Ann|Smith|ann@example.com||\n");
}

TEST_F(StaffImportFlowTest, CancelInThePreviewAddsNobody)
{
    // Commas and bare line feeds, against the semicolons and CR LF of the first test.
    const QString path = WriteFile(QStringLiteral("staff.csv"), "First Name,Last Name\nAnn,Smith\n");
    host.CreateInterview("");
    DialogAnswerer then;
    then.WaitForDialog(QStringLiteral("ImportPreview")).Check([&](QWidget* dialog) {
        ClickPreviewButton(dialog, PeopleIds::kImportCancel);
    });
    Import(path, then);
    // Cancel in the preview leaves the open list empty.
    EXPECT_TRUE(ListTexts().empty());
    // No change, so Cancel asks nothing.
    Press(PeopleIds::kCancel);
    // 3 is the end code of Cancel, given here without a question because nothing changed.
    EXPECT_EQ(host.LastEndMessage().second, 3);
}

TEST_F(StaffImportFlowTest, AFileThatCannotBeImportedIsExplainedAndAddsNobody)
{
    // For each case: the file name, its bytes, a size to grow it to and the exact message the
    // import must show.
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 size; // grown to this size, unread, when not 0
        const char* message;
    } cases[] = {
        {"empty.csv", "", 0,
         "The file \"empty.csv\" is empty.  A staff file starts with a line naming its columns, such as First "
         "Name, Last Name and E-mail, followed by one line per person."},
        {"numbers.csv", "1,2,3\n4,5,6\n", 0,
         "The first line of the file \"numbers.csv\" names none of the columns Tellomir knows.  It must name the "
         "columns, for example: First Name, Last Name, E-mail, Work Phone."},
        {"phones.csv", "E-mail,Phone\na@example.com,1\n", 0,
         "The file \"phones.csv\" has no column for first or last names.  Please name a column First Name or Last "
         "Name and import it again."},
        {"ragged.csv", "First Name,Last Name\nAnn,Smith\nBob,Jones,extra\n", 0,
         "Line 3 of the file \"ragged.csv\" has 3 fields, but its first line names 2 columns.  Nothing was "
         "imported.  Please correct the file and import it again."},
        {"open.csv", "First Name,Last Name\nAnn,\"Smith\n", 0,
         "The file \"open.csv\" ends inside a quoted field that starts on line 2.  Nothing was imported.  Please "
         "correct the file and import it again."},
        {"picture.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20), 0,
         "The file \"picture.png\" is not a text file.  Save the staff list from your spreadsheet or address book "
         "as CSV (comma-separated values) and import that file."},
        {"huge.csv", "First Name,Last Name\n", 50LL * 1024 * 1024,
         "The file \"huge.csv\" is larger than 20 MB.  Tellomir imports staff files of up to 20 MB; please split "
         "the staff into smaller files."},
    };
    // One sheet serves every case, so each empty-list check also shows that no earlier case added
    // anyone.
    host.CreateInterview("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFile(QLatin1String(c.name), c.bytes);
        // Pads the 21-byte header file out to 52428800 bytes, well beyond the 20 MB the message
        // names.
        if (c.size)
            QFile::resize(path, c.size);
        QString message;
        DialogAnswerer then;
        // Every case ends in one message box, whose text is kept before the box is closed.
        then.WaitForButton(kCloseThisMessage)
            .Check([&](QWidget* dialog) { message = MessageText(dialog); })
            .Press(kCloseThisMessage);
        Import(path, then);
        EXPECT_EQ(message.toStdString(), c.message);
        EXPECT_TRUE(ListTexts().empty());
    }
    // No case changed the list, so Cancel ends at once with code 3.
    Press(PeopleIds::kCancel);
    EXPECT_EQ(host.LastEndMessage().second, 3);
}

TEST_F(StaffImportFlowTest, ALargeFileIsReadBehindTheBusyDialogWhileTheWindowAnswers)
{
    QByteArray bytes("First Name,Last Name,E-mail,Work Phone,Address,City,State,Zip\n");
    // Rows are added until the data reaches 3 MiB. Once i has five digits a row is about 109
    // bytes, so the loop stops near 29000 rows, above the 20000 checked below. Each address is
    // quoted because it holds a comma.
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i)
        bytes += QByteArray("Person") + QByteArray::number(i) + ",Surname" + QByteArray::number(i % 977) +
                 ",person" + QByteArray::number(i) + "@example.com,+1 555 " + QByteArray::number(1000 + i % 9000) +
                 ",\"" + QByteArray::number(i) + " Long Street, Floor 2\",Springfield,IL,62701\n";
    const QString path = WriteFile(QStringLiteral("large.csv"), bytes);
    host.CreateInterview("");

    bool busySeen = false;
    // The busy dialog can only be seen by this 20 ms poll if the event loop keeps running while
    // the file is read.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            // The module's own copy of the busy dialog: known by its class name.
            if (QByteArray(window->metaObject()->className()) == "CTLBusyDlg" && window->isVisible())
                busySeen = true;
    });
    watch.start(20);
    std::string summary;
    // A longer limit for the answerer, as reading and importing the large file takes time.
    DialogAnswerer then(60000);
    then.WaitForDialog(QStringLiteral("ImportPreview"))
        .Check([&](QWidget* dialog) {
            summary = MessageText(dialog).toStdString();
            ClickPreviewButton(dialog, PeopleIds::kImportConfirm);
        })
        .WaitForButton(kCloseThisMessage)
        .Press(kCloseThisMessage);
    Import(path, then);
    watch.stop();
    EXPECT_TRUE(busySeen);
    // The preview shows only the first 1000 rows and its summary says so.
    EXPECT_NE(summary.find("The first 1000 rows are shown."), std::string::npos) << summary;
    // Counted from the open list before saving, then matched against the stored rows.
    const int imported = List()->count();
    EXPECT_GT(imported, 20000);
    Press(PeopleIds::kSaveAndClose);
    EXPECT_EQ(host.LastEndMessage().second, 2);
    EXPECT_EQ(folder.dumpQuery("SELECT count(*) FROM Person"), std::to_string(imported) + "\n");
}

} // namespace
