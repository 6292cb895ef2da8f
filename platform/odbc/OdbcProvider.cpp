#include "OdbcProvider.h"

#include "SqlText.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringDecoder>
#include <QVector>

#include <sql.h>
#include <sqlext.h>

#include <limits>
#include <vector>

namespace ado {
namespace {

QAtomicInt sessionCounter;

// How a column is fetched: the layer's type and the C type asked of the driver.
struct Fetch {
    FieldType type;
    SQLSMALLINT cType;
};

Fetch fetchOf(SQLLEN sqlType, bool textAsUtf8)
{
    switch (sqlType) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return {FieldType::Integer, SQL_C_SBIGINT};
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return {FieldType::Float, SQL_C_DOUBLE};
    case SQL_BIT:
        return {FieldType::Boolean, SQL_C_BIT};
    case SQL_TYPE_DATE:
    case SQL_DATE:
        return {FieldType::DateTime, SQL_C_TYPE_DATE};
    case SQL_TYPE_TIME:
    case SQL_TIME:
        return {FieldType::DateTime, SQL_C_TYPE_TIME};
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        return {FieldType::DateTime, SQL_C_TYPE_TIMESTAMP};
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return {FieldType::Blob, SQL_C_BINARY};
    default:
        // MariaDB's driver ends a wide text at its first NUL; the bytes in the connection's
        // character set (utf8mb4) carry all of it.
        return {FieldType::Text, textAsUtf8 ? SQLSMALLINT(SQL_C_CHAR) : SQLSMALLINT(SQL_C_WCHAR)};
    }
}

// The statement as ODBC takes it: the layer's ":name" placeholders as "?".
QString odbcPlaceholders(const QString& sql)
{
    QString out;
    int at = 0;
    for (const sql::Token& t : sql::tokenize(sql)) {
        if (t.kind != sql::Token::Param || sql.at(t.pos) != u':')
            continue;
        out += QStringView(sql).mid(at, t.pos - at);
        out += u'?';
        at = t.pos + t.len;
    }
    out += QStringView(sql).mid(at);
    return out;
}

// A parameter's value in the form its binding points at; kept until the statement ran.
struct BoundValue {
    QByteArray bytes;
    SQLBIGINT integer = 0;
    double real = 0;
    unsigned char bit = 0;
    SQL_TIMESTAMP_STRUCT timestamp{};
    SQLLEN indicator = 0;
};

// How one parameter is bound; its value is put into b, which the binding points at.
struct Binding {
    SQLSMALLINT cType, sqlType, digits;
    SQLULEN size;
    void* data;
    SQLLEN length;
};

Binding bind(const QVariant& v, BoundValue& b, bool textAsUtf8)
{
    SQLSMALLINT cType = SQL_C_WCHAR, sqlType = SQL_WVARCHAR, digits = 0;
    SQLULEN size = 1;
    void* data = nullptr;
    SQLLEN length = 0;
    const bool isNull = !v.isValid() || v.isNull() || v.typeId() == QMetaType::Nullptr;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        b.integer = v.toLongLong();
        cType = SQL_C_SBIGINT, sqlType = SQL_BIGINT, data = &b.integer;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        b.real = v.toDouble();
        cType = SQL_C_DOUBLE, sqlType = SQL_DOUBLE, data = &b.real;
        break;
    case QMetaType::Bool:
        b.bit = v.toBool() ? 1 : 0;
        cType = SQL_C_BIT, sqlType = SQL_BIT, data = &b.bit;
        break;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: {
        const QDateTime dt = v.typeId() == QMetaType::QTime ? QDateTime(QDate(1900, 1, 1), v.toTime())
                                                            : v.toDateTime();
        b.timestamp = {SQLSMALLINT(dt.date().year()), SQLUSMALLINT(dt.date().month()),
                       SQLUSMALLINT(dt.date().day()),  SQLUSMALLINT(dt.time().hour()),
                       SQLUSMALLINT(dt.time().minute()), SQLUSMALLINT(dt.time().second()),
                       SQLUINTEGER(dt.time().msec()) * 1000000u};
        cType = SQL_C_TYPE_TIMESTAMP, sqlType = SQL_TYPE_TIMESTAMP, size = 23, digits = 3;
        data = &b.timestamp;
        break;
    }
    case QMetaType::QByteArray:
        b.bytes = v.toByteArray();
        cType = SQL_C_BINARY, sqlType = b.bytes.size() > 8000 ? SQL_LONGVARBINARY : SQL_VARBINARY;
        size = SQLULEN(qMax<qsizetype>(1, b.bytes.size()));
        data = b.bytes.data();
        length = b.bytes.size();
        break;
    default: {
        const QString t = v.toString();
        // Long types only where a short one cannot hold the value: SQL Server does not
        // compare ntext with nvarchar.
        const bool isLong = t.size() > 4000;
        if (textAsUtf8) {
            b.bytes = t.toUtf8();
            cType = SQL_C_CHAR, sqlType = isLong ? SQL_LONGVARCHAR : SQL_VARCHAR;
        } else {
            b.bytes = QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * qsizetype(sizeof(char16_t)));
            cType = SQL_C_WCHAR, sqlType = isLong ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        }
        size = SQLULEN(qMax<qsizetype>(1, t.size()));
        data = b.bytes.data();
        length = b.bytes.size();
        break;
    }
    }
    b.indicator = isNull ? SQL_NULL_DATA : length;
    return {cType, sqlType, digits, size, data, length};
}

}  // namespace

// One statement handle on the session, freed with the object.
struct OdbcStatement {
    SQLHSTMT handle = SQL_NULL_HSTMT;
    bool matchedNone = false;
    OdbcStatement() = default;
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;
    ~OdbcStatement()
    {
        if (handle != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, handle);
    }
};

OdbcProvider::OdbcProvider(const QString& odbcConnectionString, int loginTimeoutSeconds, QStringList secrets,
                           bool textAsUtf8)
    : name_(QStringLiteral("kxodbc-%1").arg(sessionCounter.fetchAndAddRelaxed(1))),
      secrets_(std::move(secrets)),
      textAsUtf8_(textAsUtf8)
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

void* OdbcProvider::run(OdbcStatement& stmt, const QString& sql, const QVariantList& params)
{
    const QVariant connection = QSqlDatabase::database(name_, false).driver()->handle();
    if (connection.metaType() != QMetaType::fromType<SQLHANDLE>())
        throw Error(kOle, QStringLiteral("The ODBC session cannot be reached."));
    const SQLHDBC dbc = *static_cast<const SQLHANDLE*>(connection.constData());
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt.handle)))
        throw Error(kOle, QStringLiteral("No ODBC statement can be made on the session."));

    // Values are bound with their exact length: a text keeps what it holds, NULs included,
    // and gains no terminator (Qt's driver stores one more NUL on MariaDB).
    const QString text = params.isEmpty() ? sql : odbcPlaceholders(sql);
    const std::u16string wide = text.toStdU16String();
    std::vector<BoundValue> values(size_t(params.size()));
    SQLRETURN r = SQL_SUCCESS;
    if (!params.isEmpty()) {
        r = SQLPrepareW(stmt.handle, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(wide.data())),
                        SQLINTEGER(wide.size()));
        if (!SQL_SUCCEEDED(r))
            failStatement(QStringLiteral("The statement failed"), stmt.handle);
        for (qsizetype i = 0; i < params.size(); ++i) {
            BoundValue& b = values[size_t(i)];
            const Binding p = bind(params.at(i), b, textAsUtf8_);
            r = SQLBindParameter(stmt.handle, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, p.cType, p.sqlType, p.size, p.digits,
                                 p.data, p.length, &b.indicator);
            if (!SQL_SUCCEEDED(r))
                failStatement(QStringLiteral("Binding a value failed"), stmt.handle);
        }
        r = SQLExecute(stmt.handle);
    } else {
        r = SQLExecDirectW(stmt.handle, reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(wide.data())),
                           SQLINTEGER(wide.size()));
    }
    stmt.matchedNone = r == SQL_NO_DATA;  // a searched update or delete that matched no row
    if (!SQL_SUCCEEDED(r) && !stmt.matchedNone)
        failStatement(QStringLiteral("The statement failed"), stmt.handle);
    return stmt.handle;
}

int OdbcProvider::execute(const QString& sql, const QVariantList& params)
{
    OdbcStatement stmt;
    run(stmt, sql, params);
    if (stmt.matchedNone)
        return 0;
    SQLLEN rows = 0;
    if (!SQL_SUCCEEDED(SQLRowCount(stmt.handle, &rows)))
        failStatement(QStringLiteral("The statement failed"), stmt.handle);
    return int(qMax<SQLLEN>(rows, 0));
}

ResultSet OdbcProvider::query(const QString& sql, const QVariantList& params)
{
    OdbcStatement statement;
    const SQLHSTMT stmt = run(statement, sql, params);
    ResultSet rs;
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(stmt, &columns)))
        failStatement(QStringLiteral("Describing the columns failed"), stmt);
    const int n = columns;
    rs.fields.reserve(n);
    QVector<SQLSMALLINT> cTypes(n);
    for (int i = 0; i < n; ++i) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, sqlType = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        if (!SQL_SUCCEEDED(SQLDescribeColW(stmt, SQLUSMALLINT(i + 1), name, SQLSMALLINT(std::size(name)), &nameLength,
                                           &sqlType, &size, &digits, &nullable)))
            failStatement(QStringLiteral("Describing the columns failed"), stmt);
        const Fetch fetch = fetchOf(sqlType, textAsUtf8_);
        FieldDef def;
        def.name = QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                                      qMin<qsizetype>(nameLength, qsizetype(std::size(name)) - 1));
        def.type = fetch.type;
        if (def.type == FieldType::Text && size > 0 && size < SQLULEN(std::numeric_limits<int>::max()))
            def.size = int(size);
        rs.fields << def;
        cTypes[i] = fetch.cType;
    }
    for (;;) {
        const SQLRETURN r = SQLFetch(stmt);
        if (r == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(r))
            failStatement(QStringLiteral("Reading the rows failed"), stmt);
        Row row(n);
        for (int i = 0; i < n; ++i)
            row[i] = value(stmt, i, rs.fields[i], cTypes[i]);
        rs.rows << std::move(row);
    }
    return rs;
}

QVariant OdbcProvider::value(void* statement, int column, const FieldDef& field, short cType) const
{
    const SQLHSTMT stmt = statement;
    const auto col = SQLUSMALLINT(column + 1);
    auto get = [&](void* buffer, SQLLEN size, SQLLEN& indicator) {
        const SQLRETURN r = SQLGetData(stmt, col, cType, buffer, size, &indicator);
        if (!SQL_SUCCEEDED(r) && r != SQL_NO_DATA)
            failStatement(QStringLiteral("Reading the column %1 failed").arg(field.name), stmt);
        return r;
    };
    SQLLEN ind = 0;
    switch (cType) {
    case SQL_C_SBIGINT: {
        SQLBIGINT v = 0;
        get(&v, sizeof v, ind);
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(qint64(v));
    }
    case SQL_C_DOUBLE: {
        double v = 0;
        get(&v, sizeof v, ind);
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(v);
    }
    case SQL_C_BIT: {
        unsigned char v = 0;
        get(&v, sizeof v, ind);
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(v != 0);
    }
    case SQL_C_TYPE_DATE: {
        SQL_DATE_STRUCT v{};
        get(&v, sizeof v, ind);
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(QDate(v.year, v.month, v.day).startOfDay());
    }
    case SQL_C_TYPE_TIME: {
        SQL_TIME_STRUCT v{};
        get(&v, sizeof v, ind);
        return ind == SQL_NULL_DATA ? QVariant() : QVariant(QTime(v.hour, v.minute, v.second));
    }
    case SQL_C_TYPE_TIMESTAMP: {
        SQL_TIMESTAMP_STRUCT v{};
        get(&v, sizeof v, ind);
        if (ind == SQL_NULL_DATA)
            return {};
        return QVariant(QDateTime(QDate(v.year, v.month, v.day),
                                  QTime(v.hour, v.minute, v.second, int(v.fraction / 1000000))));
    }
    default:
        break;
    }

    // Texts and blobs in pieces: the driver ends a wide piece with a NUL character.
    const qsizetype terminator = cType == SQL_C_WCHAR ? qsizetype(sizeof(SQLWCHAR)) : cType == SQL_C_CHAR ? 1 : 0;
    QByteArray bytes(""), piece(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const SQLRETURN r = get(piece.data(), piece.size(), ind);
        if (r == SQL_NO_DATA)
            break;
        if (ind == SQL_NULL_DATA)
            return {};
        const qsizetype room = piece.size() - terminator;
        const bool more = r == SQL_SUCCESS_WITH_INFO && (ind == SQL_NO_TOTAL || ind > room);
        bytes.append(piece.constData(), more ? room : qsizetype(ind));
        if (!more)
            break;
        if (ind != SQL_NO_TOTAL && ind - room > piece.size())  // the rest in one more call
            piece.resize(ind - room + terminator);
    }
    if (field.type == FieldType::Blob)
        return QVariant(bytes);
    QString text;
    if (cType == SQL_C_WCHAR) {
        static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));
        text = QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / qsizetype(sizeof(QChar)));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(bytes);
        // A text that would not come back whole is refused, never handed on changed.
        if (utf8.hasError())
            throw Error(kOle, QStringLiteral("The text in the column %1 is not valid UTF-8.").arg(field.name));
    }
    return QVariant(text.isNull() ? QStringLiteral("") : text);
}

void OdbcProvider::failStatement(const QString& what, void* statement) const
{
    QString text;
    QString code;
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR message[1024] = {};
    SQLSMALLINT length = 0;
    for (SQLSMALLINT i = 1; SQL_SUCCEEDED(SQLGetDiagRecW(SQL_HANDLE_STMT, statement, i, state, &native, message,
                                                          SQLSMALLINT(std::size(message)), &length));
         ++i) {
        const QString line = QString::fromUtf16(reinterpret_cast<const char16_t*>(message),
                                                qMin<qsizetype>(length, qsizetype(std::size(message)) - 1))
                                 .trimmed();
        if (!line.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        if (code.isEmpty() && native != 0)
            code = QString::number(native);
    }
    if (text.isEmpty())
        text = what;
    for (const QString& secret : secrets_)
        text.replace(secret, QStringLiteral("****"));
    if (!code.isEmpty())
        text += QStringLiteral(" (%1)").arg(code);
    throw Error(kOle, text);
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
