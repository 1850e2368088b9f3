/*
 * Builds the fixed-size About dialog: one rich-text control covering the whole client area shows a
 * constant text in the dialog font.
 */
#include "CAboutDlg.h"

#include "CRichTextStatic.h"
#include "DialogUnits.h"

const char* const CAboutDlg::kAboutText =
    "\n\r   Tellomir 1.0"
    "\n\r\n\r   Staff performance evaluations:"
    "\n\r   responsibilities, goals, strengths"
    "\n\r   and areas needing improvement."
    "\n\r\n\r   Made by the Tellomir developers.";

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
    , m_text(new CRichTextStatic(this))
{
    setObjectName(QString::number(kTemplateId));
    setWindowTitle(QStringLiteral("About Tellomir"));
    setFont(DialogFont());
    setFixedSize(DluToPixelsX(253), DluToPixelsY(101));
    m_text->setObjectName(QString::number(kText));
    // rect() is read after setFixedSize, so the text control covers the final 253 by 101
    // dialog-unit area.
    m_text->setGeometry(rect());
    m_text->SetMarkupDefaultFont(kAboutText);
}
