/*
 * Installs the built program with cmake into a temporary prefix whose path holds a space, then
 * checks the laid-out files, the menu and desktop entries, the shipped documents and a real start
 * from the desktop entry. The fixture points HOME, TMPDIR and the XDG data and desktop folders
 * into its temporary root, so installs and uninstalls touch only that tree. Run starts each tool
 * with that environment, keeps its merged output in output for the failure messages, and returns
 * its exit code, or -1 when it crashed. Paragraphs, EntryValue and ExecProgram turn licence and
 * desktop-entry text into values the tests compare.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class InstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed temporary folder stops the test before any path is built on it.
        ASSERT_TRUE(root.isValid());
        // The desktop entry is expected in this folder after installing.
        QDir(root.path()).mkpath(QStringLiteral("Desktop"));
        // A space in the prefix, as in a user's "My Programs".
        prefix = root.path() + QStringLiteral("/opt/Tellomir program");
    }

    // The user's environment, with the menu, desktop and temporary files in
    // the test's folder.
    QProcessEnvironment UserEnvironment() const
    {
        // Starts from the real environment so tools stay on PATH; only these four variables are
        // redirected.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_DESKTOP_DIR"), root.path() + QStringLiteral("/Desktop"));
        environment.insert(QStringLiteral("HOME"), root.path());
        environment.insert(QStringLiteral("TMPDIR"), root.path());
        return environment;
    }

    int Run(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
    {
        QProcess process;
        process.setProcessEnvironment(UserEnvironment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        process.waitForFinished(timeoutMs);
        // Kept for the calling assertion's message; each Run overwrites the previous output.
        output = process.readAll();
        // A crash gives -1, so a crashed tool never passes as exit code 0.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    int Cmake(const QStringList& arguments) { return Run(QStringLiteral(CMAKE_PROGRAM), arguments); }

    // Installs from the build folder into prefix; a second call installs over the existing tree.
    int Install() { return Cmake({QStringLiteral("--install"), QStringLiteral(BUILD_FOLDER), QStringLiteral("--prefix"), prefix}); }
    int Uninstall()
    {
        // Runs the uninstall script over the manifest the last install wrote.
        return Cmake({QStringLiteral("-DMANIFEST=" BUILD_FOLDER "/install_manifest.txt"), QStringLiteral("-P"),
                      QStringLiteral(UNINSTALL_SCRIPT)});
    }

    // Paths are relative to prefix.
    bool Exists(const QString& relative) const { return QFile::exists(prefix + QLatin1Char('/') + relative); }
    QByteArray Read(const QString& relative) const
    {
        QFile file(prefix + QLatin1Char('/') + relative);
        // A missing or unreadable file reads as an empty array, so a comparison fails instead of
        // aborting the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Owns the whole tree; QTemporaryDir removes it when the fixture is destroyed.
    QTemporaryDir root;
    QString prefix;
    QByteArray output;
};

TEST_F(InstallTest, InstallLaysOutTheProgramFolderKeepsTheDatabaseAndUninstallLeavesIt)
{
    ASSERT_EQ(Install(), 0) << output.toStdString();
    // Programs, libraries, database, help, icon and documents all lie under prefix.
    for (const char* file : {"TEClient", "TEEvaluation.so", "TLPeopleDLL.so", "TLResource.so", "ShortcutMaker", "TEDB.vdb",
                             "help/1460.html", "icons/tellomir_256.png", "Tellomir Readme.rtf", "EULA_TL.rtf"})
        EXPECT_TRUE(Exists(QLatin1String(file))) << file;
    const QString group = root.path() + QStringLiteral("/data/applications/Tellomir");
    EXPECT_TRUE(QFile::exists(group + QStringLiteral("/Tellomir.desktop")));
    EXPECT_TRUE(QFile::exists(root.path() + QStringLiteral("/Desktop/Tellomir.desktop")));

    // The user's data, changed since: installing again keeps it byte for byte.
    QFile database(prefix + QStringLiteral("/TEDB.vdb"));
    // The database and a log get bytes no install wrote: reinstalling must keep the database, and
    // uninstalling must keep both.
    ASSERT_TRUE(database.open(QIODevice::Append));
    database.write("the user's own bytes");
    database.close();
    QFile log(prefix + QStringLiteral("/TL_DB_Log.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("an entry");
    log.close();
    const QByteArray changed = Read(QStringLiteral("TEDB.vdb"));
    ASSERT_EQ(Install(), 0) << output.toStdString();
    EXPECT_EQ(Read(QStringLiteral("TEDB.vdb")), changed);

    // Uninstalling removes program files, help, documents and both entries, yet the database and
    // log stay byte for byte.
    ASSERT_EQ(Uninstall(), 0) << output.toStdString();
    EXPECT_FALSE(Exists(QStringLiteral("TEClient")));
    EXPECT_FALSE(Exists(QStringLiteral("help/1460.html")));
    EXPECT_FALSE(Exists(QStringLiteral("EULA_TL.rtf")));
    EXPECT_EQ(Read(QStringLiteral("TEDB.vdb")), changed);
    EXPECT_EQ(Read(QStringLiteral("TL_DB_Log.txt")), QByteArray("an entry"));
    EXPECT_FALSE(QDir(group).exists());
    EXPECT_FALSE(QFile::exists(root.path() + QStringLiteral("/Desktop/Tellomir.desktop")));
}

// Paragraphs of a plain text: runs of lines between blank lines, each joined
// into one line with single spaces.
QStringList Paragraphs(const QString& text)
{
    QStringList paragraphs;
    // Splits at a line break, optional whitespace and another break, so a blank line holding
    // spaces also separates; simplified() then joins each block. For example "a\nb\n \nc" gives "a
    // b" and "c"; SkipEmptyParts drops empty blocks.
    for (const QString& block : text.split(QRegularExpression(QStringLiteral("\\n\\s*\\n")), Qt::SkipEmptyParts))
        paragraphs << block.simplified();
    return paragraphs;
}

TEST_F(InstallTest, TheDocumentsAreRtfAndTheLicenceIsThePublishedOneInFull)
{
    ASSERT_EQ(Install(), 0) << output.toStdString();
    for (const char* document : {"Tellomir Readme.rtf", "EULA_TL.rtf"}) {
        // Each document must start with an RTF header, convert without error and give over 500
        // bytes of text.
        EXPECT_TRUE(Read(QLatin1String(document)).startsWith("{\\rtf1\\ansi")) << document;
        // unrtf reads the whole file as a word processor would and fails on broken groups.
        EXPECT_EQ(Run(QStringLiteral("unrtf"), {QStringLiteral("--text"), prefix + QLatin1Char('/') + QLatin1String(document)}), 0)
            << document << output.toStdString();
        EXPECT_FALSE(output.contains("Error")) << document << output.toStdString();
        EXPECT_GT(output.size(), 500) << document;
    }

    ASSERT_EQ(Run(QStringLiteral("unrtf"), {QStringLiteral("--text"), prefix + QStringLiteral("/EULA_TL.rtf")}), 0);
    // Simplified as a whole, so the simplified licence paragraphs match across the converter's own
    // line breaks.
    const QString licenceText = QString::fromUtf8(output).simplified();
    QFile licence(QStringLiteral(TELLOMIR_SOURCE_DIR "/LICENSE"));
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    const QStringList paragraphs = Paragraphs(QString::fromUtf8(licence.readAll()));
    // The licence source must split into exactly five paragraphs, and each must appear whole in
    // the converted text.
    ASSERT_EQ(paragraphs.size(), 5);
    for (const QString& paragraph : paragraphs)
        EXPECT_TRUE(licenceText.contains(paragraph)) << paragraph.toStdString();
}

// The value of a key in a desktop entry, with the string escapes undone.
QString EntryValue(const QString& entry, const QString& key)
{
    // Only a line beginning with the key and then '=' matches, so Exec does not match ExecX=; the
    // first match wins and none gives an empty string.
    for (const QString& line : entry.split(QLatin1Char('\n'))) {
        if (!line.startsWith(key + QLatin1Char('=')))
            continue;
        QString value;
        const QString raw = line.mid(key.size() + 1);
        for (int i = 0; i < raw.size(); ++i) {
            if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
                const QChar next = raw[++i];
                value += next == QLatin1Char('s') ? QChar(' ') : next == QLatin1Char('n') ? QChar('\n') : next;
            } else {
                value += raw[i];
            }
        }
        return value;
    }
    return QString();
}

// The program of an Exec value holding one quoted argument, as a desktop
// environment unquotes it.
QString ExecProgram(const QString& exec)
{
    // A value not wrapped in double quotes is returned unchanged.
    if (!exec.startsWith(QLatin1Char('"')) || !exec.endsWith(QLatin1Char('"')))
        return exec;
    QString program;
    // Walks between the outer quotes: a backslash is dropped and the next character kept, and %%
    // becomes one %. The i + 2 bounds keep the closing quote out, so "x%%y" in quotes gives x%y
    // and "a\"b" in quotes gives a"b.
    for (int i = 1; i + 1 < exec.size(); ++i) {
        if (exec[i] == QLatin1Char('\\') && i + 2 < exec.size())
            ++i;
        else if (exec[i] == QLatin1Char('%') && i + 2 < exec.size() && exec[i + 1] == QLatin1Char('%'))
            ++i;
        program += exec[i];
    }
    return program;
}

TEST_F(InstallTest, TheDesktopEntryStartsTheInstalledHostOnItsDatabase)
{
    ASSERT_EQ(Install(), 0) << output.toStdString();
    QFile entryFile(root.path() + QStringLiteral("/Desktop/Tellomir.desktop"));
    ASSERT_TRUE(entryFile.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(entryFile.readAll());
    // Program and working folder are read from the entry as a desktop would, and must be the
    // installed host and prefix.
    const QString program = ExecProgram(EntryValue(entry, QStringLiteral("Exec")));
    const QString folder = EntryValue(entry, QStringLiteral("Path"));
    ASSERT_EQ(program, prefix + QStringLiteral("/TEClient"));
    ASSERT_EQ(folder, prefix);

    // On a real X server, as a desktop starts it: from its working folder,
    // by the Exec line's program. Its windows are listed once the main window
    // is up; then it is ended.
    const QString script = QStringLiteral(
        "cd \"$1\" || exit 2\n"
        "QT_QPA_PLATFORM=xcb \"$2\" & pid=$!\n"
        "for i in $(seq 150); do\n"
        "  xwininfo -root -tree | grep -q '\"Tellomir\"' && break\n"
        "  sleep 0.2\n"
        "done\n"
        "xwininfo -root -tree | grep '\"'\n"
        "kill $pid\n");
    // -a lets xvfb-run pick a free display and -s passes the screen size. After -c script the
    // first "sh" becomes $0, folder $1 and program $2, so paths with spaces stay whole. The loop
    // polls 150 times at 0.2 s, about 30 s, for the named window, then lists every quoted window
    // name before killing the host.
    ASSERT_EQ(Run(QStringLiteral("xvfb-run"),
                  {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"), QStringLiteral("sh"),
                   QStringLiteral("-c"), script, QStringLiteral("sh"), folder, program},
                  90000),
              0)
        << output.toStdString();
    // The main window and the welcome dialog over it: a database the host
    // cannot open is reported before any window is made.
    EXPECT_TRUE(output.contains("\"Tellomir\": (\"TEClient\" \"Tellomir\")  872x768")) << output.toStdString();
    EXPECT_TRUE(output.contains("\"Tellomir\": (\"TEClient\" \"Tellomir\")  780x471")) << output.toStdString();
    // The start from the desktop entry must leave no log file in prefix.
    EXPECT_FALSE(Exists(QStringLiteral("TL_DB_Log.txt")));
}

} // namespace
