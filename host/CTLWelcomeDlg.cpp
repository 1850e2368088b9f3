/*
 * Builds the frameless first-start dialog at a fixed size in dialog units: a centred banner
 * picture across the top, the rich-text welcome message under it on white, and a default Close
 * button that accepts. With no caption bar, it draws its own grey border after the normal paint.
 */
#include "CTLWelcomeDlg.h"

#include "CRichTextStatic.h"
#include "ColorRef.h"
#include "DialogUnits.h"
#include "Pictures.h"
#include "WelcomeMarkup.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

CTLWelcomeDlg::CTLWelcomeDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_messageArea(new CRichTextStatic(this))
{
    setObjectName(QString::number(kTemplateId));
    setFont(DialogFont());
    setFixedSize(DluToPixelsX(520), DluToPixelsY(290));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("152"));
    banner->setGeometry(DluRect(80, 0, 400, 62));
    banner->setPixmap(QPixmap::fromImage(LoadPicture(QStringLiteral("res\\welcome_banner.png"))));
    banner->setAlignment(Qt::AlignCenter);

    m_messageArea->setObjectName(QString::number(kMessageArea));
    // Starts at y 62, exactly where the 62-unit-high banner above it ends.
    m_messageArea->setGeometry(DluRect(32, 62, 456, 196));
    m_messageArea->SetBackgroundColor(MakeColorRef(255, 255, 255));
    m_messageArea->SetMarkup(WelcomeMarkup());

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("1"));
    close->setGeometry(DluRect(233, 269, 50, 14));
    // Being the default button, Enter also closes the dialog.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void CTLWelcomeDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The thin border of a window without a caption bar.
    QPainter painter(this);
    painter.setPen(QColor(100, 100, 100));
    // Shrunk by one pixel so the right and bottom lines of the one-pixel pen fall inside the
    // widget rather than past its edge.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
