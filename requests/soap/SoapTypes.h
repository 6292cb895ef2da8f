// Conversions between Qt values and the contract's wire types.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <optional>
#include <string>

struct soap;
class xsd__base64Binary;
class ns__TSOAPAttachment;

namespace kxsoap {

// xsd:dateTime with the local offset from UTC, e.g. "2024-03-05T14:07:09.250-05:00".
std::string toXsdDateTime(const QDateTime& value);
// Accepts an offset, "Z" or none (local time); an invalid QDateTime for bad text.
QDateTime fromXsdDateTime(const std::string& text);

// Binary content allocated in the soap context (freed with it). An empty array gives
// an element without content.
xsd__base64Binary toBinary(struct soap* soap, const QByteArray& bytes);
QByteArray fromBinary(const xsd__base64Binary& value);

// Sender: an attachment for the next request of `soap`. Non-empty bytes become a MIME part
// (copied into the context) with Content-ID <contentId>, and the reference points at it;
// empty bytes give a reference without href (no attachment).
ns__TSOAPAttachment attachment(struct soap* soap, const QByteArray& bytes, const char* contentId);
// Receiver: the bytes of the MIME part that the reference names, not copied (valid until
// the context ends); nullopt when it has no href or no received part carries that Content-ID.
std::optional<QByteArray> attachedBytes(struct soap* soap, const ns__TSOAPAttachment& ref);

}  // namespace kxsoap
