// Conversions between Qt values and the contract's wire types.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <string>

struct soap;

namespace kxsoap {

class xsd__base64Binary;

// xsd:dateTime with the local offset from UTC, e.g. "2024-03-05T14:07:09.250-05:00".
std::string toXsdDateTime(const QDateTime& value);
// Accepts an offset, "Z" or none (local time); an invalid QDateTime for bad text.
QDateTime fromXsdDateTime(const std::string& text);

// Binary content allocated in the soap context (freed with it). An empty array gives
// an element without content.
xsd__base64Binary toBinary(struct soap* soap, const QByteArray& bytes);
QByteArray fromBinary(const xsd__base64Binary& value);

}  // namespace kxsoap
