// Reads a data packet with Qt's XML stream reader: any XML it accepts.
#pragma once

#include "DataPacketValues.h"

namespace ado::packet {

// The authority on what a packet is, and the one that words the errors (throws Error).
Parsed readWithStreamReader(const QByteArray& packet);

}  // namespace ado::packet
