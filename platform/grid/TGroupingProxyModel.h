// Turns a flat table model into a tree: group rows at one level per grouped column (in the
// order of the group-by box), the source rows beneath them, sorted by one column. A grouped
// column is hidden from the view while it is grouped; the model remembers which groups were
// expanded across rebuilds (reloads, new sort, another grouping).
#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVector>

#include <functional>

class TGroupingProxyModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // <0, 0, >0. Values are the source's EditRole data; null values sort first.
    using TCompare = std::function<int(const QVariant&, const QVariant&)>;
    enum Roles { IsGroupRole = Qt::UserRole + 100, GroupLevelRole, GroupValueRole, GroupColumnRole, GroupCountRole };

    explicit TGroupingProxyModel(QObject* Parent = nullptr);

    void setSourceModel(QAbstractItemModel* Source);
    QAbstractItemModel* sourceModel() const { return Source_; }
    // Compares two values of one column; the default orders numbers, dates and Booleans by value
    // and texts without regard to case. Values that compare equal must have the same text once
    // case folded (they share a group and its expanded state).
    void SetCompare(TCompare Compare);
    static int DefaultCompare(const QVariant& A, const QVariant& B);

    const QList<int>& GroupColumns() const { return Groups_; }
    bool IsGrouped(int Column) const { return Groups_.contains(Column); }
    // Groups by Column at Position (0 = outermost; -1 or past the end = innermost); a column
    // already grouped moves there. The column is hidden.
    void GroupBy(int Column, int Position = -1);
    // Removes the column's grouping and shows it again.
    void Ungroup(int Column);
    // Every grouped column visible again, then no grouping.
    void ClearGrouping();

    bool IsColumnHidden(int Column) const { return Hidden_.contains(Column); }
    void SetColumnHidden(int Column, bool Hidden);

    void sort(int Column, Qt::SortOrder Order = Qt::AscendingOrder) override;
    int SortColumn() const { return SortColumn_; }
    Qt::SortOrder SortOrder() const { return SortOrder_; }

    bool IsGroupRow(const QModelIndex& Index) const;
    // The remembered state of a group row; the view keeps it in step.
    bool IsExpanded(const QModelIndex& Index) const;
    void SetExpanded(const QModelIndex& Index, bool Expanded);
    // Every group row, outer levels first.
    QModelIndexList GroupRows() const;

    QModelIndex mapToSource(const QModelIndex& Index) const;
    QModelIndex mapFromSource(const QModelIndex& Source) const;

    QModelIndex index(int Row, int Column, const QModelIndex& Parent = {}) const override;
    QModelIndex parent(const QModelIndex& Child) const override;
    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    bool hasChildren(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

signals:
    void groupingChanged();
    void columnVisibilityChanged(int Column, bool Hidden);

private:
    struct Node {
        int Parent = -1;       // node index; -1 at the top level
        int Row = 0;           // position under the parent
        int SourceRow = -1;    // -1 for a group row
        int Level = 0;         // group rows: 0 = outermost
        int Column = -1;       // group rows: the grouped column
        QVariant Value;        // group rows: the shared value (EditRole)
        QString Key;           // group rows: the path of values from the top, for the expanded state
        int Count = 0;         // group rows: source rows beneath
        QVector<int> Children;
    };

    void Rebuild();
    void Build();
    int Compare(const QVariant& A, const QVariant& B) const;
    QVariant SourceValue(int Row, int Column) const;
    QString KeyPart(int Column, const QVariant& Value) const;

    QAbstractItemModel* Source_ = nullptr;
    TCompare Compare_;
    QList<int> Groups_;
    QSet<int> Hidden_;
    int SortColumn_ = -1;
    Qt::SortOrder SortOrder_ = Qt::AscendingOrder;
    QVector<Node> Nodes_;
    QVector<int> Top_;
    QVector<int> NodeOfSource_;  // per source row
    QSet<QString> Expanded_;
};
