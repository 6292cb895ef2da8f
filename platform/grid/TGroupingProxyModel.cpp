#include "TGroupingProxyModel.h"

#include <QDateTime>
#include <QFont>

#include <algorithm>
#include <numeric>

TGroupingProxyModel::TGroupingProxyModel(QObject* Parent) : QAbstractItemModel(Parent), Compare_(DefaultCompare) {}

void TGroupingProxyModel::setSourceModel(QAbstractItemModel* Source)
{
    if (Source_)
        disconnect(Source_, nullptr, this, nullptr);
    Source_ = Source;
    if (Source_) {
        // Any change of the source is answered by building the tree again.
        connect(Source_, &QAbstractItemModel::modelReset, this, &TGroupingProxyModel::Rebuild);
        connect(Source_, &QAbstractItemModel::layoutChanged, this, &TGroupingProxyModel::Rebuild);
        connect(Source_, &QAbstractItemModel::rowsInserted, this, &TGroupingProxyModel::Rebuild);
        connect(Source_, &QAbstractItemModel::rowsRemoved, this, &TGroupingProxyModel::Rebuild);
        connect(Source_, &QAbstractItemModel::columnsInserted, this, &TGroupingProxyModel::Rebuild);
        connect(Source_, &QAbstractItemModel::columnsRemoved, this, &TGroupingProxyModel::Rebuild);
        connect(Source_, &QAbstractItemModel::dataChanged, this, &TGroupingProxyModel::Rebuild);
        connect(Source_, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    }
    Rebuild();
}

void TGroupingProxyModel::SetCompare(TCompare Compare)
{
    Compare_ = Compare ? std::move(Compare) : TCompare(DefaultCompare);
    Rebuild();
}

int TGroupingProxyModel::DefaultCompare(const QVariant& A, const QVariant& B)
{
    if (A.isNull() || B.isNull())
        return int(!A.isNull()) - int(!B.isNull());
    const int TA = A.typeId();
    const int TB = B.typeId();
    auto Numeric = [](int T) {
        return T == QMetaType::Int || T == QMetaType::LongLong || T == QMetaType::UInt || T == QMetaType::ULongLong ||
               T == QMetaType::Double || T == QMetaType::Bool;
    };
    if (Numeric(TA) && Numeric(TB)) {
        const double X = A.toDouble();
        const double Y = B.toDouble();
        return X < Y ? -1 : (X > Y ? 1 : 0);
    }
    if (TA == QMetaType::QDateTime && TB == QMetaType::QDateTime) {
        const QDateTime X = A.toDateTime();
        const QDateTime Y = B.toDateTime();
        return X < Y ? -1 : (X > Y ? 1 : 0);
    }
    return A.toString().compare(B.toString(), Qt::CaseInsensitive);
}

int TGroupingProxyModel::Compare(const QVariant& A, const QVariant& B) const
{
    if (A.isNull() || B.isNull())
        return int(!A.isNull()) - int(!B.isNull());
    return Compare_(A, B);
}

void TGroupingProxyModel::GroupBy(int Column, int Position)
{
    if (!Source_ || Column < 0 || Column >= Source_->columnCount())
        return;
    const qsizetype Old = Groups_.indexOf(Column);
    if (Old >= 0)
        Groups_.removeAt(Old);
    if (Position < 0 || Position > Groups_.size())
        Position = static_cast<int>(Groups_.size());
    Groups_.insert(Position, Column);
    SetColumnHidden(Column, true);
    Rebuild();
    emit groupingChanged();
}

void TGroupingProxyModel::Ungroup(int Column)
{
    if (!Groups_.removeOne(Column))
        return;
    SetColumnHidden(Column, false);
    Rebuild();
    emit groupingChanged();
}

void TGroupingProxyModel::ClearGrouping()
{
    const QList<int> Grouped = Groups_;
    for (int Column : Grouped)
        SetColumnHidden(Column, false);
    if (Grouped.isEmpty())
        return;
    Groups_.clear();
    Rebuild();
    emit groupingChanged();
}

void TGroupingProxyModel::SetColumnHidden(int Column, bool Hidden)
{
    if (Hidden == Hidden_.contains(Column))
        return;
    if (Hidden)
        Hidden_.insert(Column);
    else
        Hidden_.remove(Column);
    emit columnVisibilityChanged(Column, Hidden);
}

void TGroupingProxyModel::sort(int Column, Qt::SortOrder Order)
{
    SortColumn_ = Column;
    SortOrder_ = Order;
    Rebuild();
}

QVariant TGroupingProxyModel::SourceValue(int Row, int Column) const
{
    return Source_->index(Row, Column).data(Qt::EditRole);
}

QString TGroupingProxyModel::KeyPart(int Column, const QVariant& Value) const
{
    // The column and the value's text, case folded as the groups compare: a null and an empty
    // text stay apart, and a group keeps its state whichever of its rows comes first.
    return QString::number(Column) +
           (Value.isNull() ? QStringLiteral("~") : QStringLiteral("=") + Value.toString().toCaseFolded());
}

void TGroupingProxyModel::Rebuild()
{
    beginResetModel();
    Build();
    endResetModel();
}

void TGroupingProxyModel::Build()
{
    Nodes_.clear();
    Top_.clear();
    NodeOfSource_.clear();
    if (!Source_)
        return;
    const int Rows = Source_->rowCount();
    const int Columns = Source_->columnCount();
    QList<int> Levels;
    for (int Column : Groups_)
        if (Column < Columns)
            Levels.append(Column);
    const int Sort = SortColumn_ >= 0 && SortColumn_ < Columns ? SortColumn_ : -1;

    // The values that order the rows, read once: the grouped columns, then the sort column.
    QList<int> Keys = Levels;
    if (Sort >= 0)
        Keys.append(Sort);
    QVector<QVector<QVariant>> Values(Keys.size());
    for (int K = 0; K < Keys.size(); ++K) {
        Values[K].reserve(Rows);
        for (int R = 0; R < Rows; ++R)
            Values[K].append(SourceValue(R, Keys[K]));
    }
    QVector<int> Order(Rows);
    std::iota(Order.begin(), Order.end(), 0);
    if (!Keys.isEmpty()) {
        const bool Descending = SortOrder_ == Qt::DescendingOrder;
        std::stable_sort(Order.begin(), Order.end(), [&](int A, int B) {
            for (int K = 0; K < Keys.size(); ++K) {
                int C = Compare(Values[K][A], Values[K][B]);
                if (Descending && K == Levels.size())
                    C = -C;
                if (C != 0)
                    return C < 0;
            }
            return false;
        });
    }

    Nodes_.reserve(Rows + Rows / 4);
    NodeOfSource_.resize(Rows);
    QVector<int> Open(Levels.size(), -1);  // the group node open at each level
    auto Attach = [this](int Node, int Parent) {
        QVector<int>& Siblings = Parent < 0 ? Top_ : Nodes_[Parent].Children;
        Nodes_[Node].Parent = Parent;
        Nodes_[Node].Row = static_cast<int>(Siblings.size());
        Siblings.append(Node);
    };
    for (int Source : Order) {
        int Parent = -1;
        for (int L = 0; L < Levels.size(); ++L) {
            const QVariant& V = Values[L][Source];
            const int Current = Open[L];
            const bool Same = Current >= 0 && Nodes_[Current].Parent == Parent &&
                              Compare(Nodes_[Current].Value, V) == 0;
            if (!Same) {
                Node G;
                G.Level = L;
                G.Column = Levels[L];
                G.Value = V;
                G.Key = (Parent < 0 ? QString() : Nodes_[Parent].Key + QChar(0x1f)) + KeyPart(Levels[L], V);
                Nodes_.append(G);
                Open[L] = static_cast<int>(Nodes_.size()) - 1;
                for (int Inner = L + 1; Inner < Levels.size(); ++Inner)
                    Open[Inner] = -1;
                Attach(Open[L], Parent);
            }
            Parent = Open[L];
            ++Nodes_[Parent].Count;
        }
        Node Leaf;
        Leaf.SourceRow = Source;
        Nodes_.append(Leaf);
        const int Id = static_cast<int>(Nodes_.size()) - 1;
        Attach(Id, Parent);
        NodeOfSource_[Source] = Id;
    }
}

bool TGroupingProxyModel::IsGroupRow(const QModelIndex& Index) const
{
    return Index.isValid() && Index.model() == this && Nodes_[int(Index.internalId())].SourceRow < 0;
}

bool TGroupingProxyModel::IsExpanded(const QModelIndex& Index) const
{
    return IsGroupRow(Index) && Expanded_.contains(Nodes_[int(Index.internalId())].Key);
}

void TGroupingProxyModel::SetExpanded(const QModelIndex& Index, bool Expanded)
{
    if (!IsGroupRow(Index))
        return;
    const QString& Key = Nodes_[int(Index.internalId())].Key;
    if (Expanded)
        Expanded_.insert(Key);
    else
        Expanded_.remove(Key);
}

QModelIndexList TGroupingProxyModel::GroupRows() const
{
    QModelIndexList Out;
    for (int N = 0; N < Nodes_.size(); ++N)
        if (Nodes_[N].SourceRow < 0)
            Out.append(createIndex(Nodes_[N].Row, 0, quintptr(N)));
    std::stable_sort(Out.begin(), Out.end(), [this](const QModelIndex& A, const QModelIndex& B) {
        return Nodes_[int(A.internalId())].Level < Nodes_[int(B.internalId())].Level;
    });
    return Out;
}

QModelIndex TGroupingProxyModel::mapToSource(const QModelIndex& Index) const
{
    if (!Index.isValid() || Index.model() != this || !Source_)
        return {};
    const Node& N = Nodes_[int(Index.internalId())];
    return N.SourceRow < 0 ? QModelIndex() : Source_->index(N.SourceRow, Index.column());
}

QModelIndex TGroupingProxyModel::mapFromSource(const QModelIndex& Source) const
{
    if (!Source.isValid() || Source.model() != Source_ || Source.row() >= NodeOfSource_.size())
        return {};
    const int Id = NodeOfSource_[Source.row()];
    return createIndex(Nodes_[Id].Row, Source.column(), quintptr(Id));
}

QModelIndex TGroupingProxyModel::index(int Row, int Column, const QModelIndex& Parent) const
{
    if (Row < 0 || Column < 0 || Column >= columnCount())
        return {};
    const QVector<int>* Siblings = &Top_;
    if (Parent.isValid()) {
        if (Parent.model() != this)
            return {};
        Siblings = &Nodes_[int(Parent.internalId())].Children;
    }
    if (Row >= Siblings->size())
        return {};
    return createIndex(Row, Column, quintptr((*Siblings)[Row]));
}

QModelIndex TGroupingProxyModel::parent(const QModelIndex& Child) const
{
    if (!Child.isValid() || Child.model() != this)
        return {};
    const int P = Nodes_[int(Child.internalId())].Parent;
    return P < 0 ? QModelIndex() : createIndex(Nodes_[P].Row, 0, quintptr(P));
}

int TGroupingProxyModel::rowCount(const QModelIndex& Parent) const
{
    if (!Parent.isValid())
        return static_cast<int>(Top_.size());
    if (Parent.column() > 0 || Parent.model() != this)
        return 0;
    return static_cast<int>(Nodes_[int(Parent.internalId())].Children.size());
}

int TGroupingProxyModel::columnCount(const QModelIndex&) const { return Source_ ? Source_->columnCount() : 0; }

bool TGroupingProxyModel::hasChildren(const QModelIndex& Parent) const { return rowCount(Parent) > 0; }

QVariant TGroupingProxyModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.model() != this || !Source_)
        return {};
    const Node& N = Nodes_[int(Index.internalId())];
    if (N.SourceRow >= 0) {
        if (Role == IsGroupRole)
            return false;
        return Source_->index(N.SourceRow, Index.column()).data(Role);
    }
    switch (Role) {
    case IsGroupRole:
        return true;
    case GroupLevelRole:
        return N.Level;
    case GroupValueRole:
        return N.Value;
    case GroupColumnRole:
        return N.Column;
    case GroupCountRole:
        return N.Count;
    case Qt::DisplayRole:
        if (Index.column() != 0)
            return {};
        {
            // "Caption : value", the value as its column shows it.
            const QString Caption = Source_->headerData(N.Column, Qt::Horizontal).toString();
            int Leaf = int(Index.internalId());
            while (Nodes_[Leaf].SourceRow < 0 && !Nodes_[Leaf].Children.isEmpty())
                Leaf = Nodes_[Leaf].Children.first();
            const QString Text = Nodes_[Leaf].SourceRow >= 0
                                     ? Source_->index(Nodes_[Leaf].SourceRow, N.Column).data(Qt::DisplayRole).toString()
                                     : N.Value.toString();
            return Caption + QStringLiteral(" : ") + Text;
        }
    case Qt::FontRole: {
        QFont F;
        F.setBold(true);
        return F;
    }
    default:
        return {};
    }
}

QVariant TGroupingProxyModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    return Source_ ? Source_->headerData(Section, Orientation, Role) : QVariant();
}

Qt::ItemFlags TGroupingProxyModel::flags(const QModelIndex& Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
