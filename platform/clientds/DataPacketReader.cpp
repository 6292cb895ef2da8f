#include "DataPacketReader.h"

#include "DataPacketScreen.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace ado::packet {

// Any XML the stream reader accepts; the authority on what a packet is, and the one that
// words the errors.
Parsed readWithStreamReader(const QByteArray& packet)
{
    screenPacket(packet);
    QXmlStreamReader xml(packet);
    Parsed result;
    auto bad = [&](const QString& what) {
        fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido (línea %1): %2").arg(xml.lineNumber()).arg(what));
    };
    auto nextElement = [&]() -> bool {  // false at the parent's end tag
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement)
                return false;
            if (token == QXmlStreamReader::Characters && !xml.isWhitespace())
                bad(QCoreApplication::translate("ado::DataPacket", "texto inesperado"));
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                bad(QCoreApplication::translate("ado::DataPacket", "declaraciones no admitidas"));
        }
        bad(xml.hasError() ? xml.errorString() : QCoreApplication::translate("ado::DataPacket", "el paquete está incompleto"));
        return false;
    };
    auto expect = [&](const char* name) {
        if (!nextElement() || xml.name() != QLatin1String(name))
            bad(QCoreApplication::translate("ado::DataPacket", "se esperaba <%1>").arg(QLatin1String(name)));
    };

    expect("DATAPACKET");
    expect("METADATA");
    expect("FIELDS");
    while (nextElement()) {
        if (xml.name() != u"FIELD")
            bad(QCoreApplication::translate("ado::DataPacket", "se esperaba <FIELD>"));
        const auto attrs = xml.attributes();
        FieldDef f;
        f.name = attrs.value(QLatin1String("attrname")).toString();
        if (f.name.isEmpty())
            bad(QCoreApplication::translate("ado::DataPacket", "campo sin nombre"));
        if (!typeFromName(attrs.value(QLatin1String("fieldtype")), &f.type))
            bad(QCoreApplication::translate("ado::DataPacket", "tipo de campo desconocido \"%1\"").arg(attrs.value(QLatin1String("fieldtype"))));
        bool ok = true;
        f.size = attrs.hasAttribute(QLatin1String("WIDTH")) ? attrs.value(QLatin1String("WIDTH")).toInt(&ok) : 0;
        if (!ok || f.size < 0)
            bad(QCoreApplication::translate("ado::DataPacket", "tamaño de campo no válido"));
        f.baseTable = attrs.value(QLatin1String("basetable")).toString();
        f.baseColumn = attrs.value(QLatin1String("basecolumn")).toString();
        result.fields.append(f);
        if (nextElement())
            bad(QCoreApplication::translate("ado::DataPacket", "<FIELD> no admite contenido"));
    }
    if (nextElement())  // end of METADATA
        bad(QCoreApplication::translate("ado::DataPacket", "se esperaba </METADATA>"));
    expect("ROWDATA");
    const int fieldCount = int(result.fields.size());
    if (!withinValueLimit(packet, fieldCount))
        fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos tiene más de %1 valores.").arg(valueLimit(packet)));
    while (nextElement()) {
        if (xml.name() != u"ROW")
            bad(QCoreApplication::translate("ado::DataPacket", "se esperaba <ROW>"));
        ParsedRow row;
        row.values.resize(fieldCount);
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            const QStringView name = a.name();
            if (name == u"RowState") {
                row.state = a.value().toString();
                continue;
            }
            if (name == u"ErrorIndex") {
                bool ok = false;
                row.errorIndex = a.value().toInt(&ok);
                if (!ok || row.errorIndex < -1)
                    bad(QCoreApplication::translate("ado::DataPacket", "índice de error no válido"));
                continue;
            }
            if (name == u"ErrorMessage") {
                row.message = a.value().toString();
                continue;
            }
            if (name == u"ErrorMessage64") {
                row.message = decodeValue(textField(), a.value(), true).toString();
                continue;
            }
            bool ok = false;
            const int index = name.size() > 1 ? name.mid(1).toInt(&ok) : -1;
            if (!ok || index < 0 || index >= fieldCount || (name[0] != u'f' && name[0] != u'x'))
                bad(QCoreApplication::translate("ado::DataPacket", "atributo desconocido \"%1\"").arg(name));
            row.values[index] = decodeValue(result.fields[index], a.value(), name[0] == u'x');
        }
        result.rows.append(std::move(row));
        if (nextElement())
            bad(QCoreApplication::translate("ado::DataPacket", "<ROW> no admite contenido"));
    }
    if (nextElement())  // end of DATAPACKET
        bad(QCoreApplication::translate("ado::DataPacket", "se esperaba </DATAPACKET>"));
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement || (token == QXmlStreamReader::Characters && !xml.isWhitespace()))
            bad(QCoreApplication::translate("ado::DataPacket", "contenido después de </DATAPACKET>"));
    }
    if (xml.hasError())
        bad(xml.errorString());
    return result;
}

}  // namespace ado::packet
