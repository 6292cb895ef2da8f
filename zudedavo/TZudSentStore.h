// Zudedavo.cds for the time of one use: opened through the SQLite layer as a file of the
// program's own, its transaction begun and its schema checked (a store of the first layout
// brought up, any other schema refused). The transaction is rolled back unless committed.
// Errors are ado::Error "EDatabaseError" in the program's words, with SQLite's reason and the file.
#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace ado {
class SqliteProvider;
class Transaction;
}  // namespace ado

class TZudSentStore {
public:
    explicit TZudSentStore(const QString& File);
    ~TZudSentStore();
    TZudSentStore(const TZudSentStore&) = delete;
    TZudSentStore& operator=(const TZudSentStore&) = delete;

    // Records an id, its mail due when MailDue; True when it was new.
    bool Add(qint64 IdRequest, bool MailDue);
    // The ids whose mail is due and has not gone out, ascending.
    QList<qint64> PendingIds();
    void SetMailed(qint64 IdRequest);
    void Commit();

private:
    // Body with the layer's errors worded as the program's own.
    template <typename F>
    auto Worded(const QString& What, F&& Body) const;
    [[noreturn]] void Raise(const QString& What, const QString& Detail) const;
    void CheckSchema();

    const QString File_;
    std::unique_ptr<ado::SqliteProvider> Db_;
    std::unique_ptr<ado::Transaction> Work_;  // ends before Db_ closes
};
