#include "OdbcProvider.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace ado {
namespace {

QAtomicInt sessionCounter;

FieldType fieldTypeOf(const QMetaType& type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::QString:
        return FieldType::Text;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::Unknown;
    }
}

// A value as the layer hands it on: SQL NULL as a null QVariant, integers as qint64.
QVariant layerValue(const QVariant& v, FieldType type)
{
    if (v.isNull())
        return {};
    if (type == FieldType::Integer)
        return QVariant(v.toLongLong());
    if (type == FieldType::DateTime && v.typeId() == QMetaType::QDate)
        return QVariant(v.toDate().startOfDay());
    return v;
}

// ODBC binds a null by the value's type; an untyped null goes as a null text.
QVariant bindValue(const QVariant& v)
{
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr)
        return QVariant(QMetaType::fromType<QString>());
    return v;
}

}  // namespace

OdbcProvider::OdbcProvider(const QString& odbcConnectionString, int loginTimeoutSeconds, QStringList secrets)
    : name_(QStringLiteral("kxodbc-%1").arg(sessionCounter.fetchAndAddRelaxed(1))), secrets_(std::move(secrets))
{
    for (auto it = secrets_.begin(); it != secrets_.end();)
        it = it->size() < 4 ? secrets_.erase(it) : it + 1;  // shorter ones would mask ordinary words
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        throw Error(kOle, QStringLiteral("The ODBC driver of Qt (QODBC) is not installed."));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
    db.setDatabaseName(odbcConnectionString);
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(qMax(1, loginTimeoutSeconds)));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        fail(QStringLiteral("Cannot connect"), error);
    }
}

OdbcProvider::~OdbcProvider()
{
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen()) {
            if (inTransaction_)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name_);
}

void OdbcProvider::fail(const QString& what, const QSqlError& error) const
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = what;
    for (const QString& secret : secrets_)
        text.replace(secret, QStringLiteral("****"));
    if (!error.nativeErrorCode().isEmpty())
        text += QStringLiteral(" (%1)").arg(error.nativeErrorCode());
    throw Error(kOle, text);
}

void OdbcProvider::run(QSqlQuery& q, const QString& sql, const QVariantList& params)
{
    q.setForwardOnly(true);
    bool ok;
    if (params.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        if (ok) {
            for (const QVariant& v : params)
                q.addBindValue(bindValue(v));
            ok = q.exec();
        }
    }
    if (!ok)
        fail(QStringLiteral("The statement failed"), q.lastError());
}

int OdbcProvider::execute(const QString& sql, const QVariantList& params)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    run(q, sql, params);
    return q.numRowsAffected();
}

ResultSet OdbcProvider::query(const QString& sql, const QVariantList& params)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    run(q, sql, params);
    ResultSet rs;
    const QSqlRecord record = q.record();
    const int n = record.count();
    rs.fields.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QSqlField f = record.field(i);
        FieldDef def;
        def.name = f.name();
        def.type = fieldTypeOf(f.metaType());
        if (def.type == FieldType::Text && f.length() > 0)
            def.size = f.length();
        rs.fields << def;
    }
    while (q.next()) {
        Row row(n);
        for (int i = 0; i < n; ++i)
            row[i] = layerValue(q.value(i), rs.fields[i].type);
        rs.rows << std::move(row);
    }
    if (q.lastError().isValid())
        fail(QStringLiteral("Reading the rows failed"), q.lastError());
    return rs;
}

void OdbcProvider::begin()
{
    if (inTransaction_)
        throw Error(kOle, QStringLiteral("A transaction is already running on this connection."));
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.transaction())
        fail(QStringLiteral("Cannot begin a transaction"), db.lastError());
    inTransaction_ = true;
}

void OdbcProvider::commit()
{
    if (!inTransaction_)
        throw Error(kOle, QStringLiteral("No transaction is active."));
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    inTransaction_ = false;
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        fail(QStringLiteral("Cannot commit the transaction"), error);
    }
}

void OdbcProvider::rollback()
{
    if (!inTransaction_)
        throw Error(kOle, QStringLiteral("No transaction is active."));
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    inTransaction_ = false;
    if (!db.rollback())
        fail(QStringLiteral("Cannot roll the transaction back"), db.lastError());
}

QStringList OdbcProvider::primaryKey(const QString& table)
{
    // The catalog views answer alike on SQL Server and MariaDB (the driver's own key call does
    // not); the name goes in as a literal, since MariaDB matches no catalog row to a bound one.
    QString literal = table;
    literal.replace(u'\'', QStringLiteral("''"));
    const ResultSet rs = query(
        QStringLiteral("SELECT k.COLUMN_NAME FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS c "
                       "JOIN INFORMATION_SCHEMA.KEY_COLUMN_USAGE k ON k.CONSTRAINT_NAME = c.CONSTRAINT_NAME "
                       "AND k.TABLE_SCHEMA = c.TABLE_SCHEMA AND k.TABLE_NAME = c.TABLE_NAME "
                       "WHERE c.CONSTRAINT_TYPE = 'PRIMARY KEY' AND c.TABLE_NAME = '%1' ORDER BY k.ORDINAL_POSITION")
            .arg(literal),
        {});
    QStringList names;
    for (const Row& row : rs.rows)
        names << row.value(0).toString();
    return names;
}

}  // namespace ado
