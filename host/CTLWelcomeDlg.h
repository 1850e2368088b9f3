#pragma once

#include <QDialog>

class CRichTextStatic;

// The greeting of the first start: where to begin, that help follows the
// page, and why an anti-virus program may warn about e-mail.
class CTLWelcomeDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 149;
    static constexpr int kMessageArea = 1004;

    explicit CTLWelcomeDlg(QWidget* parent = nullptr);

    CRichTextStatic* MessageArea() const { return m_messageArea; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CRichTextStatic* m_messageArea;
};
