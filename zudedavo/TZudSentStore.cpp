#include "TZudSentStore.h"

#include "Ado.h"
#include "SqliteProvider.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString StoreError() { return QCoreApplication::translate("TDataZudedavo", "Error en el archivo de solicitudes enviadas"); }

// The store's one table, as this program creates it, and as the first layout had it.
const QString SentTable = QStringLiteral("CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY, Pending INTEGER NOT NULL DEFAULT 0)");
const QString FirstSentTable = QStringLiteral("CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY)");

}  // namespace

template <typename F>
auto TZudSentStore::Worded(const QString& What, F&& Body) const
{
    try {
        return Body();
    } catch (const ado::Error& E) {
        if (E.className() == QLatin1String("EDatabaseError"))
            throw;  // already the program's own
        Raise(What, E.message());
    }
}

void TZudSentStore::Raise(const QString& What, const QString& Detail) const
{
    throw ado::Error(QStringLiteral("EDatabaseError"),
                     QCoreApplication::translate("TDataZudedavo", "%1: %2 (%3)").arg(What, Detail, File_));
}

TZudSentStore::TZudSentStore(const QString& File)
    : File_(File)
{
    Db_ = Worded(QCoreApplication::translate("TDataZudedavo", "No se puede abrir el archivo de solicitudes enviadas"),
                 [&] { return std::make_unique<ado::SqliteProvider>(File, ado::SqliteFile::OwnFile); });
    Worded(StoreError(), [&] {
        Db_->execute(QStringLiteral("PRAGMA synchronous = FULL"), {});  // the first read of the file
        Work_ = std::make_unique<ado::Transaction>(*Db_);
        CheckSchema();
    });
}

TZudSentStore::~TZudSentStore() = default;

// Creates the table in an empty file, brings a store of the first layout up (its ids count as
// mailed) and refuses any other schema.
void TZudSentStore::CheckSchema()
{
    QList<QStringList> Objects;
    for (const ado::Row& R : Db_->query(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"), {}).rows) {
        QStringList Row;
        for (const QVariant& V : R)
            Row << V.toString();
        Objects << Row;
    }
    const auto Table = [](const QString& Sql) {
        return QStringList{QStringLiteral("table"), QStringLiteral("Sent"), QStringLiteral("Sent"), Sql};
    };
    if (Objects.isEmpty()) {
        Db_->execute(SentTable, {});
    } else if (Objects == QList<QStringList>{Table(FirstSentTable)}) {
        Db_->execute(QStringLiteral("ALTER TABLE Sent ADD COLUMN Pending INTEGER NOT NULL DEFAULT 0"), {});
    } else if (Objects != QList<QStringList>{Table(SentTable)}) {
        throw ado::Error(QStringLiteral("EDatabaseError"),
                         QCoreApplication::translate("TDataZudedavo",
                                                     "El archivo de solicitudes enviadas no es de este programa (%1)")
                             .arg(File_));
    }
}

bool TZudSentStore::Add(qint64 IdRequest, bool MailDue)
{
    return Worded(StoreError(), [&] {
        return Db_->execute(QStringLiteral("INSERT OR IGNORE INTO Sent (Id_Request, Pending) VALUES (?, ?)"),
                            {IdRequest, MailDue ? 1 : 0}) == 1;
    });
}

QList<qint64> TZudSentStore::PendingIds()
{
    const ado::ResultSet Rows = Worded(StoreError(), [&] {
        return Db_->query(QStringLiteral("SELECT Id_Request FROM Sent WHERE Pending <> 0 ORDER BY Id_Request"), {});
    });
    QList<qint64> Ids;
    for (const ado::Row& R : Rows.rows)
        Ids << R.value(0).toLongLong();
    return Ids;
}

void TZudSentStore::SetMailed(qint64 IdRequest)
{
    Worded(StoreError(),
           [&] { Db_->execute(QStringLiteral("UPDATE Sent SET Pending = 0 WHERE Id_Request = ?"), {IdRequest}); });
}

void TZudSentStore::Commit()
{
    Worded(StoreError(), [&] { Work_->commit(); });
}
