#include "TGroupingTreeView.h"

#include "TGroupingHeaderView.h"
#include "TGroupingProxyModel.h"

#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int IndicatorWidth = 12;

// The column at the left of the view that marks the focused row.
class TRowIndicator : public QWidget {
public:
    explicit TRowIndicator(TGroupingTreeView* View) : QWidget(View), View_(View) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        P.fillRect(rect(), palette().button());
        P.setPen(palette().color(QPalette::Mid));
        P.drawLine(width() - 1, 0, width() - 1, height());
        const QRect R = View_->IndicatorRect();
        if (R.isEmpty())
            return;
        const QRect Local(mapFrom(View_, R.topLeft()), R.size());
        const int Cy = Local.center().y();
        const QPolygon Triangle({QPoint(3, Cy - 4), QPoint(8, Cy), QPoint(3, Cy + 4)});
        P.setRenderHint(QPainter::Antialiasing);
        P.setBrush(palette().color(QPalette::ButtonText));
        P.setPen(Qt::NoPen);
        P.drawPolygon(Triangle);
    }

private:
    TGroupingTreeView* View_;
};

}  // namespace

TGroupingTreeView::TGroupingTreeView(QWidget* Parent) : QTreeView(Parent)
{
    Header_ = new TGroupingHeaderView(this);
    setHeader(Header_);
    Header_->setSectionsMovable(false);
    Header_->setStretchLastSection(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(false);
    setItemsExpandable(true);
    // The header sorts through the model itself (the view's own sorting would re-sort on every
    // model change with its default order).
    Header_->setSortIndicatorShown(true);
    Header_->setSectionsClickable(true);
    connect(Header_, &QHeaderView::sortIndicatorChanged, this, [this](int Column, Qt::SortOrder Order) {
        if (Model_ && (Column != Model_->SortColumn() || Order != Model_->SortOrder()))
            Model_->sort(Column, Order);
    });
    Indicator_ = new TRowIndicator(this);
    setViewportMargins(IndicatorWidth, 0, 0, 0);

    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& I) {
        if (Model_)
            Model_->SetExpanded(I, true);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& I) {
        if (Model_)
            Model_->SetExpanded(I, false);
    });
    connect(Header_, &TGroupingHeaderView::ungroupRequested, this, [this](int Column) {
        if (Model_)
            Model_->Ungroup(Column);
    });
}

void TGroupingTreeView::SetGroupingModel(TGroupingProxyModel* Model)
{
    if (Model_)
        disconnect(Model_, nullptr, this, nullptr);
    Model_ = Model;
    setModel(Model);
    if (!Model_)
        return;
    connect(Model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { RememberedSourceRow_ = CurrentSourceRow(); });
    // Queued behind the view's own reset handling.
    connect(Model_, &QAbstractItemModel::modelReset, this, &TGroupingTreeView::ApplyModelState);
    connect(Model_, &TGroupingProxyModel::columnVisibilityChanged, this,
            [this](int Column, bool Hidden) { setColumnHidden(Column, Hidden); });
    connect(Model_, &TGroupingProxyModel::groupingChanged, this,
            [this] { setRootIsDecorated(Model_ && !Model_->GroupColumns().isEmpty()); });
    for (int C = 0; C < Model_->columnCount(); ++C)
        setColumnHidden(C, Model_->IsColumnHidden(C));
    ApplyModelState();
}

void TGroupingTreeView::ApplyModelState()
{
    if (!Model_)
        return;
    setRootIsDecorated(!Model_->GroupColumns().isEmpty());
    Header_->setSortIndicator(Model_->SortColumn(), Model_->SortOrder());
    for (const QModelIndex& G : Model_->GroupRows()) {
        setFirstColumnSpanned(G.row(), G.parent(), true);
        setExpanded(G, Model_->IsExpanded(G));
    }
    const int Row = RememberedSourceRow_;
    RememberedSourceRow_ = -1;
    if (Row >= 0 && Model_->sourceModel() && Row < Model_->sourceModel()->rowCount()) {
        // The same record stays focused, or its outermost closed group.
        QModelIndex I = Model_->mapFromSource(Model_->sourceModel()->index(Row, 0));
        for (QModelIndex P = I.parent(); P.isValid(); P = P.parent())
            if (!isExpanded(P))
                I = P;
        setCurrentIndex(I);
    }
    Indicator_->update();
}

void TGroupingTreeView::ExpandAllGroups()
{
    if (!Model_)
        return;
    for (const QModelIndex& G : Model_->GroupRows())
        setExpanded(G, true);
}

void TGroupingTreeView::CollapseAllGroups()
{
    if (!Model_)
        return;
    const QModelIndexList Groups = Model_->GroupRows();
    for (auto It = Groups.rbegin(); It != Groups.rend(); ++It)
        setExpanded(*It, false);
}

int TGroupingTreeView::CurrentSourceRow() const
{
    if (!Model_)
        return -1;
    const QModelIndex S = Model_->mapToSource(currentIndex());
    return S.isValid() ? S.row() : -1;
}

void TGroupingTreeView::SelectSourceRow(int SourceRow)
{
    if (!Model_ || !Model_->sourceModel() || SourceRow < 0 || SourceRow >= Model_->sourceModel()->rowCount())
        return;
    const QModelIndex I = Model_->mapFromSource(Model_->sourceModel()->index(SourceRow, 0));
    for (QModelIndex P = I.parent(); P.isValid(); P = P.parent())
        setExpanded(P, true);
    setCurrentIndex(I);
    scrollTo(I);
}

QRect TGroupingTreeView::IndicatorRect() const
{
    const QModelIndex I = currentIndex();
    if (!I.isValid())
        return {};
    const QRect R = visualRect(I);
    if (!R.isValid())
        return {};
    return QRect(0, viewport()->y() + R.top(), IndicatorWidth, R.height());
}

void TGroupingTreeView::currentChanged(const QModelIndex& Current, const QModelIndex& Previous)
{
    QTreeView::currentChanged(Current, Previous);
    Indicator_->update();
    if (!Model_)
        return;
    const QModelIndex S = Model_->mapToSource(Current);
    emit currentSourceRowChanged(S.isValid() ? S.row() : -1);
}

void TGroupingTreeView::resizeEvent(QResizeEvent* Event)
{
    QTreeView::resizeEvent(Event);
    PlaceIndicator();
}

void TGroupingTreeView::scrollContentsBy(int Dx, int Dy)
{
    QTreeView::scrollContentsBy(Dx, Dy);
    Indicator_->update();
}

void TGroupingTreeView::updateGeometries()
{
    QTreeView::updateGeometries();
    // The tree view keeps only the header's margin; the indicator column needs one at the left.
    const int Top = header()->isHidden() ? 0 : header()->sizeHint().height();
    const int Left = IndicatorShown_ ? IndicatorWidth : 0;
    if (viewportMargins() != QMargins(Left, Top, 0, 0)) {
        setViewportMargins(Left, Top, 0, 0);
        const QRect V = viewport()->geometry();
        header()->setGeometry(V.left(), V.top() - Top, V.width(), Top);
    }
    PlaceIndicator();
}

void TGroupingTreeView::SetRowIndicator(bool Shown)
{
    IndicatorShown_ = Shown;
    Indicator_->setVisible(Shown);
    updateGeometries();
}

void TGroupingTreeView::PlaceIndicator()
{
    const QRect V = viewport()->geometry();
    Indicator_->setGeometry(V.left() - IndicatorWidth, V.top(), IndicatorWidth, V.height());
    Indicator_->update();
}
