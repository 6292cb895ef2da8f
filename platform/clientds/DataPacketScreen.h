// A linear pass over a packet before the XML stream reader sees it: the reader checks an
// element's attributes against each other, in time that grows with the square of their
// number, so an element may carry no more than a packet needs. Anything else it leaves to
// the reader, which words the errors.
#pragma once

#include <QByteArray>

namespace ado::packet {

// Throws Error for a packet that declares more than MaxDataPacketFields fields or has an
// element with more attributes than a row of them may carry.
void screenPacket(const QByteArray& packet);

}  // namespace ado::packet
