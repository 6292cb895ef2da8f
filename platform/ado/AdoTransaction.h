// The transaction guard.
#pragma once

#include "AdoConnection.h"

namespace ado {

// A transaction for one scope: begun by the constructor, rolled back by the destructor
// unless commit() ran (as SQLiteCpp's guard does). Errors of begin and commit reach the
// caller; a rollback in the destructor never throws.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    explicit Transaction(Provider& provider);  // a provider's own work (the table rebuild)
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();    // throws Error; after a failed commit the destructor still rolls back
    void rollback();  // ends the transaction now, without throwing
    bool active() const { return active_; }

private:
    Provider* session() const;  // null once the connection has closed

    Connection* connection_ = nullptr;
    Provider* provider_ = nullptr;
    bool active_ = true;
};

}  // namespace ado
