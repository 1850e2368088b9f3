#pragma once

#include "CTLPanel.h"

#include <QString>

#include <vector>

class QLibrary;

// A single image button whose whole panel is pressed; its pictures come from
// the image library. A click goes to the click callback when one is set,
// otherwise to the owner as a posted command message with notification code 2.
class CTLButton : public CTLPanel
{
    Q_OBJECT
public:
    using ClickCallback = void (*)(void* userValue);

    enum ButtonState { Normal = 2, Pressed = 3, Hovered = 4, Disabled = 6 };

    static const QColor kWizardTopColor;
    static const QColor kWizardBottomColor;

    CTLButton(QWidget* owner, const QRect& rect, int windowId, int pitchX, int pitchY, bool vertical);
    // Over a template control: the panel takes the control's rectangle in the owner.
    CTLButton(QWidget* owner, const QWidget* templateControl, int windowId, int pitchX, int pitchY, bool vertical);
    // The wizard's button: one library item of the given picture size, black
    // and grey captions, the wizard's colours; created at once.
    CTLButton(QLibrary* module, int commandId, int windowId, int pictureSize, const QString& pictureName,
              const QString& caption, QWidget* owner, const QWidget* templateControl,
              int captionPosition = ImageItem::CaptionRight);

    // False, and no item, when the library has no "GetImages".
    bool AddLibraryItem(QLibrary* module, const QString& pictureName, const QString& caption, int commandId,
                        int captionPosition = ImageItem::CaptionBelow);
    bool Create();
    bool Create(const QColor& topColor, const QColor& bottomColor);

    void Enable(bool enabled);
    bool IsEnabledButton() const { return m_buttonState != Disabled; }
    bool SetLibraryPictures(QLibrary* module, const QString& pictureName, const QString& caption);
    void Reset();
    void SetClickCallback(ClickCallback callback, void* userValue);

    int ButtonState() const { return m_buttonState; }
    int CommandId() const { return m_commandId; }

protected:
    void BuildItems() override;
    void LayoutItems() override;
    int PanelOffset() const override { return m_buttonState == Pressed ? 2 : 0; }
    QBrush PanelBrush() const override;

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct ItemDescription {
        ImageItem::Pictures pictures;
        QString caption;
        int commandId;
        int captionPosition;
    };

    void SetButtonState(int state);
    ImageItem* FirstItem() const;

    std::vector<ItemDescription> m_descriptions;
    int m_buttonState = Normal;
    int m_commandId = 0;
    QLinearGradient m_disabledGradient;
    ClickCallback m_callback = nullptr;
    void* m_callbackValue = nullptr;
};
