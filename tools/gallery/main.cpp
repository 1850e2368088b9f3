// The toolkit gallery: every control on a tab of its own.
//   gallery                       shows the window
//   gallery --shot <dir>          writes one PNG per tab into <dir> and quits
#include "GalleryRegistry.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto& pages = GalleryPages();
    std::sort(pages.begin(), pages.end(), [](const GalleryPage& a, const GalleryPage& b) { return a.title < b.title; });

    QTabWidget tabs;
    tabs.setWindowTitle("Toolkit gallery");
    for (const auto& page : pages)
        tabs.addTab(page.create(), page.title);
    tabs.resize(1000, 800);
    tabs.show();

    const QStringList args = app.arguments();
    const int shot = args.indexOf("--shot");
    if (shot >= 0 && shot + 1 < args.size()) {
        const QString dir = args.at(shot + 1);
        QDir().mkpath(dir);
        QTimer::singleShot(300, [&] {
            for (int i = 0; i < tabs.count(); ++i) {
                tabs.setCurrentIndex(i);
                QApplication::processEvents();
                tabs.grab().save(dir + "/" + tabs.tabText(i).replace(' ', '_') + ".png");
            }
            app.quit();
        });
    }
    return app.exec();
}
