#include "AdoConnection.h"

#include "AdoError.h"
#include "SqlText.h"

namespace ado {
namespace {

const QString kClosed = QStringLiteral("Operation is not allowed when the object is closed.");

}  // namespace

QString toPositional(const QString& sql, QStringList* names)
{
    if (names)
        names->clear();
    if (!sql.contains(u':'))
        return sql;
    const QStringView s(sql);
    QString out;
    int copied = 0;
    for (const sql::Token& t : sql::tokenize(s)) {
        if (t.kind != sql::Token::Param || s[t.pos] != u':')
            continue;
        out += s.mid(copied, t.pos - copied);
        out += u'?';
        copied = t.pos + t.len;
        if (names)
            names->push_back(s.mid(t.pos + 1, t.len - 1).toString());
    }
    if (copied == 0)
        return sql;
    out += s.mid(copied);
    return out;
}

Connection::Connection() = default;

Connection::Connection(const QString& connectionString) : connectionString_(connectionString) {}

Connection::~Connection() { close(); }

void Connection::setConnectionString(const QString& text)
{
    close();
    connectionString_ = text;
}

void Connection::open()
{
    close();
    const ConnectionString cs = ConnectionString::parse(connectionString_);
    const QString name = cs.value(QStringLiteral("Provider"));
    if (name.isEmpty())
        throw Error(kOle, QStringLiteral("The connection string names no provider."));
    const ProviderFactory factory = providerFactory(name);
    if (!factory)
        throw Error(kOle, QStringLiteral("Provider cannot be found. It may not be properly installed: '%1'.").arg(name));
    provider_ = factory(cs);
    if (!provider_)
        throw Error(kOle, QStringLiteral("The provider '%1' did not open a session.").arg(name));
}

void Connection::close()
{
    positional_.clear();
    provider_.reset();
}

Provider& Connection::provider()
{
    if (!provider_)
        throw Error(kOle, kClosed);
    return *provider_;
}

void Connection::beginTrans() { provider().begin(); }
void Connection::commitTrans() { provider().commit(); }
void Connection::rollbackTrans() { provider().rollback(); }
bool Connection::inTransaction() const { return provider_ && provider_->inTransaction(); }

QString Connection::positional(const QString& sql)
{
    if (!sql.contains(u':'))
        return sql;  // nothing to turn, nothing to remember
    auto it = positional_.constFind(sql);
    if (it != positional_.constEnd())
        return *it;
    if (positional_.size() >= 256)
        positional_.clear();
    return *positional_.insert(sql, toPositional(sql));
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    Provider& p = provider();
    return p.execute(positional(sql), params);
}

bool Connection::tryExecute(const QString& sql, const QVariantList& params, QString* message)
{
    if (!provider_) {
        if (message)
            *message = kClosed;
        return false;
    }
    return provider_->tryExecute(positional(sql), params, message);
}

ResultSet Connection::query(const QString& sql, const QVariantList& params)
{
    Provider& p = provider();
    return p.query(positional(sql), params);
}

}  // namespace ado
