#include "AdoTransaction.h"

#include "AdoError.h"

namespace ado {
Transaction::Transaction(Connection& connection) : connection_(&connection) { connection.beginTrans(); }

Transaction::Transaction(Provider& provider) : provider_(&provider) { provider.begin(); }

Transaction::~Transaction() { rollback(); }

Provider* Transaction::session() const
{
    if (provider_)
        return provider_;
    return connection_->connected() ? &connection_->provider() : nullptr;
}

void Transaction::commit()
{
    Provider* p = active_ ? session() : nullptr;
    if (!p)
        throw Error(kOle, QStringLiteral("No transaction is active."));
    p->commit();
    active_ = false;
}

void Transaction::rollback()
{
    if (!active_)
        return;
    active_ = false;
    try {
        // Some failures (I/O, disk full) have rolled back already; the provider knows.
        if (Provider* p = session())
            p->rollback();
    } catch (const std::exception&) {
    }
}

}  // namespace ado
