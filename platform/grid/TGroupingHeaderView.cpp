#include "TGroupingHeaderView.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace kxgrid {

QMimeData* ColumnMimeData(int Column, bool FromBox)
{
    auto* Data = new QMimeData;
    Data->setData(ColumnMimeType, QByteArray::number(Column) + (FromBox ? ":box" : ":header"));
    return Data;
}

int ColumnOfMimeData(const QMimeData* Data, bool* FromBox)
{
    if (!Data || !Data->hasFormat(ColumnMimeType))
        return -1;
    const QList<QByteArray> Parts = Data->data(ColumnMimeType).split(':');
    bool Ok = false;
    const int Column = Parts.value(0).toInt(&Ok);
    if (FromBox)
        *FromBox = Parts.value(1) == "box";
    return Ok ? Column : -1;
}

}  // namespace kxgrid

TGroupingHeaderView::TGroupingHeaderView(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent)
{
    setSectionsClickable(true);
    setAcceptDrops(true);
}

void TGroupingHeaderView::mousePressEvent(QMouseEvent* Event)
{
    PressedSection_ = -1;
    if (Event->button() == Qt::LeftButton) {
        const int X = Event->position().toPoint().x();
        const int Logical = logicalIndexAt(X);
        // Near a section's edge the press resizes; only a press inside it can drag the column.
        if (Logical >= 0) {
            const int Left = sectionViewportPosition(Logical);
            if (X > Left + 4 && X < Left + sectionSize(Logical) - 4)
                PressedSection_ = Logical;
        }
        PressPos_ = Event->position().toPoint();
    }
    QHeaderView::mousePressEvent(Event);
}

void TGroupingHeaderView::mouseMoveEvent(QMouseEvent* Event)
{
    if (PressedSection_ >= 0 && (Event->buttons() & Qt::LeftButton) &&
        (Event->position().toPoint() - PressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        const int Column = PressedSection_;
        PressedSection_ = -1;
        // Let the header forget its press, so the drag ends in no click (and no sort).
        QMouseEvent Release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QHeaderView::mouseReleaseEvent(&Release);
        auto* Drag = new QDrag(this);
        Drag->setMimeData(kxgrid::ColumnMimeData(Column, false));
        QPixmap Picture(sectionSize(Column), height());
        Picture.fill(palette().button().color());
        QPainter P(&Picture);
        P.drawRect(Picture.rect().adjusted(0, 0, -1, -1));
        P.drawText(Picture.rect(), Qt::AlignCenter, model() ? model()->headerData(Column, Qt::Horizontal).toString() : QString());
        P.end();
        Drag->setPixmap(Picture);
        Drag->exec(Qt::MoveAction);
        return;
    }
    QHeaderView::mouseMoveEvent(Event);
}

void TGroupingHeaderView::initStyleOptionForIndex(QStyleOptionHeader* Option, int Logical) const
{
    QHeaderView::initStyleOptionForIndex(Option, Logical);
    QStyleOptionHeader Section(*Option);
    Section.rect = orientation() == Qt::Horizontal ? QRect(0, 0, sectionSize(Logical), height())
                                                   : QRect(0, 0, width(), sectionSize(Logical));
    int Room = style()->subElementRect(QStyle::SE_HeaderLabel, &Section, this).width() -
               2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &Section, this);
    if (Option->sortIndicator != QStyleOptionHeader::None)
        Room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, &Section, this);
    if (Option->fontMetrics.horizontalAdvance(Option->text) > Room)
        Option->text = Option->fontMetrics.elidedText(Option->text, Qt::ElideRight, qMax(0, Room));
}

void TGroupingHeaderView::dragEnterEvent(QDragEnterEvent* Event)
{
    bool FromBox = false;
    if (kxgrid::ColumnOfMimeData(Event->mimeData(), &FromBox) >= 0 && FromBox)
        Event->acceptProposedAction();
}

void TGroupingHeaderView::dragMoveEvent(QDragMoveEvent* Event)
{
    bool FromBox = false;
    if (kxgrid::ColumnOfMimeData(Event->mimeData(), &FromBox) >= 0 && FromBox)
        Event->acceptProposedAction();
}

void TGroupingHeaderView::dropEvent(QDropEvent* Event)
{
    bool FromBox = false;
    const int Column = kxgrid::ColumnOfMimeData(Event->mimeData(), &FromBox);
    if (Column >= 0 && FromBox) {
        Event->acceptProposedAction();
        emit ungroupRequested(Column);
    }
}
