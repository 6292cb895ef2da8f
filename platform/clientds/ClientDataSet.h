// A dataset whose rows come from a dataset provider (through a ProviderConnection) and
// whose posts are kept as a change log until applyUpdates sends them.
#pragma once

#include "Ado.h"
#include "DataPacket.h"

#include <functional>

namespace ado {

struct ApplyResult {
    int errorCount = 0;
    QVector<UpdateError> errors;  // the changes that failed, indexes into the delta sent
};

// What stands behind a client dataset: the SOAP dataset connection, or a fake in tests.
// Both calls throw ado::Error (or the transport's error) when they cannot be made.
class ProviderConnection {
public:
    virtual ~ProviderConnection() = default;
    virtual ResultSet getRecords(const QString& providerName, const QString& commandText) = 0;
    // Applies the delta in order. When more than maxErrors changes fail (maxErrors >= 0) the
    // provider applies none of them; -1 sets no limit.
    virtual ApplyResult applyUpdates(const QString& providerName, const Delta& delta, int maxErrors) = 0;
};

class ClientDataSet : public DataSet {
public:
    ClientDataSet() = default;

    void setRemoteServer(ProviderConnection* server) { server_ = server; }
    ProviderConnection* remoteServer() const { return server_; }
    void setProviderName(const QString& name) { providerName_ = name; }
    const QString& providerName() const { return providerName_; }

    void open() override;   // fetches the command text's rows; drops any change log
    void close() override;  // drops rows and change log; nothing is sent

    // The pending changes, as they would be sent: deletions, then changed rows, then new rows.
    Delta delta() const;
    int changeCount() const;

    // Sends the change log; answers the number of changes that failed. Applied changes
    // leave the log; failed ones stay (see updateErrors) and go to the reconcile handler.
    // When the provider refused the whole delta (more failures than maxErrors) nothing leaves.
    int applyUpdates(int maxErrors);
    // Back to the rows as last fetched or applied.
    void cancelUpdates();

    const QVector<UpdateError>& updateErrors() const { return errors_; }
    void setReconcileHandler(std::function<void(const UpdateError&)> handler) { reconcile_ = std::move(handler); }

protected:
    ResultSet fetch() override;
    void writeInsert(Row& row) override;
    void writeUpdate(const Row& oldRow, const Row& newRow) override;
    void writeDelete(const Row& row) override;

private:
    struct Pending {
        Change change;
        int originalIndex = -1;  // Update, Delete
        int rowIndex = -1;       // Insert, Update
    };
    QVector<Pending> pending() const;
    void resetLog();

    ProviderConnection* server_ = nullptr;
    QString providerName_;
    QVector<Row> original_;  // rows as last fetched or applied
    QVector<int> origin_;    // per current row: its index in original_, -1 for a new row
    QVector<UpdateError> errors_;
    std::function<void(const UpdateError&)> reconcile_;
};

}  // namespace ado
