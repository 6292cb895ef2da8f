// A prepared statement with positional parameters.
#pragma once

#include "AdoConnection.h"

namespace ado {

// A prepared statement: the parameter list is parsed from the ":name" placeholders.
class Command {
public:
    explicit Command(Connection* connection = nullptr) : connection_(connection) {}
    void setConnection(Connection* connection) { connection_ = connection; }
    Connection* connection() const { return connection_; }
    void setCommandText(const QString& sql);
    const QString& commandText() const { return sql_; }
    const QStringList& parameterNames() const { return names_; }  // one per occurrence
    void setParameter(int index, const QVariant& value);
    void setParameter(int index, QVariant&& value);  // a temporary is moved in, not copied
    int execute();           // rows affected
    ResultSet executeQuery();

private:
    [[noreturn]] void badParameterIndex(int index) const;

    Connection* connection_;
    QString sql_;
    QString positional_;
    QStringList names_;
    QVariantList values_;
};

}  // namespace ado
