#include "AdoCommand.h"

#include "AdoError.h"

namespace ado {
namespace {

const QString kDb = QStringLiteral("EDatabaseError");

}  // namespace

void Command::setCommandText(const QString& sql)
{
    sql_ = sql;
    positional_ = toPositional(sql, &names_);
    values_ = QVariantList(names_.size());
}

void Command::badParameterIndex(int index) const
{
    throw Error(kOle, QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                     "name or ordinal (parameter %1 of %2).").arg(index).arg(values_.size()));
}

void Command::setParameter(int index, const QVariant& value)
{
    if (index < 0 || index >= values_.size())
        badParameterIndex(index);
    values_[index] = value;
}

void Command::setParameter(int index, QVariant&& value)
{
    if (index < 0 || index >= values_.size())
        badParameterIndex(index);
    values_[index].swap(value);  // the old value leaves with the caller's temporary
}

int Command::execute()
{
    if (!connection_)
        throw Error(kDb, QStringLiteral("Missing Connection or ConnectionString"));
    return connection_->provider().execute(positional_, values_);
}

ResultSet Command::executeQuery()
{
    if (!connection_)
        throw Error(kDb, QStringLiteral("Missing Connection or ConnectionString"));
    return connection_->provider().query(positional_, values_);
}

}  // namespace ado
