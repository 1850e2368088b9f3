#pragma once

#include "CTLPanel.h"

#include <QString>

#include <vector>

// A bar of picture items, each its own button. A click arrives at the owner as
// a posted command message: the item's command identifier, notification code 2.
class CTLButtonBar : public CTLPanel
{
    Q_OBJECT
public:
    CTLButtonBar(QWidget* owner, const QRect& rect, int windowId, int pitchX, int pitchY, bool vertical,
                 bool noShadow = false);

    // Items are described before the window is created.
    void AddItem(const QString& picturePath, const QString& caption, int commandId,
                 int captionPosition = ImageItem::CaptionBelow);
    bool Create();
    bool Create(const QColor& topColor, const QColor& bottomColor);

    // A replacement caption and picture shown instead of the item's own until reset.
    bool SetItem(int commandId, const QString& caption, const QString& picturePath);
    bool EnableItem(int commandId, bool enabled);
    bool ResetItem(int commandId);

    ImageItem* HoveredItem() const { return m_hovered; }

protected:
    void BuildItems() override;
    bool HasShadow() const override { return !m_noShadow; }

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct ItemDescription {
        QString picturePath;
        QString caption;
        int commandId;
        int captionPosition;
    };

    void HoverAt(const QPoint& point);
    void Unhover();

    std::vector<ItemDescription> m_descriptions;
    bool m_noShadow;
    ImageItem* m_hovered = nullptr;
    bool m_leftButtonDown = false;
};
