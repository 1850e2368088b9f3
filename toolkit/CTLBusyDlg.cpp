#include "CTLBusyDlg.h"

#include "CAnimatedPicture.h"
#include "CommandEvent.h"
#include "DialogUnits.h"
#include "Pictures.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

// Resources compiled into a static library are only linked in when named.
static void InitBusyPictures()
{
    Q_INIT_RESOURCE(BusyPictures);
}

namespace {

const int kOkCommand = 1;

} // namespace

CTLBusyDlg::CTLBusyDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_background(165, 195, 210)
{
    InitBusyPictures();
    setFixedSize(DluToPixelsX(299), DluToPixelsY(116));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, m_background);
    setPalette(palette);
    setAutoFillBackground(true);

    m_picture = new CAnimatedPicture(this);
    m_picture->setGeometry(DluRect(48, 41, 176, 67));
    m_picture->setObjectName(QString::number(kAnimationControlId));

    // A picture control takes the size of its bitmap.
    m_header = new QLabel(this);
    const QImage header = LoadPicture(QStringLiteral("BITMAP\\44448"));
    m_header->setPixmap(QPixmap::fromImage(header));
    m_header->setGeometry(QRect(DluRect(43, 0, 213, 49).topLeft(), header.isNull() ? QSize() : header.size()));
}

CTLBusyDlg::~CTLBusyDlg() = default;

void CTLBusyDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_picture->LoadFromResource(QStringLiteral("44452"), QStringLiteral("GIF")))
        m_picture->Draw();
}

void CTLBusyDlg::done(int result)
{
    m_picture->Stop();
    QDialog::done(result);
}

bool CTLBusyDlg::event(QEvent* event)
{
    if (event->type() == CommandEvent::eventType()) {
        if (static_cast<CommandEvent*>(event)->commandId() == kOkCommand) {
            accept();
            return true;
        }
    }
    return QDialog::event(event);
}

void CTLBusyDlg::paintEvent(QPaintEvent*)
{
    // The background brush and the children draw everything; this is only the
    // thin border a window frame would give.
    QPainter painter(this);
    painter.setPen(QColor(100, 100, 100));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
