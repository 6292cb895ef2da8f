#include "frmSOAPProcessing.h"

#include "modDataBusinessSOAP.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <memory>
#include <utility>

TfrmSOAPProcessing* frmSOAPProcessing = nullptr;

namespace {

QPixmap DrawGlobe(int Size)
{
    QPixmap Pixmap(Size, Size);
    Pixmap.fill(Qt::transparent);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    const qreal S = Size;
    const QRectF Globe(S * 0.04, S * 0.04, S * 0.70, S * 0.70);
    const QPointF C = Globe.center();

    // cable: from the globe's lower right out to a plug at the corner
    QPainterPath Cable;
    Cable.moveTo(C.x() + Globe.width() * 0.30, C.y() + Globe.height() * 0.30);
    Cable.cubicTo(S * 0.70, S * 0.95, S * 0.85, S * 0.60, S * 0.90, S * 0.80);
    P.setPen(QPen(QColor(40, 40, 40), qMax<qreal>(1.5, S * 0.07), Qt::SolidLine, Qt::RoundCap));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Cable);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(230, 180, 40));
    P.drawRect(QRectF(S * 0.80, S * 0.78, S * 0.18, S * 0.18));

    // globe: blue sea, green land, meridians and parallels
    QRadialGradient Sea(C - QPointF(Globe.width() * 0.2, Globe.height() * 0.2), Globe.width() * 0.7);
    Sea.setColorAt(0, QColor(120, 180, 255));
    Sea.setColorAt(1, QColor(20, 70, 170));
    P.setBrush(Sea);
    P.setPen(QPen(QColor(10, 40, 110), qMax<qreal>(1.0, S * 0.03)));
    P.drawEllipse(Globe);
    P.save();
    QPainterPath Clip;
    Clip.addEllipse(Globe);
    P.setClipPath(Clip);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(60, 160, 70));
    P.drawEllipse(QRectF(Globe.left() + Globe.width() * 0.15, Globe.top() + Globe.height() * 0.15,
                         Globe.width() * 0.35, Globe.height() * 0.30));
    P.drawEllipse(QRectF(Globe.left() + Globe.width() * 0.50, Globe.top() + Globe.height() * 0.50,
                         Globe.width() * 0.30, Globe.height() * 0.35));
    P.restore();
    P.setPen(QPen(QColor(220, 235, 255, 160), qMax<qreal>(0.8, S * 0.02)));
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(QRectF(C.x() - Globe.width() * 0.18, Globe.top(), Globe.width() * 0.36, Globe.height()));
    P.drawLine(QPointF(C.x(), Globe.top()), QPointF(C.x(), Globe.bottom()));
    P.drawLine(QPointF(Globe.left(), C.y()), QPointF(Globe.right(), C.y()));
    return Pixmap;
}

}  // namespace

QIcon SOAPProcessingIcon()
{
    QIcon Icon;
    for (int Size : {16, 32, 48})
        Icon.addPixmap(DrawGlobe(Size));
    return Icon;
}

TfrmSOAPProcessing::TfrmSOAPProcessing(QWidget* Parent)
    : QWidget(Parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSOAPProcessing"));
    setWindowTitle(tr("Solicitudes - Conexión remota"));
    setFixedSize(323, 48);
    setAutoFillBackground(true);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, QColor(177, 200, 226));
    setPalette(Pal);
    QFont Font(QStringLiteral("MS Sans Serif"));
    Font.setPointSize(8);
    setFont(Font);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(8, 8, 32, 32);
    imgIcon->setAttribute(Qt::WA_TranslucentBackground);
    imgIcon->setPixmap(SOAPProcessingIcon().pixmap(32, 32));

    lblProcessing = new QLabel(this);
    lblProcessing->setObjectName(QStringLiteral("lblProcessing"));
    lblProcessing->setGeometry(48, 8, 265, 32);
    lblProcessing->setFixedSize(265, 32);
    lblProcessing->setWordWrap(true);
    lblProcessing->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        move(Screen->availableGeometry().center() - rect().center());
}

void ShowSOAPProcessing(const QString& Text)
{
    if (!frmSOAPProcessing)
        frmSOAPProcessing = new TfrmSOAPProcessing();
    frmSOAPProcessing->lblProcessing->setText(Text);
    if (frmSOAPProcessing->isHidden())
        frmSOAPProcessing->show();
    frmSOAPProcessing->repaint();
}

void HideSOAPProcessing()
{
    // the global names it no longer while it closes and goes
    const std::unique_ptr<TfrmSOAPProcessing> Window(std::exchange(frmSOAPProcessing, nullptr));
    if (Window)
        Window->close();
}

void InstallSOAPProcessingWindow()
{
    SetSOAPProgressHandlers([](const QString& Text) { ShowSOAPProcessing(Text); }, [] { HideSOAPProcessing(); });
}
