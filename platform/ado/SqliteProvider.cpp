#include "SqliteProvider.h"

#include "JetText.h"
#include "SqlText.h"
#include "TableRebuild.h"
#include "Values.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <cstring>


namespace ado {
namespace {

const QString kOneStatement =
    QStringLiteral("Characters found after end of SQL statement: only one statement can be run at a time.");
constexpr int kBusyTimeoutMs = 5000;
constexpr int kCacheLimit = 128;
constexpr int kSeenLimit = 1024;

[[noreturn]] void raise(const QString& message, ErrorKind kind = ErrorKind::Other) { throw Error(kOle, message, kind); }

// What an SQLite result code means to the user.
ErrorKind kindOfCode(int extended)
{
    switch (extended & 0xFF) {
    case SQLITE_READONLY: return ErrorKind::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorKind::Locked;
    case SQLITE_NOTADB: return ErrorKind::NotDatabase;
    default: return ErrorKind::Other;
    }
}

// What every connection of the layer has: extended codes, a wait on a lock, and double quotes
// that only ever name.
void setUpConnection(sqlite3* db)
{
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

QString fromUtf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// Field type from a declared column type (any case).
FieldType typeOfDecl(const char* decl, int* size)
{
    *size = 0;
    if (!decl)
        return FieldType::Unknown;
    QByteArray t(decl);
    const int open = t.indexOf('(');
    if (open >= 0) {
        bool ok = false;
        const int n = t.mid(open + 1, t.indexOf(')', open) - open - 1).split(',').value(0).trimmed().toInt(&ok);
        if (ok)
            *size = n;
    }
    t = t.toUpper();
    auto has = [&](const char* w) { return t.contains(w); };
    if (has("BIT") || has("BOOL") || has("YESNO") || has("LOGICAL"))
        return FieldType::Boolean;
    if (has("DATE") || has("TIME"))
        return FieldType::DateTime;
    if (has("CHAR") || has("TEXT") || has("MEMO") || has("CLOB") || has("NOTE") || has("STRING"))
        return FieldType::Text;
    if (has("BLOB") || has("IMAGE") || has("OLEOBJECT") || has("BINARY") || has("GENERAL"))
        return FieldType::Blob;
    if (has("INT") || has("COUNTER") || has("AUTOINCREMENT") || has("LONG") || has("SHORT") || has("BYTE"))
        return FieldType::Integer;
    if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC") || has("DECIMAL") || has("CURRENCY")
        || has("MONEY") || has("SINGLE"))
        return FieldType::Float;
    return FieldType::Unknown;
}

int digits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// "YYYY-MM-DD[ HH:MM:SS]" (a 'T' also separates); "HH:MM:SS" alone is a time on Jet's day zero.
QDateTime parseDateTime(const char* p, int n)
{
    QDate date(1899, 12, 30);
    int t = 0;
    if (n >= 10 && p[4] == '-' && p[7] == '-') {
        date = QDate(digits(p, 4), digits(p + 5, 2), digits(p + 8, 2));
        if (!date.isValid())
            return {};
        if (n == 10)
            return QDateTime(date, QTime(0, 0));
        if (p[10] != ' ' && p[10] != 'T')
            return {};
        t = 11;
    }
    if (n - t < 8 || p[t + 2] != ':' || p[t + 5] != ':')
        return {};
    int ms = 0;
    if (n - t > 8) {
        if (p[t + 8] != '.')
            return {};
        const int frac = std::min(n - t - 9, 3);
        ms = frac > 0 ? digits(p + t + 9, frac) : 0;
        for (int i = frac; i < 3; ++i)
            ms *= 10;
    }
    const QTime time(digits(p + t, 2), digits(p + t + 3, 2), digits(p + t + 6, 2), ms);
    if (!time.isValid())
        return {};
    return QDateTime(date, time);
}

void put(char*& o, int v, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        o[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    o += width;
}

// Fixed-width "YYYY-MM-DD HH:MM:SS"; 19 characters.
void formatDateTime(const QDate& d, const QTime& t, char* out)
{
    char* o = out;
    put(o, std::max(0, d.year()), 4);
    *o++ = '-';
    put(o, d.month(), 2);
    *o++ = '-';
    put(o, d.day(), 2);
    *o++ = ' ';
    put(o, t.hour(), 2);
    *o++ = ':';
    put(o, t.minute(), 2);
    *o++ = ':';
    put(o, t.second(), 2);
}

[[noreturn]] void outOfRange(sqlite3_stmt* stmt, int i, double v, const char* kind)
{
    raise(QStringLiteral("The value %1 of column %2 is out of range for %3.")
              .arg(QString::number(v, 'g', 17), fromUtf8(sqlite3_column_name(stmt, i)), QLatin1String(kind)));
}

// A REAL stored in an integer column: its value when it fits, else a clear error (a cast
// of a double beyond the integer's range is undefined).
qint64 integerOf(sqlite3_stmt* stmt, int i, double v)
{
    // 2^63 is exact as a double; every double below it in magnitude truncates into range.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(v >= -kLimit && v < kLimit))  // also NaN
        outOfRange(stmt, i, v, "an integer");
    return static_cast<qint64>(v);
}

// Days since 1899-12-30 as Jet stores a date-time in a double; Jet's dates run from the
// year 100 to 9999.
QDateTime fromOleDate(sqlite3_stmt* stmt, int i, double v)
{
    if (!(v >= -657434.0 && v < 2958466.0))
        outOfRange(stmt, i, v, "a date");
    const qint64 ms = static_cast<qint64>(v * 86400000.0 + (v >= 0 ? 0.5 : -0.5));
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(ms);
}

// UTF-8 from SQLite as a QString.
QString textOf(const char* p, int n) { return QString::fromUtf8(p, n); }

// The text is built in the variant's own string: no reference-count round trip.
QVariant textVariant(const char* p, int n)
{
    QVariant v{QString()};
    *static_cast<QString*>(v.data()) = textOf(p, n);
    return v;
}

QVariant columnValue(sqlite3_stmt* stmt, int i, FieldType type, int storage)
{
    switch (storage) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(stmt, i);
        switch (type) {
        case FieldType::Boolean:
            return QVariant(v != 0);
        case FieldType::Float:
            return QVariant(static_cast<double>(v));
        case FieldType::Text:
            return QVariant(QString::number(v));
        case FieldType::DateTime:
            return QVariant(fromOleDate(stmt, i, static_cast<double>(v)));
        default:
            return QVariant(v);
        }
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, i);
        switch (type) {
        case FieldType::Boolean:
            return QVariant(v != 0);
        case FieldType::Integer:
            return QVariant(integerOf(stmt, i, v));
        case FieldType::Text:
            return QVariant(QString::number(v, 'g', 15));
        case FieldType::DateTime:
            return QVariant(fromOleDate(stmt, i, v));
        default:
            return QVariant(v);
        }
    }
    case SQLITE_TEXT: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        const int n = sqlite3_column_bytes(stmt, i);
        if (type == FieldType::DateTime) {
            const QDateTime dt = parseDateTime(p, n);
            if (dt.isValid())
                return QVariant(dt);
        } else if (type == FieldType::Blob) {
            return QVariant(QByteArray(p ? p : "", n));
        } else if (type == FieldType::Boolean) {
            return QVariant(n > 0 && !(n == 1 && p[0] == '0') && qstrnicmp(p, "false", n) != 0);
        }
        return textVariant(p, n);
    }
    default: {
        const char* p = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        const int n = sqlite3_column_bytes(stmt, i);
        return QVariant(QByteArray(p ? p : "", n));  // an empty blob stays distinct from NULL
    }
    }
}

FieldType typeOfStorage(int storage)
{
    switch (storage) {
    case SQLITE_INTEGER:
        return FieldType::Integer;
    case SQLITE_FLOAT:
        return FieldType::Float;
    case SQLITE_TEXT:
        return FieldType::Text;
    case SQLITE_BLOB:
        return FieldType::Blob;
    default:
        return FieldType::Unknown;
    }
}

// Everything after the first statement must be blank, ';' or comments.
bool onlyBlankAfter(const char* tail)
{
    const char* p = tail;
    while (*p) {
        if (*p == ';' || std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* close = std::strstr(p + 2, "*/");
            if (!close)
                return true;
            p = close + 2;
        } else {
            return false;
        }
    }
    return true;
}

// UTF-16 to UTF-8 into buf (grown as needed) by Qt's encoder; returns the byte count.
int toUtf8(const QString& s, std::string& buf)
{
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const size_t room = size_t(utf8.requiredSpace(s.size())) + 1;
    if (buf.size() < room)
        buf.resize(room);
    return int(utf8.appendToBuffer(buf.data(), s) - buf.data());
}

// Whether a statement text is kept prepared for another run: a statement with
// parameters is there to be run again; a select may be opened again (a dataset
// refreshed), so it is kept from the second time its text comes; other statements
// without parameters (DDL, inserts of literal values) are one-off and never kept.
enum class CachePolicy { Never, Keep, SecondTime };

CachePolicy cachePolicy(const QString& sql)
{
    int i = 0;
    while (i < sql.size() && (sql[i].isSpace() || sql[i] == u'('))
        ++i;
    const QStringView w = QStringView(sql).mid(i, 6);
    const bool select = w.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0;
    if (!select && w.compare(QLatin1String("INSERT"), Qt::CaseInsensitive) != 0
        && w.compare(QLatin1String("UPDATE"), Qt::CaseInsensitive) != 0
        && w.compare(QLatin1String("DELETE"), Qt::CaseInsensitive) != 0)
        return CachePolicy::Never;
    if (sql.contains(u'?'))
        return CachePolicy::Keep;
    return select ? CachePolicy::SecondTime : CachePolicy::Never;
}

}  // namespace

// A statement taken for one run: reset and unbound afterwards (so that it holds no
// read lock), finalized unless the cache keeps it.
class SqliteProvider::Statement {
public:
    Statement(sqlite3_stmt* s, bool cached) : stmt(s), cached_(cached) {}
    ~Statement()
    {
        // Every run binds all parameters anew, so the bindings need no clearing.
        if (cached_)
            sqlite3_reset(stmt);
        else
            sqlite3_finalize(stmt);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* stmt;

private:
    bool cached_;
};

SqliteProvider::SqliteProvider(const QString& path, SqliteFile kind) : path_(path), kind_(kind)
{
    const QFileInfo info(path);
    if (path.isEmpty())
        raise(QStringLiteral("No database file was given (Data Source is empty)."));
    if (kind == SqliteFile::OwnFile) {
        openOwnFile();
        return;
    }
    if (!info.exists())
        raise(QStringLiteral("Could not find file '%1'.").arg(path));
    if (!info.isFile())
        raise(QStringLiteral("'%1' is not a file.").arg(path));
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            raise(QStringLiteral("Cannot open file '%1': %2.").arg(path, f.errorString()));
        const QByteArray head = f.read(100);
        if (head.size() < 100 || !head.startsWith(QByteArray("SQLite format 3", 16))) {
            if (head.mid(4).startsWith("Standard Jet DB") || head.mid(4).startsWith("Standard ACE DB"))
                raise(QStringLiteral("Unrecognized database format '%1': it is a Jet database file, "
                                     "which this system cannot read.").arg(path),
                      ErrorKind::NotDatabase);
            raise(QStringLiteral("Unrecognized database format '%1'.").arg(path), ErrorKind::NotDatabase);
        }
    }
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db_ ? fromUtf8(sqlite3_errmsg(db_)) : fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db_);
        db_ = nullptr;
        raise(QStringLiteral("Cannot open '%1': %2").arg(path, msg), kindOfCode(rc));
    }
    try {
        setUpConnection(db_);
        if (jet::registerJetText(db_) != SQLITE_OK)
            fail();
        exec("PRAGMA foreign_keys = ON");
        exec("PRAGMA synchronous = FULL");
        // Reading the schema here turns a locked or damaged file into an error now.
        exec("PRAGMA journal_mode = DELETE");
        exec("SELECT count(*) FROM sqlite_master");
    } catch (const Error& e) {
        const int code = sqlite3_extended_errcode(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        if ((code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED)
            raise(QStringLiteral("The database '%1' is locked by another process (waited %2 s): %3")
                      .arg(path)
                      .arg(kBusyTimeoutMs / 1000)
                      .arg(e.message()),
                  ErrorKind::Locked);
        raise(QStringLiteral("Cannot open '%1': %2").arg(path, e.message()), e.kind());
    }
}

void SqliteProvider::openOwnFile()
{
    const int rc = sqlite3_open_v2(QFile::encodeName(path_).constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    try {
        if (rc != SQLITE_OK)
            raise(db_ ? fromUtf8(sqlite3_errmsg(db_)) : fromUtf8(sqlite3_errstr(rc)), kindOfCode(rc));
        setUpConnection(db_);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        // reads nothing of the file (the rollback journal and full sync are SQLite's defaults)
        exec("PRAGMA foreign_keys = ON");
    } catch (const Error&) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteProvider::~SqliteProvider()
{
    clearCache();
    if (db_) {
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
}

void SqliteProvider::clearCache()
{
    for (sqlite3_stmt* s : std::as_const(cache_))
        sqlite3_finalize(s);
    cache_.clear();
    lastSql_.clear();
    lastStmt_ = nullptr;
}

QString SqliteProvider::errorText() const
{
    const QString message = fromUtf8(sqlite3_errmsg(db_));
    const int code = sqlite3_extended_errcode(db_);
    failedText_ = message;
    failedKind_ = kindOfCode(code);
    if (code == SQLITE_CONSTRAINT_CHECK) {
        // A column's width check: said the way Jet says it, naming the column.
        static const QLatin1String prefix("CHECK constraint failed: ");
        QString column;
        int width = 0;
        if (message.startsWith(prefix) && sql::parseWidthCheckName(QStringView(message).mid(prefix.size()), &column, &width)) {
            failedText_ = QStringLiteral("The text for column '%1' is longer than its width of %2 characters: "
                                         "it cannot be stored.").arg(column).arg(width);
            failedKind_ = ErrorKind::WidthExceeded;
        }
    }
    return failedText_;
}

void SqliteProvider::fail() const { raiseError(errorText()); }

void SqliteProvider::raiseError(const QString& message) const
{
    // Texts of errorText() carry the kind of their result code; the layer's own texts none.
    raise(message, message == failedText_ ? failedKind_ : ErrorKind::Other);
}

void SqliteProvider::exec(const char* sql)
{
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = fromUtf8(err);
        sqlite3_free(err);
        raise(msg, kindOfCode(sqlite3_extended_errcode(db_)));
    }
}

sqlite3_stmt* SqliteProvider::prepare(const QString& sql, bool* cached, QString* error)
{
    // The same text object as last time (a command run in a loop) skips the lookup.
    if (lastStmt_ && sql.constData() == lastSql_.constData() && sql.size() == lastSql_.size()) {
        *cached = true;
        return lastStmt_;
    }
    const CachePolicy policy = cachePolicy(sql);
    bool keep = false;
    if (policy != CachePolicy::Never) {
        if (sqlite3_stmt* s = cache_.value(sql)) {
            lastSql_ = sql;
            lastStmt_ = s;
            *cached = true;
            return s;
        }
        keep = policy == CachePolicy::Keep || seenBefore(sql);
    }
    const int n = toUtf8(sql, sqlText_);
    sqlText_[size_t(n)] = '\0';  // the tail check below reads up to the terminator
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sqlText_.data(), n + 1, keep ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, &tail);
    if (rc != SQLITE_OK) {
        *error = errorText();
        return nullptr;
    }
    if (!stmt) {
        *error = QStringLiteral("Command text was not set for the command object.");
        return nullptr;
    }
    if (tail && !onlyBlankAfter(tail)) {
        sqlite3_finalize(stmt);
        *error = kOneStatement;
        return nullptr;
    }
    if (keep) {
        if (cache_.size() >= kCacheLimit)
            clearCache();
        cache_.insert(sql, stmt);
        lastSql_ = sql;
        lastStmt_ = stmt;
    }
    *cached = keep;
    return stmt;
}

sqlite3_stmt* SqliteProvider::prepare(const QString& sql, bool* cached)
{
    QString error;
    sqlite3_stmt* stmt = prepare(sql, cached, &error);
    if (!stmt)
        raiseError(error);
    return stmt;
}

bool SqliteProvider::seenBefore(const QString& sql)
{
    const size_t h = qHash(sql);
    if (seenOnce_.contains(h))
        return true;
    if (seenOnce_.size() >= kSeenLimit)
        seenOnce_.clear();
    seenOnce_.insert(h);
    return false;
}

bool SqliteProvider::bind(sqlite3_stmt* stmt, const QVariantList& params, QString* error)
{
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size()) {
        *error = QStringLiteral("The statement has %1 parameter(s) but %2 value(s) were given.")
                     .arg(expected)
                     .arg(params.size());
        return false;
    }
    // Sized before any binding: text bound from a buffer must not move afterwards.
    if (scratch_.size() < size_t(params.size()))
        scratch_.resize(params.size());
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        const int at = i + 1;
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(stmt, at);
            break;
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt, at, *static_cast<const bool*>(v.constData()) ? -1 : 0);  // Jet's true
            break;
        case QMetaType::Int:
            rc = sqlite3_bind_int(stmt, at, *static_cast<const int*>(v.constData()));
            break;
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(stmt, at, *static_cast<const qlonglong*>(v.constData()));
            break;
        case QMetaType::QString: {
            const QString& s = *static_cast<const QString*>(v.constData());
            if (s.isNull()) {
                rc = sqlite3_bind_null(stmt, at);
                break;
            }
            // UTF-8 in a buffer kept per parameter: no allocation and no conversion inside SQLite.
            std::string& buf = scratch_[i];
            const int n = toUtf8(s, buf);
            rc = sqlite3_bind_text(stmt, at, buf.data(), n, SQLITE_STATIC);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
            if (b.isNull())
                rc = sqlite3_bind_null(stmt, at);
            else if (b.isEmpty())
                rc = sqlite3_bind_zeroblob(stmt, at, 0);
            else
                rc = sqlite3_bind_blob(stmt, at, b.constData(), static_cast<int>(b.size()), SQLITE_STATIC);
            break;
        }
        case QMetaType::QDateTime:
        case QMetaType::QDate:
        case QMetaType::QTime: {
            QDate d;
            QTime t(0, 0);
            if (v.typeId() == QMetaType::QDateTime) {
                const QDateTime dt = v.toDateTime();
                d = dt.date();
                t = dt.time();
            } else if (v.typeId() == QMetaType::QDate) {
                d = v.toDate();
            } else {
                d = QDate(1899, 12, 30);
                t = v.toTime();
            }
            if (!d.isValid() || !t.isValid()) {
                rc = sqlite3_bind_null(stmt, at);
                break;
            }
            char buf[19];
            formatDateTime(d, t, buf);
            rc = sqlite3_bind_text(stmt, at, buf, 19, SQLITE_TRANSIENT);
            break;
        }
        default: {
            if (isIntegerType(v.typeId())) {
                rc = sqlite3_bind_int64(stmt, at, v.toLongLong());
                break;
            }
            if (isFloatType(v.typeId())) {
                rc = sqlite3_bind_double(stmt, at, v.toDouble());
                break;
            }
            const QByteArray text = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, at, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        }
        if (rc != SQLITE_OK) {
            *error = errorText();
            return false;
        }
    }
    return true;
}

bool SqliteProvider::run(const QString& sql, const QVariantList& params, int* rows, QString* error)
{
    // Statements after SQLite ended the transaction would each commit on their own.
    if (!transactionUsable(error))
        return false;
    if (!runStatement(sql, params, rows, error)) {
        noteFailure(*error);
        return false;
    }
    return true;
}

bool SqliteProvider::runStatement(const QString& sql, const QVariantList& params, int* rows, QString* error)
{
    const sql::DdlPlan plan = kind_ == SqliteFile::OwnFile ? sql::DdlPlan() : sql::planDdl(sql);
    if (plan.kind == sql::DdlPlan::AddConstraint) {
        if (!params.isEmpty()) {
            *error = QStringLiteral("ALTER TABLE takes no parameters.");
            return false;
        }
        if (plan.moreStatements) {
            *error = kOneStatement;
            return false;
        }
        try {
            addConstraints(plan.table, plan.constraints);
        } catch (const Error& e) {
            *error = e.message();
            return false;
        }
        *rows = 0;
        return true;
    }
    bool cached = false;
    sqlite3_stmt* prepared = prepare(plan.kind == sql::DdlPlan::Rewrite ? plan.sql : sql, &cached, error);
    if (!prepared)
        return false;
    Statement st(prepared, cached);
    if (!bind(st.stmt, params, error))
        return false;
    const sqlite3_int64 before = sqlite3_total_changes64(db_);
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        *error = errorText();
        return false;
    }
    *rows = sqlite3_total_changes64(db_) != before ? sqlite3_changes(db_) : 0;
    return true;
}

int SqliteProvider::execute(const QString& sql, const QVariantList& params)
{
    int rows = 0;
    QString error;
    if (!run(sql, params, &rows, &error))
        raiseError(error);
    return rows;
}

bool SqliteProvider::tryExecute(const QString& sql, const QVariantList& params, QString* message)
{
    int rows = 0;
    QString error;
    if (run(sql, params, &rows, &error))
        return true;
    if (message)
        *message = error;
    return false;
}

ResultSet SqliteProvider::query(const QString& sql, const QVariantList& params)
{
    QString error;
    if (!transactionUsable(&error))
        raiseError(error);
    try {
        return queryRows(sql, params);
    } catch (const Error& e) {
        noteFailure(e.message());
        throw;
    }
}

ResultSet SqliteProvider::queryRows(const QString& sql, const QVariantList& params)
{
    const sql::DdlPlan plan = kind_ == SqliteFile::OwnFile ? sql::DdlPlan() : sql::planDdl(sql);
    if (plan.kind != sql::DdlPlan::None) {
        execute(sql, params);
        return {};
    }
    bool cached = false;
    sqlite3_stmt* prepared = prepare(sql, &cached);
    Statement st(prepared, cached);
    QString error;
    if (!bind(st.stmt, params, &error))
        raiseError(error);
    ResultSet rs;
    const int n = sqlite3_column_count(st.stmt);
    rs.fields.resize(n);
    QVarLengthArray<FieldType, 32> declared(n);
    QVarLengthArray<int, 32> untyped;  // expressions: the first value that is not NULL tells
    QVarLengthArray<bool, 32> plainText(n);  // columns whose stored text reads back as a string
    for (int i = 0; i < n; ++i) {
        FieldDef& f = rs.fields[i];
        f.name = fromUtf8(sqlite3_column_name(st.stmt, i));
        f.type = typeOfDecl(sqlite3_column_decltype(st.stmt, i), &f.size);
        f.baseTable = fromUtf8(sqlite3_column_table_name(st.stmt, i));
        f.baseColumn = fromUtf8(sqlite3_column_origin_name(st.stmt, i));
        declared[i] = f.type;
        if (f.type == FieldType::Unknown)
            untyped.append(i);
        plainText[i] = f.type != FieldType::DateTime && f.type != FieldType::Blob && f.type != FieldType::Boolean;
    }
    // Rows often repeat a column's text (a user's rows in every language, a status name).
    struct LastText {
        std::string bytes;
        QVariant value;
    };
    std::vector<LastText> above(n);
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        Row row(n);
        QVariant* out = row.data();
        // Built in place over the null variants (which own nothing), without a temporary.
        for (int i = 0; i < n; ++i) {
            const int storage = sqlite3_column_type(st.stmt, i);
            if (storage == SQLITE_TEXT && plainText[i]) {
                // A text equal to the one above it in its column shares that string.
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, i));
                const size_t len = size_t(sqlite3_column_bytes(st.stmt, i));
                LastText& last = above[i];
                if (!last.value.isValid() || last.bytes.size() != len || std::memcmp(last.bytes.data(), p, len) != 0) {
                    last.value = textVariant(p, int(len));
                    last.bytes.assign(p, len);
                }
                new (out + i) QVariant(last.value);
            } else {
                new (out + i) QVariant(columnValue(st.stmt, i, declared[i], storage));
            }
        }
        for (qsizetype k = 0; k < untyped.size();) {
            FieldDef& f = rs.fields[untyped[k]];
            f.type = typeOfStorage(sqlite3_column_type(st.stmt, untyped[k]));
            if (f.type != FieldType::Unknown)
                untyped.remove(k);
            else
                ++k;
        }
        rs.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        fail();
    return rs;
}

void SqliteProvider::begin()
{
    if (inTransaction())
        raise(QStringLiteral("A transaction is already active on this connection."));
    exec("BEGIN IMMEDIATE");
    transaction_ = true;
    lostTransaction_.clear();
}

void SqliteProvider::commit()
{
    if (!inTransaction())
        raise(QStringLiteral("No transaction is active."));
    QString lost;
    if (!transactionUsable(&lost)) {
        transaction_ = false;
        lostTransaction_.clear();
        raise(lost);
    }
    try {
        exec("COMMIT");
    } catch (const Error&) {
        if (sqlite3_get_autocommit(db_))  // a failed commit that SQLite rolled back
            transaction_ = false;
        throw;
    }
    transaction_ = false;
}

void SqliteProvider::rollback()
{
    transaction_ = false;
    lostTransaction_.clear();
    // After some errors (I/O, disk full) SQLite has rolled back already.
    if (db_ && !sqlite3_get_autocommit(db_))
        exec("ROLLBACK");
}

bool SqliteProvider::inTransaction() const { return db_ && (transaction_ || !sqlite3_get_autocommit(db_)); }

void SqliteProvider::noteFailure(const QString& error)
{
    if (transaction_ && lostTransaction_.isEmpty() && sqlite3_get_autocommit(db_))
        lostTransaction_ = error;
}

bool SqliteProvider::transactionUsable(QString* error) const
{
    if (!transaction_ || !sqlite3_get_autocommit(db_))
        return true;
    *error = QStringLiteral("The database rolled the transaction back: %1")
                 .arg(lostTransaction_.isEmpty() ? QStringLiteral("it ended on its own") : lostTransaction_);
    return false;
}

QStringList SqliteProvider::primaryKey(const QString& table)
{
    const ResultSet rs = query(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"),
                               {table});
    QStringList key;
    for (const Row& r : rs.rows)
        key << r.value(0).toString();
    return key;
}

std::optional<Row> SqliteProvider::insertedRow(const QString& table, const QStringList& columns)
{
    // By rowid, which SQLite gives every row of an ordinary table; a table without one
    // (or a rowid column of its own) makes the select fail or miss: then it cannot tell.
    QStringList quoted;
    for (const QString& c : columns)
        quoted << sql::quoteIdentifier(c);
    try {
        const ResultSet rs = query(QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?")
                                       .arg(quoted.join(u", "), sql::quoteIdentifier(table)),
                                   {qint64(sqlite3_last_insert_rowid(db_))});
        if (rs.rows.size() == 1)
            return rs.rows.first();
    } catch (const Error&) {
    }
    return std::nullopt;
}

void SqliteProvider::addConstraints(const QString& table, const QString& constraints)
{
    TableRebuild(*this).addConstraints(table, constraints);
}

void SqliteProvider::runText(const QString& sql)
{
    bool cached = false;
    sqlite3_stmt* prepared = prepare(sql, &cached);
    Statement st(prepared, cached);
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail();
}

void SqliteProvider::execQuietly(const char* sql) noexcept { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

}  // namespace ado
