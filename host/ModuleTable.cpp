/*
 * Maps wizard kinds to module file names and loads those modules from the program folder. Load
 * turns the design name into a shared-object name and finds it there without regard to case. It
 * keeps one QLibrary per path in a table that lasts for the process, so loading the same module
 * again returns the same object.
 */
#include "ModuleTable.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QLibrary>

#include <map>
#include <memory>

namespace ModuleTable {

QString FileNameOf(int wizardKind)
{
    // Kinds 12 and 13, and any other unlisted kind, have no module and get an empty name.
    switch (wizardKind) {
    case 3: return QStringLiteral("TLValuesInterviewDLL.DLL");
    case 4: return QStringLiteral("TLVisionInterviewDLL.DLL");
    case 5: return QStringLiteral("TLStrategyInterviewDLL.DLL");
    case 6: return QStringLiteral("TLHiringInterviewDLL.DLL");
    case 7: return QStringLiteral("TLSurveyInterviewDLL.DLL");
    case 8: return QStringLiteral("TLDisplaySurveyResultsDLL.DLL");
    case 9: return QStringLiteral("TLImportContactsDLL.DLL");
    case 10: return QStringLiteral("TLPeopleDLL.DLL");
    case 11: return QStringLiteral("TLWalkPointDLL.DLL");
    case 14: return QStringLiteral("TLSettingsInterviewDLL.DLL");
    case 15: return QStringLiteral("TEEvaluation.DLL");
    default: return QString();
    }
}

QLibrary* Load(const QString& designName)
{
    if (designName.isEmpty())
        return nullptr;
    QString wanted = designName;
    // Only the last extension is cut: "TEEvaluation.DLL" becomes "TEEvaluation.so". A name without
    // a dot just gets ".so" appended.
    const int dot = wanted.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        wanted = wanted.left(dot);
    wanted += QStringLiteral(".so");

    const QDir folder(QString::fromStdString(ProgramFolderPath()));
    QString path;
    // The first case-insensitive match wins, in the order entryList returns the files.
    for (const QString& entry : folder.entryList(QDir::Files))
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
            path = folder.filePath(entry);
            break;
        }
    if (path.isEmpty())
        return nullptr;

    // Kept for the life of the process: a module is never unloaded, and its
    // windows and objects may outlive any one call.
    static auto* loaded = new std::map<QString, std::unique_ptr<QLibrary>>;
    std::unique_ptr<QLibrary>& module = (*loaded)[path];
    if (!module)
        module = std::make_unique<QLibrary>(path);
    // A library that failed to load before is tried again on the next call.
    if (!module->isLoaded() && !module->load())
        return nullptr;
    return module.get();
}

} // namespace ModuleTable
