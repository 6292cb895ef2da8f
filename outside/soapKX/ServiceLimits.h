// How much a client may send and how long it may take.
#pragma once

#include <QtGlobal>

#include <chrono>

namespace soapkx {

inline constexpr std::chrono::milliseconds RequestDeadline{5000};    // from its first byte to its last
inline constexpr std::chrono::milliseconds KeepAliveIdle{5000};      // between requests
inline constexpr std::chrono::milliseconds ResponseDeadline{30000};  // to take an answer
inline constexpr qsizetype MaxRequestBody = 128 * 1024 * 1024;
inline constexpr qsizetype MaxBufferedBytes = 2 * MaxRequestBody;  // of all requests still coming in
// A text value (any but the binary ones) of a request. The programs send at most a few
// kilobytes; the engine and its conversions take some six times a text's size.
inline constexpr qsizetype MaxTextBytes = 1024 * 1024;
inline constexpr qsizetype LargeRequestBytes = 4 * 1024 * 1024;    // hands memory back once answered
inline constexpr int MaxRequestsPerConnection = 100;

}  // namespace soapkx
