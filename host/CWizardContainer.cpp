/*
 * Draws the container card and starts wizards through the holder it owns. StartWizard shows the
 * card and hands the stored kind and item to the holder before running it, so SetWizardKind and
 * SetItem must be called first.
 */
#include "CWizardContainer.h"

#include "CTLPanel.h"
#include "HostIds.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

CWizardContainer::CWizardContainer(QWidget* ownerView) : QWidget(ownerView), m_holder(this, ownerView)
{
    setObjectName(QString::number(HostIds::kContainer));
    resize(kWidth, kHeight);
}

bool CWizardContainer::StartWizard(int mode)
{
    show();
    m_holder.SetRun(mode, m_wizardKind, m_itemId, m_secondKey);
    return m_holder.RunWizard();
}

void CWizardContainer::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    // Rebuilt only when the size changes. The first paint always builds it, because the empty
    // image has no size.
    if (m_card.size() != size()) {
        m_card = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        m_card.fill(Qt::transparent);
        QPainter painter(&m_card);
        painter.setRenderHint(QPainter::Antialiasing);
        CTLPanel::PaintShadow(painter, w, h);
        QPainterPath panel;
        // Leaves 10 pixels at the right and bottom for the shadow: at 700 by 690 the white panel
        // is 690 by 680.
        panel.addRoundedRect(QRectF(0, 0, w - 10, h - 10), 10, 10);
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(Qt::white);
        painter.drawPath(panel);
        const QImage banner = LoadPicture(QStringLiteral("res\\container_banner.png"));
        // A missing banner picture leaves the card plain instead of failing.
        if (!banner.isNull())
            painter.drawImage((w - banner.width()) / 2, (h - banner.height()) / 2, banner);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_card);
}
