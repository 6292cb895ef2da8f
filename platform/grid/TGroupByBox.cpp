#include "TGroupByBox.h"

#include "TGroupingHeaderView.h"
#include "TGroupingProxyModel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Margin = 6;
constexpr int Gap = 10;
constexpr int Step = 6;  // each inner level stands a little lower, as a staircase
}  // namespace

TGroupByBox::TGroupByBox(QWidget* Parent) : QWidget(Parent)
{
    setAcceptDrops(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Mid);
}

void TGroupByBox::SetModel(TGroupingProxyModel* Model)
{
    if (Model_)
        disconnect(Model_, nullptr, this, nullptr);
    Model_ = Model;
    if (Model_) {
        connect(Model_, &TGroupingProxyModel::groupingChanged, this, [this] {
            updateGeometry();
            update();
        });
        connect(Model_, &QAbstractItemModel::headerDataChanged, this, qOverload<>(&QWidget::update));
    }
    update();
}

void TGroupByBox::SetEmptyText(const QString& Text)
{
    EmptyText_ = Text;
    update();
}

QString TGroupByBox::Caption(int Column) const
{
    return Model_ ? Model_->headerData(Column, Qt::Horizontal).toString() : QString();
}

QList<QRect> TGroupByBox::ItemRects() const
{
    QList<QRect> Out;
    if (!Model_)
        return Out;
    const QFontMetrics M(font());
    const int H = M.height() + 8;
    int X = Margin;
    int Level = 0;
    for (int Column : Model_->GroupColumns()) {
        const int W = M.horizontalAdvance(Caption(Column)) + 16;
        Out.append(QRect(X, Margin + Level * Step, W, H));
        X += W + Gap;
        ++Level;
    }
    return Out;
}

QSize TGroupByBox::sizeHint() const
{
    const QFontMetrics M(font());
    const int Levels = Model_ ? static_cast<int>(Model_->GroupColumns().size()) : 0;
    return {200, 2 * Margin + M.height() + 8 + qMax(0, Levels - 1) * Step};
}

QSize TGroupByBox::minimumSizeHint() const { return sizeHint(); }

void TGroupByBox::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    const QList<QRect> Items = ItemRects();
    if (Items.isEmpty()) {
        P.setPen(palette().color(QPalette::Dark).darker(160));
        P.drawText(rect().adjusted(Margin, 0, -Margin, 0), Qt::AlignVCenter | Qt::AlignLeft, EmptyText());
        return;
    }
    const QList<int> Columns = Model_->GroupColumns();
    for (int I = 0; I < Items.size(); ++I) {
        const QRect& R = Items[I];
        if (I > 0) {  // the line that joins a level to the one above it
            const QRect& Prev = Items[I - 1];
            P.setPen(palette().color(QPalette::Shadow));
            P.drawLine(Prev.left() + 6, Prev.bottom(), Prev.left() + 6, R.center().y());
            P.drawLine(Prev.left() + 6, R.center().y(), R.left(), R.center().y());
        }
        P.fillRect(R, palette().button());
        P.setPen(palette().color(QPalette::Shadow));
        P.drawRect(R.adjusted(0, 0, -1, -1));
        P.setPen(palette().color(QPalette::ButtonText));
        P.drawText(R, Qt::AlignCenter, Caption(Columns[I]));
    }
}

void TGroupByBox::mousePressEvent(QMouseEvent* Event)
{
    PressedItem_ = -1;
    const QList<QRect> Items = ItemRects();
    for (int I = 0; I < Items.size(); ++I)
        if (Items[I].contains(Event->position().toPoint()))
            PressedItem_ = I;
    PressPos_ = Event->position().toPoint();
}

void TGroupByBox::mouseMoveEvent(QMouseEvent* Event)
{
    if (PressedItem_ < 0 || !Model_ || !(Event->buttons() & Qt::LeftButton) ||
        (Event->position().toPoint() - PressPos_).manhattanLength() < QApplication::startDragDistance())
        return;
    const int Column = Model_->GroupColumns().value(PressedItem_, -1);
    const QRect R = ItemRects().value(PressedItem_);
    PressedItem_ = -1;
    if (Column < 0)
        return;
    auto* Drag = new QDrag(this);
    Drag->setMimeData(kxgrid::ColumnMimeData(Column, true));
    Drag->setPixmap(grab(R));
    Drag->exec(Qt::MoveAction);
}

void TGroupByBox::dragEnterEvent(QDragEnterEvent* Event)
{
    if (kxgrid::ColumnOfMimeData(Event->mimeData()) >= 0)
        Event->acceptProposedAction();
}

void TGroupByBox::dragMoveEvent(QDragMoveEvent* Event)
{
    if (kxgrid::ColumnOfMimeData(Event->mimeData()) >= 0)
        Event->acceptProposedAction();
}

void TGroupByBox::dropEvent(QDropEvent* Event)
{
    const int Column = kxgrid::ColumnOfMimeData(Event->mimeData());
    if (Column < 0)
        return;
    Event->acceptProposedAction();
    DropColumn(Column, Event->position().toPoint().x());
}

void TGroupByBox::DropColumn(int Column, int X)
{
    if (!Model_)
        return;
    // The place is the number of other items whose middle lies left of x.
    const QList<int> Columns = Model_->GroupColumns();
    const QList<QRect> Items = ItemRects();
    int Position = 0;
    for (int I = 0; I < Items.size(); ++I)
        if (Columns[I] != Column && Items[I].center().x() < X)
            ++Position;
    Model_->GroupBy(Column, Position);
}

void TGroupByBox::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(Event);
}
