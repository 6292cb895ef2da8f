// OLE DB connection strings: read as OLE DB reads them, and written by one builder.
#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace ado {

// "key=value;key2='quoted; value'" parsed as OLE DB does: keys without regard
// to case, surrounding blanks trimmed, values in single or double quotes may hold ';'.
class ConnectionString {
public:
    static ConnectionString parse(const QString& text);
    bool contains(const QString& key) const;
    QString value(const QString& key) const;  // empty when missing
    QStringList keys() const;                 // as written, in order

private:
    QVector<QPair<QString, QString>> items_;
};

// A value written into a connection string so that ';', quotes or blanks in it
// cannot change the string's meaning (quoted as OLE DB reads it back).
QString quoteConnectionValue(const QString& value);
// The one builder of a request database's connection string:
// "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=<file>;" with every value quoted as
// needed, plus "Jet OLEDB:Database Password=<password>;" when a database password is given.
QString jetConnectionString(const QString& dataSource, const QString& userId = QStringLiteral("Admin"),
                            const std::optional<QString>& databasePassword = std::nullopt,
                            const QString& provider = QStringLiteral("Microsoft.Jet.OLEDB.4.0"));

}  // namespace ado
