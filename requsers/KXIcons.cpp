#include "KXIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

const QColor Green(0x2e, 0x9a, 0x3c);
const QColor Red(0xc8, 0x32, 0x2a);
const QColor Blue(0x2f, 0x6d, 0xb5);
const QColor Dark(0x3a, 0x3a, 0x3a);
const QColor Paper(0xfd, 0xfd, 0xf6);
const QColor Yellow(0xe8, 0xb8, 0x2c);

// Every drawing works on a 16 x 16 grid; the painter scales it.
void DrawPlus(QPainter& P, const QColor& C)
{
    P.setPen(Qt::NoPen);
    P.setBrush(C);
    P.drawRoundedRect(QRectF(6.5, 2, 3, 12), 1, 1);
    P.drawRoundedRect(QRectF(2, 6.5, 12, 3), 1, 1);
}

void DrawCross(QPainter& P, const QColor& C, qreal Width = 2.6)
{
    P.setPen(QPen(C, Width, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(4, 4), QPointF(12, 12));
    P.drawLine(QPointF(12, 4), QPointF(4, 12));
}

void DrawCheck(QPainter& P)
{
    P.setPen(QPen(Green, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::NoBrush);
    QPainterPath path(QPointF(3, 8.5));
    path.lineTo(6.5, 12);
    path.lineTo(13, 4);
    P.drawPath(path);
}

void DrawPage(QPainter& P)
{
    P.setPen(QPen(Dark, 1));
    P.setBrush(Paper);
    P.drawRect(QRectF(2.5, 1.5, 10, 13));
    P.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1));
    for (qreal y = 4.5; y < 13; y += 2.5) {
        P.drawLine(QPointF(4.5, y), QPointF(10.5, y));
    }
}

void DrawPencil(QPainter& P)
{
    P.save();
    P.translate(9, 8);
    P.rotate(45);
    P.setPen(QPen(Dark, 0.8));
    P.setBrush(Yellow);
    P.drawRect(QRectF(-1.8, -7, 3.6, 10));
    QPainterPath tip(QPointF(-1.8, 3));
    tip.lineTo(1.8, 3);
    tip.lineTo(0, 6.5);
    tip.closeSubpath();
    P.setBrush(QColor(0xf2, 0xd6, 0xa2));
    P.drawPath(tip);
    P.restore();
}

void DrawEnvelope(QPainter& P)
{
    P.setPen(QPen(Dark, 1));
    P.setBrush(Paper);
    P.drawRect(QRectF(1.5, 3.5, 13, 9));
    QPainterPath flap(QPointF(1.5, 3.5));
    flap.lineTo(8, 9);
    flap.lineTo(14.5, 3.5);
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(Blue, 1.2));
    P.drawPath(flap);
}

void DrawRefresh(QPainter& P)
{
    P.setPen(QPen(Green, 2, Qt::SolidLine, Qt::FlatCap));
    P.setBrush(Qt::NoBrush);
    P.drawArc(QRectF(3, 3, 10, 10), 100 * 16, 290 * 16);
    QPainterPath head(QPointF(6.5, 0.8));
    head.lineTo(10, 3.2);
    head.lineTo(6.5, 5.8);
    head.closeSubpath();
    P.setPen(Qt::NoPen);
    P.setBrush(Green);
    P.drawPath(head);
}

void DrawGroups(QPainter& P, int Kind)
{
    // Three grouped rows; Kind 0 crossed out, 1 opening (down arrow), 2 closing (up arrow).
    P.setPen(QPen(Dark, 1));
    P.setBrush(QColor(0xd6, 0xe4, 0xf5));
    P.drawRect(QRectF(1.5, 1.5, 9, 3));
    P.setBrush(Paper);
    P.drawRect(QRectF(4.5, 6.5, 7, 3));
    P.drawRect(QRectF(4.5, 11.5, 7, 3));
    if (Kind == 0) {
        P.setPen(QPen(Red, 2, Qt::SolidLine, Qt::RoundCap));
        P.drawLine(QPointF(10, 10), QPointF(15, 15));
        P.drawLine(QPointF(15, 10), QPointF(10, 15));
        return;
    }
    QPainterPath arrow;
    if (Kind == 1) {
        arrow.moveTo(12, 9);
        arrow.lineTo(16, 9);
        arrow.lineTo(14, 13);
    } else {
        arrow.moveTo(12, 13);
        arrow.lineTo(16, 13);
        arrow.lineTo(14, 9);
    }
    arrow.closeSubpath();
    P.setPen(Qt::NoPen);
    P.setBrush(Blue);
    P.drawPath(arrow);
}

void DrawDoorExit(QPainter& P)
{
    P.setPen(QPen(Dark, 1));
    P.setBrush(QColor(0xb0, 0x7a, 0x45));
    P.drawRect(QRectF(2.5, 1.5, 7, 13));
    P.setPen(QPen(Red, 2, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(8, 8), QPointF(14.5, 8));
    P.drawLine(QPointF(12, 5.5), QPointF(14.5, 8));
    P.drawLine(QPointF(12, 10.5), QPointF(14.5, 8));
}

void DrawDatabase(QPainter& P)
{
    P.setPen(QPen(Dark, 0.8));
    P.setBrush(Blue.lighter(130));
    P.drawRect(QRectF(2.5, 3.5, 11, 9));
    P.drawEllipse(QRectF(2.5, 10.5, 11, 4));
    P.setPen(Qt::NoPen);
    P.drawRect(QRectF(2.9, 4, 10.2, 8.5));
    P.setPen(QPen(Dark, 0.8));
    P.setBrush(Blue.lighter(160));
    P.drawEllipse(QRectF(2.5, 1.5, 11, 4));
    P.setBrush(Qt::NoBrush);
    P.drawLine(QPointF(2.5, 3.5), QPointF(2.5, 12.5));
    P.drawLine(QPointF(13.5, 3.5), QPointF(13.5, 12.5));
}

void DrawGlobe(QPainter& P)
{
    P.setPen(QPen(Blue.darker(130), 0.9));
    P.setBrush(QColor(0xcf, 0xe6, 0xfa));
    const QRectF r(1.5, 1.5, 13, 13);
    P.drawEllipse(r);
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(QRectF(5, 1.5, 6, 13));
    P.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    P.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    P.drawLine(QPointF(2.8, 4.8), QPointF(13.2, 4.8));
    P.drawLine(QPointF(2.8, 11.2), QPointF(13.2, 11.2));
}

void DrawPerson(QPainter& P, const QPointF& At, qreal Scale, const QColor& C)
{
    P.setPen(QPen(C.darker(150), 0.6));
    P.setBrush(C);
    P.drawEllipse(QRectF(At.x() - 2.2 * Scale, At.y(), 4.4 * Scale, 4.4 * Scale));
    P.drawChord(QRectF(At.x() - 4.2 * Scale, At.y() + 5 * Scale, 8.4 * Scale, 8 * Scale), 0, 180 * 16);
}

void DrawUsers(QPainter& P)
{
    DrawPerson(P, QPointF(10.5, 2), 0.85, QColor(0x7f, 0xa6, 0xd8));
    DrawPerson(P, QPointF(6, 4), 1.0, Blue);
}

void DrawKey(QPainter& P)
{
    P.setPen(QPen(Dark, 0.8));
    P.setBrush(Yellow);
    P.drawEllipse(QRectF(1.5, 4.5, 7, 7));
    P.setBrush(Paper);
    P.drawEllipse(QRectF(3.5, 6.8, 2.4, 2.4));
    P.setBrush(Yellow);
    P.drawRect(QRectF(8, 7, 7, 2));
    P.drawRect(QRectF(11.5, 9, 1.5, 2.5));
    P.drawRect(QRectF(13.5, 9, 1.5, 2));
}

void Draw(QPainter& P, TKXPicture Picture)
{
    switch (Picture) {
    case TKXPicture::Add: DrawPlus(P, Green); break;
    case TKXPicture::Delete: DrawCross(P, Red); break;
    case TKXPicture::Edit: DrawPage(P); DrawPencil(P); break;
    case TKXPicture::Mail: DrawEnvelope(P); break;
    case TKXPicture::Refresh: DrawRefresh(P); break;
    case TKXPicture::ClearGroups: DrawGroups(P, 0); break;
    case TKXPicture::ExpandGroups: DrawGroups(P, 1); break;
    case TKXPicture::CollapseGroups: DrawGroups(P, 2); break;
    case TKXPicture::Close: DrawDoorExit(P); break;
    case TKXPicture::Ok: DrawCheck(P); break;
    case TKXPicture::Cancel: DrawCross(P, Red, 2.2); break;
    case TKXPicture::DirectAccess: DrawDatabase(P); break;
    case TKXPicture::SOAPAccess: DrawGlobe(P); break;
    case TKXPicture::Users: DrawUsers(P); break;
    case TKXPicture::Password: DrawKey(P); break;
    }
}

}  // namespace

QStringList KXPictureThemeNames(TKXPicture Picture)
{
    switch (Picture) {
    case TKXPicture::Add: return {"list-add", "document-new"};
    case TKXPicture::Delete: return {"list-remove", "edit-delete"};
    case TKXPicture::Edit: return {"document-edit", "document-properties", "accessories-text-editor"};
    case TKXPicture::Mail: return {"mail-message", "mail-read", "internet-mail"};
    case TKXPicture::Refresh: return {"view-refresh"};
    case TKXPicture::ClearGroups: return {"edit-clear"};
    case TKXPicture::ExpandGroups: return {"go-down"};
    case TKXPicture::CollapseGroups: return {"go-up"};
    case TKXPicture::Close: return {"application-exit", "window-close"};
    case TKXPicture::Ok: return {"dialog-ok", "dialog-ok-apply"};
    case TKXPicture::Cancel: return {"dialog-cancel", "process-stop"};
    case TKXPicture::DirectAccess: return {"drive-harddisk", "folder-remote"};
    case TKXPicture::SOAPAccess: return {"network-server", "network-workgroup"};
    case TKXPicture::Users: return {"system-users", "avatar-default"};
    case TKXPicture::Password: return {"dialog-password"};
    }
    return {};
}

QIcon KXDrawnIcon(TKXPicture Picture)
{
    QIcon icon;
    for (int size : {16, 24, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        Draw(painter, Picture);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon KXIcon(TKXPicture Picture)
{
    for (const QString& name : KXPictureThemeNames(Picture)) {
        if (QIcon::hasThemeIcon(name)) {
            return QIcon::fromTheme(name);
        }
    }
    return KXDrawnIcon(Picture);
}
