#include "ClientDataSet.h"

#include <QCoreApplication>

namespace ado {

void ClientDataSet::open()
{
    DataSet::open();
    resetLog();
}

void ClientDataSet::close()
{
    DataSet::close();
    original_.clear();
    origin_.clear();
    errors_.clear();
}

ResultSet ClientDataSet::fetch()
{
    if (!server_ || providerName_.isEmpty())
        throw Error(clientDataSetErrorClass(), QCoreApplication::translate("ado::ClientDataSet", "Falta el proveedor de datos o el paquete de datos."));
    return server_->getRecords(providerName_, commandText_);
}

void ClientDataSet::resetLog()
{
    original_ = rows_;
    origin_.resize(rows_.size());
    for (int i = 0; i < origin_.size(); ++i)
        origin_[i] = i;
}

// The base class posts a new row at the end, changes a row in place and removes the
// current row; origin_ follows those moves.
void ClientDataSet::writeInsert(Row&) { origin_.push_back(-1); }

void ClientDataSet::writeUpdate(const Row&, const Row&) {}

void ClientDataSet::writeDelete(const Row&)
{
    if (current_ >= 0 && current_ < origin_.size())
        origin_.removeAt(current_);
}

QVector<ClientDataSet::Pending> ClientDataSet::pending() const
{
    QVector<int> rowOf(original_.size(), -1);
    for (int r = 0; r < origin_.size(); ++r)
        if (origin_[r] >= 0)
            rowOf[origin_[r]] = r;

    QVector<Pending> out;
    for (int i = 0; i < original_.size(); ++i)
        if (rowOf[i] < 0)
            out.append({Change{ChangeKind::Delete, original_[i], {}}, i, -1});
    for (int i = 0; i < original_.size(); ++i)
        if (rowOf[i] >= 0 && rows_[rowOf[i]] != original_[i])
            out.append({Change{ChangeKind::Update, original_[i], rows_[rowOf[i]]}, i, rowOf[i]});
    for (int r = 0; r < origin_.size(); ++r)
        if (origin_[r] < 0)
            out.append({Change{ChangeKind::Insert, {}, rows_[r]}, -1, r});
    return out;
}

Delta ClientDataSet::delta() const
{
    Delta d;
    d.fields = fields_;
    for (const Pending& p : pending())
        d.changes.append(p.change);
    return d;
}

int ClientDataSet::changeCount() const { return active() ? int(pending().size()) : 0; }

int ClientDataSet::applyUpdates(int maxErrors)
{
    if (!active())
        throw Error(clientDataSetErrorClass(), QCoreApplication::translate("ado::ClientDataSet", "No se puede realizar esta operación en un conjunto de datos cerrado."));
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        post();
    errors_.clear();
    const QVector<Pending> changes = pending();
    if (changes.isEmpty())
        return 0;
    if (!server_ || providerName_.isEmpty())
        throw Error(clientDataSetErrorClass(), QCoreApplication::translate("ado::ClientDataSet", "Falta el proveedor de datos o el paquete de datos."));

    Delta d;
    d.fields = fields_;
    for (const Pending& p : changes)
        d.changes.append(p.change);
    const ApplyResult result = server_->applyUpdates(providerName_, d, maxErrors);

    QVector<bool> failed(changes.size(), false);
    bool wholeDelta = false;  // an error of change -1: the provider applied nothing
    for (const UpdateError& e : result.errors) {
        if (e.change >= 0 && e.change < changes.size())
            failed[e.change] = true;
        wholeDelta = wholeDelta || e.change < 0;
    }
    const int errorCount = qMax(int(result.errorCount), int(result.errors.size()));
    const bool refused = wholeDelta || (maxErrors >= 0 && errorCount > maxErrors);

    if (!refused) {
        // Fold the applied changes into the original rows; failed ones stay pending.
        QVector<int> applied(original_.size(), 0);  // 1 deleted, 2 updated
        QVector<int> newRowOrigin(rows_.size(), -2);
        for (int c = 0; c < changes.size(); ++c) {
            if (failed[c])
                continue;
            const Pending& p = changes[c];
            if (p.change.kind == ChangeKind::Delete)
                applied[p.originalIndex] = 1;
            else if (p.change.kind == ChangeKind::Update)
                applied[p.originalIndex] = 2;
            else
                newRowOrigin[p.rowIndex] = -1;
        }
        QVector<int> rowOf(original_.size(), -1);
        for (int r = 0; r < origin_.size(); ++r)
            if (origin_[r] >= 0)
                rowOf[origin_[r]] = r;
        QVector<Row> next;
        QVector<int> remap(original_.size(), -1);
        for (int i = 0; i < original_.size(); ++i) {
            if (applied[i] == 1)
                continue;
            remap[i] = int(next.size());
            next.append(applied[i] == 2 ? rows_[rowOf[i]] : original_[i]);
        }
        for (int r = 0; r < origin_.size(); ++r) {
            if (origin_[r] >= 0) {
                origin_[r] = remap[origin_[r]];
            } else if (newRowOrigin[r] == -1) {
                origin_[r] = int(next.size());
                next.append(rows_[r]);
            }
        }
        original_ = std::move(next);
    }

    errors_ = result.errors;
    if (refused && errors_.isEmpty())
        errors_.append(UpdateError{-1, QCoreApplication::translate("ado::ClientDataSet", "El proveedor rechazó los cambios."), {}});
    if (reconcile_)
        for (const UpdateError& e : errors_)
            reconcile_(e);
    return errorCount;
}

void ClientDataSet::cancelUpdates()
{
    if (!active())
        return;
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        cancel();
    rows_ = original_;
    resetLog();
    errors_.clear();
    current_ = rows_.isEmpty() ? -1 : qBound(0, current_, int(rows_.size()) - 1);
    eof_ = rows_.isEmpty();
    bof_ = true;
}

}  // namespace ado
