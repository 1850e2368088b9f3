#pragma once

#include "ImageItem.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QPointer>
#include <QWidget>

// What the button bar and the single button share: a rounded gradient panel
// with a soft drop shadow carrying picture items, painted off-screen.
class CTLPanel : public QWidget
{
    Q_OBJECT
public:
    static const QColor kDefaultTopColor;
    static const QColor kDefaultBottomColor;

    CTLPanel(QWidget* owner, const QRect& rect, int windowId, int pitchX, int pitchY, bool vertical);
    ~CTLPanel() override;

    // Stores the two panel colours; takes effect at creation.
    void SetPanelColors(const QColor& top, const QColor& bottom);
    void SetCaptionColors(const QColor& normal, const QColor& disabled);

    QWidget* Owner() const { return m_owner; }
    int WindowId() const { return m_windowId; }
    QRect PanelRect() const { return m_rect; }
    QColor TopColor() const { return m_topColor; }
    QColor BottomColor() const { return m_bottomColor; }
    bool IsCreated() const { return m_created; }

    const ImageItem& Container() const { return m_container; }
    ImageItem* ItemByCommand(int commandId) const { return m_container.ChildByCommand(commandId); }

    // The panel exactly as a paint draws it, transparent where nothing is.
    QImage RenderPanel();

protected:
    // Makes the brushes, shows the window and builds and lays out the items.
    bool CreatePanel();
    virtual void BuildItems() = 0;
    virtual void LayoutItems();
    virtual bool HasShadow() const { return true; }
    // Offset of the panel shape: 2 while a button is pressed.
    virtual int PanelOffset() const { return 0; }
    virtual QBrush PanelBrush() const { return m_gradient; }

    ImageItem* AddItemNode(const ImageItem::Pictures& pictures, const QString& caption, int commandId, int captionPosition);
    ImageItem& ContainerNode() { return m_container; }
    QColor CaptionNormalColor() const { return m_captionNormal; }
    QColor CaptionDisabledColor() const { return m_captionDisabled; }
    int PitchX() const { return m_pitchX; }
    int PitchY() const { return m_pitchY; }
    bool IsVertical() const { return m_vertical; }
    QLinearGradient MakeGradient(const QColor& top, const QColor& bottom) const;
    void RepaintItem(const ImageItem* item);

    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

public:
    // The soft drop shadow under every panel, over the whole rectangle; the
    // host's wizard container lies on the same shadow.
    static void PaintShadow(QPainter& painter, int width, int height);

private:

    QPointer<QWidget> m_owner;
    QRect m_rect;
    int m_windowId;
    int m_pitchX;
    int m_pitchY;
    bool m_vertical;
    QColor m_topColor = kDefaultTopColor;
    QColor m_bottomColor = kDefaultBottomColor;
    QColor m_captionNormal = QColor(255, 255, 255);
    QColor m_captionDisabled = QColor(176, 176, 176);
    QLinearGradient m_gradient;
    QPen m_outline;
    ImageItem m_container;
    QImage m_offscreen;
    int m_timerId = 0;
    bool m_created = false;
};
