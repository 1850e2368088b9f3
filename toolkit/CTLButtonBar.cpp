/*
 * Builds a bar of picture buttons on the shared panel. Each item is described by AddItem and is
 * only loaded from its picture file when Create builds the panel. The bar tracks at most one
 * hovered item in m_hovered, which is also the item shown pressed during a left press. Enabling,
 * replacing and resetting an item are found by its command identifier and repaint only that item's
 * area. A left release over an enabled item posts that item's command to the owner.
 */
#include "CTLButtonBar.h"

#include "CommandEvent.h"
#include "Pictures.h"

#include <QMouseEvent>

CTLButtonBar::CTLButtonBar(QWidget* owner, const QRect& rect, int windowId, int pitchX, int pitchY, bool vertical,
                           bool noShadow)
    : CTLPanel(owner, rect, windowId, pitchX, pitchY, vertical), m_noShadow(noShadow)
{
    setMouseTracking(true);
}

void CTLButtonBar::AddItem(const QString& picturePath, const QString& caption, int commandId, int captionPosition)
{
    m_descriptions.push_back({picturePath, caption, commandId, captionPosition});
}

bool CTLButtonBar::Create()
{
    return CreatePanel();
}

bool CTLButtonBar::Create(const QColor& topColor, const QColor& bottomColor)
{
    SetPanelColors(topColor, bottomColor);
    return CreatePanel();
}

void CTLButtonBar::BuildItems()
{
    // A picture that fails to load still yields an item, built from whatever LoadPicture returned.
    for (const auto& d : m_descriptions)
        AddItemNode(ImageItem::PicturesFromFile(LoadPicture(d.picturePath)), d.caption, d.commandId, d.captionPosition);
}

bool CTLButtonBar::SetItem(int commandId, const QString& caption, const QString& picturePath)
{
    ImageItem* item = ItemByCommand(commandId);
    if (!item)
        return false;
    const QRect before = item->Bounds();
    item->SetReplacement(ImageItem::PicturesFromFile(LoadPicture(picturePath)), caption);
    // The old caption's box as well as the new one's, and room for a larger picture.
    update(before.united(item->Bounds()).united(item->PictureRect().adjusted(0, 0, 32, 32)));
    return true;
}

bool CTLButtonBar::EnableItem(int commandId, bool enabled)
{
    ImageItem* item = ItemByCommand(commandId);
    if (!item)
        return false;
    item->SetState(enabled ? ImageItem::Normal : ImageItem::Disabled);
    // Dropping the pointer here keeps a later Unhover from setting a disabled item back to normal.
    if (!enabled && item == m_hovered)
        m_hovered = nullptr;
    RepaintItem(item);
    return true;
}

bool CTLButtonBar::ResetItem(int commandId)
{
    ImageItem* item = ItemByCommand(commandId);
    if (!item)
        return false;
    const QRect before = item->Bounds();
    item->ResetReplacement();
    update(before.united(item->Bounds()).united(item->PictureRect().adjusted(0, 0, 32, 32)));
    return true;
}

void CTLButtonBar::Unhover()
{
    if (!m_hovered)
        return;
    // A disabled item keeps its look whatever the pointer did over it.
    if (m_hovered->IsEnabled())
        m_hovered->SetState(ImageItem::Normal);
    RepaintItem(m_hovered);
    m_hovered = nullptr;
}

void CTLButtonBar::HoverAt(const QPoint& point)
{
    ImageItem* item = ContainerNode().ChildAt(point);
    if (!item || !item->IsEnabled()) {
        Unhover();
        return;
    }
    // Moving within the same item changes nothing, so the item is not repainted on every mouse
    // move.
    if (item == m_hovered)
        return;
    Unhover();
    item->SetState(ImageItem::Hovered);
    RepaintItem(item);
    m_hovered = item;
}

void CTLButtonBar::mouseMoveEvent(QMouseEvent* event)
{
    HoverAt(event->position().toPoint());
}

void CTLButtonBar::leaveEvent(QEvent* event)
{
    Unhover();
    CTLPanel::leaveEvent(event);
}

void CTLButtonBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        CTLPanel::mousePressEvent(event);
        return;
    }
    m_leftButtonDown = true;
    ImageItem* item = ContainerNode().ChildAt(event->position().toPoint());
    if (!item || !item->IsEnabled()) {
        CTLPanel::mousePressEvent(event);
        return;
    }
    // The pressed item is the hovered one, so that moving off it restores it.
    if (item != m_hovered) {
        Unhover();
        m_hovered = item;
    }
    item->SetState(ImageItem::Pressed);
    RepaintItem(item);
}

void CTLButtonBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        CTLPanel::mouseReleaseEvent(event);
        return;
    }
    m_leftButtonDown = false;
    // The pressed item goes back to normal, not hovered, even when the pointer is still over it.
    if (m_hovered && m_hovered->IsEnabled()) {
        m_hovered->SetState(ImageItem::Normal);
        RepaintItem(m_hovered);
    }
    // The command goes to whichever enabled item lies under the release point.
    ImageItem* item = ContainerNode().ChildAt(event->position().toPoint());
    if (item && item->IsEnabled())
        PostCommand(Owner(), static_cast<std::uint16_t>(item->CommandId()), 2);
}
