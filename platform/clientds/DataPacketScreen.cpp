#include "DataPacketScreen.h"

#include "DataPacketValues.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace ado::packet {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

class Screen {
public:
    explicit Screen(const QByteArray& packet) : begin_(packet.constData()), p_(begin_), end_(p_ + packet.size()) {}

    void run()
    {
        while (const char* lt = find(p_, "<")) {
            p_ = lt;
            if (starts("<!--"))
                p_ = past(p_ + 4, "-->");
            else if (starts("<![CDATA["))
                p_ = past(p_, "]]>");
            else if (starts("<?"))
                p_ = past(p_, "?>");
            else if (starts("<!"))
                declaration();
            else if (starts("</"))
                p_ = past(p_, ">");
            else if (!startTag())
                return;  // ill-formed: the reader stops there
            if (!p_)
                return;
        }
    }

private:
    bool starts(const char* s) const
    {
        const size_t n = std::strlen(s);
        return size_t(end_ - p_) >= n && std::memcmp(p_, s, n) == 0;
    }

    const char* find(const char* from, const char* s) const
    {
        const size_t n = std::strlen(s);
        while (from && size_t(end_ - from) >= n) {
            from = static_cast<const char*>(std::memchr(from, s[0], size_t(end_ - from)));
            if (!from || size_t(end_ - from) < n)
                return nullptr;
            if (std::memcmp(from, s, n) == 0)
                return from;
            ++from;
        }
        return nullptr;
    }

    const char* past(const char* from, const char* s) const
    {
        const char* at = find(from, s);
        return at ? at + std::strlen(s) : nullptr;
    }

    // The reader refuses a document type declaration too, but only once it has read it, in
    // time that grows with the square of the attributes it declares.
    [[noreturn]] void declaration() const
    {
        const qsizetype line = std::count(begin_, p_, '\n') + 1;
        fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido (línea %1): %2")
                 .arg(line)
                 .arg(QCoreApplication::translate("ado::DataPacket", "declaraciones no admitidas")));
    }

    void blanks()
    {
        while (p_ < end_ && isBlank(*p_))
            ++p_;
    }

    // Moves past the start tag at p_; false where it is not well-formed.
    bool startTag()
    {
        const char* name = ++p_;
        while (p_ < end_ && !isBlank(*p_) && *p_ != '/' && *p_ != '>')
            ++p_;
        // The reader matches elements by their local name.
        QByteArrayView local(name, p_ - name);
        if (const qsizetype colon = local.lastIndexOf(':'); colon >= 0)
            local = local.sliced(colon + 1);
        const bool row = local == "ROW";
        if (local == "FIELD" && ++fields_ > MaxDataPacketFields)
            fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos tiene más de %1 campos.").arg(MaxDataPacketFields));
        const int allowed = row ? qMin(fields_, MaxDataPacketFields) + kRowStateAttributes : kOtherAttributes;
        for (int attributes = 0;; ++attributes) {
            blanks();
            if (p_ >= end_)
                return false;
            if (*p_ == '>' || *p_ == '/') {
                ++p_;
                return true;
            }
            if (attributes == allowed)
                fail(QCoreApplication::translate("ado::DataPacket", "Un elemento del paquete de datos tiene más de %1 atributos.").arg(allowed));
            while (p_ < end_ && *p_ != '=' && !isBlank(*p_) && *p_ != '>')
                ++p_;
            blanks();
            if (p_ >= end_ || *p_ != '=')
                return false;
            ++p_;
            blanks();
            if (p_ >= end_ || (*p_ != '"' && *p_ != '\''))
                return false;
            const char* close = static_cast<const char*>(std::memchr(p_ + 1, *p_, size_t(end_ - p_ - 1)));
            if (!close)
                return false;
            p_ = close + 1;
        }
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    int fields_ = 0;
};

}  // namespace

void screenPacket(const QByteArray& packet) { Screen(packet).run(); }

}  // namespace ado::packet
