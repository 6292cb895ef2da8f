#include "Exchange.h"

#include "soapH.h"

#include <algorithm>
#include <cstring>

namespace soapkx {

namespace {

size_t receiveFromMemory(struct soap* s, char* buffer, size_t length)
{
    Exchange* x = exchange(s);
    const bool inHead = x->inPos < x->head.size();
    const QByteArray& from = inHead ? x->head : x->body;
    const qsizetype at = inHead ? x->inPos : x->inPos - x->head.size();
    const size_t n = std::min(length, size_t(from.size() - at));
    std::memcpy(buffer, from.constData() + at, n);
    x->inPos += qsizetype(n);
    return n;
}

int sendWithDeadline(struct soap* s, const char* data, size_t length)
{
    Exchange* x = exchange(s);
    return sendAll(x->fd, data, length, x->sendDeadline) ? SOAP_OK : SOAP_EOF;
}

int keepSocket(struct soap*) { return SOAP_OK; }
int keepSocketFd(struct soap*, SOAP_SOCKET) { return SOAP_OK; }
int keepSocketShut(struct soap*, SOAP_SOCKET, int) { return SOAP_OK; }

}  // namespace

void attachExchange(struct soap* s, Exchange& x)
{
    s->user = &x;
    s->socket = x.fd;
    s->frecv = receiveFromMemory;
    s->fsend = sendWithDeadline;
    s->fclose = keepSocket;
    s->fclosesocket = keepSocketFd;
    s->fshutdownsocket = keepSocketShut;
}

Exchange* exchange(struct soap* s) { return static_cast<Exchange*>(s->user); }

RequestLog* requestLog(struct soap* s)
{
    Exchange* x = exchange(s);
    return x ? &x->log : nullptr;
}

void releaseRequest(struct soap* s)
{
    Exchange* x = exchange(s);
    if (!x || x->released || !x->buffer || !x->attachments.empty())
        return;
    x->head = QByteArray();
    x->body = QByteArray();
    *x->buffer = x->buffer->mid(x->consumed);
    x->released = true;
}

}  // namespace soapkx
