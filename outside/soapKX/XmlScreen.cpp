#include "XmlScreen.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <cstring>

namespace soapkx {

namespace {

struct Refused {
    QString reason;
};

[[noreturn]] void refuse(const QString& reason) { throw Refused{reason}; }
[[noreturn]] void incomplete() { refuse(QCoreApplication::translate("soapKX", "El mensaje XML está incompleto.")); }

// At the end of the message, what is missing may only not have come yet.
[[noreturn]] void illFormed(qsizetype at, qsizetype size)
{
    if (at >= size)
        incomplete();
    refuse(QCoreApplication::translate("soapKX", "El mensaje XML está mal formado (posición %1).").arg(at));
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool endsName(char c) { return isSpace(c) || c == '/' || c == '>' || c == '=' || c == '<'; }

class Screen {
public:
    Screen(const char* data, qsizetype size, const XmlLimits& limits)
        : p_(data), n_(size), limits_(limits)
    {
    }

    void run()
    {
        if (std::memchr(p_, 0, size_t(n_)))
            refuse(QCoreApplication::translate("soapKX", "El mensaje XML contiene un carácter nulo."));
        qsizetype i = 0;
        if (n_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0)
            i = 3;
        bool rootSeen = false;
        while (i < n_) {
            if (p_[i] != '<') {
                const qsizetype next = find(i, "<");
                const qsizetype end = next < 0 ? n_ : next;
                text(i, end);
                content(end - i);
                if (open_.isEmpty()) {
                    for (qsizetype j = i; j < end; ++j)
                        if (!isSpace(p_[j]))
                            illFormed(j, n_);  // text outside the root element
                }
                i = end;
                continue;
            }
            if (startsWith(i, "<?")) {
                i = past(i, "?>");
            } else if (startsWith(i, "<!--")) {
                i = past(i + 4, "-->");
            } else if (startsWith(i, "<![CDATA[")) {
                if (open_.isEmpty())
                    illFormed(i, n_);
                const qsizetype from = i;
                i = past(i, "]]>");
                content(i - from - 12);
            } else if (startsWith(i, "<!")) {
                refuse(QCoreApplication::translate("soapKX", "El mensaje XML no admite declaraciones de tipo de documento."));
            } else if (startsWith(i, "</")) {
                i = endTag(i);
            } else {
                if (open_.isEmpty() && rootSeen)
                    illFormed(i, n_);  // a second root
                rootSeen = true;
                i = startTag(i);
            }
        }
        if (!open_.isEmpty() || !rootSeen)
            incomplete();
    }

private:
    struct Open {
        qsizetype name;
        qsizetype nameLength;
        int namespaces;
        qsizetype textBytes = 0;
        bool children = false;
    };

    // The open element's text grew by `bytes`.
    void content(qsizetype bytes)
    {
        if (!open_.isEmpty())
            open_.last().textBytes += bytes;
    }

    // An element's text is its value only while it holds no elements (blanks between
    // elements are not read).
    void checkValue(const Open& e) const
    {
        if (limits_.maxTextBytes <= 0 || e.children || e.textBytes <= limits_.maxTextBytes)
            return;
        QByteArray local(p_ + e.name, e.nameLength);
        local = local.mid(local.indexOf(':') + 1);
        if (!limits_.largeTextElements.contains(local))
            tooLong(e.name, e.nameLength);
    }

    [[noreturn]] void tooLong(qsizetype name, qsizetype length) const
    {
        refuse(QCoreApplication::translate("soapKX", "El valor de %1 tiene más de %2 bytes.")
                   .arg(QString::fromUtf8(QByteArray(p_ + name, qMin<qsizetype>(length, 64))))
                   .arg(limits_.maxTextBytes));
    }

    bool startsWith(qsizetype i, const char* s) const
    {
        const qsizetype k = qsizetype(std::strlen(s));
        return n_ - i >= k && std::memcmp(p_ + i, s, size_t(k)) == 0;
    }

    qsizetype find(qsizetype from, const char* s) const
    {
        const qsizetype k = qsizetype(std::strlen(s));
        for (qsizetype i = from; i + k <= n_; ++i) {
            const void* hit = std::memchr(p_ + i, s[0], size_t(n_ - i));
            if (!hit)
                return -1;
            i = static_cast<const char*>(hit) - p_;
            if (i + k <= n_ && std::memcmp(p_ + i, s, size_t(k)) == 0)
                return i;
        }
        return -1;
    }

    qsizetype past(qsizetype from, const char* s) const
    {
        const qsizetype at = find(from, s);
        if (at < 0)
            incomplete();
        return at + qsizetype(std::strlen(s));
    }

    // Character data or an attribute value: references are checked, NUL among them.
    void text(qsizetype from, qsizetype to) const
    {
        for (qsizetype i = from; i < to; ++i) {
            if (p_[i] != '&')
                continue;
            qsizetype j = i + 1;
            while (j < to && p_[j] != ';' && j - i < 12)
                ++j;
            if (j >= to || p_[j] != ';')
                illFormed(j >= n_ ? n_ : i, n_);
            if (p_[i + 1] == '#') {
                const bool hex = i + 2 < j && (p_[i + 2] == 'x' || p_[i + 2] == 'X');
                qsizetype k = i + (hex ? 3 : 2);
                if (k >= j)
                    illFormed(i, n_);
                bool zero = true;
                for (; k < j; ++k) {
                    const char c = p_[k];
                    const bool digit = (c >= '0' && c <= '9') ||
                                       (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
                    if (!digit)
                        illFormed(i, n_);
                    zero = zero && c == '0';
                }
                if (zero)
                    refuse(QCoreApplication::translate("soapKX", "El mensaje XML contiene un carácter nulo."));
            }
            i = j;
        }
    }

    qsizetype name(qsizetype i) const
    {
        const qsizetype from = i;
        while (i < n_ && !endsName(p_[i]))
            ++i;
        if (i == from)
            illFormed(from, n_);
        return i;
    }

    qsizetype skipSpace(qsizetype i) const
    {
        while (i < n_ && isSpace(p_[i]))
            ++i;
        return i;
    }

    qsizetype startTag(qsizetype at)
    {
        const qsizetype nameStart = at + 1;
        qsizetype i = name(nameStart);
        Open element{nameStart, i - nameStart, 0};
        int attributes = 0;
        for (;;) {
            const qsizetype before = i;
            i = skipSpace(i);
            if (i >= n_)
                incomplete();
            if (p_[i] == '>' || (p_[i] == '/' && i + 1 < n_ && p_[i + 1] == '>'))
                break;
            if (i == before)
                illFormed(i, n_);  // attributes are separated by blanks
            const qsizetype attrStart = i;
            i = name(i);
            const qsizetype attrLength = i - attrStart;
            i = skipSpace(i);
            if (i >= n_ || p_[i] != '=')
                illFormed(i, n_);
            i = skipSpace(i + 1);
            if (i >= n_ || (p_[i] != '"' && p_[i] != '\''))
                illFormed(i, n_);
            const char quote = p_[i];
            const void* close = std::memchr(p_ + i + 1, quote, size_t(n_ - i - 1));
            if (!close)
                incomplete();
            const qsizetype valueEnd = static_cast<const char*>(close) - p_;
            if (std::memchr(p_ + i + 1, '<', size_t(valueEnd - i - 1)))
                illFormed(i, n_);
            text(i + 1, valueEnd);
            if (limits_.maxTextBytes > 0 && valueEnd - i - 1 > limits_.maxTextBytes)
                tooLong(attrStart, attrLength);
            i = valueEnd + 1;
            if (++attributes > limits_.maxAttributes)
                refuse(QCoreApplication::translate("soapKX", "Un elemento del mensaje XML tiene más de %1 atributos.").arg(limits_.maxAttributes));
            const bool declaration = (attrLength == 5 && std::memcmp(p_ + attrStart, "xmlns", 5) == 0) ||
                                     (attrLength > 6 && std::memcmp(p_ + attrStart, "xmlns:", 6) == 0);
            if (declaration) {
                ++element.namespaces;
                if (++inScope_ > limits_.maxNamespacesInScope)
                    refuse(QCoreApplication::translate("soapKX", "El mensaje XML declara más de %1 espacios de nombres a la vez.")
                               .arg(limits_.maxNamespacesInScope));
            }
        }
        if (!open_.isEmpty())
            open_.last().children = true;
        if (p_[i] == '/') {  // empty element
            inScope_ -= element.namespaces;
            return i + 2;
        }
        if (open_.size() >= limits_.maxDepth)
            refuse(QCoreApplication::translate("soapKX", "El mensaje XML anida más de %1 elementos.").arg(limits_.maxDepth));
        open_.append(element);
        return i + 1;
    }

    qsizetype endTag(qsizetype at)
    {
        const qsizetype nameStart = at + 2;
        qsizetype i = name(nameStart);
        const QByteArray closing(p_ + nameStart, i - nameStart);
        i = skipSpace(i);
        if (i >= n_)
            incomplete();
        if (p_[i] != '>')
            illFormed(i, n_);
        if (open_.isEmpty())
            illFormed(at, n_);
        const Open top = open_.last();
        if (top.nameLength != closing.size() || std::memcmp(p_ + top.name, closing.constData(), size_t(top.nameLength)) != 0)
            refuse(QCoreApplication::translate("soapKX", "Etiqueta de cierre </%1> donde se esperaba </%2>.")
                       .arg(QString::fromUtf8(closing.left(64)),
                            QString::fromUtf8(QByteArray(p_ + top.name, qMin<qsizetype>(top.nameLength, 64)))));
        checkValue(top);
        inScope_ -= top.namespaces;
        open_.removeLast();
        return i + 1;
    }

    const char* p_;
    qsizetype n_;
    XmlLimits limits_;
    QVarLengthArray<Open, 16> open_;
    int inScope_ = 0;
};

}  // namespace

QString screenXml(const char* data, qsizetype size, const XmlLimits& limits)
{
    try {
        Screen(data, size, limits).run();
        return {};
    } catch (const Refused& r) {
        return r.reason;
    }
}

}  // namespace soapkx
