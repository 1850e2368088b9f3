/*
 * Keeps the page list in a function-local static, so registrations work in any initialization
 * order.
 */
#include "GalleryRegistry.h"

std::vector<GalleryPage>& GalleryPages()
{
    static std::vector<GalleryPage> pages;
    return pages;
}
