// A small SQL tokenizer: enough to find placeholders outside quoted text and
// to take Jet DDL apart where the SQLite provider must rewrite it.
#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

namespace ado::sql {

struct Token {
    enum Kind : char { Word, Quoted, String, Number, Param, Punct };
    Kind kind;
    int pos;
    int len;
};

// Tokens of sql; whitespace and comments are left out. Unterminated quotes run
// to the end of the text (the database reports the error).
QVector<Token> tokenize(QStringView sql);

inline QStringView text(QStringView sql, const Token& t) { return sql.mid(t.pos, t.len); }
bool isWord(QStringView sql, const Token& t, const char* upper);  // word equal, without regard to case

// Identifier text without its quotes ("x", [x], `x`).
QString identifier(QStringView sql, const Token& t);
QString quoteIdentifier(const QString& name);  // "name" with inner quotes doubled

// The name of the CHECK that holds a text column to its width, and back.
QString widthCheckName(const QString& column, int width);
bool parseWidthCheckName(QStringView name, QString* column, int* width);

// What the SQLite provider must do differently for one statement.
struct DdlPlan {
    enum Kind { None, Rewrite, AddConstraint } kind = None;
    QString sql;          // Rewrite: the statement to run instead
    QString table;        // AddConstraint: the table
    QString constraints;  // AddConstraint: the constraint list as written
    bool moreStatements = false;  // AddConstraint: the text goes on after its ';'
};

// Jet type names are mapped to SQLite types that keep values as Jet does, and
// text columns get the JETTEXT collation (CREATE TABLE, ALTER TABLE ... ADD).
DdlPlan planDdl(const QString& sql);

// The CREATE TABLE text with extra table constraints put before its closing parenthesis.
QString spliceConstraints(const QString& createSql, const QString& constraints);

}  // namespace ado::sql
