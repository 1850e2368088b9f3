#pragma once

#include <QColor>
#include <QDialog>

class CAnimatedPicture;
class QLabel;

// The small captionless waiting window: the product's header picture over an
// animation, on the message background. The OK command (identifier 1) closes it.
class CTLBusyDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 44453;
    static constexpr int kAnimationControlId = 503203;

    explicit CTLBusyDlg(QWidget* parent = nullptr);
    ~CTLBusyDlg() override;

    CAnimatedPicture* AnimatedPicture() const { return m_picture; }
    QLabel* HeaderPicture() const { return m_header; }
    QColor BackgroundColor() const { return m_background; }

    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    CAnimatedPicture* m_picture;
    QLabel* m_header;
};
