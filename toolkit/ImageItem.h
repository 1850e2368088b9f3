#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

// A picture with a caption, one node of a panel's drawing tree. A panel owns a
// container node whose children are its items, drawn and hit-tested in order.
class ImageItem
{
public:
    enum State { Normal = 2, Pressed = 3, Hovered = 4, Disabled = 6, DisabledToo = 7 };
    enum CaptionPosition { CaptionAbove = 0, CaptionBelow = 1, CaptionLeft = 2, CaptionRight = 3, CaptionBelowWide = 4 };

    // The three pictures an item shows: normal, pressed (darkened) and disabled (grey).
    struct Pictures {
        QImage normal;
        QImage pressed;
        QImage disabled;
    };

    static const QColor kHighlightColor;

    ImageItem() = default;
    ImageItem(const ImageItem&) = delete;
    ImageItem& operator=(const ImageItem&) = delete;

    // The tree.
    ImageItem* AddChild(std::unique_ptr<ImageItem> child);
    ImageItem* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<ImageItem>>& Children() const { return m_children; }
    // First child whose picture or caption box holds the point, in list order.
    ImageItem* ChildAt(const QPoint& point) const;
    ImageItem* ChildByCommand(int commandId) const;

    // Pictures made from a loaded file (darkened and grey copies made here), or
    // the three a library supplies. A null normal picture leaves the item
    // without pictures; it then keeps the fallback size.
    static Pictures PicturesFromFile(const QImage& normal);
    void SetPictures(const Pictures& pictures, const QSize& fallbackSize);
    void SetReplacement(const Pictures& pictures, const QString& caption);
    void ResetReplacement();
    bool ReplacementInUse() const { return m_replacementInUse; }
    const Pictures& ShownPictures() const { return m_replacementInUse ? m_replacement : m_pictures; }
    QString ShownCaption() const { return m_replacementCaptionInUse ? m_replacementCaption : m_caption; }

    void SetCaption(const QString& caption) { m_caption = caption; }
    QString Caption() const { return m_caption; }
    void SetCaptionPosition(int position) { m_captionPosition = position; }
    int CaptionPosition() const { return m_captionPosition; }
    void SetCaptionColors(const QColor& normal, const QColor& disabled);
    QColor CaptionColor() const;
    void SetHighlight(bool on) { m_highlight = on; }

    void SetPosition(const QPoint& topLeft) { m_rect.moveTopLeft(topLeft); }
    QRect PictureRect() const { return m_rect; }
    QRect CaptionBox() const;
    // The picture and its caption box: what a repaint of the item covers.
    QRect Bounds() const { return m_rect.united(CaptionBox()); }

    void SetState(int state);
    int State() const { return m_state; }
    int PreviousState() const { return m_previousState; }
    bool IsEnabled() const { return m_state != Disabled && m_state != DisabledToo; }

    void SetCommandId(int commandId) { m_commandId = commandId; }
    int CommandId() const { return m_commandId; }

    // Draws the item (picture, then caption) and then its children.
    void Draw(QPainter& painter) const;

private:
    void DrawSelf(QPainter& painter) const;

    QRect m_rect;
    int m_state = Normal;
    int m_previousState = Normal;
    int m_commandId = 0;
    ImageItem* m_parent = nullptr;
    std::vector<std::unique_ptr<ImageItem>> m_children;
    Pictures m_pictures;
    Pictures m_replacement;
    bool m_replacementInUse = false;
    QString m_caption;
    QString m_replacementCaption;
    bool m_replacementCaptionInUse = false;
    int m_captionPosition = CaptionBelow;
    QColor m_normalColor = QColor(255, 255, 255);
    QColor m_disabledColor = QColor(176, 176, 176);
    bool m_highlight = true;
    QFont m_font = CaptionFont();

    static QFont CaptionFont();
};
