/*
 * Helpers for window tests. MessageText returns the accessible name of the first child that has
 * one and is not a button. SaveWindowShot writes a grab of the window only when the shot folder
 * variable is set, creating the folder first.
 */
#include "TestWindows.h"

#include <QAbstractButton>
#include <QDir>
#include <QWidget>

QString MessageText(QWidget* dialog)
{
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (!child->accessibleName().isEmpty() && !qobject_cast<QAbstractButton*>(child))
            return child->accessibleName();
    return QString();
}

void SaveWindowShot(QWidget* window, const char* name)
{
    const QString folder = qEnvironmentVariable("TELLOMIR_SHOT_DIR");
    if (folder.isEmpty() || !window)
        return;
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}
