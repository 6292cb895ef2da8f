#include "SqlGuard.h"

#include <QCoreApplication>

#include <QSet>
#include <QVector>

#include <optional>

namespace soapkx {

// ---------------------------------------------------------------- schema

void Schema::addTable(const QString& table, const QStringList& columns)
{
    Table t;
    t.name = table;
    for (const QString& c : columns)
        t.columns.insert(c.toLower(), c);
    tables_.insert(table.toLower(), t);
}

bool Schema::hasTable(const QString& table) const { return tables_.contains(table.toLower()); }

QString Schema::tableName(const QString& table) const
{
    return tables_.value(table.toLower()).name;
}

int Schema::columnCount(const QString& table) const
{
    const auto it = tables_.constFind(table.toLower());
    return it == tables_.constEnd() ? 0 : int(it->columns.size());
}

bool Schema::hasColumn(const QString& table, const QString& column) const
{
    const auto it = tables_.constFind(table.toLower());
    return it != tables_.constEnd() && it->columns.contains(column.toLower());
}

QStringList Schema::tables() const
{
    QStringList names;
    for (const Table& t : tables_)
        names << t.name;
    return names;
}

namespace {

// ---------------------------------------------------------------- tokens

enum class Kind { Word, Bracketed, Number, String, Symbol, End };

struct Token {
    Kind kind = Kind::End;
    QString text;  // a word or symbol as written; a bracketed name without brackets;
                   // a string with its quotes, as written
    int pos = 0;
};

struct Refused {
    QString message;
};

// Parentheses and NOTs nest the parser's recursion; far deeper than any client writes,
// and far short of the thread's stack.
constexpr int kMaxNesting = 64;

bool isWordStart(QChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isWordChar(QChar c) { return isWordStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(QChar c) { return c >= '0' && c <= '9'; }

QVector<Token> tokenize(const QString& s)
{
    QVector<Token> out;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        Token t;
        t.pos = i;
        if (isWordStart(c)) {
            int j = i;
            while (j < n && isWordChar(s[j]))
                ++j;
            t.kind = Kind::Word;
            t.text = s.mid(i, j - i);
            i = j;
        } else if (isDigit(c)) {
            int j = i;
            while (j < n && isDigit(s[j]))
                ++j;
            if (j + 1 < n && s[j] == '.' && isDigit(s[j + 1])) {
                ++j;
                while (j < n && isDigit(s[j]))
                    ++j;
            }
            if (j < n && isWordChar(s[j]))
                throw Refused{QCoreApplication::translate("soapKX", "Número mal formado en la posición %1").arg(i + 1)};
            t.kind = Kind::Number;
            t.text = s.mid(i, j - i);
            i = j;
        } else if (c == '\'') {
            int j = i + 1;
            for (;;) {
                if (j >= n)
                    throw Refused{QCoreApplication::translate("soapKX", "Texto sin cerrar en la posición %1").arg(i + 1)};
                if (s[j] == '\'') {
                    if (j + 1 < n && s[j + 1] == '\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            t.kind = Kind::String;
            t.text = s.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == '[') {
            int j = i + 1;
            while (j < n && (isWordChar(s[j]) || s[j] == ' '))
                ++j;
            if (j >= n || s[j] != ']' || j == i + 1 || !isWordStart(s[i + 1]))
                throw Refused{QCoreApplication::translate("soapKX", "Nombre entre corchetes no permitido en la posición %1").arg(i + 1)};
            t.kind = Kind::Bracketed;
            t.text = s.mid(i + 1, j - i - 1);
            i = j + 1;
        } else {
            static const QStringList twoChar = {"<>", "<=", ">=", "!="};
            const QString two = s.mid(i, 2);
            if (two == "--" || two == "/*")
                throw Refused{QCoreApplication::translate("soapKX", "Comentario no permitido en la posición %1").arg(i + 1)};
            if (twoChar.contains(two)) {
                t.text = two;
                i += 2;
            } else if (QStringLiteral("(),.*=<>-").contains(c)) {
                t.text = c;
                ++i;
            } else if (c == ';') {
                throw Refused{QCoreApplication::translate("soapKX", "Solo se admite una sentencia")};
            } else {
                throw Refused{QCoreApplication::translate("soapKX", "Carácter no permitido '%1' en la posición %2").arg(c).arg(i + 1)};
            }
            t.kind = Kind::Symbol;
        }
        out << t;
    }
    Token end;
    end.pos = n;
    out << end;
    return out;
}

// Words that the grammar gives a meaning and that therefore never name a column unbracketed.
const QSet<QString>& keywords()
{
    static const QSet<QString> k = {
        "select", "from",   "where", "order", "by",    "and",   "or",     "not",   "like",
        "is",     "null",   "as",    "asc",   "desc",  "inner", "join",   "on",    "left",
        "right",  "outer",  "cross", "union", "group", "having", "limit", "offset", "in",
        "exists", "between", "case", "when",  "then",  "else",  "end",    "escape", "glob",
        "regexp", "match",  "collate", "cast", "distinct", "all", "into", "values", "with",
        "natural", "using", "full"};
    return k;
}

// ---------------------------------------------------------------- parser

struct ColumnRef {
    QString table;   // as written; empty when unqualified
    QString column;  // as written
    bool bracketed = false;
    int piece = 0;             // index of its placeholder in the output
    QStringList scope;         // tables it may come from (schema spelling)
    bool preferScope = false;  // an ON condition: the tables joined so far decide
};

class SelectParser {
public:
    SelectParser(QVector<Token> tokens, const SelectRule& rule, const Schema& schema)
        : t_(std::move(tokens)), rule_(rule), schema_(schema)
    {
    }

    QString parse()
    {
        expectWord("select");
        put("SELECT");
        if (isSymbol("*")) {
            advance();
            put("*");
        } else {
            selectItem();
            while (isSymbol(",")) {
                advance();
                put(",");
                selectItem();
            }
        }
        const int selectEnd = refs_.size();
        expectWord("from");
        put("FROM");
        fromTables_ = joinExpr();
        if (fromTables_.size() > 1 && !rule_.allowJoin)
            throw Refused{QCoreApplication::translate("soapKX", "Este proveedor no admite combinaciones de tablas")};
        for (int i = 0; i < selectEnd; ++i)
            refs_[i].scope = fromTables_;
        if (isWord("where")) {
            advance();
            put("WHERE");
            condition(fromTables_, false);
        }
        if (isWord("order")) {
            advance();
            expectWord("by");
            put("ORDER BY");
            orderItem();
            while (isSymbol(",")) {
                advance();
                put(",");
                orderItem();
            }
        }
        if (cur().kind != Kind::End)
            unexpected();
        for (const ColumnRef& r : refs_)
            pieces_[r.piece] = resolve(r);
        return pieces_.join(' ');
    }

private:
    const Token& cur() const { return t_[i_]; }
    const Token& peek(int k = 1) const { return t_[qMin(i_ + k, int(t_.size()) - 1)]; }
    void advance()
    {
        if (i_ < t_.size() - 1)
            ++i_;
    }
    void put(const QString& s) { pieces_ << s; }

    struct Nested {
        explicit Nested(int& depth) : depth_(depth)
        {
            if (++depth_ > kMaxNesting)
                throw Refused{QCoreApplication::translate("soapKX", "Anidamiento excesivo en la sentencia")};
        }
        ~Nested() { --depth_; }
        int& depth_;
    };
    bool isWord(const char* w) const
    {
        return cur().kind == Kind::Word && cur().text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* s) const { return cur().kind == Kind::Symbol && cur().text == QLatin1String(s); }
    void expectWord(const char* w)
    {
        if (!isWord(w))
            unexpected();
        advance();
    }
    void expectSymbol(const char* s)
    {
        if (!isSymbol(s))
            unexpected();
        advance();
    }
    [[noreturn]] void unexpected() const
    {
        const Token& t = cur();
        if (t.kind == Kind::End)
            throw Refused{QCoreApplication::translate("soapKX", "Sentencia incompleta")};
        if (t.kind == Kind::Word && t.text.compare("select", Qt::CaseInsensitive) == 0)
            throw Refused{QCoreApplication::translate("soapKX", "Subconsulta no permitida")};
        throw Refused{QCoreApplication::translate("soapKX", "Sintaxis no permitida cerca de '%1' (posición %2)").arg(t.text).arg(t.pos + 1)};
    }

    bool isName(const Token& t) const
    {
        return t.kind == Kind::Bracketed || (t.kind == Kind::Word && !keywords().contains(t.text.toLower()));
    }

    QString nameText(const Token& t) const { return t.kind == Kind::Bracketed ? "[" + t.text + "]" : t.text; }

    // column [ "." column ], recorded for resolution once the scope is known
    void columnRef(const QStringList& scope, bool preferScope)
    {
        if (!isName(cur()))
            unexpected();
        if (peek().kind == Kind::Symbol && peek().text == "(")
            throw Refused{QCoreApplication::translate("soapKX", "Llamada a función no permitida: %1").arg(cur().text)};
        ColumnRef r;
        r.column = cur().text;
        r.bracketed = cur().kind == Kind::Bracketed;
        advance();
        if (isSymbol(".")) {
            advance();
            if (!isName(cur()))
                unexpected();
            if (peek().kind == Kind::Symbol && peek().text == "(")
                throw Refused{QCoreApplication::translate("soapKX", "Llamada a función no permitida: %1").arg(cur().text)};
            r.table = r.column;
            r.column = cur().text;
            r.bracketed = cur().kind == Kind::Bracketed;
            advance();
        }
        r.scope = scope;
        r.preferScope = preferScope;
        r.piece = pieces_.size();
        pieces_ << QString();
        refs_ << r;
    }

    QString resolve(const ColumnRef& r) const
    {
        const QString column = r.bracketed ? "[" + r.column + "]" : r.column;
        if (!r.table.isEmpty()) {
            QString table;
            for (const QString& s : fromTables_)
                if (s.compare(r.table, Qt::CaseInsensitive) == 0)
                    table = s;
            if (table.isEmpty())
                throw Refused{QCoreApplication::translate("soapKX", "Tabla no permitida: %1").arg(r.table)};
            if (!schema_.hasColumn(table, r.column))
                throw Refused{QCoreApplication::translate("soapKX", "Columna desconocida: %1.%2").arg(r.table, r.column)};
            return table + "." + column;
        }
        auto holders = [&](const QStringList& tables) {
            QStringList found;
            for (const QString& s : tables)
                if (schema_.hasColumn(s, r.column))
                    found << s;
            return found;
        };
        QStringList found = holders(r.preferScope ? r.scope : fromTables_);
        if (found.isEmpty())
            throw Refused{QCoreApplication::translate("soapKX", "Columna desconocida: %1").arg(r.column)};
        if (found.size() > 1)
            throw Refused{QCoreApplication::translate("soapKX", "Columna ambigua: %1").arg(r.column)};
        return fromTables_.size() > 1 ? found.first() + "." + column : column;
    }

    void selectItem()
    {
        columnRef({}, false);
        if (isWord("as")) {
            advance();
            if (!isName(cur()))
                unexpected();
            put("AS");
            put(nameText(cur()));
            advance();
        }
    }

    void orderItem()
    {
        columnRef(fromTables_, false);
        if (isWord("asc") || isWord("desc")) {
            put(cur().text.toUpper());
            advance();
        }
    }

    // primary { INNER JOIN primary ON condition }; gives the tables it names, in order
    QStringList joinExpr()
    {
        QStringList tables = joinPrimary();
        while (isWord("inner")) {
            advance();
            expectWord("join");
            put("INNER JOIN");
            const QStringList right = joinPrimary();
            for (const QString& r : right)
                if (tables.contains(r))
                    throw Refused{QCoreApplication::translate("soapKX", "La tabla %1 aparece dos veces").arg(r)};
            tables += right;
            expectWord("on");
            put("ON");
            condition(tables, true);
        }
        if (isWord("left") || isWord("right") || isWord("cross") || isWord("natural") || isWord("join") ||
            isSymbol(","))
            throw Refused{QCoreApplication::translate("soapKX", "Solo se admiten combinaciones INNER JOIN")};
        return tables;
    }

    QStringList joinPrimary()
    {
        if (isSymbol("(")) {
            if (peek().kind == Kind::Word && peek().text.compare("select", Qt::CaseInsensitive) == 0)
                throw Refused{QCoreApplication::translate("soapKX", "Subconsulta no permitida")};
            const Nested nested(depth_);
            advance();
            put("(");
            QStringList tables = joinExpr();
            expectSymbol(")");
            put(")");
            return tables;
        }
        if (!isName(cur()))
            unexpected();
        const QString name = cur().text;
        const bool bracketed = cur().kind == Kind::Bracketed;
        bool allowed = false;
        for (const QString& a : rule_.tables)
            allowed = allowed || a.compare(name, Qt::CaseInsensitive) == 0;
        if (!allowed || !schema_.hasTable(name))
            throw Refused{QCoreApplication::translate("soapKX", "Tabla no permitida: %1").arg(name)};
        advance();
        if (isName(cur()) || isWord("as"))
            throw Refused{QCoreApplication::translate("soapKX", "Alias de tabla no permitido")};
        const QString table = schema_.tableName(name);
        put(bracketed ? "[" + table + "]" : table);
        return {table};
    }

    // or-condition: and { OR and }
    void condition(const QStringList& scope, bool preferScope)
    {
        andCondition(scope, preferScope);
        while (isWord("or")) {
            advance();
            put("OR");
            andCondition(scope, preferScope);
        }
    }

    void andCondition(const QStringList& scope, bool preferScope)
    {
        notCondition(scope, preferScope);
        while (isWord("and")) {
            advance();
            put("AND");
            notCondition(scope, preferScope);
        }
    }

    void notCondition(const QStringList& scope, bool preferScope)
    {
        if (isWord("not")) {
            const Nested nested(depth_);
            advance();
            put("NOT");
            notCondition(scope, preferScope);
            return;
        }
        predicate(scope, preferScope);
    }

    void predicate(const QStringList& scope, bool preferScope)
    {
        if (isSymbol("(")) {
            if (peek().kind == Kind::Word && peek().text.compare("select", Qt::CaseInsensitive) == 0)
                throw Refused{QCoreApplication::translate("soapKX", "Subconsulta no permitida")};
            const Nested nested(depth_);
            advance();
            put("(");
            condition(scope, preferScope);
            expectSymbol(")");
            put(")");
            return;
        }
        operand(scope, preferScope);
        static const QStringList comparisons = {"=", "<>", "!=", "<", "<=", ">", ">="};
        if (cur().kind == Kind::Symbol && comparisons.contains(cur().text)) {
            put(cur().text);
            advance();
            operand(scope, preferScope);
        } else if (isWord("like") || (isWord("not") && peek().kind == Kind::Word &&
                                      peek().text.compare("like", Qt::CaseInsensitive) == 0)) {
            if (isWord("not")) {
                advance();
                put("NOT");
            }
            advance();
            put("LIKE");
            operand(scope, preferScope);
        } else if (isWord("is")) {
            advance();
            put("IS");
            if (isWord("not")) {
                advance();
                put("NOT");
            }
            expectWord("null");
            put("NULL");
        } else {
            unexpected();
        }
    }

    // a column, a number (optionally negative) or a quoted text
    void operand(const QStringList& scope, bool preferScope)
    {
        const Token& t = cur();
        if (t.kind == Kind::Number || t.kind == Kind::String) {
            put(t.text);
            advance();
        } else if (isSymbol("-") && peek().kind == Kind::Number) {
            advance();
            put("-" + cur().text);
            advance();
        } else if (isSymbol("(")) {
            if (peek().kind == Kind::Word && peek().text.compare("select", Qt::CaseInsensitive) == 0)
                throw Refused{QCoreApplication::translate("soapKX", "Subconsulta no permitida")};
            unexpected();
        } else {
            columnRef(scope, preferScope);
        }
    }

    QVector<Token> t_;
    int i_ = 0;
    const SelectRule& rule_;
    const Schema& schema_;
    QStringList pieces_;
    QVector<ColumnRef> refs_;
    QStringList fromTables_;
    int depth_ = 0;
};

}  // namespace

std::optional<SelectRule> providerRule(const QString& provider)
{
    static const QHash<QString, SelectRule> rules = {
        {"dspkxusers", {{"Users"}, false}},
        {"dspkxhistemail", {{"HistEmail"}, false}},
        {"dspkxrequest", {{"Request"}, false}},
        {"dspkxkxsmtp", {{"kxsmtp"}, false}},
        {"dspviewsolicitudes", {{"Request", "Request_Status", "Status", "Users"}, true}},
    };
    const auto it = rules.constFind(provider.toLower());
    if (it == rules.constEnd())
        return std::nullopt;
    return *it;
}

GuardResult checkSelect(const QString& text, const SelectRule& rule, const Schema& schema)
{
    GuardResult r;
    try {
        SelectParser p(tokenize(text), rule, schema);
        r.sql = p.parse();
        r.ok = true;
    } catch (const Refused& e) {
        r.error = e.message;
    }
    return r;
}

GuardResult checkHistEmailCondition(const QString& where)
{
    GuardResult r;
    try {
        const QVector<Token> t = tokenize(where);
        // No condition at all: the direct statement then deletes every row, and so does this.
        if (t.first().kind == Kind::End) {
            r.ok = true;
            return r;
        }
        // WHERE column = [-]integer, nothing else
        int i = 0;
        auto word = [&](const char* w) {
            return t[i].kind == Kind::Word && t[i].text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
        };
        bool form = word("where");
        QString column;
        if (form) {
            ++i;
            if (word("Id_HistEmail"))
                column = "Id_HistEmail";
            else if (word("Id_User"))
                column = "Id_User";
            form = !column.isEmpty();
        }
        QString number;
        if (form) {
            ++i;
            form = t[i].kind == Kind::Symbol && t[i].text == "=";
            ++i;
        }
        if (form && t[i].kind == Kind::Symbol && t[i].text == "-") {
            number = "-";
            ++i;
        }
        if (form && t[i].kind == Kind::Number) {
            number += t[i].text;
            ++i;
            bool fits = false;
            number.toInt(&fits);
            form = fits && t[i].kind == Kind::End;
        } else {
            form = false;
        }
        if (!form)
            throw Refused{QCoreApplication::translate("soapKX", "Condición no permitida para borrar el historial de e-mail")};
        r.sql = QStringLiteral(" WHERE %1 = %2").arg(column, number);
        r.ok = true;
    } catch (const Refused& e) {
        r.error = e.message;
    }
    return r;
}

}  // namespace soapkx
