// The grid's table view: a read-only tree over a grouping proxy model, whole rows selected,
// a row indicator beside the focused row, group rows across the whole width, the model's
// expanded state and hidden columns kept in step with the view.
#pragma once

#include <QPointer>
#include <QTreeView>

class TGroupingProxyModel;
class TGroupingHeaderView;

class TGroupingTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit TGroupingTreeView(QWidget* Parent = nullptr);

    void SetGroupingModel(TGroupingProxyModel* Model);
    TGroupingProxyModel* GroupingModel() const { return Model_; }
    TGroupingHeaderView* GroupingHeader() const { return Header_; }

    void ExpandAllGroups();
    void CollapseAllGroups();
    // The source row of the focused row; -1 on a group row or without one.
    int CurrentSourceRow() const;
    // Focuses the row of a source row (its groups opened when they are closed).
    void SelectSourceRow(int SourceRow);
    // The column beside the rows that marks the focused one; shown unless switched off.
    void SetRowIndicator(bool Shown);
    // Where the row indicator is drawn (in the view's coordinates); empty without a focused row.
    QRect IndicatorRect() const;

signals:
    void currentSourceRowChanged(int SourceRow);

protected:
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void updateGeometries() override;

private:
    void ApplyModelState();
    void PlaceIndicator();

    QPointer<TGroupingProxyModel> Model_;
    TGroupingHeaderView* Header_ = nullptr;
    QWidget* Indicator_ = nullptr;
    int RememberedSourceRow_ = -1;
    bool IndicatorShown_ = true;
};
