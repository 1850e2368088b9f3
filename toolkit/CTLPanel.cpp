/*
 * Draws the rounded gradient panel shared by the button bar and the single button. Each paint
 * renders into an off-screen image: a soft shadow built from one cached radial disc, then the
 * outlined, filled rounded shape, then the item tree held in m_container. Derived classes supply
 * the items through BuildItems and may change the layout, the shadow, the brush and the shape's
 * offset through virtual hooks. CreatePanel must run once before the panel shows; the colours it
 * uses have to be set before that call.
 */
#include "CTLPanel.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimerEvent>

const QColor CTLPanel::kDefaultTopColor(80, 72, 172);
const QColor CTLPanel::kDefaultBottomColor(30, 111, 240);

namespace {

// The shadow fills a 10 pixel strip on the right and bottom, the space left after the panel shape
// is shrunk by kShadowMargin.
const int kShadowRadius = 20;
const int kShadowAlpha = 125;
const int kShadowMargin = 10;
const int kCornerRadius = 10;
const int kOutlineWidth = 3;
const int kTimerPeriodMs = 150;

// One disc of the shadow: alpha 125 at the centre fading to 0 at the rim.
const QImage& ShadowDisc()
{
    // The disc is drawn on first use and reused for every panel and every paint.
    static const QImage disc = [] {
        QImage image(2 * kShadowRadius, 2 * kShadowRadius, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QRadialGradient gradient(QPointF(kShadowRadius, kShadowRadius), kShadowRadius);
        gradient.setColorAt(0.0, QColor(0, 0, 0, kShadowAlpha));
        gradient.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRect(image.rect());
        return image;
    }();
    return disc;
}

} // namespace

CTLPanel::CTLPanel(QWidget* owner, const QRect& rect, int windowId, int pitchX, int pitchY, bool vertical)
    : QWidget(owner), m_owner(owner), m_rect(rect), m_windowId(windowId), m_pitchX(pitchX), m_pitchY(pitchY),
      m_vertical(vertical)
{
    // Nothing shows until the window is created.
    hide();
    // The geometry is set now so that the size is known before creation; CreatePanel sets it
    // again.
    setGeometry(rect);
}

CTLPanel::~CTLPanel() = default;

void CTLPanel::SetPanelColors(const QColor& top, const QColor& bottom)
{
    m_topColor = top;
    m_bottomColor = bottom;
}

void CTLPanel::SetCaptionColors(const QColor& normal, const QColor& disabled)
{
    m_captionNormal = normal;
    m_captionDisabled = disabled;
    // Items that already exist are recoloured here; items added later pick up the stored colours
    // in AddItemNode.
    for (const auto& item : m_container.Children())
        item->SetCaptionColors(normal, disabled);
}

QLinearGradient CTLPanel::MakeGradient(const QColor& top, const QColor& bottom) const
{
    // The gradient ends where the shape ends, not at the widget's bottom edge: a 100 pixel high
    // panel runs from 0 to 90.
    const int panelHeight = m_rect.height() - kShadowMargin;
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, panelHeight));
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    return gradient;
}

bool CTLPanel::CreatePanel()
{
    // A second call does nothing and returns false, so items are never built twice.
    if (m_created)
        return false;
    m_gradient = MakeGradient(m_topColor, m_bottomColor);
    m_outline = QPen(m_topColor, kOutlineWidth);
    m_outline.setJoinStyle(Qt::RoundJoin);
    setGeometry(m_rect);
    BuildItems();
    LayoutItems();
    m_created = true;
    show();
    // Nothing in the shown code stops this timer.
    m_timerId = startTimer(kTimerPeriodMs);
    return true;
}

ImageItem* CTLPanel::AddItemNode(const ImageItem::Pictures& pictures, const QString& caption, int commandId,
                                 int captionPosition)
{
    auto item = std::make_unique<ImageItem>();
    // Each picture set is sized to the item pitch.
    item->SetPictures(pictures, QSize(m_pitchX, m_pitchY));
    item->SetCaption(caption);
    item->SetCommandId(commandId);
    item->SetCaptionPosition(captionPosition);
    item->SetCaptionColors(m_captionNormal, m_captionDisabled);
    return m_container.AddChild(std::move(item));
}

void CTLPanel::LayoutItems()
{
    const auto& items = m_container.Children();
    const int n = static_cast<int>(items.size());
    if (n == 0)
        return;
    if (n == 1) {
        items[0]->SetPosition(QPoint(2, 2));
        return;
    }
    if (m_vertical) {
        // Items are spaced evenly: the rectangle's height minus the items' total height, divided
        // by one more than the item count.
        const int gap = (m_rect.height() - n * m_pitchY) / (n + 1);
        int y = gap - m_pitchY;
        for (const auto& item : items) {
            item->SetPosition(QPoint(15, y));
            y += gap + m_pitchY;
        }
    } else {
        // Horizontally a 32 pixel margin is kept at each end. For example, width 400, three items
        // and pitch 64 give gap = (400 - 192 - 64) / 2 = 72, so the items sit at x = 32, 168 and
        // 304.
        const int gap = (m_rect.width() - n * m_pitchX - 64) / (n - 1);
        int x = 32;
        for (const auto& item : items) {
            item->SetPosition(QPoint(x, 15));
            x += gap + m_pitchX;
        }
    }
}

void CTLPanel::RepaintItem(const ImageItem* item)
{
    if (!item)
        return;
    // A hovered or pressed picture sits up to 3 pixels lower and to the right.
    update(item->Bounds().adjusted(0, 0, 3, 3));
}

void CTLPanel::PaintShadow(QPainter& painter, int width, int height)
{
    const QImage& disc = ShadowDisc();
    const int r = kShadowRadius;
    // On small panels the corners shrink to half the size. For example, width 30 gives cw = 15, so
    // innerWidth is 0 and the top and bottom edges are skipped.
    const int cw = std::min(r, width / 2);
    const int ch = std::min(r, height / 2);
    // Four corners of the disc...
    painter.drawImage(QRect(0, 0, cw, ch), disc, QRect(r - cw, r - ch, cw, ch));
    painter.drawImage(QRect(width - cw, 0, cw, ch), disc, QRect(r, r - ch, cw, ch));
    painter.drawImage(QRect(0, height - ch, cw, ch), disc, QRect(r - cw, r, cw, ch));
    painter.drawImage(QRect(width - cw, height - ch, cw, ch), disc, QRect(r, r, cw, ch));
    // ...four edges stretched from its middle lines...
    const int innerWidth = width - 2 * cw;
    const int innerHeight = height - 2 * ch;
    if (innerWidth > 0) {
        // The edges stretch the one-pixel row or column that passes through the disc's centre.
        painter.drawImage(QRect(cw, 0, innerWidth, ch), disc, QRect(r, r - ch, 1, ch));
        painter.drawImage(QRect(cw, height - ch, innerWidth, ch), disc, QRect(r, r, 1, ch));
    }
    if (innerHeight > 0) {
        painter.drawImage(QRect(0, ch, cw, innerHeight), disc, QRect(r - cw, r, cw, 1));
        painter.drawImage(QRect(width - cw, ch, cw, innerHeight), disc, QRect(r, r, cw, 1));
    }
    // ...and the full shadow in the middle.
    if (innerWidth > 0 && innerHeight > 0)
        painter.fillRect(QRect(cw, ch, innerWidth, innerHeight), QColor(0, 0, 0, kShadowAlpha));
}

QImage CTLPanel::RenderPanel()
{
    const int width = this->width();
    const int height = this->height();
    // The buffer is reused between paints and reallocated only when the widget size changes. A
    // zero size gives a null image, which is returned without drawing.
    if (m_offscreen.size() != QSize(width, height))
        m_offscreen = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    m_offscreen.fill(Qt::transparent);
    if (m_offscreen.isNull())
        return m_offscreen;

    QPainter painter(&m_offscreen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (HasShadow())
        PaintShadow(painter, width, height);

    const int offset = PanelOffset();
    QPainterPath shape;
    // The shape leaves the 10 pixel shadow strip free. A nonzero offset moves it down and right
    // over the shadow, while the shadow itself stays in place.
    shape.addRoundedRect(QRectF(offset, offset, width - kShadowMargin, height - kShadowMargin), kCornerRadius,
                         kCornerRadius);
    // The first outline replaces the shadow under the rim instead of blending
    // with it, so the rim stays crisp; the second smooths it over the fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.strokePath(shape, m_outline);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillPath(shape, PanelBrush());
    painter.strokePath(shape, m_outline);

    // Items are drawn last, so they lie over the fill and the outline.
    m_container.Draw(painter);
    painter.end();
    return m_offscreen;
}

void CTLPanel::paintEvent(QPaintEvent*)
{
    const QImage& picture = RenderPanel();
    QPainter painter(this);
    // The whole widget is drawn from the finished image in one copy.
    painter.drawImage(QPoint(0, 0), picture);
}

void CTLPanel::timerEvent(QTimerEvent* event)
{
    // The panel's timer carries no work of its own.
    QWidget::timerEvent(event);
}
