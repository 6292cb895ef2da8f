// Writes a data packet: the fields, then one row at a time, straight into its bytes.
#pragma once

#include "DataPacketValues.h"

namespace ado::packet {

class PacketWriter {
public:
    explicit PacketWriter(const QVector<FieldDef>& fields);
    void row(const Row& values, const QString& state = {}, int errorIndex = kNoError, const QString& message = {});
    void change(const Change& c, int errorIndex = kNoError, const QString& message = {});
    QByteArray finish();

private:
    [[noreturn]] static void tooLarge();

    const QVector<FieldDef>& fields_;
    QByteArray out_;
};

}  // namespace ado::packet
