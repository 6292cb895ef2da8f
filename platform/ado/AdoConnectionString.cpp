#include "AdoConnectionString.h"

#include "AdoError.h"

namespace ado {

ConnectionString ConnectionString::parse(const QString& text)
{
    ConnectionString cs;
    const int n = text.size();
    int i = 0;
    auto bad = [] {
        throw Error(kOle, QStringLiteral("Format of the initialization string does not conform to the OLE DB specification."));
    };
    while (i < n) {
        // key: up to a single '='; "==" stands for '=' in a key
        QString key;
        while (i < n) {
            const QChar c = text[i];
            if (c == u'=') {
                if (i + 1 < n && text[i + 1] == u'=') {
                    key += u'=';
                    i += 2;
                    continue;
                }
                break;
            }
            if (c == u';')
                break;
            key += c;
            ++i;
        }
        key = key.trimmed();
        if (i >= n || text[i] == u';') {
            if (!key.isEmpty())
                bad();  // a key without '='
            ++i;
            continue;
        }
        ++i;  // '='
        while (i < n && text[i].isSpace())
            ++i;
        QString value;
        if (i < n && (text[i] == u'\'' || text[i] == u'"')) {
            const QChar q = text[i++];
            bool closed = false;
            while (i < n) {
                if (text[i] == q) {
                    if (i + 1 < n && text[i + 1] == q) {
                        value += q;
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                value += text[i++];
            }
            if (!closed)
                bad();
            while (i < n && text[i].isSpace())
                ++i;
            if (i < n && text[i] != u';')
                bad();
        } else {
            const int end = text.indexOf(u';', i);
            value = text.mid(i, (end < 0 ? n : end) - i).trimmed();
            i = end < 0 ? n : end;
        }
        ++i;  // ';'
        if (key.isEmpty())
            bad();
        bool replaced = false;
        for (auto& item : cs.items_)
            if (item.first.compare(key, Qt::CaseInsensitive) == 0) {
                item.second = value;  // the last one counts
                replaced = true;
            }
        if (!replaced)
            cs.items_.push_back({key, value});
    }
    return cs;
}

bool ConnectionString::contains(const QString& key) const
{
    for (const auto& item : items_)
        if (item.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ConnectionString::value(const QString& key) const
{
    for (const auto& item : items_)
        if (item.first.compare(key, Qt::CaseInsensitive) == 0)
            return item.second;
    return {};
}

QStringList ConnectionString::keys() const
{
    QStringList k;
    for (const auto& item : items_)
        k << item.first;
    return k;
}

QString quoteConnectionValue(const QString& value)
{
    const bool plain = !value.contains(u';') && !value.contains(u'\'') && !value.contains(u'"')
                       && value.trimmed() == value;
    if (plain)
        return value;
    if (!value.contains(u'"'))
        return u'"' + value + u'"';
    QString v = value;
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

QString jetConnectionString(const QString& dataSource, const QString& userId,
                            const std::optional<QString>& databasePassword, const QString& provider)
{
    QString text = QStringLiteral("Provider=%1;User ID=%2;Data Source=%3;")
                       .arg(quoteConnectionValue(provider), quoteConnectionValue(userId), quoteConnectionValue(dataSource));
    if (databasePassword)
        text += QStringLiteral("Jet OLEDB:Database Password=%1;").arg(quoteConnectionValue(*databasePassword));
    return text;
}

}  // namespace ado
