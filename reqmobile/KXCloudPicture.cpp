#include "KXCloudPicture.h"

#include <QPainter>
#include <QPainterPath>

QPixmap CloudPicture(int Size)
{
    QPixmap P(Size, Size);
    P.fill(Qt::transparent);
    QPainter G(&P);
    G.setRenderHint(QPainter::Antialiasing);
    const qreal S = Size / 24.0;
    auto Ellipse = [S](qreal X, qreal Y, qreal W, qreal H) {
        QPainterPath E;
        E.addEllipse(QRectF(X * S, Y * S, W * S, H * S));
        return E;
    };
    QPainterPath Base;
    Base.addRoundedRect(QRectF(3 * S, 12 * S, 18 * S, 7 * S), 3.5 * S, 3.5 * S);
    const QPainterPath Cloud = Base.united(Ellipse(2, 10, 8, 8)).united(Ellipse(7, 5, 11, 11)).united(Ellipse(14, 10, 8, 8));
    G.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), qMax<qreal>(1, 1.2 * S)));
    G.setBrush(QColor(0x4a, 0x9a, 0xe8));
    G.drawPath(Cloud);
    QPolygonF Arrow;
    for (const QPointF& Pt : {QPointF(11, 8), QPointF(13, 8), QPointF(13, 12.5), QPointF(15.5, 12.5), QPointF(12, 16.5),
                              QPointF(8.5, 12.5), QPointF(11, 12.5)})
        Arrow << Pt * S;
    G.setPen(Qt::NoPen);
    G.setBrush(Qt::white);
    G.drawPolygon(Arrow);
    return P;
}
