// The image library: every picture compiled into it, each with a pressed
// (darkened) and a disabled (grey) copy. The pictures belong to the library
// and live as long as the process.
#include "ColorMatrix.h"

#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QString>

#include <memory>
#include <mutex>

#define TL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const char* const kRoot = ":/TLResource/";

struct PictureTriple {
    QImage normal;
    QImage pressed;
    QImage disabled;
};

// Keyed by the lower-case name with "/" separators ("wizres/help.png").
using PictureTable = QHash<QString, std::shared_ptr<const PictureTriple>>;

std::mutex& TableMutex()
{
    static std::mutex mutex;
    return mutex;
}

PictureTable& Table()
{
    static PictureTable* table = new PictureTable; // never freed: callers keep the pictures
    return *table;
}

QString Key(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name.toLower();
}

std::shared_ptr<const PictureTriple> MakeTriple(const QString& resourcePath)
{
    QImage normal(resourcePath);
    if (normal.isNull())
        return nullptr;
    auto triple = std::make_shared<PictureTriple>();
    triple->normal = normal.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    triple->pressed = DarkenedCopy(triple->normal);
    triple->disabled = GreyCopy(triple->normal);
    return triple;
}

// Finds the resource of a name without regard to case, as file names were found.
QString ResourcePathOf(const QString& key)
{
    QDirIterator it(QString::fromLatin1(kRoot), QDir::Files, QDirIterator::Subdirectories);
    const int rootLength = static_cast<int>(qstrlen(kRoot));
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.mid(rootLength).toLower() == key)
            return path;
    }
    return QString();
}

std::shared_ptr<const PictureTriple> Lookup(const QString& key)
{
    std::lock_guard<std::mutex> lock(TableMutex());
    PictureTable& table = Table();
    const auto known = table.constFind(key);
    if (known != table.constEnd())
        return known.value();
    const QString path = ResourcePathOf(key);
    auto triple = path.isEmpty() ? nullptr : MakeTriple(path);
    if (triple)
        table.insert(key, triple);
    return triple;
}

} // namespace

TL_EXPORT void LoadImages()
{
    QDirIterator it(QString::fromLatin1(kRoot), QDir::Files, QDirIterator::Subdirectories);
    const int rootLength = static_cast<int>(qstrlen(kRoot));
    while (it.hasNext())
        Lookup(it.next().mid(rootLength).toLower());
}

TL_EXPORT int GetImages(const char* name, const QImage** normal, const QImage** pressed, const QImage** disabled)
{
    if (normal)
        *normal = nullptr;
    if (pressed)
        *pressed = nullptr;
    if (disabled)
        *disabled = nullptr;
    if (!name)
        return 0;
    const auto triple = Lookup(Key(QString::fromUtf8(name)));
    if (!triple)
        return 0;
    if (normal)
        *normal = &triple->normal;
    if (pressed)
        *pressed = &triple->pressed;
    if (disabled)
        *disabled = &triple->disabled;
    return 1;
}
