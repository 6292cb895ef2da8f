#include "DataPacketScanner.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace ado::packet {
namespace {

struct GiveUp {};

[[noreturn]] void giveUp() { throw GiveUp{}; }

struct Span {
    const char* p = nullptr;
    qsizetype n = 0;
    bool operator==(Span o) const { return n == o.n && std::memcmp(p, o.p, size_t(n)) == 0; }
    template <qsizetype N>
    bool is(const char (&text)[N]) const
    {
        return n == N - 1 && std::memcmp(p, text, N - 1) == 0;
    }
};

struct Attr {
    Span name;
    Span value;
};

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Printable ASCII without references: the bytes are the text.
bool isPlain(Span v)
{
    for (qsizetype i = 0; i < v.n; ++i) {
        const unsigned char c = static_cast<unsigned char>(v.p[i]);
        if (c < 0x20 || c >= 0x7F || c == '&' || c == '<')
            return false;
    }
    return true;
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// The code point of the reference at p ('&'), p moved past its ';'.
char32_t reference(const char*& p, const char* end)
{
    const char* semi = static_cast<const char*>(std::memchr(p, ';', size_t(std::min<qsizetype>(end - p, 12))));
    if (!semi)
        giveUp();
    const Span ref{p + 1, semi - p - 1};
    p = semi + 1;
    if (ref.is("amp"))
        return '&';
    if (ref.is("lt"))
        return '<';
    if (ref.is("gt"))
        return '>';
    if (ref.is("quot"))
        return '"';
    if (ref.is("apos"))
        return '\'';
    if (ref.n < 2 || ref.p[0] != '#')
        giveUp();
    const bool hex = ref.p[1] == 'x';
    const char* d = ref.p + (hex ? 2 : 1);
    const char* dEnd = ref.p + ref.n;
    if (d == dEnd)
        giveUp();
    char32_t c = 0;
    for (; d < dEnd; ++d) {
        int v;
        if (*d >= '0' && *d <= '9')
            v = *d - '0';
        else if (hex && *d >= 'a' && *d <= 'f')
            v = *d - 'a' + 10;
        else if (hex && *d >= 'A' && *d <= 'F')
            v = *d - 'A' + 10;
        else
            giveUp();
        c = c * (hex ? 16 : 10) + char32_t(v);
        if (c > 0x10FFFF)
            giveUp();
    }
    if (!isXmlChar(c))
        giveUp();
    return c;
}

// The code point of the UTF-8 sequence at p (a lead byte of 0x80 or more), p moved past it.
char32_t utf8Sequence(const char*& p, const char* end)
{
    const auto byte = [&](qsizetype i) { return p + i < end ? static_cast<unsigned char>(p[i]) : 0u; };
    const unsigned lead = byte(0);
    int length;
    char32_t c, min;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, min = 0x10000;
    } else {
        giveUp();
    }
    for (int i = 1; i < length; ++i) {
        const unsigned b = byte(i);
        if ((b & 0xC0) != 0x80)
            giveUp();
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || !isXmlChar(c))  // overlong, surrogate, U+FFFE/U+FFFF, beyond U+10FFFF
        giveUp();
    p += length;
    return c;
}

// The text of an attribute value.
QString valueText(Span v)
{
    if (isPlain(v))
        return QString::fromLatin1(v.p, v.n);
    QString out(v.n, Qt::Uninitialized);  // every byte sequence gives at most as many units
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const char* p = v.p;
    const char* end = v.p + v.n;
    while (p < end) {
        const unsigned char b = static_cast<unsigned char>(*p);
        char32_t c;
        if (b == '&') {
            c = reference(p, end);
        } else if (b >= 0x80) {
            c = utf8Sequence(p, end);
        } else if (b < 0x20 || b == 0x7F || b == '<') {
            giveUp();  // raw blanks in a value are normalised; the stream reader does that
        } else {
            c = b;
            ++p;
        }
        if (c >= 0x10000) {
            *o++ = QChar::highSurrogate(c);
            *o++ = QChar::lowSurrogate(c);
        } else {
            *o++ = char16_t(c);
        }
    }
    out.truncate(o - reinterpret_cast<char16_t*>(out.data()));
    return out;
}

// "-?[0-9]{1,18}": the integers that need no locale rules.
bool plainInteger(Span v, qint64* out)
{
    const char* b = v.p + (v.n > 0 && v.p[0] == '-' ? 1 : 0);
    const char* e = v.p + v.n;
    if (b == e || e - b > 18)
        return false;
    for (const char* d = b; d < e; ++d)
        if (*d < '0' || *d > '9')
            return false;
    const auto r = std::from_chars(v.p, e, *out);
    return r.ec == std::errc() && r.ptr == e;
}

QVariant scannedValue(const FieldDef& field, Span v, bool base64Text)
{
    if (!base64Text) {
        switch (field.type) {
        case FieldType::Text:
        case FieldType::Unknown:
            return valueText(v);
        case FieldType::Integer: {
            qint64 n = 0;
            if (plainInteger(v, &n))
                return QVariant::fromValue(n);
            break;
        }
        case FieldType::Boolean:
            if (v.is("TRUE"))
                return true;
            if (v.is("FALSE"))
                return false;
            break;
        case FieldType::Blob:
            // decoded from the packet's own bytes: a photo's text is not widened first
            if (isPlain(v)) {
                auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromRawData(v.p, v.n),
                                                              QByteArray::AbortOnBase64DecodingErrors);
                if (decoded)
                    return *decoded;
            }
            break;
        default:
            break;
        }
    }
    return decodeValue(field, valueText(v), base64Text);
}

class Scanner {
public:
    explicit Scanner(const QByteArray& packet) : p_(packet.constData()), end_(p_ + packet.size()) {}

    void declaration()
    {
        static const char written[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        if (end_ - p_ >= 5 && std::memcmp(p_, "<?xml", 5) == 0) {
            if (end_ - p_ < qsizetype(sizeof written - 1) || std::memcmp(p_, written, sizeof written - 1) != 0)
                giveUp();
            p_ += sizeof written - 1;
        }
    }

    // The next start tag (true), or the end tag of `parent` (false).
    bool next(Span parent)
    {
        blanks();
        if (p_ + 1 >= end_ || *p_ != '<')
            giveUp();
        if (p_[1] == '/') {
            p_ += 2;
            if (!(name() == parent))
                giveUp();
            blanks();
            if (p_ >= end_ || *p_ != '>')
                giveUp();
            ++p_;
            return false;
        }
        ++p_;
        startTag();
        return true;
    }

    // The start tag just read, which must be `expected`.
    void expect(Span parent, const char* expected, bool mayBeEmpty)
    {
        if (!next(parent) || name_.n != qsizetype(std::strlen(expected))
            || std::memcmp(name_.p, expected, size_t(name_.n)) != 0 || (empty_ && !mayBeEmpty))
            giveUp();
    }

    // An element with no content but blanks.
    void noContent()
    {
        if (!empty_ && next(name_))
            giveUp();
    }

    void end()
    {
        blanks();
        if (p_ != end_)
            giveUp();
    }

    // Attributes the packet does not use still have to be well-formed and unique.
    void checkAttributes() const
    {
        if (attrs_.size() > kOtherAttributes)
            giveUp();  // the stream reader's screen words the error
        for (qsizetype i = 0; i < attrs_.size(); ++i) {
            for (qsizetype j = 0; j < i; ++j)
                if (attrs_[i].name == attrs_[j].name)
                    giveUp();
            valueText(attrs_[i].value);
        }
    }

    Span tag() const { return name_; }
    bool empty() const { return empty_; }
    const QVarLengthArray<Attr, 32>& attributes() const { return attrs_; }

private:
    void blanks()
    {
        while (p_ < end_ && isBlank(*p_))
            ++p_;
    }

    Span name()
    {
        const char* start = p_;
        if (p_ >= end_ || !isNameStart(*p_))
            giveUp();
        while (++p_ < end_ && isNameChar(*p_)) {
        }
        return {start, p_ - start};
    }

    void startTag()
    {
        name_ = name();
        attrs_.clear();
        for (;;) {
            const char* before = p_;
            blanks();
            if (p_ >= end_)
                giveUp();
            if (*p_ == '>') {
                ++p_;
                empty_ = false;
                return;
            }
            if (*p_ == '/') {
                if (p_ + 1 >= end_ || p_[1] != '>')
                    giveUp();
                p_ += 2;
                empty_ = true;
                return;
            }
            if (p_ == before)
                giveUp();  // no blank before the attribute
            Attr a;
            a.name = name();
            if (a.name.n >= 3 && std::memcmp(a.name.p, "xml", 3) == 0)
                giveUp();  // namespace declarations and reserved names
            blanks();
            if (p_ >= end_ || *p_ != '=')
                giveUp();
            ++p_;
            blanks();
            if (p_ >= end_ || (*p_ != '"' && *p_ != '\''))
                giveUp();
            const char quote = *p_++;
            const char* close = static_cast<const char*>(std::memchr(p_, quote, size_t(end_ - p_)));
            if (!close)
                giveUp();
            a.value = {p_, close - p_};
            p_ = close + 1;
            if (attrs_.size() == MaxDataPacketFields + kRowStateAttributes)
                giveUp();  // the stream reader's screen words the error
            attrs_.append(a);
        }
    }

    const char* p_;
    const char* end_;
    Span name_;
    bool empty_ = false;
    QVarLengthArray<Attr, 32> attrs_;
};

}  // namespace

std::optional<Parsed> scanPacket(const QByteArray& packet)
{
    try {
        Scanner s(packet);
        Parsed result;
        s.declaration();
        s.expect({}, "DATAPACKET", false);
        s.checkAttributes();
        const Span root = s.tag();
        s.expect(root, "METADATA", false);
        s.checkAttributes();
        const Span metadata = s.tag();
        s.expect(metadata, "FIELDS", true);
        s.checkAttributes();
        const Span fields = s.tag();
        if (!s.empty()) {
            while (s.next(fields)) {
                if (!s.tag().is("FIELD"))
                    giveUp();
                s.checkAttributes();
                FieldDef f;
                bool typed = false, sized = false;
                for (const Attr& a : s.attributes()) {
                    if (a.name.is("attrname")) {
                        f.name = valueText(a.value);
                    } else if (a.name.is("fieldtype")) {
                        typed = typeFromName(valueText(a.value), &f.type);
                    } else if (a.name.is("WIDTH")) {
                        f.size = QStringView(valueText(a.value)).toInt(&sized);
                        if (!sized || f.size < 0)
                            giveUp();
                    } else if (a.name.is("basetable")) {
                        f.baseTable = valueText(a.value);
                    } else if (a.name.is("basecolumn")) {
                        f.baseColumn = valueText(a.value);
                    }
                }
                if (f.name.isEmpty() || !typed)
                    giveUp();
                if (result.fields.size() == MaxDataPacketFields)
                    giveUp();  // the stream reader's screen words the error
                result.fields.append(std::move(f));
                s.noContent();
            }
        }
        if (s.next(metadata))
            giveUp();
        s.expect(root, "ROWDATA", true);
        s.checkAttributes();
        const Span rowdata = s.tag();
        const int fieldCount = int(result.fields.size());
        if (!withinValueLimit(packet, fieldCount))
            giveUp();  // the stream reader words the error
        QVarLengthArray<bool, 64> seen(fieldCount);
        if (!s.empty()) {
            while (s.next(rowdata)) {
                if (!s.tag().is("ROW"))
                    giveUp();
                ParsedRow row;
                row.values.resize(fieldCount);
                std::fill(seen.begin(), seen.end(), false);
                bool hasState = false, hasIndex = false, hasMessage = false, hasMessage64 = false;
                auto once = [](bool& flag) {
                    if (flag)
                        giveUp();
                    flag = true;
                };
                for (const Attr& a : s.attributes()) {
                    const Span n = a.name;
                    if (n.n >= 2 && (n.p[0] == 'f' || n.p[0] == 'x') && n.n <= 10 && n.p[1] >= '0' && n.p[1] <= '9'
                        && (n.p[1] != '0' || n.n == 2)) {
                        int index = 0;
                        for (qsizetype i = 1; i < n.n; ++i) {
                            if (n.p[i] < '0' || n.p[i] > '9')
                                giveUp();
                            index = index * 10 + (n.p[i] - '0');
                        }
                        if (index >= fieldCount || seen[index])
                            giveUp();
                        seen[index] = true;
                        row.values[index] = scannedValue(result.fields[index], a.value, n.p[0] == 'x');
                    } else if (n.is("RowState")) {
                        once(hasState);
                        row.state = valueText(a.value);
                    } else if (n.is("ErrorIndex")) {
                        once(hasIndex);
                        bool ok = false;
                        row.errorIndex = QStringView(valueText(a.value)).toInt(&ok);
                        if (!ok || row.errorIndex < -1)
                            giveUp();
                    } else if (n.is("ErrorMessage")) {
                        once(hasMessage);
                        row.message = valueText(a.value);
                    } else if (n.is("ErrorMessage64")) {
                        once(hasMessage64);
                        row.message = decodeValue(textField(), valueText(a.value), true).toString();
                    } else {
                        giveUp();
                    }
                }
                if (hasMessage && hasMessage64)
                    giveUp();  // which one wins is the stream reader's order
                result.rows.append(std::move(row));
                s.noContent();
            }
        }
        if (s.next(root))
            giveUp();
        s.end();
        return result;
    } catch (const GiveUp&) {
        return std::nullopt;
    } catch (const Error&) {
        return std::nullopt;  // a bad value: the stream reader words the error
    }
}

}  // namespace ado::packet
