#include "FuzzMarkup.h"

#include "CRichTextStatic.h"
#include "DialogUnits.h"
#include "NamedColor.h"

#include <QImage>

#include <string>

namespace {

void PaintInto(CRichTextStatic& control, QImage& image)
{
    image.fill(Qt::magenta);
    control.render(&image);
}

} // namespace

int FuzzMarkup(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    CRichTextStatic control;
    control.setFont(DialogFont());
    control.resize(311, 154);
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);

    // As a dialog's own text, inside the default font block.
    control.SetWindowText(text);
    PaintInto(control, image);

    control.SetMarkup(text);
    PaintInto(control, image);
    // A second paint of the same text starts from the same state.
    PaintInto(control, image);

    control.SetMarkupDefaultFontAndBackground(text, NamedColor(text).color());
    control.SetTextColor(text);
    PaintInto(control, image);

    // Narrow and flat: every word on a line of its own, most lines clipped.
    control.resize(7, 23);
    QImage narrow(control.size(), QImage::Format_ARGB32_Premultiplied);
    PaintInto(control, narrow);
    return 0;
}
