#pragma once

#include <QDialog>

class CRichTextStatic;

// "About Tellomir": the product's name and what it is for.
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 100;
    static constexpr int kText = 1005;
    static const char* const kAboutText;

    explicit CAboutDlg(QWidget* parent = nullptr);

private:
    CRichTextStatic* m_text;
};
