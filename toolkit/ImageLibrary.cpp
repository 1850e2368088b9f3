/*
 * Locates the image resource library in the program folder, loads it once per path, and calls its
 * exported functions by name: LoadImages at most once per loaded module, and GetImages for the
 * three pictures of a named item.
 */
#include "ImageLibrary.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QLibrary>

#include <map>
#include <set>
#include <string>

namespace {

using LoadImagesFunction = void (*)();
using GetImagesFunction = int (*)(const char*, const QImage**, const QImage**, const QImage**);

const char* const kLibraryFileName = "TLResource.so";

// Loaded libraries by full path; kept for the life of the process, never
// destroyed, as the libraries are never unloaded.
std::map<QString, QLibrary*>& LoadedLibraries()
{
    static auto* libraries = new std::map<QString, QLibrary*>;
    return *libraries;
}

QString FindLibraryFile()
{
    const QDir folder(QString::fromStdString(ProgramFolderPath()));
    const QString wanted = QString::fromLatin1(kLibraryFileName);
    const QStringList files = folder.entryList(QDir::Files | QDir::Readable);
    for (const QString& file : files) {
        // Matched without regard to case; the first match in the folder listing wins.
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.absoluteFilePath(file);
    }
    return QString();
}

} // namespace

QLibrary* OpenImageLibrary()
{
    const QString path = FindLibraryFile();
    if (path.isEmpty())
        return nullptr;
    auto& libraries = LoadedLibraries();
    const auto known = libraries.find(path);
    if (known != libraries.end())
        return known->second;
    auto* library = new QLibrary(path);
    // A failed load is not cached, so the next call tries again.
    if (!library->load()) {
        delete library;
        return nullptr;
    }
    libraries.emplace(path, library);
    return library;
}

bool CallLoadImages(QLibrary* module)
{
    if (!module)
        return false;
    auto loadImages = reinterpret_cast<LoadImagesFunction>(module->resolve("LoadImages"));
    if (!loadImages)
        return false;
    static std::set<QLibrary*> called;
    // insert reports whether the module is new, so LoadImages runs once per module while later
    // calls still return true.
    if (called.insert(module).second)
        loadImages();
    return true;
}

bool HasGetImages(QLibrary* module)
{
    return module && module->resolve("GetImages");
}

bool GetLibraryImages(QLibrary* module, const QString& name, const QImage*& normal, const QImage*& pressed,
                      const QImage*& disabled)
{
    normal = pressed = disabled = nullptr;
    if (!module)
        return false;
    auto getImages = reinterpret_cast<GetImagesFunction>(module->resolve("GetImages"));
    if (!getImages)
        return false;
    const QByteArray utf8 = name.toUtf8();
    // The name is passed as UTF-8. A true result means the function exists, not that the name was
    // found: an unknown name leaves all three pointers null, so callers check normal.
    if (!getImages(utf8.constData(), &normal, &pressed, &disabled))
        normal = pressed = disabled = nullptr;
    return true;
}
