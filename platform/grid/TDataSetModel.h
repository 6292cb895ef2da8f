// A table model over an open dataset: one row per dataset row, the columns chosen by field
// name. It reads the dataset's rows in place; the owner calls Refresh after the dataset was
// reopened or changed.
#pragma once

#include "Ado.h"

#include <QAbstractTableModel>
#include <QList>

#include <functional>

struct TDataSetColumn {
    QString FieldName;
    QString Caption;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment HeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The text shown for a value; empty: the value as text.
    std::function<QString(const QVariant&)> Display;
};

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(QObject* Parent = nullptr);

    void SetColumns(QList<TDataSetColumn> Columns);
    const QList<TDataSetColumn>& Columns() const { return Columns_; }
    // Not owned; nullptr shows no rows.
    void SetDataSet(ado::DataSet* DataSet);
    ado::DataSet* DataSet() const { return DataSet_; }
    // Reads the dataset again (after it was opened, closed, posted or reloaded).
    void Refresh();

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    // DisplayRole: the column's text; EditRole: the stored value (null for SQL NULL).
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

private:
    bool Usable() const;

    QList<TDataSetColumn> Columns_;
    ado::DataSet* DataSet_ = nullptr;
    QVector<int> FieldIndex_;  // per column: the dataset's field index, -1 when missing
    int Rows_ = 0;
};

// Orders two values of a dataset column as the request database does: texts by its text rules
// (case folded, accents only breaking ties), other values as the grouping model does.
int CompareDataSetValues(const QVariant& A, const QVariant& B);

// Moves the dataset's cursor to the row (0-based) without posting anything: does nothing while
// the dataset is not browsing or the row does not exist.
void MoveToRecord(ado::DataSet& DataSet, int Row);
