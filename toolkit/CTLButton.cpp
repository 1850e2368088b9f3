/*
 * Builds a single image button on the shared panel. Its pictures come from an image library, and
 * it tracks a normal, hovered, pressed or disabled state from mouse input. Items are first stored
 * as descriptions; they become real items only when Create reaches CTLPanel::CreatePanel, which
 * calls BuildItems and LayoutItems. The button state decides the panel brush, the shape's pressed
 * offset and the first item's look. A left click that both starts and ends on the button calls the
 * click callback if one is set, and otherwise posts the first item's command to the owner.
 */
#include "CTLButton.h"

#include "CommandEvent.h"
#include "ImageLibrary.h"

#include <QImage>
#include <QMouseEvent>

const QColor CTLButton::kWizardTopColor(133, 163, 188);
const QColor CTLButton::kWizardBottomColor(221, 221, 221);

namespace {

// A template that is a direct child of the owner, or that has no owner to map into, keeps its own
// geometry. Any other template's top-left corner is mapped into the owner's coordinates and keeps
// its size. A null template gives an empty rectangle.
QRect TemplateRect(const QWidget* owner, const QWidget* templateControl)
{
    if (!templateControl)
        return QRect();
    if (templateControl->parentWidget() == owner || !owner)
        return templateControl->geometry();
    return QRect(templateControl->mapTo(owner, QPoint(0, 0)), templateControl->size());
}

// Only the images the library supplied are copied, so a missing pressed or disabled picture stays
// a default QImage in the set.
ImageItem::Pictures LibraryPictures(const QImage* normal, const QImage* pressed, const QImage* disabled)
{
    ImageItem::Pictures pictures;
    if (normal)
        pictures.normal = *normal;
    if (pressed)
        pictures.pressed = *pressed;
    if (disabled)
        pictures.disabled = *disabled;
    return pictures;
}

} // namespace

CTLButton::CTLButton(QWidget* owner, const QRect& rect, int windowId, int pitchX, int pitchY, bool vertical)
    : CTLPanel(owner, rect, windowId, pitchX, pitchY, vertical)
{
    setMouseTracking(true);
    // The grey disabled gradient is made here, once, from the panel rectangle the base constructor
    // stored, because PanelBrush switches to it whenever the button is disabled.
    m_disabledGradient = MakeGradient(QColor(221, 221, 221), QColor(248, 248, 248));
}

CTLButton::CTLButton(QWidget* owner, const QWidget* templateControl, int windowId, int pitchX, int pitchY,
                     bool vertical)
    : CTLButton(owner, TemplateRect(owner, templateControl), windowId, pitchX, pitchY, vertical)
{
}

CTLButton::CTLButton(QLibrary* module, int commandId, int windowId, int pictureSize, const QString& pictureName,
                     const QString& caption, QWidget* owner, const QWidget* templateControl, int captionPosition)
    : CTLButton(owner, templateControl, windowId, pictureSize, pictureSize, false)
{
    AddLibraryItem(module, pictureName, caption, commandId, captionPosition);
    SetCaptionColors(QColor(0, 0, 0), QColor(128, 128, 128));
    Create(kWizardTopColor, kWizardBottomColor);
}

bool CTLButton::AddLibraryItem(QLibrary* module, const QString& pictureName, const QString& caption, int commandId,
                               int captionPosition)
{
    const QImage* normal = nullptr;
    const QImage* pressed = nullptr;
    const QImage* disabled = nullptr;
    if (!GetLibraryImages(module, pictureName, normal, pressed, disabled))
        return false;
    // Only the first description sets the button's command, so items added later never change
    // which command a click posts.
    m_descriptions.push_back({LibraryPictures(normal, pressed, disabled), caption, commandId, captionPosition});
    if (m_descriptions.size() == 1)
        m_commandId = commandId;
    return true;
}

bool CTLButton::Create()
{
    return CreatePanel();
}

bool CTLButton::Create(const QColor& topColor, const QColor& bottomColor)
{
    SetPanelColors(topColor, bottomColor);
    return CreatePanel();
}

void CTLButton::BuildItems()
{
    for (const auto& d : m_descriptions) {
        ImageItem* item = AddItemNode(d.pictures, d.caption, d.commandId, d.captionPosition);
        // A button disabled before creation has its items built already disabled.
        if (m_buttonState == Disabled)
            item->SetState(ImageItem::Disabled);
    }
}

void CTLButton::LayoutItems()
{
    const auto& items = ContainerNode().Children();
    // Zero items or several items fall back to the panel's layout; only a lone item is placed by
    // the rules below.
    if (items.size() != 1) {
        CTLPanel::LayoutItems();
        return;
    }
    const int width = PanelRect().width();
    const int height = PanelRect().height();
    ImageItem& item = *items.front();
    // A caption below the picture, narrow or wide, centres the picture.
    if (item.CaptionPosition() == ImageItem::CaptionBelow || item.CaptionPosition() == ImageItem::CaptionBelowWide)
        item.SetPosition(QPoint((width - PitchX() - 10) / 2, (height - PitchY() - 10) / 4));
    else
        item.SetPosition(QPoint(2, (height - PitchY() - 10) / 2));
}

QBrush CTLButton::PanelBrush() const
{
    if (m_buttonState == Disabled)
        return m_disabledGradient;
    return CTLPanel::PanelBrush();
}

ImageItem* CTLButton::FirstItem() const
{
    const auto& items = Container().Children();
    return items.empty() ? nullptr : items.front().get();
}

void CTLButton::SetButtonState(int state)
{
    m_buttonState = state;
    if (ImageItem* item = FirstItem())
        item->SetState(state);
    // The panel, its shadow and the pressed offset change together.
    update();
}

void CTLButton::Enable(bool enabled)
{
    // Also the widget's own state, so that what looks disabled is disabled
    // for keyboard, accessibility and tests alike.
    setEnabled(enabled);
    SetButtonState(enabled ? Normal : Disabled);
}

bool CTLButton::SetLibraryPictures(QLibrary* module, const QString& pictureName, const QString& caption)
{
    ImageItem* item = FirstItem();
    const QImage* normal = nullptr;
    const QImage* pressed = nullptr;
    const QImage* disabled = nullptr;
    if (!item || !GetLibraryImages(module, pictureName, normal, pressed, disabled))
        return false;
    item->SetReplacement(LibraryPictures(normal, pressed, disabled), caption);
    update();
    return true;
}

void CTLButton::Reset()
{
    if (ImageItem* item = FirstItem())
        item->ResetReplacement();
    update();
}

void CTLButton::SetClickCallback(ClickCallback callback, void* userValue)
{
    m_callback = callback;
    m_callbackValue = userValue;
}

void CTLButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_buttonState == Disabled)
        return;
    // Only the step between normal and hovered is made here, so a press that is dragged away stays
    // pressed until release.
    const bool inside = rect().contains(event->position().toPoint());
    if (m_buttonState == Normal && inside)
        SetButtonState(Hovered);
    else if (m_buttonState == Hovered && !inside)
        SetButtonState(Normal);
}

void CTLButton::leaveEvent(QEvent* event)
{
    if (m_buttonState == Hovered)
        SetButtonState(Normal);
    CTLPanel::leaveEvent(event);
}

void CTLButton::mousePressEvent(QMouseEvent* event)
{
    // Right and middle clicks, and any click while disabled, go to the base handler and leave the
    // state unchanged.
    if (m_buttonState == Disabled || event->button() != Qt::LeftButton) {
        CTLPanel::mousePressEvent(event);
        return;
    }
    SetButtonState(Pressed);
}

void CTLButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_buttonState == Disabled || event->button() != Qt::LeftButton) {
        CTLPanel::mouseReleaseEvent(event);
        return;
    }
    // A release without a press here (the press began elsewhere) is no click.
    const bool wasPressed = m_buttonState == Pressed;
    SetButtonState(Normal);
    if (!wasPressed || !rect().contains(event->position().toPoint()))
        return;
    // The callback replaces the posted command; it does not add to it. The command identifier is
    // cut to 16 bits, so 0x12345 arrives as 0x2345.
    if (m_callback)
        m_callback(m_callbackValue);
    else
        PostCommand(Owner(), static_cast<std::uint16_t>(m_commandId), 2);
}
