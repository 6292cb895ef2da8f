#include "SqlText.h"

#include "Ado.h"

#include <algorithm>

namespace ado::sql {
namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() >= 0x80;
}

int skipQuoted(QStringView s, int i, QChar close)
{
    // i is just after the opening quote; a doubled closing quote is part of the text.
    const int n = s.size();
    while (i < n) {
        if (s[i] == close) {
            if (close != u']' && i + 1 < n && s[i + 1] == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return n;
}

const char* const kColumnConstraintWords[] = {"CONSTRAINT", "PRIMARY", "NOT",  "NULL",      "UNIQUE", "CHECK",
                                               "DEFAULT",    "COLLATE", "REFERENCES", "GENERATED", "AS"};
const char* const kTableConstraintWords[] = {"CONSTRAINT", "PRIMARY", "FOREIGN", "UNIQUE", "CHECK"};

template <size_t N>
bool isAnyWord(QStringView sql, const Token& t, const char* const (&words)[N])
{
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return isWord(sql, t, w); });
}

// SQLite's affinity rules on a declared type.
enum class Affinity { Integer, Text, Blob, Real, Numeric };
Affinity affinityOf(const QString& upperType)
{
    if (upperType.contains(u"INT"))
        return Affinity::Integer;
    if (upperType.contains(u"CHAR") || upperType.contains(u"CLOB") || upperType.contains(u"TEXT"))
        return Affinity::Text;
    if (upperType.isEmpty() || upperType.contains(u"BLOB"))
        return Affinity::Blob;
    if (upperType.contains(u"REAL") || upperType.contains(u"FLOA") || upperType.contains(u"DOUB"))
        return Affinity::Real;
    return Affinity::Numeric;
}

bool isJetTextType(const QString& upper)
{
    static const char* const names[] = {"MEMO", "NOTE", "LONGCHAR", "LONGTEXT", "STRING", "CHAR", "TEXT", "CLOB"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return upper.contains(QLatin1String(n)); });
}

bool isJetBinaryType(const QString& upper)
{
    static const char* const names[] = {"IMAGE", "OLEOBJECT", "LONGBINARY", "BINARY", "GENERAL", "BLOB"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return upper.contains(QLatin1String(n)); });
}

const QLatin1String kWidthCheck("JETWIDTH ");

struct Edit {
    int pos;
    QString text;
};

// Edits for one column definition: tokens [b, e) of toks.
void planColumn(QStringView sql, const QVector<Token>& toks, int b, int e, QVector<Edit>& edits)
{
    if (b >= e || isAnyWord(sql, toks[b], kTableConstraintWords))
        return;
    int i = b + 1;  // after the column name
    QString type;
    int typeEnd = -1;  // position just after the last type word
    while (i < e && toks[i].kind == Token::Word && !isAnyWord(sql, toks[i], kColumnConstraintWords)) {
        if (!type.isEmpty())
            type += u' ';
        type += text(sql, toks[i]).toString().toUpper();
        typeEnd = toks[i].pos + toks[i].len;
        ++i;
    }
    if (typeEnd < 0)
        return;
    int afterType = typeEnd;
    int width = 0;  // the n of varchar(n)
    if (i < e && toks[i].kind == Token::Punct && sql[toks[i].pos] == u'(') {
        if (i + 2 < e && toks[i + 1].kind == Token::Number && toks[i + 2].kind == Token::Punct
            && sql[toks[i + 2].pos] == u')')
            width = text(sql, toks[i + 1]).toInt();
        int depth = 0;
        for (; i < e; ++i) {
            if (toks[i].kind != Token::Punct)
                continue;
            const QChar c = sql[toks[i].pos];
            if (c == u'(')
                ++depth;
            else if (c == u')' && --depth == 0) {
                afterType = toks[i].pos + 1;
                ++i;
                break;
            }
        }
    }
    bool hasCollate = false;
    for (int k = i; k < e; ++k)
        hasCollate = hasCollate || isWord(sql, toks[k], "COLLATE");
    const Affinity aff = affinityOf(type);
    if (isJetTextType(type)) {
        if (aff != Affinity::Text)
            edits.push_back({typeEnd, QStringLiteral(" TEXT")});
        if (!hasCollate)
            edits.push_back({afterType, QStringLiteral(" COLLATE JETTEXT")});
        // Jet refuses a text longer than its column; SQLite would store it.
        bool hasWidthCheck = false;
        for (int k = i; k < e; ++k)
            hasWidthCheck = hasWidthCheck || (toks[k].kind == Token::Quoted && identifier(sql, toks[k]).startsWith(kWidthCheck));
        if (width > 0 && !hasWidthCheck) {
            const QString column = identifier(sql, toks[b]);
            edits.push_back({afterType, QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                                            .arg(quoteIdentifier(widthCheckName(column, width)), quoteIdentifier(column))
                                            .arg(width)});
        }
    } else if (isJetBinaryType(type) && aff != Affinity::Blob) {
        edits.push_back({typeEnd, QStringLiteral(" BLOB")});
    }
}

QString applyEdits(const QString& sql, QVector<Edit> edits)
{
    // Back to front; of two edits at one place the one planned first ends up first.
    std::reverse(edits.begin(), edits.end());
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.pos > b.pos; });
    QString out = sql;
    for (const Edit& e : edits)
        out.insert(e.pos, e.text);
    return out;
}

// Index of the first token at or after i that is a top-level ';' (or toks.size()).
int statementEnd(QStringView sql, const QVector<Token>& toks, int i)
{
    for (; i < toks.size(); ++i)
        if (toks[i].kind == Token::Punct && sql[toks[i].pos] == u';')
            return i;
    return toks.size();
}

// Skips a possibly schema-qualified name starting at i; returns the index after it.
int skipName(QStringView sql, const QVector<Token>& toks, int i, int end)
{
    if (i >= end)
        return i;
    ++i;
    if (i + 1 < end && toks[i].kind == Token::Punct && sql[toks[i].pos] == u'.')
        i += 2;
    return i;
}

}  // namespace

QVector<Token> tokenize(QStringView s)
{
    QVector<Token> out;
    out.reserve(s.size() / 4 + 4);
    const int n = s.size();
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const int close = s.indexOf(u"*/", i + 2);
            i = close < 0 ? n : close + 2;
            continue;
        }
        const int start = i;
        Token::Kind kind;
        if (c == u'\'') {
            kind = Token::String;
            i = skipQuoted(s, i + 1, u'\'');
        } else if (c == u'"' || c == u'`') {
            kind = Token::Quoted;
            i = skipQuoted(s, i + 1, c);
        } else if (c == u'[') {
            kind = Token::Quoted;
            i = skipQuoted(s, i + 1, u']');
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            kind = Token::Number;
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'.'))
                ++i;
        } else if (c == u'?') {
            kind = Token::Param;
            ++i;
            while (i < n && s[i].isDigit())
                ++i;
        } else if ((c == u':' || c == u'@' || c == u'$') && i + 1 < n && isWordChar(s[i + 1]) && !s[i + 1].isDigit()
                   && !(c == u':' && start > 0 && s[start - 1] == u':')) {
            kind = Token::Param;
            ++i;
            while (i < n && isWordChar(s[i]))
                ++i;
        } else if (isWordChar(c)) {
            kind = Token::Word;
            while (i < n && isWordChar(s[i]))
                ++i;
        } else if (c == u':' && i + 1 < n && s[i + 1] == u':') {
            kind = Token::Punct;
            i += 2;
        } else {
            kind = Token::Punct;
            ++i;
        }
        out.push_back({kind, start, i - start});
    }
    return out;
}

bool isWord(QStringView sql, const Token& t, const char* upper)
{
    return t.kind == Token::Word && text(sql, t).compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
}

QString identifier(QStringView sql, const Token& t)
{
    const QStringView v = text(sql, t);
    if (t.kind != Token::Quoted || v.size() < 2)
        return v.toString();
    const QChar open = v.front();
    const QChar close = open == u'[' ? u']' : open;
    QString inner = v.mid(1, v.size() - 2).toString();
    if (close != u']')
        inner.replace(QString(2, close), QString(close));
    return inner;
}

QString widthCheckName(const QString& column, int width)
{
    return kWidthCheck + QString::number(width) + u' ' + column;
}

bool parseWidthCheckName(QStringView name, QString* column, int* width)
{
    if (!name.startsWith(kWidthCheck))
        return false;
    name = name.mid(kWidthCheck.size());
    const qsizetype blank = name.indexOf(u' ');
    bool ok = false;
    *width = blank > 0 ? name.left(blank).toInt(&ok) : 0;
    if (!ok)
        return false;
    *column = name.mid(blank + 1).toString();
    return !column->isEmpty();
}

QString quoteIdentifier(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

DdlPlan planDdl(const QString& sql)
{
    DdlPlan plan;
    // Cheap test first: only CREATE and ALTER statements are looked at.
    int f = 0;
    while (f < sql.size() && (sql[f].isSpace() || sql[f] == u'('))
        ++f;
    if (f >= sql.size())
        return plan;
    const char16_t first = sql[f].unicode();
    if (first != u'C' && first != u'c' && first != u'A' && first != u'a' && first != u'-' && first != u'/')
        return plan;

    const QStringView s(sql);
    const QVector<Token> toks = tokenize(s);
    const int end = statementEnd(s, toks, 0);
    if (end < 2)
        return plan;
    QVector<Edit> edits;
    if (isWord(s, toks[0], "CREATE")) {
        int i = 1;
        if (i < end && (isWord(s, toks[i], "TEMP") || isWord(s, toks[i], "TEMPORARY")))
            ++i;
        if (i >= end || !isWord(s, toks[i], "TABLE"))
            return plan;
        ++i;
        if (i + 2 < end && isWord(s, toks[i], "IF") && isWord(s, toks[i + 1], "NOT") && isWord(s, toks[i + 2], "EXISTS"))
            i += 3;
        i = skipName(s, toks, i, end);
        if (i >= end || toks[i].kind != Token::Punct || s[toks[i].pos] != u'(')
            return plan;  // CREATE TABLE ... AS SELECT: types come from the select
        int depth = 0;
        int elementStart = i + 1;
        for (; i < end; ++i) {
            if (toks[i].kind != Token::Punct)
                continue;
            const QChar c = s[toks[i].pos];
            if (c == u'(') {
                ++depth;
            } else if (c == u')') {
                if (--depth == 0) {
                    planColumn(s, toks, elementStart, i, edits);
                    break;
                }
            } else if (c == u',' && depth == 1) {
                planColumn(s, toks, elementStart, i, edits);
                elementStart = i + 1;
            }
        }
    } else if (isWord(s, toks[0], "ALTER")) {
        if (!isWord(s, toks[1], "TABLE"))
            return plan;
        const int nameAt = 2;
        int i = skipName(s, toks, nameAt, end);
        if (i >= end || !isWord(s, toks[i], "ADD"))
            return plan;
        ++i;
        if (i < end && isAnyWord(s, toks[i], kTableConstraintWords)) {
            plan.kind = DdlPlan::AddConstraint;
            const int from = toks[i].pos;
            const int to = end < toks.size() ? toks[end].pos : sql.size();
            plan.constraints = sql.mid(from, to - from).trimmed();
            // The table name: the last part of a possibly qualified name.
            plan.table = identifier(s, toks[skipName(s, toks, nameAt, end) - 1]);
            for (int k = end; k < toks.size(); ++k)
                if (toks[k].kind != Token::Punct || s[toks[k].pos] != u';')
                    plan.moreStatements = true;
            return plan;
        }
        if (i < end && isWord(s, toks[i], "COLUMN"))
            ++i;
        planColumn(s, toks, i, end, edits);
    } else {
        return plan;
    }
    if (!edits.isEmpty()) {
        plan.kind = DdlPlan::Rewrite;
        plan.sql = applyEdits(sql, edits);
    }
    return plan;
}

QString spliceConstraints(const QString& createSql, const QString& constraints)
{
    const QStringView s(createSql);
    const QVector<Token> toks = tokenize(s);
    int depth = 0;
    for (const Token& t : toks) {
        if (t.kind != Token::Punct)
            continue;
        const QChar c = s[t.pos];
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            QString out = createSql;
            out.insert(t.pos, QStringLiteral(", ") + constraints);
            return out;
        }
    }
    throw Error(QStringLiteral("EOleException"), QStringLiteral("Cannot read the definition of the table"));
}

}  // namespace ado::sql
