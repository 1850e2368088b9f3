/*
 * Names the Qt application and runs its event loop only when InitInstance succeeds; otherwise
 * exits with 0.
 */
#include "CTEClientApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tellomir"));
    CTEClientApp tellomir;
    if (!tellomir.InitInstance())
        return 0;
    return QApplication::exec();
}
