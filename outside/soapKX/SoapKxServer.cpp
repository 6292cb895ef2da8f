#include "SoapKxServer.h"

#include "Exchange.h"
#include "HandlerReply.h"
#include "HttpFraming.h"
#include "Kx9Service.h"
#include "MimeAttachments.h"
#include "ProviderService.h"
#include "ServiceDatabase.h"
#include "ServiceLog.h"
#include "ServicePaths.h"
#include "WsdlAnswer.h"
#include "XmlScreen.h"
#include "soapH.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace soapkx {

std::atomic<bool> Server::stop_{false};
std::atomic<int> Server::wakeWrite_{-1};

namespace {

// Only the binary parameters of the contract may be large; a long text would cost the
// engine and its conversions many times its size before any handler could refuse it.
const XmlLimits& requestLimits()
{
    static const XmlLimits limits = [] {
        XmlLimits l;
        l.maxTextBytes = MaxTextBytes;
        l.largeTextElements = {"Foto1", "pImage", "Delta"};
        return l;
    }();
    return limits;
}

}  // namespace

Server::Server(ServerOptions options)
    : options_(std::move(options)),
      databases_(options_.databaseFile, options_.maxConnections),
      reader_([this](Connection c) { workers_.submit(std::move(c)); }, [] { wake('r'); }),
      workers_(options_.maxConnections, [this](Connection c) { serveConnection(std::move(c)); })
{
}

Server::~Server()
{
    if (prototype_) {
        soap_destroy(prototype_);
        soap_end(prototype_);
        soap_free(prototype_);
    }
    if (listenFd_ >= 0)
        ::close(listenFd_);
    if (wakeRead_ >= 0)
        ::close(wakeRead_);
    const int w = wakeWrite_.exchange(-1);
    if (w >= 0)
        ::close(w);
}

void Server::wake(char why)
{
    const int w = wakeWrite_.load();
    if (w >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(w, &why, 1);
    }
}

void Server::requestStop()
{
    stop_.store(true);
    wake('s');
}

bool Server::bind(QString& error)
{
    auto fail = [&](const QString& reason) {
        error = QCoreApplication::translate("soapKX", "No se puede escuchar en %1:%2: %3").arg(options_.host).arg(options_.port).arg(reason);
        if (listenFd_ >= 0)
            ::close(listenFd_);
        listenFd_ = -1;
        return false;
    };
    QString reason;
    listenFd_ = listenOn(options_.host, options_.port, reason);
    if (listenFd_ < 0)
        return fail(reason);
    boundPort_ = boundPort(listenFd_);
    if (boundPort_ == 0)
        boundPort_ = options_.port;

    int wakePipe[2];
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    wakeRead_ = wakePipe[0];
    wakeWrite_.store(wakePipe[1]);
    if (stop_.load())
        requestStop();  // a signal before the pipe existed

    prototype_ = soap_new1(SOAP_C_UTFSTRING | SOAP_IO_KEEPALIVE);
    // Answers are built in memory and sent with their length, in place of a counting pass
    // that would write every data packet's base64 twice.
    soap_set_omode(prototype_, SOAP_IO_STORE);
    prototype_->maxlevel = XmlLimits().maxDepth;
    prototype_->recv_maxlength = MaxRequestBody;
    prototype_->fget = httpGet;
    prototype_->user = nullptr;
    return true;
}

void Server::run()
{
    reader_.run(listenFd_, wakeRead_, stop_);
    ::close(listenFd_);
    listenFd_ = -1;
    // Requests not begun are dropped; those being served finish, and their connections close.
    workers_.stop();
}

void Server::serveConnection(Connection c)
{
    std::unique_ptr<ServiceDatabase> database = databases_.take();
    qsizetype largest = 0;
    struct soap* s = soap_copy(prototype_);
    bool open = s != nullptr;
    if (!s)
        sendStatus(c.fd, 503);
    while (open) {
        const HttpFrame frame = plainHttpRequest(c.buffer, MaxRequestBody);
        if (frame.state == HttpFrame::State::Bad) {
            logRequest(c.peer, QString(), QString(), QStringLiteral("%1 %2").arg(frame.status).arg(QLatin1String(httpReason(frame.status))));
            sendStatus(c.fd, frame.status);
            open = false;
            break;
        }
        if (frame.state != HttpFrame::State::Complete)
            break;  // the rest comes later, through the reading thread
        largest = std::max(largest, frame.consumed);
        open = serveRequest(s, c, frame, *database);
        ++c.served;
    }
    if (s) {
        soap_destroy(s);
        soap_end(s);
        s->socket = SOAP_INVALID_SOCKET;
        soap_free(s);
    }
    databases_.giveBack(std::move(database));
    // A large request's room goes with it, not with a connection that stays open; and
    // what its parsing left free in the heaps goes back to the system, which the
    // allocator would otherwise keep for the process.
    if (c.buffer.capacity() > 2 * c.buffer.size() + 65536)
        c.buffer.squeeze();
    if (largest > LargeRequestBytes)
        malloc_trim(0);
    if (open)
        reader_.giveBack(std::move(c));
    else
        ::close(c.fd);
}

bool Server::serveRequest(struct soap* s, Connection& c, const HttpFrame& frame, ServiceDatabase& db)
{
    Exchange x;
    if (std::optional<SplitRequest> split = splitAttachments(frame.head, frame.body, frame.contentType)) {
        x.head = std::move(split->head);
        x.body = std::move(split->body);
        x.contentType = std::move(split->contentType);
        x.attachments = std::move(split->attachments);
    } else {
        x.head = frame.head;
        x.body = frame.body;
        x.contentType = frame.contentType;
    }
    x.buffer = &c.buffer;
    x.consumed = frame.consumed;
    x.fd = c.fd;
    x.sendDeadline = Clock::now() + ResponseDeadline;
    x.localBase = c.localBase;
    x.host = frame.host;
    attachExchange(s, x);
    s->keep_alive = frame.keepAlive && c.served + 1 < MaxRequestsPerConnection ? 1 : 0;
    RequestLog& log = x.log;
    bool keep = false;

    Kx9Service interface(s, db, options_.serviceGuid);
    ProviderService providers(s, db);
    try {
        soap_begin(s);
        // soap_begin_serve in steps, so the path is known before the body is read
        if (soap_begin_recv(s)) {
            const QString request = QString::fromLatin1(log.get ? "GET " : "") + requestPath(s);
            if (s->error >= SOAP_STOP) {  // a GET that httpGet answered
                logRequest(c.peer, request, log.operation, log.result);
                keep = s->keep_alive != 0;
            } else {
                logRequest(c.peer, request, log.operation,
                           log.result.isEmpty() ? QStringLiteral("error %1").arg(s->error) : log.result);
                soap_send_fault(s);
            }
        } else {
            const QString path = requestPath(s);
            const QString request = QStringLiteral("POST ") + path;
            const bool toInterface = samePath(path, InterfacePath);
            if (!toInterface && !samePath(path, ProvidersPath)) {
                logRequest(c.peer, request, QString(), QStringLiteral("404"));
                s->keep_alive = 0;
                soap_send_empty_response(s, 404);
            } else {
                const QByteArray& body = x.body;
                qsizetype from = 0, length = 0;
                QString refused = soapPart(x.contentType, body, &from, &length);
                if (refused.isEmpty())
                    refused = screenXml(body.constData() + from, length, requestLimits());
                int rc = SOAP_OK;
                if (!refused.isEmpty()) {
                    rc = fault(s, true, refused);
                } else {
                    rc = soap_envelope_begin_in(s) || soap_recv_header(s) || soap_body_begin_in(s);
                    if (rc && s->error >= SOAP_STOP)  // a body that is no SOAP envelope
                        rc = fault(s, true, QCoreApplication::translate("soapKX", "Se esperaba un mensaje SOAP"));
                    else if (!rc)
                        rc = toInterface ? interface.dispatch(s) : providers.dispatch(s);
                }
                if (rc && s->error && s->error < SOAP_STOP) {
                    if (log.result.isEmpty())
                        log.result = QStringLiteral("fault %1").arg(s->error);
                    if (log.operation.isEmpty())
                        log.operation = QString::fromUtf8(s->tag);
                    logRequest(c.peer, request, log.operation, log.result);
                    s->keep_alive = 0;
                    soap_send_fault(s);
                } else {
                    logRequest(c.peer, request, log.operation, log.result);
                    keep = s->keep_alive != 0;
                }
            }
        }
    } catch (const std::exception& e) {
        // whatever a handler let slip ends this connection, not the service
        logRequest(c.peer, requestPath(s), log.operation, QStringLiteral("error: ") + QString::fromUtf8(e.what()));
        keep = false;
    }
    soap_destroy(s);
    soap_end(s);
    s->user = nullptr;
    if (!x.released)
        c.buffer.remove(0, frame.consumed);
    return keep && frame.keepAlive;
}

}  // namespace soapkx
