#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

struct GalleryPage {
    QString title;
    std::function<QWidget*()> create;
};

std::vector<GalleryPage>& GalleryPages();

// A page file registers its tab with a static object of this type.
struct GalleryPageRegistration {
    GalleryPageRegistration(const QString& title, std::function<QWidget*()> create)
    {
        GalleryPages().push_back({title, std::move(create)});
    }
};
