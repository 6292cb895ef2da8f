// Reads the packets this layer writes straight from their bytes, about ten times faster than
// the stream reader. It takes only a small part of XML (the declaration the writer writes,
// elements, attributes in either quote with the predefined and character references, blanks
// between elements) and gives up at anything else, so that the stream reader reads the packet
// again: what is accepted and what is refused, and with which message, stays the reader's.
#pragma once

#include "DataPacketValues.h"

#include <optional>

namespace ado::packet {

// The parsed packet, or nothing when the scanner gives the packet to the stream reader.
std::optional<Parsed> scanPacket(const QByteArray& packet);

}  // namespace ado::packet
