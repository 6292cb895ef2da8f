#include "DataPacket.h"
#include "DataPacketScanner.h"

#include "ChildPeak.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTimeZone>


using namespace ado;

namespace {

FieldDef field(const char* name, FieldType type, int size = 0)
{
    FieldDef f;
    f.name = QString::fromUtf8(name);
    f.type = type;
    f.size = size;
    return f;
}

QVector<FieldDef> allTypes()
{
    return {field("Id", FieldType::Integer), field("Ratio", FieldType::Float),
            field("Name", FieldType::Text, 50), field("Admin", FieldType::Boolean),
            field("When", FieldType::DateTime), field("Photo", FieldType::Blob)};
}

// Gives the message of the layer's error that reading the packet raises.
QString refusal(const QByteArray& packet)
{
    try {
        decodeResultSet(packet);
    } catch (const Error& e) {
        EXPECT_EQ(e.className(), "EDBClient");
        return e.message();
    }
    ADD_FAILURE() << "accepted";
    return {};
}

}  // namespace

TEST(DataPacket, ResultSetRoundTripKeepsTypesValuesAndNulls)
{
    ResultSet in;
    in.fields = allTypes();
    in.fields[2].baseTable = "Users";
    in.fields[2].baseColumn = "UserName";
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9, 250), QTimeZone(-5 * 3600));
    const QByteArray photo("\xff\xd8\x00\x01\r\n\"<&", 10);
    in.rows = {
        {qint64(9007199254740993LL), 0.1, QString("Peña \"x\" <a&b>\r\n\ttab"), true, when, photo},
        {qint64(-1), -2.5e300, QString("ctl\x01\x02 chars"), false, when.addDays(-400), QByteArray()},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
    };
    const QByteArray written = encodeResultSet(in);
    // What the writer writes is what the fast scanner is for.
    EXPECT_TRUE(packet::scanPacket(written).has_value());
    const ResultSet out = decodeResultSet(written);

    ASSERT_EQ(out.fields.size(), 6);
    EXPECT_EQ(out.fields[2].name, "Name");
    EXPECT_EQ(out.fields[2].type, FieldType::Text);
    EXPECT_EQ(out.fields[2].size, 50);
    EXPECT_EQ(out.fields[2].baseTable, "Users");
    EXPECT_EQ(out.fields[2].baseColumn, "UserName");
    EXPECT_EQ(out.fields[4].type, FieldType::DateTime);
    ASSERT_EQ(out.rows.size(), 3);
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(out.rows[0][c], in.rows[0][c]);
        EXPECT_TRUE(out.rows[2][c].isNull());
    }
    EXPECT_EQ(out.rows[0][4].toDateTime().toMSecsSinceEpoch(), when.toMSecsSinceEpoch());
    EXPECT_EQ(out.rows[1][2].toString(), QString("ctl\x01\x02 chars"));
    EXPECT_EQ(out.rows[1][1].toDouble(), -2.5e300);
    EXPECT_EQ(out.rows[1][5].toByteArray(), QByteArray());  // empty blob is not null
    EXPECT_FALSE(out.rows[1][5].isNull());
}

TEST(DataPacket, DeltaAndErrorsRoundTrip)
{
    Delta d;
    d.fields = {field("Id", FieldType::Integer), field("Name", FieldType::Text)};
    d.changes = {
        {ChangeKind::Delete, {qint64(1), QString("a")}, {}},
        {ChangeKind::Update, {qint64(2), QString("b")}, {qint64(2), QVariant()}},
        {ChangeKind::Insert, {}, {qint64(3), QString("c")}},
    };
    EXPECT_TRUE(packet::scanPacket(encodeDelta(d)).has_value());
    const Delta back = decodeDelta(encodeDelta(d));
    ASSERT_EQ(back.changes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.changes[i].kind, d.changes[i].kind);
        EXPECT_EQ(back.changes[i].oldRow, d.changes[i].oldRow);
        EXPECT_EQ(back.changes[i].newRow, d.changes[i].newRow);
    }

    const QVector<UpdateError> errors = {{1, "Violación de clave\r\n\x07", d.changes[1]}, {2, "dup", d.changes[2]}};
    EXPECT_TRUE(packet::scanPacket(encodeUpdateErrors(d.fields, errors)).has_value());
    const QVector<UpdateError> got = decodeUpdateErrors(encodeUpdateErrors(d.fields, errors));
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].change, 1);
    EXPECT_EQ(got[0].message, errors[0].message);
    EXPECT_EQ(got[0].row.kind, ChangeKind::Update);
    EXPECT_EQ(got[0].row.newRow, d.changes[1].newRow);
    EXPECT_EQ(got[1].change, 2);
    EXPECT_EQ(got[1].row.newRow, d.changes[2].newRow);

    // -1 says the whole delta was refused; it must not come back as the first change.
    const QVector<UpdateError> refused = decodeUpdateErrors(encodeUpdateErrors(d.fields, {{-1, "demasiados", d.changes[0]}}));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0].change, -1);
    EXPECT_EQ(refused[0].message, "demasiados");
}

// The reader takes a fast road for the XML that the writer produces and the general one for
// the rest; both must give the same rows.
TEST(DataPacket, EverySpellingOfAPacketReadsTheSame)
{
    const QString text = QString::fromUtf8("a<b & \"c\" \tÑ€\xF0\x9F\x98\x80");
    const QByteArray textXml = "a&lt;b &amp; &quot;c&quot; &#9;\xC3\x91\xE2\x82\xAC\xF0\x9F\x98\x80";
    auto packet = [](const QByteArray& head, const QByteArray& fields, const QByteArray& rows) {
        return head + "<DATAPACKET Version=\"1\"><METADATA><FIELDS>" + fields + "</FIELDS></METADATA><ROWDATA>" + rows
               + "</ROWDATA></DATAPACKET>";
    };
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const QByteArray fieldsXml = "<FIELD attrname=\"Id\" fieldtype=\"integer\" WIDTH=\"0\"/>"
                                 "<FIELD attrname=\"Name\" fieldtype=\"text\" WIDTH=\"50\" basetable=\"Users\"/>"
                                 "<FIELD attrname=\"Admin\" fieldtype=\"boolean\"/>";
    const QByteArray rowXml = "<ROW f0=\"-42\" f1=\"" + textXml + "\" f2=\"TRUE\"/><ROW f1=\"\"/>";
    const struct {
        const char* name;
        QByteArray packet;
        bool scanned;
    } cases[] = {
        {"as written", packet(decl, fieldsXml, rowXml), true},
        {"no declaration", packet({}, fieldsXml, rowXml), true},
        {"single quotes, blanks in tags, other order",
         packet({}, fieldsXml,
                "<ROW  f2 = 'TRUE'\r\n f1='" + QByteArray(textXml).replace("&quot;", "\"") + "' f0='-42' ></ROW>\n"
                "<ROW f1=''> </ROW>"),
         true},
        {"character references",
         packet(decl, fieldsXml, "<ROW f0=\"&#45;4&#x32;\" f1=\"" + textXml + "\" f2=\"&#84;RUE\"/><ROW f1=\"\"/>"), true},
        {"integer with a leading zero", packet(decl, fieldsXml, QByteArray(rowXml).replace("f0=\"-42\"", "f0=\"-042\"")), true},
        {"attributes the reader does not use",
         packet(decl, QByteArray(fieldsXml).replace("<FIELD ", "<FIELD extra=\"1\" "), rowXml), true},
        {"comment and instruction between rows",
         packet(decl, fieldsXml, QByteArray(rowXml).replace("/><ROW", "/><!-- x --><?pi y?><ROW")), false},
        {"other declaration", packet("<?xml version='1.0' encoding='utf-8'?>", fieldsXml, rowXml), false},
        {"byte order mark", packet("\xEF\xBB\xBF", fieldsXml, rowXml), false},
        {"text as base64", packet(decl, fieldsXml, "<ROW f0=\"-42\" x1=\"" + text.toUtf8().toBase64() +
                                                      "\" f2=\"TRUE\"/><ROW f1=\"\"/>"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fast scanner takes the part of XML that the writer uses; the rest goes to the stream reader.
        EXPECT_EQ(packet::scanPacket(c.packet).has_value(), c.scanned);
        const ResultSet r = decodeResultSet(c.packet);
        ASSERT_EQ(r.fields.size(), 3);
        EXPECT_EQ(r.fields[1].name, "Name");
        EXPECT_EQ(r.fields[1].type, FieldType::Text);
        EXPECT_EQ(r.fields[1].size, 50);
        EXPECT_EQ(r.fields[1].baseTable, "Users");
        EXPECT_EQ(r.fields[2].type, FieldType::Boolean);
        ASSERT_EQ(r.rows.size(), 2);
        EXPECT_EQ(r.rows[0][0], QVariant::fromValue(qint64(-42)));
        EXPECT_EQ(r.rows[0][1].toString(), text);
        EXPECT_EQ(r.rows[0][2], QVariant(true));
        EXPECT_TRUE(r.rows[1][0].isNull());
        EXPECT_EQ(r.rows[1][1], QVariant(QString("")));
        EXPECT_TRUE(r.rows[1][2].isNull());
    }
}

TEST(DataPacket, ValueThatItsFieldCannotHoldIsRefused)
{
    ResultSet r;
    r.fields = {field("Id", FieldType::Integer)};
    r.rows = {{QString("abc")}};
    EXPECT_THROW(encodeResultSet(r), Error);
    r.rows = {{qint64(1), qint64(2)}};  // more values than fields
    EXPECT_THROW(encodeResultSet(r), Error);
}

TEST(DataPacket, BrokenPacketsGiveAClearError)
{
    const QByteArray good = encodeResultSet(ResultSet{allTypes(), {{qint64(1), 1.5, QString("x"), true,
        QDateTime::currentDateTime(), QByteArray("ab")}}});
    auto fields = [](const char* rows) {
        return QByteArray("<DATAPACKET Version=\"1\"><METADATA><FIELDS>"
                          "<FIELD attrname=\"Id\" fieldtype=\"integer\" WIDTH=\"0\"/>"
                          "<FIELD attrname=\"B\" fieldtype=\"boolean\" WIDTH=\"0\"/>"
                          "<FIELD attrname=\"P\" fieldtype=\"blob\" WIDTH=\"0\"/>"
                          "<FIELD attrname=\"D\" fieldtype=\"datetime\" WIDTH=\"0\"/>"
                          "</FIELDS></METADATA><ROWDATA>") + rows + "</ROWDATA></DATAPACKET>";
    };
    // empty rows cost six bytes each in the packet but a value per field in memory
    auto emptyRows = [](int fieldCount, qsizetype rows) {
        QByteArray p = "<DATAPACKET Version=\"1\"><METADATA><FIELDS>";
        for (int i = 0; i < fieldCount; ++i)
            p += "<FIELD attrname=\"c" + QByteArray::number(i) + "\" fieldtype=\"text\"/>";
        return p + "</FIELDS></METADATA><ROWDATA>" + QByteArray("<ROW/>").repeated(rows) + "</ROWDATA></DATAPACKET>";
    };
    const struct {
        const char* name;
        QByteArray packet;
    } cases[] = {
        {"empty", QByteArray()},
        {"more values than the limit", emptyRows(255, MaxDataPacketValues / 255 + 1)},
        {"not xml", "hello"},
        {"truncated", good.left(good.size() / 2)},
        {"truncated before the end tag", good.left(good.lastIndexOf("</DATAPACKET>"))},
        {"wrong root", "<PACKET/>"},
        {"no rowdata", "<DATAPACKET><METADATA><FIELDS/></METADATA></DATAPACKET>"},
        {"unknown field type", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"a\" fieldtype=\"money\"/>"
                               "</FIELDS></METADATA><ROWDATA/></DATAPACKET>"},
        {"field without name", "<DATAPACKET><METADATA><FIELDS><FIELD fieldtype=\"text\"/>"
                               "</FIELDS></METADATA><ROWDATA/></DATAPACKET>"},
        {"value of no field", fields("<ROW f4=\"1\"/>")},
        {"strange attribute", fields("<ROW zz=\"1\"/>")},
        {"integer mistyped", fields("<ROW f0=\"12a\"/>")},
        {"integer overflow", fields("<ROW f0=\"99999999999999999999\"/>")},
        {"boolean mistyped", fields("<ROW f1=\"yes\"/>")},
        {"blob not base64", fields("<ROW f2=\"@@@\"/>")},
        {"date mistyped", fields("<ROW f3=\"yesterday\"/>")},
        {"text inside a row", fields("<ROW f0=\"1\">x</ROW>")},
        {"row state in a result set", fields("<ROW RowState=\"inserted\" f0=\"1\"/>")},
        {"foreign element", fields("<ROW/><TABLE/>")},
        {"content after the end", good + "<ROW/>"},
        {"entity declarations", "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaa\">]>"
                                "<DATAPACKET><METADATA><FIELDS/></METADATA><ROWDATA/></DATAPACKET>"},
        {"oversized", QByteArray(MaxDataPacketSize + 1, ' ')},
        {"attribute twice", fields("<ROW f0=\"1\" f0=\"2\"/>")},
        {"mismatched end tag", fields("<ROW f0=\"1\"></ROWS>")},
        {"no blank between attributes", fields("<ROW f0=\"1\"f1=\"TRUE\"/>")},
        {"unquoted value", fields("<ROW f0=1/>")},
        {"markup in a value", fields("<ROW f0=\"<1\"/>")},
        {"undeclared entity", fields("<ROW f0=\"&one;\"/>")},
        {"reference to no character", fields("<ROW f0=\"&#0;\"/>")},
        {"reference left open", fields("<ROW f0=\"&#49\"/>")},
        {"invalid UTF-8", fields("<ROW f0=\"1\" f2=\"\xC3\x28\"/>")},
        {"overlong UTF-8", fields("<ROW f2=\"\xC0\xBC\"/>")},
        {"end tag of another element", fields("</FIELDS>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(refusal(c.packet).isEmpty());
    }
}

TEST(DataPacket, BrokenDeltasGiveAClearError)
{
    const QByteArray head = "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"Id\" fieldtype=\"integer\"/>"
                            "</FIELDS></METADATA><ROWDATA>";
    const QByteArray tail = "</ROWDATA></DATAPACKET>";
    for (const char* rows : {"<ROW f0=\"1\"/>", "<ROW RowState=\"original\" f0=\"1\"/>",
                             "<ROW RowState=\"original\" f0=\"1\"/><ROW RowState=\"deleted\" f0=\"1\"/>",
                             "<ROW RowState=\"gone\" f0=\"1\"/>"}) {
        SCOPED_TRACE(rows);
        EXPECT_THROW(decodeDelta(head + rows + tail), Error);
    }
    // an error packet needs the index of the change
    EXPECT_THROW(decodeUpdateErrors(head + "<ROW RowState=\"inserted\" f0=\"1\"/>" + tail), Error);
}

namespace {

struct ChildDecode {
    QString error;  // the layer's message, empty when the packet was read
    qint64 growthMb = -1;
};

ChildDecode decodeInChild(const QByteArray& packet)
{
    const TChildRun r = RunInChild([&] {
        try {
            decodeResultSet(packet);
            return QByteArray();
        } catch (const Error& e) {
            return (e.className() + ": " + e.message()).toUtf8();
        }
    });
    return r.Finished ? ChildDecode{QString::fromUtf8(r.Output), r.GrowthMb} : ChildDecode{"no report", -1};
}

QByteArray packetOf(int fields, const QByteArray& fieldExtra, const QByteArray& rows, const QByteArray& before = {})
{
    QByteArray p = "<DATAPACKET Version=\"1\"><METADATA><FIELDS>" + before;
    for (int i = 0; i < fields; ++i)
        p += "<FIELD attrname=\"c" + QByteArray::number(i) + "\" fieldtype=\"text\"" + fieldExtra + "/>";
    return p + "</FIELDS></METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
}

QByteArray attributes(const char* prefix, int count)
{
    QByteArray a;
    for (int i = 0; i < count; ++i)
        a += " " + QByteArray(prefix) + QByteArray::number(i) + "=\"1\"";
    return a;
}

}  // namespace

// Empty rows cost six bytes each in the packet but a value per field in memory: a packet may
// unfold to half a value per byte at most, and never beyond MaxDataPacketValues.
TEST(DataPacket, PacketsOfEmptyRowsAreRefusedBeforeTheyUnfold)
{
    const struct {
        const char* name;
        int fields;
        qsizetype rows;
    } cases[] = {
        {"many fields, few rows", 255, 16 * 1024},
        {"some fields, a million rows", 16, 1024 * 1024},
        {"one field, millions of rows", 1, 8 * 1024 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray packet = packetOf(c.fields, {}, QByteArray("<ROW/>").repeated(c.rows));
        const ChildDecode r = decodeInChild(packet);
        EXPECT_TRUE(r.error.startsWith("EDBClient: El paquete de datos tiene más de ")) << qPrintable(r.error);
        EXPECT_GE(r.growthMb, 0);
        // the stream reader that words the error holds the packet as UTF-16
        EXPECT_LT(r.growthMb, 3 * (packet.size() >> 20) + 32);
    }
    // rows of values within both limits are read
    const QByteArray values = packetOf(16, {}, ("<ROW" + attributes("f", 16) + "/>").repeated(MaxDataPacketValues / 16));
    const ChildDecode read = decodeInChild(values);
    EXPECT_TRUE(read.error.isEmpty()) << qPrintable(read.error);
    EXPECT_LT(read.growthMb, 256);
}

// The XML reader compares an element's attributes with each other: an element may carry no
// more than a row of the packet's fields may, whichever reader reads it.
TEST(DataPacket, ElementsWithMoreAttributesThanFieldsAreRefused)
{
    const QByteArray comment = "<!-- the stream reader's road -->";
    const QByteArray wideRow = "<ROW" + attributes("f", 8) + attributes("y", 20000) + "/>";
    const struct {
        const char* name;
        QByteArray packet;
        const char* message;
    } cases[] = {
        {"a field", packetOf(1, attributes("a", 20000), {}), "más de 16 atributos"},
        {"a field, read by the stream reader", packetOf(1, attributes("a", 20000), {}, comment), "más de 16 atributos"},
        {"the root", "<DATAPACKET" + attributes("a", 20000) + "><METADATA><FIELDS/></METADATA><ROWDATA/></DATAPACKET>",
         "más de 16 atributos"},
        {"a row", packetOf(8, {}, wideRow), "más de 12 atributos"},
        {"a row, read by the stream reader", packetOf(8, {}, wideRow, comment), "más de 12 atributos"},
        {"a row of namespaced attributes", packetOf(8, {}, "<ROW" + attributes("xmlns:n", 20000) + "/>"), "más de 12 atributos"},
        {"more fields than a table has", packetOf(256, {}, {}), "más de 255 campos"},
        // the stream reader refuses declarations too, but only once it has read them all
        {"attributes of a document type",
         "<!DOCTYPE DATAPACKET [<!ATTLIST DATAPACKET" + QByteArray(" a CDATA \"x\"").repeated(20000) + ">]>" +
             packetOf(1, {}, {}),
         "declaraciones no admitidas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = refusal(c.packet);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << qPrintable(message);
    }
    // the widest packet there may be is read on both roads
    const QByteArray widest = packetOf(255, attributes("a", 11), "<ROW" + attributes("f", 255) + " RowState=\"inserted\"/>");
    for (const QByteArray& packet : {widest, QByteArray(widest).replace("<FIELDS>", "<FIELDS>" + comment)}) {
        EXPECT_EQ(decodeDelta(packet).changes.size(), 1);
        EXPECT_EQ(decodeResultSet(QByteArray(packet).replace(" RowState=\"inserted\"", "")).rows.size(), 1);
    }
}
