#include "DataPacket.h"

#include "DataPacketReader.h"
#include "DataPacketScanner.h"
#include "DataPacketValues.h"
#include "DataPacketWriter.h"

#include <QCoreApplication>

#include <optional>

namespace ado {

using namespace packet;

namespace {

Parsed parse(const QByteArray& packet)
{
    if (packet.size() > MaxDataPacketSize)
        fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos supera el tamaño máximo de %1 MB.").arg(MaxDataPacketSize >> 20));
    if (packet.isEmpty())
        fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos está vacío."));
    if (std::optional<Parsed> scanned = scanPacket(packet))
        return std::move(*scanned);
    return readWithStreamReader(packet);
}

// Turns parsed delta rows back into changes; `indexes`/`messages` get error data when asked.
QVector<Change> toChanges(const Parsed& p, QVector<int>* indexes = nullptr, QStringList* messages = nullptr)
{
    QVector<Change> changes;
    for (int i = 0; i < p.rows.size(); ++i) {
        const ParsedRow& r = p.rows[i];
        Change c;
        if (r.state == u"inserted") {
            c.kind = ChangeKind::Insert;
            c.newRow = r.values;
        } else if (r.state == u"deleted") {
            c.kind = ChangeKind::Delete;
            c.oldRow = r.values;
        } else if (r.state == u"original") {
            if (i + 1 >= p.rows.size() || p.rows[i + 1].state != u"modified")
                fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido: una fila original sin su fila modificada."));
            c.kind = ChangeKind::Update;
            c.oldRow = r.values;
            c.newRow = p.rows[++i].values;
        } else {
            fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido: estado de fila \"%1\" desconocido.").arg(r.state));
        }
        if (indexes) {
            if (r.errorIndex == kNoError)
                fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido: un error sin índice."));
            indexes->append(r.errorIndex);
            messages->append(r.message);
        }
        changes.append(std::move(c));
    }
    return changes;
}

}  // namespace

QString clientDataSetErrorClass() { return kErrorClass; }

QByteArray encodeResultSet(const ResultSet& data)
{
    PacketWriter w(data.fields);
    for (const Row& r : data.rows)
        w.row(r);
    return w.finish();
}

ResultSet decodeResultSet(const QByteArray& packet)
{
    Parsed p = parse(packet);
    ResultSet result;
    result.fields = std::move(p.fields);
    result.rows.reserve(p.rows.size());
    for (ParsedRow& r : p.rows) {
        if (!r.state.isEmpty() || r.errorIndex != kNoError)
            fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido: un conjunto de registros con estados de fila."));
        result.rows.append(std::move(r.values));
    }
    return result;
}

QByteArray encodeDelta(const Delta& delta)
{
    PacketWriter w(delta.fields);
    for (const Change& c : delta.changes)
        w.change(c);
    return w.finish();
}

Delta decodeDelta(const QByteArray& packet)
{
    const Parsed p = parse(packet);
    Delta d;
    d.fields = p.fields;
    d.changes = toChanges(p);
    return d;
}

QByteArray encodeUpdateErrors(const QVector<FieldDef>& fields, const QVector<UpdateError>& errors)
{
    PacketWriter w(fields);
    for (const UpdateError& e : errors)
        w.change(e.row, qMax(-1, e.change), e.message);  // -1: the whole delta was refused
    return w.finish();
}

QVector<UpdateError> decodeUpdateErrors(const QByteArray& packet)
{
    const Parsed p = parse(packet);
    QVector<int> indexes;
    QStringList messages;
    const QVector<Change> changes = toChanges(p, &indexes, &messages);
    QVector<UpdateError> errors;
    for (int i = 0; i < changes.size(); ++i)
        errors.append(UpdateError{indexes[i], messages[i], changes[i]});
    return errors;
}

}  // namespace ado
