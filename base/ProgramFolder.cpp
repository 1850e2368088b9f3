#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QVariant>

#include <climits>
#include <mutex>
#include <unistd.h>

namespace {

// Kept on the application object so that the copies of this library in the
// host and in a module agree; without an application object a plain variable
// of this copy stands in.
const char* const kFolderProperty = "tellomir.programFolderForTesting";

// Never destroyed: a test may reset the folder from the destructor of a
// static object that outlives this file's statics.
std::mutex& fallbackMutex()
{
    static std::mutex* m = new std::mutex;
    return *m;
}

std::string& fallbackFolder()
{
    static std::string* folder = new std::string;
    return *folder;
}

std::string executableFolder()
{
    char buffer[PATH_MAX + 1];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, PATH_MAX);
    if (n <= 0)
        return "./";
    std::string path(buffer, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

std::string ProgramFolderPath()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        const QVariant v = app->property(kFolderProperty);
        if (v.isValid() && !v.toString().isEmpty())
            return withSlash(v.toString().toStdString());
    }
    {
        std::lock_guard<std::mutex> lock(fallbackMutex());
        if (!fallbackFolder().empty())
            return fallbackFolder();
    }
    static const std::string* real = new std::string(executableFolder());
    return *real;
}

void SetProgramFolderForTesting(const std::string& folder)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kFolderProperty, folder.empty() ? QVariant() : QVariant(QString::fromStdString(folder)));
    std::lock_guard<std::mutex> lock(fallbackMutex());
    fallbackFolder() = withSlash(folder);
}
