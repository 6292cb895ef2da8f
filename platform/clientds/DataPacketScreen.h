// A linear pass over a packet before the XML stream reader sees it: the reader checks an
// element's attributes against each other (and those a document type declares), in time
// that grows with the square of their number, so an element may carry no more than a packet
// needs and a declaration is refused before it is read. Anything else it leaves to the
// reader, which words the errors.
#pragma once

#include <QByteArray>

namespace ado::packet {

// Throws Error for a packet with a document type declaration, more than MaxDataPacketFields
// fields or an element with more attributes than a row of them may carry.
void screenPacket(const QByteArray& packet);

}  // namespace ado::packet
