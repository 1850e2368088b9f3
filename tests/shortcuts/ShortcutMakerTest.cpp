/*
 * Runs a copy of the ShortcutMaker executable inside a temporary tree and checks the freedesktop
 * entries it writes: a menu group with one program entry and three document links, plus a copy of
 * the program entry on the desktop. Most tests go through the fixture's Run, which points
 * XDG_DATA_HOME, XDG_DESKTOP_DIR and HOME at the temporary root so the program writes only there.
 * Two tests start the program through a shell instead, to control the name it is started under.
 * The expected Exec, Path and URL lines are built from the folder the copy lies in, so they show
 * whether the program finds its own folder.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program folder holding a copy of ShortcutMaker, and empty menu and
// desktop folders for it to fill.
class ShortcutMakerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed temporary directory ends the test here, since every path below is built on
        // root.
        ASSERT_TRUE(root.isValid());
        // The program folder's name holds a space, which the entries must quote in Exec and encode
        // as %20 in URL lines.
        QDir(root.path()).mkpath(QStringLiteral("Tellomir program"));
        QDir(root.path()).mkpath(QStringLiteral("data"));
        QDir(root.path()).mkpath(QStringLiteral("Desktop"));
        program = root.path() + QStringLiteral("/Tellomir program");
        // SHORTCUT_MAKER is a compile-time string naming the built executable; after copying, the
        // owner gets read, write and execute rights so Run can start it from the program folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(SHORTCUT_MAKER), program + QStringLiteral("/ShortcutMaker")));
        QFile::setPermissions(program + QStringLiteral("/ShortcutMaker"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    }

    // Runs it as an installer would: by its full path, with arguments.
    int Run(const QStringList& arguments, const QString& executable = QString())
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only these variables differ from the test process's own environment, so the menu, the
        // desktop and the home folder all land under the temporary root.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_DESKTOP_DIR"), root.path() + QStringLiteral("/Desktop"));
        environment.insert(QStringLiteral("HOME"), root.path());
        process.setProcessEnvironment(environment);
        process.start(executable.isEmpty() ? program + QStringLiteral("/ShortcutMaker") : executable, arguments);
        // Waits at most 30 seconds; standard output and error are then joined so a test can
        // require that the program printed nothing at all.
        process.waitForFinished(30000);
        printed = process.readAllStandardOutput() + process.readAllStandardError();
        return process.exitCode();
    }

    // The menu group lies under applications in the data folder named by XDG_DATA_HOME.
    QString Group() const { return root.path() + QStringLiteral("/data/applications/Tellomir"); }
    QString Desktop() const { return root.path() + QStringLiteral("/Desktop"); }
    QStringList Entries(const QString& folder) const
    {
        // Files only, sorted by name, so results compare against expected lists in a fixed order.
        return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }
    static QString Read(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file gives an empty string, which fails the contains checks
        // below instead of stopping the test.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // QTemporaryDir deletes the whole tree when the fixture is destroyed.
    QTemporaryDir root;
    QString program;
    // Output of the last Run, standard output first, then standard error.
    QByteArray printed;
};

TEST_F(ShortcutMakerTest, InstallMakesTheGroupAndTheDesktopEntry)
{
    EXPECT_EQ(Run({}), 0);
    EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
    EXPECT_EQ(Entries(Group()), QStringList({"EULA.desktop", "Readme.rtf.desktop", "TEHelp.chm.desktop",
                                             "Tellomir.desktop"}));
    EXPECT_EQ(Entries(Desktop()), QStringList({"Tellomir.desktop"}));

    const QString programEntry = Read(Group() + QStringLiteral("/Tellomir.desktop"));
    EXPECT_TRUE(programEntry.contains(QStringLiteral("Type=Application\n")));
    EXPECT_TRUE(programEntry.contains(QStringLiteral("Comment=Tellomir Program\n")));
    // The path is quoted because the folder name has a space; TEClient is expected in the same
    // folder as ShortcutMaker.
    EXPECT_TRUE(programEntry.contains(QStringLiteral("Exec=\"") + program + QStringLiteral("/TEClient\"\n")))
        << programEntry.toStdString();
    EXPECT_TRUE(programEntry.contains(QStringLiteral("Path=") + program + QStringLiteral("\n")));
    // The desktop entry must match the menu's program entry exactly.
    EXPECT_EQ(Read(Desktop() + QStringLiteral("/Tellomir.desktop")), programEntry);

    const struct {
        const char* file;
        const char* comment;
        const char* target;
    } documents[] = {{"TEHelp.chm.desktop", "Tellomir Help File", "/help/1460.html"},
                     {"Readme.rtf.desktop", "Tellomir Read Me", "/Tellomir%20Readme.rtf"},
                     {"EULA.desktop", "End User License Agreement", "/EULA_TL.rtf"}};
    // Each space in the folder path is encoded, so "/Tellomir program" becomes
    // "/Tellomir%20program"; the targets above carry their own escaping.
    const QString url = QStringLiteral("URL=file://") + QString(program).replace(QStringLiteral(" "), QStringLiteral("%20"));
    for (const auto& d : documents) {
        SCOPED_TRACE(d.file);
        const QString entry = Read(Group() + QLatin1Char('/') + QLatin1String(d.file));
        EXPECT_TRUE(entry.contains(QStringLiteral("Type=Link\n")));
        EXPECT_TRUE(entry.contains(QStringLiteral("Comment=") + QLatin1String(d.comment) + QLatin1Char('\n')));
        EXPECT_TRUE(entry.contains(url + QLatin1String(d.target) + QLatin1Char('\n'))) << entry.toStdString();
    }

    // The skip comes after the checks above have run, so any failures in them still count.
    if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    for (const QString& file : Entries(Group())) {
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {Group() + QLatin1Char('/') + file});
        validate.waitForFinished(30000);
        // Only standard output is read, since the channels are kept separate; any text printed
        // there fails the test even when the exit code is 0.
        const QByteArray said = validate.readAll();
        EXPECT_EQ(validate.exitCode(), 0) << file.toStdString() << ": " << said.toStdString();
        EXPECT_TRUE(said.isEmpty()) << file.toStdString() << ": " << said.toStdString();
    }
}

TEST_F(ShortcutMakerTest, InstallTwiceRewritesAndRemoveTakesOnlyWhatItMade)
{
    EXPECT_EQ(Run({}), 0);
    const QString before = Read(Group() + QStringLiteral("/Tellomir.desktop"));
    // An explicit install over an existing group must reproduce the same program entry and add no
    // entries.
    EXPECT_EQ(Run({QStringLiteral("install")}), 0);
    EXPECT_EQ(Read(Group() + QStringLiteral("/Tellomir.desktop")), before);
    EXPECT_EQ(Entries(Group()).size(), 4);

    // The word in capitals installs; only "/remove" removes, whatever follows it.
    EXPECT_EQ(Run({QStringLiteral("/REMOVE")}), 0);
    // Still four entries: the capitalised word installed again instead of removing.
    EXPECT_EQ(Entries(Group()).size(), 4);
    // A file the program did not make, placed on the desktop before removal, must survive it.
    QFile mine(Desktop() + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();
    EXPECT_EQ(Run({QStringLiteral("/remove"), QStringLiteral("more")}), 0);
    // Once its four entries are gone, the group folder is removed too.
    EXPECT_FALSE(QDir(Group()).exists());
    EXPECT_EQ(Entries(Desktop()), QStringList({"notes.txt"}));
}

TEST_F(ShortcutMakerTest, RemoveAfterAPartialInstallKeepsWhatElseIsInTheGroup)
{
    EXPECT_EQ(Run({}), 0);
    // A partial install: one entry is already missing and a foreign entry has been added.
    QFile::remove(Group() + QStringLiteral("/EULA.desktop"));
    QFile other(Group() + QStringLiteral("/Other.desktop"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    EXPECT_EQ(Run({QStringLiteral("/remove")}), 0);
    // Removal deletes only entries it knows, does not trip over the one already gone, and keeps
    // the folder because Other.desktop is still in it.
    EXPECT_EQ(Entries(Group()), QStringList({"Other.desktop"}));
    EXPECT_TRUE(Entries(Desktop()).isEmpty());
    // A second removal with nothing of its own left still exits with 0.
    EXPECT_EQ(Run({QStringLiteral("/remove")}), 0);
}

TEST_F(ShortcutMakerTest, AMissingDesktopOrAnUnusableGroupEndsQuietlyWithZero)
{
    // Without a desktop folder the program still installs the group and must not create the
    // desktop folder.
    QDir(Desktop()).removeRecursively();
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Entries(Group()).size(), 4);
    EXPECT_FALSE(QDir(Desktop()).exists());

    // The group's place taken by a file: nothing can be written, nothing is half-written.
    QDir(Group()).removeRecursively();
    // A plain file at the group's path makes creating the folder impossible.
    QFile blocker(Group());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(Run({}), 0);
    EXPECT_TRUE(printed.isEmpty());
    // The blocking file is left as it was.
    EXPECT_TRUE(QFileInfo(Group()).isFile());
    QFile::remove(Group());

    // Started under the name of a folder that does not exist: the entries
    // name that folder, whole, and nothing breaks.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_DESKTOP_DIR"), Desktop());
    process.setProcessEnvironment(environment);
    // Under bash -c, $0 is the argument after the script, here the real executable; exec -a makes
    // the program see a name in a folder that does not exist, spaces included.
    process.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"),
                                                QStringLiteral("exec -a \"/no such folder/ShortcutMaker\" \"$0\""),
                                                program + QStringLiteral("/ShortcutMaker")});
    process.waitForFinished(30000);
    // NormalExit rules out a crash, whose exit code would say nothing.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAll().isEmpty());
    // The Exec line follows the name the program was started under, not where the executable
    // really lies.
    EXPECT_TRUE(Read(Group() + QStringLiteral("/Tellomir.desktop"))
                    .contains(QStringLiteral("Exec=\"/no such folder/TEClient\"")))
        << Read(Group() + QStringLiteral("/Tellomir.desktop")).toStdString();
}

TEST_F(ShortcutMakerTest, ABareProgramNameFindsItsOwnFolder)
{
    // Started through the search path, as "ShortcutMaker": the entries still
    // point into the folder the program lies in.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_DESKTOP_DIR"), Desktop());
    // The program folder comes first in PATH, so the shell finds ShortcutMaker there and starts it
    // under its bare name.
    environment.insert(QStringLiteral("PATH"), program + QStringLiteral(":/usr/bin:/bin"));
    process.setProcessEnvironment(environment);
    // The working directory is the root, not the program folder, so a folder taken from the
    // working directory would produce the wrong Exec line.
    process.setWorkingDirectory(root.path());
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ShortcutMaker")});
    process.waitForFinished(30000);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(Read(Group() + QStringLiteral("/Tellomir.desktop"))
                    .contains(QStringLiteral("Exec=\"") + program + QStringLiteral("/TEClient\"")));
}

} // namespace
