#pragma once

#include "ColorRef.h"

#include <QPushButton>

#include <string>

// A push button drawn by its owner in six colours: background and caption
// while pressed or hovered, normally, and while focused. A click sends its
// parent the command of the button's identifier.
class CColorButton : public QPushButton
{
    Q_OBJECT
public:
    enum ColorIndex {
        BackgroundHot = 0,
        CaptionHot = 1,
        BackgroundNormal = 2,
        CaptionNormal = 3,
        BackgroundFocused = 4,
        CaptionFocused = 5,
    };
    static constexpr int kColorCount = 6;

    // Styles for Create.
    enum Style : unsigned {
        Visible = 0x1,
        DefaultPush = 0x2,  // the dialog's default button
        TabStop = 0x4,      // reached with the tab key
    };

    // Results of the setters.
    static constexpr int kOk = 0;
    static constexpr int kInvalidIndex = 3;
    static constexpr int kInvalidAlign = 4;

    explicit CColorButton(QWidget* parent = nullptr);

    bool Create(const std::string& caption, unsigned style, const QRect& rect, QWidget* parent, int id);

    int SetColor(int index, ColorRef color, bool repaint = true);
    ColorRef GetColor(int index) const;
    int SetFlat(bool flat, bool repaint = true);
    bool IsFlat() const { return m_flat; }
    int SetAlign(int arrangement, bool repaint = true);
    int GetAlign() const { return m_align; }
    void SetDrawBorder(bool draw, bool repaint = true);
    void SetDefaultButton(bool isDefault);
    bool IsDefaultButton() const { return m_isDefault; }
    void SetCheckBox(bool isCheckBox) { m_isCheckBox = isCheckBox; }

    int ControlId() const { return m_id; }
    bool MouseOver() const { return m_mouseOver; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ClearMouseOver();
    void SendClickCommand();

    ColorRef m_colors[kColorCount];
    bool m_flat = true;
    bool m_drawBorder = true;
    int m_align = 0;
    int m_pressedOffsetX = 1;
    int m_pressedOffsetY = 1;
    bool m_isDefault = false;
    bool m_isCheckBox = false;
    bool m_mouseOver = false;
    int m_id = 0;
};
