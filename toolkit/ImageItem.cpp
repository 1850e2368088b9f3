/*
 * Keeps a tree of captioned pictures in which each node owns its children, finds items by point or
 * command id, and paints each item by its state: shifted, darkened or grey picture, then a caption
 * wrapped and clipped into a box placed by the caption position. A replacement set of pictures and
 * caption overrides the item's own until ResetReplacement.
 */
#include "ImageItem.h"

#include "ColorMatrix.h"
#include "ToolkitFonts.h"

#include <QPainter>
#include <QTextOption>

const QColor ImageItem::kHighlightColor(121, 223, 73);

QFont ImageItem::CaptionFont()
{
    RegisterToolkitFonts();
    // Tahoma 10 points at the 96 dots per inch the panels are laid out for.
    QFont font(QStringLiteral("Tahoma"));
    // 10 points at 96 dpi is 13.3 pixels, rounded down to 13.
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}

ImageItem* ImageItem::AddChild(std::unique_ptr<ImageItem> child)
{
    // The parent takes ownership; the returned pointer stays valid while the parent keeps the
    // child.
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

ImageItem* ImageItem::ChildAt(const QPoint& point) const
{
    for (const auto& child : m_children) {
        if (child->PictureRect().contains(point) || child->CaptionBox().contains(point))
            return child.get();
    }
    return nullptr;
}

ImageItem* ImageItem::ChildByCommand(int commandId) const
{
    for (const auto& child : m_children) {
        if (child->CommandId() == commandId)
            return child.get();
    }
    return nullptr;
}

ImageItem::Pictures ImageItem::PicturesFromFile(const QImage& normal)
{
    Pictures pictures;
    if (normal.isNull())
        return pictures;
    // Converted once so the normal picture has the same format as its darkened and grey copies.
    pictures.normal = normal.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pictures.pressed = DarkenedCopy(pictures.normal);
    pictures.disabled = GreyCopy(pictures.normal);
    return pictures;
}

void ImageItem::SetPictures(const Pictures& pictures, const QSize& fallbackSize)
{
    m_pictures = pictures;
    // setSize keeps the top-left corner set by SetPosition.
    m_rect.setSize(pictures.normal.isNull() ? fallbackSize : pictures.normal.size());
}

void ImageItem::SetReplacement(const Pictures& pictures, const QString& caption)
{
    m_replacement = pictures;
    m_replacementInUse = true;
    m_replacementCaption = caption;
    m_replacementCaptionInUse = true;
}

void ImageItem::ResetReplacement()
{
    m_replacement = Pictures();
    m_replacementInUse = false;
    m_replacementCaption.clear();
    m_replacementCaptionInUse = false;
}

void ImageItem::SetCaptionColors(const QColor& normal, const QColor& disabled)
{
    m_normalColor = normal;
    m_disabledColor = disabled;
}

void ImageItem::SetState(int state)
{
    // Keeps the replaced state for PreviousState.
    m_previousState = m_state;
    m_state = state;
}

QRect ImageItem::CaptionBox() const
{
    const int x = m_rect.x();
    const int y = m_rect.y();
    const int width = m_rect.width();
    switch (m_captionPosition) {
    case CaptionAbove:
        return QRect(x, y - 30, 90, 32);
    case CaptionBelow:
        return QRect(x, y + 30, width, 32);
    case CaptionLeft:
        return QRect(x - 100, y, 90, 32);
    // A picture at x = 10 and 48 wide gives a box from 58, 68 wide; a picture reaching past 126
    // gives a box with no width, and DrawSelf then draws no caption.
    case CaptionRight:
        // From the picture's right edge to x = 126.
        return QRect(x + width, y, 126 - x - width, 32);
    case CaptionBelowWide:
        // 12 pixels wider on each side than the picture, and 64 high.
        return QRect(x - 12, y + 30, width + 24, 64);
    default:
        return QRect();
    }
}

QColor ImageItem::CaptionColor() const
{
    if (m_state == Disabled)
        return m_disabledColor;
    // Any state other than Normal and Disabled takes the highlight green while highlighting is on.
    if (m_state != Normal && m_highlight)
        return kHighlightColor;
    return m_normalColor;
}

void ImageItem::Draw(QPainter& painter) const
{
    DrawSelf(painter);
    for (const auto& child : m_children)
        child->Draw(painter);
}

void ImageItem::DrawSelf(QPainter& painter) const
{
    if (!m_parent)
        return; // the container node has nothing of its own
    const Pictures& pictures = ShownPictures();
    const int x = m_rect.x();
    const int y = m_rect.y();
    // Hovered and pressed pictures are drawn 2 and 3 pixels down and right, so the item appears to
    // move; an unknown state draws no picture but still draws the caption.
    switch (m_state) {
    case Normal:
        painter.drawImage(QPoint(x, y), pictures.normal);
        break;
    case Hovered:
        painter.drawImage(QPoint(x + 2, y + 2), pictures.normal);
        break;
    case Pressed:
        painter.drawImage(QPoint(x + 3, y + 3), pictures.pressed);
        break;
    case Disabled:
    case DisabledToo:
        painter.drawImage(QPoint(x, y), pictures.disabled);
        break;
    default:
        break;
    }

    const QString caption = ShownCaption();
    if (caption.isEmpty())
        return;
    // Inset by 2 on every side: a 32-pixel-high caption box leaves 28 pixels for text.
    const QRect box = CaptionBox().adjusted(2, 2, -2, -2);
    if (box.width() <= 0 || box.height() <= 0)
        return;
    painter.setFont(m_font);
    painter.setPen(CaptionColor());
    // Broken at spaces, and inside a word only where the word alone is wider
    // than the box; what does not fit the box is cut off.
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The clip is restored afterwards so it does not limit the items drawn after this one.
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawText(QRectF(box), caption, option);
    painter.restore();
}
