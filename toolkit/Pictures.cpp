/*
 * Loads from the Qt resource system: "res\x.png" becomes ":/res/x.png", and a found image is
 * converted to premultiplied ARGB32.
 */
#include "Pictures.h"

QImage LoadPicture(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(QLatin1String(":/")))
        path.prepend(QLatin1String(":/"));
    QImage image(path);
    if (image.isNull())
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
