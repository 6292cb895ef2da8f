#include "ServiceDatabase.h"

#include "SqlGuard.h"
#include "XmlScreen.h"
#include "modDataBusinessADOActualizaSOL.h"

#include "ScopeGuard.h"

#include <QCoreApplication>

#include <climits>
#include <mutex>

namespace soapkx {

namespace {

std::mutex upgradeMutex;

// The columns of the tables as the database has them now (the upgrade changes them).
Schema schemaOf(ado::Connection& db, const QStringList& tables)
{
    Schema schema;
    for (const QString& table : tables) {
        const ado::ResultSet info = db.query(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        int nameColumn = -1;
        for (int i = 0; i < info.fields.size(); ++i)
            if (info.fields[i].name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
                nameColumn = i;
        QStringList columns;
        for (const ado::Row& row : info.rows)
            if (nameColumn >= 0)
                columns << row.value(nameColumn).toString();
        if (!columns.isEmpty())
            schema.addTable(table, columns);
    }
    return schema;
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

}  // namespace

ServiceDatabase::ServiceDatabase(QString databaseFile) : file_(std::move(databaseFile)) {}

QString ServiceDatabase::connectionString(const QString& databaseFile)
{
    return ado::jetConnectionString(databaseFile);
}

ado::Connection& ServiceDatabase::db()
{
    if (!db_.connected()) {
        db_.setConnectionString(connectionString(file_));
        db_.open();
    }
    return db_;
}

bool ServiceDatabase::reusable() const { return !db_.connected() || !db_.inTransaction(); }

void ServiceDatabase::rollbackQuietly()
{
    try {
        if (db_.connected() && db_.inTransaction())
            db_.rollbackTrans();
    } catch (const ado::Error&) {
        // the connection is dropped below; the next call opens a fresh one
        db_.close();
    }
}

bool ServiceDatabase::updateStructure(QString& msgError)
{
    std::lock_guard<std::mutex> lock(upgradeMutex);
    try {
        TDataBusinessADOActualizaSOL engine(TDataBusinessADOActualizaSOL::UltimoPaqueteKX);
        return engine.ActualizaEstructuraBD(connectionString(file_), msgError);
    } catch (const ado::Error& e) {
        msgError = e.message();
        return false;
    }
}

bool ServiceDatabase::deleteHistEmail(const QString& where, QString& msgError)
{
    const GuardResult checked = checkHistEmailCondition(where);
    if (!checked.ok)
        throw Refusal(checked.error);
    try {
        db().execute(QStringLiteral("DELETE FROM HistEmail ") + checked.sql);
        return true;
    } catch (const ado::Error& e) {
        msgError = e.message();
        return false;
    }
}

bool ServiceDatabase::deleteUser(int idUser, QString& msgError)
{
    try {
        ado::Connection& c = db();
        ado::Transaction transaction(c);  // the three deletes, all or none
        for (const char* table : {"HistEmail", "HistMovil", "Users"})
            c.execute(QStringLiteral("DELETE FROM %1 WHERE Id_User = :IdUser").arg(QLatin1String(table)), {idUser});
        transaction.commit();
        return true;
    } catch (const ado::Error& e) {
        msgError = e.message();
        rollbackQuietly();
        return false;
    }
}

int ServiceDatabase::nextId(const QString& sql)
{
    const ado::ResultSet r = db().query(sql);
    if (r.rows.isEmpty() || r.rows.first().isEmpty() || r.rows.first().first().isNull())
        return 1;
    const qint64 max = r.rows.first().first().toLongLong();
    if (max >= INT_MAX)
        throw Refusal(QCoreApplication::translate("soapKX", "No quedan números libres: el mayor ya es %1.").arg(max));
    return max > 0 ? int(max + 1) : 1;
}

bool ServiceDatabase::nuevaSol(const NuevaSolicitud& s, QString& msgError, int* idRequestOut)
{
    // a failure, reported or refused, leaves no transaction open
    kx::ScopeGuard endTransaction([this] { rollbackQuietly(); });
    try {
        ado::Connection& c = db();
        // IMMEDIATE: the write lock is held from before the ids are read, so two
        // callers can never take the same "largest + 1".
        ado::Transaction transaction(c);
        const int idRequest = nextId(QStringLiteral("SELECT Max(Id_Request) AS MaxId FROM Request"));
        const int idReqStatus = nextId(QStringLiteral("SELECT Max(Id_Req_Status) AS MaxId FROM Request_Status"));
        c.execute(QStringLiteral("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent, "
                                 "RepairNotice, EsMovilizer, Foto1) VALUES (:pIdRequest, :pDescription, "
                                 ":pIdReqStatus, :pIdUser, :pUrgent, :pRepairNotice, :pEsMovilizer, :pFoto1)"),
                  {idRequest, s.description, idReqStatus, s.idUser, s.urgent, s.repairNotice, s.esMovilizer,
                   s.foto.isEmpty() ? QVariant() : QVariant(s.foto)});
        c.execute(QStringLiteral("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Status_dt, "
                                 "Comments, Id_UserStatus, UserNameKX, StatusType) VALUES (:pIdReqStatus, "
                                 ":pIdRequest, :pIdStatus, :pStatusdt, :pComments, :pIdUserStatus, :UserNameKX, "
                                 ":pStatusType)"),
                  {idReqStatus, idRequest, 1, s.fechaHora, s.comentario, s.idUser, s.solicitante, 1});
        transaction.commit();
        endTransaction.dismiss();
        if (idRequestOut)
            *idRequestOut = idRequest;
        return true;
    } catch (const ado::Error& e) {
        msgError = e.message();
        return false;
    }
}

ado::ResultSet ServiceDatabase::getRecords(const QString& provider, const QString& commandText)
{
    const std::optional<SelectRule> rule = providerRule(provider);
    if (!rule)
        throw Refusal(QCoreApplication::translate("soapKX", "Proveedor desconocido: %1").arg(provider));
    const GuardResult checked = checkSelect(commandText, *rule, schemaOf(db(), rule->tables));
    if (!checked.ok)
        throw Refusal(checked.error);
    return db().query(checked.sql);
}

QString ServiceDatabase::changesTable(const QString& provider) const
{
    if (provider.compare(QLatin1String("dspKXUsers"), Qt::CaseInsensitive) != 0) {
        if (!providerRule(provider))
            throw Refusal(QCoreApplication::translate("soapKX", "Proveedor desconocido: %1").arg(provider));
        throw Refusal(QCoreApplication::translate("soapKX", "El proveedor %1 no admite cambios").arg(provider));
    }
    return QStringLiteral("Users");
}

ado::Delta ServiceDatabase::readDelta(const QString& provider, const QByteArray& packet)
{
    const QString table = changesTable(provider);
    const Schema schema = schemaOf(db(), {table});
    if (!schema.hasTable(table))
        throw Refusal(QCoreApplication::translate("soapKX", "No existe la tabla %1").arg(table));
    const int columns = schema.columnCount(table);

    // A row carries at most one attribute per column besides its state and error ones.
    XmlLimits limits;
    limits.maxDepth = 8;
    limits.maxAttributes = qMax(16, columns + 4);
    limits.maxNamespacesInScope = 4;
    if (const QString refused = screenXml(packet.constData(), packet.size(), limits); !refused.isEmpty())
        throw Refusal(refused);

    // The fields alone first: the packet up to its rows, closed without any.
    const qsizetype rowData = packet.indexOf("<ROWDATA");
    if (rowData >= 0) {
        const ado::Delta head = ado::decodeDelta(packet.left(rowData) + "<ROWDATA/></DATAPACKET>");
        for (const ado::FieldDef& f : head.fields)
            if (!schema.hasColumn(table, f.name))
                throw Refusal(QCoreApplication::translate("soapKX", "Columna desconocida: %1").arg(f.name));
    }
    // Every row and field opens with its tag (markup cannot hide in a value), so these
    // counts bound what the rows unfold to. A null value costs nothing in the packet and
    // some 40 bytes in memory: half a value per byte, and a million at most, is far more
    // than the user editor ever sends.
    const qsizetype rows = packet.count("<ROW") - packet.count("<ROWDATA");
    const qsizetype fields = packet.count("<FIELD") - packet.count("<FIELDS");
    const qsizetype allowed = qMin<qsizetype>(packet.size() / 2 + 65536, 1 << 20);
    if (rows > 0 && fields > 0 && rows * fields > allowed)
        throw Refusal(QCoreApplication::translate("soapKX", "El paquete de cambios tiene más valores de los que su tamaño permite."));
    return ado::decodeDelta(packet);
}

QVector<ado::UpdateError> ServiceDatabase::applyUpdates(const QString& provider, const ado::Delta& delta,
                                                        int maxErrors)
{
    const QString table = changesTable(provider);
    ado::Connection& c = db();
    const Schema schema = schemaOf(c, {table});
    if (!schema.hasTable(table))
        throw Refusal(QCoreApplication::translate("soapKX", "No existe la tabla Users"));

    // Column names come from the database, never from the packet.
    QStringList columns;
    for (const ado::FieldDef& f : delta.fields) {
        if (!schema.hasColumn(table, f.name))
            throw Refusal(QCoreApplication::translate("soapKX", "Columna desconocida: %1").arg(f.name));
        columns << "[" + f.name + "]";
    }
    QStringList key = c.provider().primaryKey(table);
    if (key.isEmpty())
        key = {QStringLiteral("Id_User"), QStringLiteral("Id_Language")};
    QVector<int> keyIndex;
    for (const QString& k : key) {
        int found = -1;
        for (int i = 0; i < delta.fields.size(); ++i)
            if (delta.fields[i].name.compare(k, Qt::CaseInsensitive) == 0)
                found = i;
        if (found < 0)
            throw Refusal(QCoreApplication::translate("soapKX", "Falta la columna clave %1").arg(k));
        keyIndex << found;
    }
    for (const ado::Change& ch : delta.changes) {
        const bool newOk = ch.kind == ado::ChangeKind::Delete || ch.newRow.size() == columns.size();
        const bool oldOk = ch.kind == ado::ChangeKind::Insert || ch.oldRow.size() == columns.size();
        if (!newOk || !oldOk)
            throw Refusal(QCoreApplication::translate("soapKX", "Paquete de cambios mal formado"));
    }

    auto keyCondition = [&](const ado::Row& row, QVariantList& params) {
        QStringList parts;
        for (int i = 0; i < keyIndex.size(); ++i) {
            parts << columns[keyIndex[i]] + " = ?";
            params << row[keyIndex[i]];
        }
        return parts.join(QLatin1String(" AND "));
    };

    QVector<ado::UpdateError> errors;
    kx::ScopeGuard endTransaction([this] { rollbackQuietly(); });  // an exception leaves no transaction open
    ado::Transaction transaction(c);
    for (int i = 0; i < delta.changes.size(); ++i) {
        const ado::Change& ch = delta.changes[i];
        try {
            QVariantList params;
            int affected = 1;
            if (ch.kind == ado::ChangeKind::Insert) {
                QStringList marks;
                for (int j = 0; j < columns.size(); ++j) {
                    marks << QStringLiteral("?");
                    params << ch.newRow[j];
                }
                c.provider().execute(QStringLiteral("INSERT INTO Users (%1) VALUES (%2)")
                                         .arg(columns.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                                     params);
            } else if (ch.kind == ado::ChangeKind::Update) {
                QStringList sets;
                for (int j = 0; j < columns.size(); ++j)
                    if (!sameValue(ch.oldRow[j], ch.newRow[j])) {
                        sets << columns[j] + " = ?";
                        params << ch.newRow[j];
                    }
                if (!sets.isEmpty()) {
                    const QString where = keyCondition(ch.oldRow, params);
                    affected = c.provider().execute(
                        QStringLiteral("UPDATE Users SET %1 WHERE %2").arg(sets.join(QLatin1String(", ")), where),
                        params);
                }
            } else {
                const QString where = keyCondition(ch.oldRow, params);
                affected = c.provider().execute(QStringLiteral("DELETE FROM Users WHERE %1").arg(where), params);
            }
            if (affected == 0)
                throw ado::Error(QStringLiteral("EDatabaseError"),
                                 QCoreApplication::translate("soapKX", "No se encontró el registro para actualizar."));
        } catch (const ado::Error& e) {
            errors << ado::UpdateError{i, e.message(), ch};
            if (maxErrors >= 0 && errors.size() > maxErrors) {
                transaction.rollback();
                endTransaction.dismiss();
                return errors;
            }
        }
    }
    transaction.commit();
    endTransaction.dismiss();
    return errors;
}

}  // namespace soapkx
