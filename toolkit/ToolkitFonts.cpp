/*
 * Adds the listed font files to Qt's font database at most once per process, marking the
 * application object so that another copy of this code skips them.
 */
#include "ToolkitFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

namespace {

const char* const kRegisteredProperty = "tellomir.toolkitFontsRegistered";

} // namespace

void RegisterToolkitFonts()
{
    // Cheap after the first call: the controls call it on every construction.
    static bool registeredHere = false;
    if (registeredHere)
        return;
    QGuiApplication* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    // Set only once an application exists, so calls made before that return without marking and a
    // later call tries again.
    registeredHere = true;
    if (app->property(kRegisteredProperty).toBool())
        return;
    app->setProperty(kRegisteredProperty, true);
    for (const char* path : kToolkitFontFiles) {
        const QString file = QString::fromLatin1(path);
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    }
}
