// The service accepts from its clients only the statements they need: a select of one
// table (or of the request join) whose conditions are built from column names, literals,
// comparisons, AND/OR/NOT, LIKE, IS NULL and parentheses, with an ORDER BY; and the two
// condition forms of an e-mail history delete. Everything else is refused before it
// reaches the database. The checker is a tokenizer plus a recursive-descent parser; an
// accepted statement is re-emitted from its tokens, so what runs is what was checked.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace soapkx {

// The columns of the tables a statement may name, as the database reports them.
class Schema {
public:
    void addTable(const QString& table, const QStringList& columns);
    bool hasTable(const QString& table) const;
    QString tableName(const QString& table) const;  // spelling of the database
    bool hasColumn(const QString& table, const QString& column) const;
    int columnCount(const QString& table) const;
    QStringList tables() const;

private:
    struct Table {
        QString name;
        QHash<QString, QString> columns;  // lower case -> as stored
    };
    QHash<QString, Table> tables_;  // lower case -> table
};

// What one provider may read: the tables it names and whether they may be joined.
struct SelectRule {
    QStringList tables;
    bool allowJoin = false;
};

// The rule of a named provider; nullopt for a name the service does not offer.
std::optional<SelectRule> providerRule(const QString& provider);

struct GuardResult {
    bool ok = false;
    QString sql;    // the statement to run (accepted), re-emitted from tokens
    QString error;  // why it was refused
};

// A select that the provider of `rule` may run. In a join's ON condition an unqualified
// column that only one table joined so far holds is qualified with that table, as Jet
// resolves it; an unqualified column that more than one table holds elsewhere is refused.
GuardResult checkSelect(const QString& text, const SelectRule& rule, const Schema& schema);

// " WHERE Id_HistEmail = n", " WHERE Id_User = n" or none (blanks at most: every row): the
// condition of an e-mail history delete. The result's sql is the condition, re-emitted.
GuardResult checkHistEmailCondition(const QString& where);

}  // namespace soapkx
