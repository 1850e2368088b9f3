#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class InstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("Desktop"));
        prefix = root.path() + QStringLiteral("/opt/Tellomir");
    }

    // Runs cmake as a user would, with the menu and desktop in the temporary folder.
    int Cmake(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_DESKTOP_DIR"), root.path() + QStringLiteral("/Desktop"));
        environment.insert(QStringLiteral("HOME"), root.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(CMAKE_PROGRAM), arguments);
        process.waitForFinished(120000);
        output = process.readAll();
        return process.exitCode();
    }

    int Install() { return Cmake({QStringLiteral("--install"), QStringLiteral(BUILD_FOLDER), QStringLiteral("--prefix"), prefix}); }
    int Uninstall()
    {
        return Cmake({QStringLiteral("-DMANIFEST=" BUILD_FOLDER "/install_manifest.txt"), QStringLiteral("-P"),
                      QStringLiteral(UNINSTALL_SCRIPT)});
    }

    bool Exists(const QString& relative) const { return QFile::exists(prefix + QLatin1Char('/') + relative); }
    QByteArray Read(const QString& relative) const
    {
        QFile file(prefix + QLatin1Char('/') + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;
    QString prefix;
    QByteArray output;
};

TEST_F(InstallTest, InstallLaysOutTheProgramFolderKeepsTheDatabaseAndUninstallLeavesIt)
{
    ASSERT_EQ(Install(), 0) << output.toStdString();
    for (const char* file : {"TEClient", "TEEvaluation.so", "TLResource.so", "ShortcutMaker", "TEDB.vdb",
                             "help/1460.html", "icons/tellomir_256.png"})
        EXPECT_TRUE(Exists(QLatin1String(file))) << file;
    const QString group = root.path() + QStringLiteral("/data/applications/Tellomir");
    EXPECT_TRUE(QFile::exists(group + QStringLiteral("/Tellomir.desktop")));
    EXPECT_TRUE(QFile::exists(root.path() + QStringLiteral("/Desktop/Tellomir.desktop")));

    // The user's data, changed since: installing again keeps it byte for byte.
    QFile database(prefix + QStringLiteral("/TEDB.vdb"));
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

    ASSERT_EQ(Uninstall(), 0) << output.toStdString();
    EXPECT_FALSE(Exists(QStringLiteral("TEClient")));
    EXPECT_FALSE(Exists(QStringLiteral("help/1460.html")));
    EXPECT_EQ(Read(QStringLiteral("TEDB.vdb")), changed);
    EXPECT_EQ(Read(QStringLiteral("TL_DB_Log.txt")), QByteArray("an entry"));
    EXPECT_FALSE(QDir(group).exists());
    EXPECT_FALSE(QFile::exists(root.path() + QStringLiteral("/Desktop/Tellomir.desktop")));
}

} // namespace
