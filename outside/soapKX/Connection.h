// A client's connection as it passes between the reading thread and a serving thread.
#pragma once

#include "SocketIo.h"

#include <QByteArray>
#include <QString>

namespace soapkx {

struct Connection {
    int fd = -1;
    QString peer;
    QString localBase;  // http://address:port the client reached
    QByteArray buffer;  // received, not yet served
    Clock::time_point since;  // of the request begun, or of the wait
    bool continueSent = false;
    // what the reader already knows of the request begun: searched for its headers' end
    // this far (-1: found), whole once the buffer holds this much (0: not known)
    qsizetype searched = 0;
    qsizetype needed = 0;
    qsizetype reserved = 0;  // room set aside for the request begun
    int served = 0;
};

}  // namespace soapkx
