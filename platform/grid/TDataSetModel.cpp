#include "TDataSetModel.h"

#include "JetText.h"
#include "TGroupingProxyModel.h"

TDataSetModel::TDataSetModel(QObject* Parent) : QAbstractTableModel(Parent) {}

void TDataSetModel::SetColumns(QList<TDataSetColumn> Columns)
{
    beginResetModel();
    Columns_ = std::move(Columns);
    endResetModel();
    Refresh();
}

void TDataSetModel::SetDataSet(ado::DataSet* DataSet)
{
    DataSet_ = DataSet;
    Refresh();
}

bool TDataSetModel::Usable() const { return DataSet_ && DataSet_->active(); }

void TDataSetModel::Refresh()
{
    beginResetModel();
    FieldIndex_.clear();
    for (const TDataSetColumn& C : Columns_)
        FieldIndex_.append(Usable() ? DataSet_->fieldIndex(C.FieldName) : -1);
    Rows_ = Usable() ? DataSet_->recordCount() : 0;
    endResetModel();
}

int TDataSetModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : Rows_; }

int TDataSetModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(Columns_.size());
}

QVariant TDataSetModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || !Usable() || Index.column() >= FieldIndex_.size())
        return {};
    const TDataSetColumn& C = Columns_[Index.column()];
    if (Role == Qt::TextAlignmentRole)
        return QVariant::fromValue(C.Alignment);
    if (Role != Qt::DisplayRole && Role != Qt::EditRole)
        return {};
    // The dataset may have changed under the view before Refresh: never read past its rows.
    const QVector<ado::Row>& Rows = DataSet_->rows();
    const int Field = FieldIndex_[Index.column()];
    if (Field < 0 || Index.row() >= Rows.size() || Field >= Rows[Index.row()].size())
        return {};
    const QVariant& Value = Rows[Index.row()][Field];
    if (Role == Qt::EditRole)
        return Value;
    if (C.Display)
        return C.Display(Value);
    return Value.isNull() ? QString() : Value.toString();
}

QVariant TDataSetModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= Columns_.size())
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    if (Role == Qt::DisplayRole)
        return Columns_[Section].Caption;
    if (Role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Columns_[Section].HeaderAlignment);
    return {};
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& Index) const
{
    return Index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void MoveToRecord(ado::DataSet& DataSet, int Row)
{
    if (DataSet.state() != ado::DataSetState::Browse || Row < 0 || Row >= DataSet.recordCount())
        return;
    if (DataSet.recNo() < 0)
        DataSet.first();
    while (DataSet.recNo() < Row)
        DataSet.next();
    while (DataSet.recNo() > Row)
        DataSet.prior();
}

int CompareDataSetValues(const QVariant& A, const QVariant& B)
{
    if (A.typeId() == QMetaType::QString && B.typeId() == QMetaType::QString) {
        const QByteArray X = A.toString().toUtf8();
        const QByteArray Y = B.toString().toUtf8();
        return ado::jet::compareText(reinterpret_cast<const unsigned char*>(X.constData()), int(X.size()),
                                     reinterpret_cast<const unsigned char*>(Y.constData()), int(Y.size()));
    }
    return TGroupingProxyModel::DefaultCompare(A, B);
}
