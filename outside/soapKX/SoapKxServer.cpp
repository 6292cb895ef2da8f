#include "SoapKxServer.h"

#include "HttpFraming.h"
#include "ServiceDatabase.h"
#include "XmlScreen.h"
#include "SoapTypes.h"
#include "SoapWsdl.h"
#include "soapIAppServerSOAPService.h"
#include "soapIsoapdmKX9Service.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <arpa/inet.h>
#include <malloc.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

namespace soapkx {

std::atomic<bool> Server::stop_{false};
std::atomic<int> Server::wakeWrite_{-1};

namespace {

const char* const kWsdlPath = "/soapKX.exe/wsdl/IsoapdmKX9";
const char* const kInterfacePath = "/soapKX.exe/soap/IsoapdmKX9";
const char* const kProvidersPath = "/soapKX.exe/soap";

std::mutex logMutex;

using Clock = std::chrono::steady_clock;

// What the log line of the current request says.
struct RequestLog {
    bool get = false;  // set by httpGet
    QString operation;
    QString result;
};

// What the SOAP engine of one serving thread reads from and writes to (its user data):
// the engine reads the whole request from memory, its head and then its body where it
// came in, and never touches the socket itself.
struct Exchange {
    RequestLog log;
    QByteArray head;
    QByteArray body;
    qsizetype inPos = 0;  // of head + body
    QByteArray* buffer = nullptr;  // the connection's: the request, then what came after it
    qsizetype consumed = 0;        // the request's bytes in it
    bool released = false;         // they are gone
    QByteArray contentType;        // of what the engine reads
    // the MIME parts after the SOAP message, by Content-ID: views into the buffer, which
    // then stays until the request is answered
    std::vector<std::pair<QByteArray, QByteArray>> attachments;
    int fd = -1;
    Clock::time_point sendDeadline;
    QString localBase;
    QByteArray host;  // the Host header, empty when none came
};

Exchange* exchange(struct soap* s) { return static_cast<Exchange*>(s->user); }
RequestLog* requestLog(struct soap* s)
{
    Exchange* x = exchange(s);
    return x ? &x->log : nullptr;
}


QString requestPath(const struct soap* s)
{
    QString path = QString::fromUtf8(s->path);
    const int query = path.indexOf('?');
    return query >= 0 ? path.left(query) : path;
}

bool samePath(const QString& path, const char* expected)
{
    return path.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

int fault(struct soap* s, bool sender, const QString& message)
{
    if (RequestLog* log = requestLog(s))
        log->result = QStringLiteral("fault: ") + message;
    const char* text = soap_strdup(s, message.toUtf8().constData());
    return sender ? soap_sender_fault(s, text, nullptr) : soap_receiver_fault(s, text, nullptr);
}

int answered(struct soap* s, const QString& result)
{
    if (RequestLog* log = requestLog(s))
        log->result = result;
    return SOAP_OK;
}

int notOffered(struct soap* s, const char* operation)
{
    return fault(s, true, QCoreApplication::translate("soapKX", "Operación no disponible en este servicio: %1").arg(operation));
}

// A handler runs once the engine has read the whole message: the request's bytes go
// before the handler's own work (a photo decoded and stored) takes room of its own. What
// came after them on the connection (a pipelined request) stays.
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

void named(struct soap* s, const char* operation)
{
    releaseRequest(s);
    if (RequestLog* log = requestLog(s))
        log->operation = QLatin1String(operation);
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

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

// The interface; one object per connection, on that connection's database.
class Kx9Service : public IsoapdmKX9Service {
public:
    Kx9Service(struct soap* s, ServiceDatabase& db, const ServerOptions& options)
        : IsoapdmKX9Service(s), db_(db), options_(options)
    {
    }
    IsoapdmKX9Service* copy() override { return nullptr; }

    int ServiceGUID(std::string& return_) override
    {
        named(soap, "ServiceGUID");
        return_ = options_.serviceGuid.toStdString();
        return answered(soap, options_.serviceGuid);
    }

    int UpdateDB_USCOREStructure(bool& return_) override
    {
        named(soap, "UpdateDB_Structure");
        QString msg;
        return_ = db_.updateStructure(msg);
        return answered(soap, return_ ? boolText(true) : boolText(false) + ": " + msg);
    }

    int DeleteHistEmail(const std::string& strWhere, bool& return_) override
    {
        named(soap, "DeleteHistEmail");
        try {
            QString msg;
            return_ = db_.deleteHistEmail(QString::fromStdString(strWhere), msg);
            return answered(soap, return_ ? boolText(true) : boolText(false) + ": " + msg);
        } catch (const Refusal& e) {
            return fault(soap, true, e.message());
        }
    }

    int DeleteUser(int IdUser, bool& return_) override
    {
        named(soap, "DeleteUser");
        QString msg;
        return_ = db_.deleteUser(IdUser, msg);
        return answered(soap, return_ ? boolText(true) : boolText(false) + ": " + msg);
    }

    int Nueva_USCORESOL(int IdUser, const std::string& Description, const std::string& Solicitante,
                        const std::string& Comentario, bool Urgent, bool RepairNotice, bool EsMovilizer,
                        bool HayFoto, const std::string& FechaHora, const ns__TSOAPAttachment& Foto1,
                        bool& return_) override
    {
        named(soap, "Nueva_SOL");
        NuevaSolicitud s;
        s.idUser = IdUser;
        s.description = QString::fromStdString(Description);
        s.solicitante = QString::fromStdString(Solicitante);
        s.comentario = QString::fromStdString(Comentario);
        s.urgent = Urgent;
        s.repairNotice = RepairNotice;
        s.esMovilizer = EsMovilizer;
        s.fechaHora = kxsoap::fromXsdDateTime(FechaHora);
        if (!s.fechaHora.isValid())
            return fault(soap, true, QCoreApplication::translate("soapKX", "Fecha y hora no válida: %1").arg(QString::fromStdString(FechaHora)));
        s.fechaHora = s.fechaHora.toLocalTime();
        if (HayFoto) {
            s.foto = photo(Foto1);
            if (s.foto.isEmpty()) {
                return_ = false;
                return answered(soap, QStringLiteral("false: HayFoto sin foto"));
            }
        }
        QString msg;
        int id = 0;
        try {
            return_ = db_.nuevaSol(s, msg, &id);
        } catch (const Refusal& e) {
            return fault(soap, false, e.message());
        }
        return answered(soap, return_ ? QStringLiteral("true: Id_Request %1").arg(id) : boolText(false) + ": " + msg);
    }

    // Declared by the programs, called by none.
    int UpdateRequestStatus(int, int, int, const std::string&, ns__TStatus, const std::string&,
                            const std::string&, bool&) override
    {
        named(soap, "UpdateRequestStatus");
        return notOffered(soap, "UpdateRequestStatus");
    }
    int UpdateKXsmtp(int, int, int, int, int, int, const std::string&, const std::string&, const std::string&,
                     const std::string&, const std::string&, const std::string&, bool, bool, bool, bool, bool,
                     bool&) override
    {
        named(soap, "UpdateKXsmtp");
        return notOffered(soap, "UpdateKXsmtp");
    }
    int DeleteHistMovil(const std::string&, bool&) override
    {
        named(soap, "DeleteHistMovil");
        return notOffered(soap, "DeleteHistMovil");
    }
    int Deletekxmov(const std::string&, bool&) override
    {
        named(soap, "Deletekxmov");
        return notOffered(soap, "Deletekxmov");
    }
    int InsertHistEmail(int, const std::string&, bool&) override
    {
        named(soap, "InsertHistEmail");
        return notOffered(soap, "InsertHistEmail");
    }
    int InsertHistMovil(int, const std::string&, const std::string&, const std::string&, bool&) override
    {
        named(soap, "InsertHistMovil");
        return notOffered(soap, "InsertHistMovil");
    }
    int SetRequestUrgent(int, bool, bool&) override
    {
        named(soap, "SetRequestUrgent");
        return notOffered(soap, "SetRequestUrgent");
    }
    int DebugRequests(const std::string&, int&) override
    {
        named(soap, "DebugRequests");
        return notOffered(soap, "DebugRequests");
    }
    int Servicename(std::string&) override
    {
        named(soap, "Servicename");
        return notOffered(soap, "Servicename");
    }
    int soapVersion(std::string&) override
    {
        named(soap, "soapVersion");
        return notOffered(soap, "soapVersion");
    }
    int Update_USCOREOpitons(const std::string&, const std::string&, const std::string&, bool&) override
    {
        named(soap, "Update_Opitons");
        return notOffered(soap, "Update_Opitons");
    }
    int Update_USCORECompanyLogo(const ns__TSOAPAttachment&, int, const std::string&, bool&) override
    {
        named(soap, "Update_CompanyLogo");
        return notOffered(soap, "Update_CompanyLogo");
    }
    int Update_USCOREClaveISO(int, const std::string&, const std::string&, bool&) override
    {
        named(soap, "Update_ClaveISO");
        return notOffered(soap, "Update_ClaveISO");
    }
    int GetNextRequestId(int&) override
    {
        named(soap, "GetNextRequestId");
        return notOffered(soap, "GetNextRequestId");
    }
    int GetNextRequestStatusId(int&) override
    {
        named(soap, "GetNextRequestStatusId");
        return notOffered(soap, "GetNextRequestStatusId");
    }
    int SoftwareCad(std::string&) override
    {
        named(soap, "SoftwareCad");
        return notOffered(soap, "SoftwareCad");
    }

private:
    // The bytes of the MIME part the reference names, else those sent inline as base64;
    // empty when none came. A view of the received message, valid while this call runs.
    QByteArray photo(const ns__TSOAPAttachment& ref) const
    {
        if (ref.href && QByteArray::fromStdString(*ref.href).startsWith("cid:")) {
            const QByteArray id = QUrl::fromPercentEncoding(QByteArray::fromStdString(ref.href->substr(4))).toUtf8();
            for (const auto& [partId, bytes] : exchange(soap)->attachments)
                if (partId == id)
                    return bytes;
        }
        if (std::optional<QByteArray> attached = kxsoap::attachedBytes(soap, ref))
            return *attached;
        if (ref.__ptr && ref.__size > 0)
            return QByteArray::fromRawData(reinterpret_cast<const char*>(ref.__ptr), ref.__size);
        return {};
    }

    ServiceDatabase& db_;
    const ServerOptions& options_;
};

// The dataset providers.
class ProviderService : public IAppServerSOAPService {
public:
    ProviderService(struct soap* s, ServiceDatabase& db) : IAppServerSOAPService(s), db_(db) {}
    IAppServerSOAPService* copy() override { return nullptr; }

    int AS_USCOREGetRecords(const std::string& ProviderName, const std::string& CommandText,
                            as__AS_USCOREGetRecordsResponse& response) override
    {
        releaseRequest(soap);
        const QString provider = QString::fromStdString(ProviderName);
        if (RequestLog* log = requestLog(soap))
            log->operation = QStringLiteral("AS_GetRecords %1").arg(provider);
        try {
            const ado::ResultSet rows = db_.getRecords(provider, QString::fromStdString(CommandText));
            response.Data = kxsoap::toBinary(soap, ado::encodeResultSet(rows));
            return answered(soap, QStringLiteral("%1 filas").arg(rows.rows.size()));
        } catch (const Refusal& e) {
            return fault(soap, true, e.message());
        } catch (const ado::Error& e) {
            return fault(soap, false, e.message());
        }
    }

    int AS_USCOREApplyUpdates(const std::string& ProviderName, const xsd__base64Binary& Delta,
                              int MaxErrors, as__AS_USCOREApplyUpdatesResponse& response) override
    {
        releaseRequest(soap);
        const QString provider = QString::fromStdString(ProviderName);
        if (RequestLog* log = requestLog(soap))
            log->operation = QStringLiteral("AS_ApplyUpdates %1").arg(provider);
        ado::Delta delta;
        try {
            // a view of the decoded bytes: the packet is read before the context ends
            const QByteArray packet = Delta.__ptr && Delta.__size > 0
                                          ? QByteArray::fromRawData(reinterpret_cast<const char*>(Delta.__ptr), Delta.__size)
                                          : QByteArray();
            delta = db_.readDelta(provider, packet);
        } catch (const Refusal& e) {
            return fault(soap, true, e.message());
        } catch (const ado::Error& e) {
            return fault(soap, true, e.message());
        }
        try {
            const QVector<ado::UpdateError> errors = db_.applyUpdates(provider, delta, MaxErrors);
            response.ErrorCount = int(errors.size());
            response.Errors = kxsoap::toBinary(soap, ado::encodeUpdateErrors(delta.fields, errors));
            return answered(soap, QStringLiteral("%1 cambios, %2 errores").arg(delta.changes.size()).arg(errors.size()));
        } catch (const Refusal& e) {
            return fault(soap, true, e.message());
        } catch (const ado::Error& e) {
            return fault(soap, false, e.message());
        }
    }

private:
    ServiceDatabase& db_;
};

// The address for the WSDL: of the request's Host header, when it looks like a host;
// else the address the client reached.
QString requestBase(const Exchange& x)
{
    if (x.host.isEmpty())
        return x.localBase;
    const QString base = QStringLiteral("http://") + QString::fromUtf8(x.host);
    static const QRegularExpression hostLike(QStringLiteral("^https?://[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$|"
                                                            "^https?://\\[[0-9A-Fa-f:.]+\\](:[0-9]{1,5})?$"));
    return hostLike.match(base).hasMatch() ? base : x.localBase;
}

int httpGet(struct soap* s)
{
    const QString path = requestPath(s);
    RequestLog* log = requestLog(s);
    if (log)
        log->get = true;
    if (!samePath(path, kWsdlPath)) {
        if (log)
            log->result = QStringLiteral("404");
        return 404;
    }
    if (log)
        log->operation = QStringLiteral("WSDL");
    const QByteArray wsdl = kxsoap::IsoapdmKX9Wsdl(requestBase(*exchange(s)) + QLatin1String(kInterfacePath));
    s->http_content = "text/xml; charset=utf-8";
    if (soap_response(s, SOAP_FILE) || soap_send_raw(s, wsdl.constData(), size_t(wsdl.size())) || soap_end_send(s))
        return s->error;
    if (log)
        log->result = QStringLiteral("200");
    return SOAP_OK;
}

}  // namespace

namespace {

// Provider names, paths and fault texts come from the client: control characters are
// written as \xHH so that a request stays one line and cannot forge another.
QString logField(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("-");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            out += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// The SOAP engine's input and output, through the exchange; it never closes the socket.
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

bool sendAll(int fd, const char* data, size_t length, Clock::time_point deadline)
{
    while (length > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, int(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready <= 0)
            continue;
        const ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            return false;
        }
        data += n;
        length -= size_t(n);
    }
    return true;
}

int sendWithDeadline(struct soap* s, const char* data, size_t length)
{
    Exchange* x = exchange(s);
    return sendAll(x->fd, data, length, x->sendDeadline) ? SOAP_OK : SOAP_EOF;
}

int keepSocket(struct soap*) { return SOAP_OK; }
int keepSocketFd(struct soap*, SOAP_SOCKET) { return SOAP_OK; }
int keepSocketShut(struct soap*, SOAP_SOCKET, int) { return SOAP_OK; }

// A short answer of our own, for a request that never reaches the SOAP engine.
void sendStatus(int fd, int status)
{
    const QByteArray body = QByteArray::number(status) + ' ' + httpReason(status) + '\n';
    const QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + httpReason(status) +
                              "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body;
    sendAll(fd, answer.constData(), size_t(answer.size()), Clock::now() + std::chrono::seconds(2));
}

QString addressText(const sockaddr_storage& addr, bool withBrackets)
{
    char host[INET6_ADDRSTRLEN] = {};
    int port = 0;
    if (addr.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &a->sin6_addr, host, sizeof host);
        port = ntohs(a->sin6_port);
        return (withBrackets ? QStringLiteral("[%1]:%2") : QStringLiteral("%1:%2")).arg(QLatin1String(host)).arg(port);
    }
    const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
    inet_ntop(AF_INET, &a->sin_addr, host, sizeof host);
    port = ntohs(a->sin_port);
    return QStringLiteral("%1:%2").arg(QLatin1String(host)).arg(port);
}

QByteArray parameter(const QByteArray& contentType, const QByteArray& name)
{
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray p = parts[i].trimmed();
        const qsizetype eq = p.indexOf('=');
        if (eq > 0 && p.left(eq).trimmed().toLower() == name) {
            QByteArray v = p.mid(eq + 1).trimmed();
            if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return {};
}

struct MimePart {
    QByteArray id;  // Content-ID as sent, <> included
    QByteArray type;
    QByteArray encoding;  // Content-Transfer-Encoding, lower case
    qsizetype from = 0;
    qsizetype length = 0;
};

// The parts of a multipart/related body, in order, the SOAP message first (named by the
// start parameter when there is one). Empty error when well formed.
QString mimeParts(const QByteArray& contentType, const QByteArray& body, QList<MimePart>* parts)
{
    const QString bad = QCoreApplication::translate("soapKX", "El mensaje MIME está mal formado.");
    const QByteArray boundary = parameter(contentType, "boundary");
    if (boundary.isEmpty())
        return bad;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = body.startsWith(delimiter) ? 0 : body.indexOf("\n" + delimiter);
    if (at < 0)
        return bad;
    if (at > 0)
        ++at;
    while (QByteArrayView(body.constData() + at + delimiter.size(), qMin<qsizetype>(2, body.size() - at - delimiter.size())) != "--") {
        const qsizetype lineEnd = body.indexOf('\n', at);
        if (lineEnd < 0)
            return bad;
        qsizetype headersEnd = body.indexOf("\r\n\r\n", lineEnd);
        qsizetype contentStart = headersEnd < 0 ? -1 : headersEnd + 4;
        if (const qsizetype lf = body.indexOf("\n\n", lineEnd); lf >= 0 && (headersEnd < 0 || lf < headersEnd)) {
            headersEnd = lf;
            contentStart = lf + 2;
        }
        if (headersEnd < 0)
            return bad;
        MimePart part;
        for (const QByteArray& line : body.mid(lineEnd + 1, headersEnd - lineEnd - 1).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = colon > 0 ? line.left(colon).trimmed().toLower() : QByteArray();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-id")
                part.id = value;
            else if (name == "content-type")
                part.type = value;
            else if (name == "content-transfer-encoding")
                part.encoding = value.toLower();
        }
        qsizetype end = body.indexOf("\n" + delimiter, contentStart);
        if (end < 0)
            return bad;
        at = end + 1;
        if (end > contentStart && body[end - 1] == '\r')
            --end;
        part.from = contentStart;
        part.length = end - contentStart;
        parts->append(part);
    }
    if (parts->isEmpty())
        return bad;
    const QByteArray start = parameter(contentType, "start");
    if (!start.isEmpty() && parts->first().id != start)
        return QCoreApplication::translate("soapKX", "El mensaje SOAP debe ser la primera parte MIME.");
    return {};
}

bool isMultipart(const QByteArray& contentType)
{
    return contentType.trimmed().toLower().startsWith("multipart/related");
}

// Where the SOAP message lies in a body: the whole body, or the first part of a
// multipart/related one (the part the engine reads as the message). Empty error when
// found.
QString soapPart(const QByteArray& contentType, const QByteArray& body, qsizetype* from, qsizetype* length)
{
    *from = 0;
    *length = body.size();
    if (!isMultipart(contentType))
        return {};
    QList<MimePart> parts;
    const QString error = mimeParts(contentType, body, &parts);
    if (error.isEmpty()) {
        *from = parts.first().from;
        *length = parts.first().length;
    }
    return error;
}

// A multipart request whose attachments come as they are (no transfer encoding to undo)
// goes to the engine as its SOAP part alone; the attachments stay where they came in and
// the handlers take them from there, where the engine would have copied them twice.
// False: the engine reads the request as it came.
bool splitAttachments(Exchange& x, const QByteArray& contentType)
{
    QList<MimePart> parts;
    if (!isMultipart(contentType) || !mimeParts(contentType, x.body, &parts).isEmpty())
        return false;
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (!parts[i].encoding.isEmpty() && parts[i].encoding != "binary" && parts[i].encoding != "8bit" &&
            parts[i].encoding != "7bit")
            return false;
    const MimePart& message = parts.first();
    if (!message.type.isEmpty() && !message.type.trimmed().toLower().startsWith("text/xml"))
        return false;  // XOP and the like: the engine's own reading
    QByteArray head;
    for (const QByteArray& line : x.head.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        const QByteArray lower = l.toLower();
        if (!l.isEmpty() && !lower.startsWith("content-type:") && !lower.startsWith("content-length:"))
            head += l + "\r\n";
    }
    x.contentType = message.type.isEmpty() ? QByteArrayLiteral("text/xml; charset=utf-8") : message.type;
    x.head = head + "Content-Type: " + x.contentType + "\r\nContent-Length: " + QByteArray::number(message.length) +
             "\r\n\r\n";
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QByteArray id = parts[i].id;
        if (id.startsWith('<') && id.endsWith('>'))
            id = id.mid(1, id.size() - 2);
        x.attachments.push_back({id, QByteArray::fromRawData(x.body.constData() + parts[i].from, parts[i].length)});
    }
    x.body = QByteArray::fromRawData(x.body.constData() + message.from, message.length);
    return true;
}

}  // namespace

Server::Server(ServerOptions options) : options_(std::move(options)) {}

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

void Server::requestStop()
{
    stop_.store(true);
    const int w = wakeWrite_.load();
    if (w >= 0) {
        const char c = 's';
        [[maybe_unused]] const ssize_t n = ::write(w, &c, 1);
    }
}

void Server::log(const QString& peer, const QString& request, const QString& operation, const QString& result)
{
    const QString line = QStringLiteral("%1 %2 %3 %4 %5\n")
                             .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), logField(peer),
                                  logField(request), logField(operation), logField(result));
    const QByteArray bytes = line.toUtf8();
    std::lock_guard<std::mutex> lock(logMutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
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
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const QByteArray host = options_.host.toUtf8();
    const QByteArray port = QByteArray::number(options_.port);
    if (const int rc = getaddrinfo(host.constData(), port.constData(), &hints, &found); rc != 0 || !found)
        return fail(QCoreApplication::translate("soapKX", "dirección desconocida"));
    int err = 0;
    for (addrinfo* a = found; a && listenFd_ < 0; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) {
            err = errno;
            continue;
        }
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 128) != 0) {
            err = errno;
            ::close(fd);
            continue;
        }
        listenFd_ = fd;
    }
    freeaddrinfo(found);
    if (listenFd_ < 0) {
        switch (err) {
        case EADDRINUSE: return fail(QCoreApplication::translate("soapKX", "la dirección ya está en uso"));
        case EACCES: return fail(QCoreApplication::translate("soapKX", "permiso denegado"));
        case EADDRNOTAVAIL: return fail(QCoreApplication::translate("soapKX", "la dirección no es de esta máquina"));
        default: return fail(QString::fromLocal8Bit(std::strerror(err)));
        }
    }
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    boundPort_ = options_.port;
    if (getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        boundPort_ = addressText(addr, false).section(':', -1).toInt();

    int wake[2];
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    wakeRead_ = wake[0];
    wakeWrite_.store(wake[1]);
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
    readConnections();

    // Requests not begun are dropped; those being served finish, and their connections close.
    std::unique_lock<std::mutex> lock(mutex_);
    stopping_ = true;
    for (Connection& c : jobs_)
        ::close(c.fd);
    jobs_.clear();
    for (Connection& c : returned_)
        ::close(c.fd);
    returned_.clear();
    changed_.notify_all();
    changed_.wait(lock, [this] { return workers_ == 0; });
}

// The reading thread: accepts, reads, keeps each connection's deadline, and hands whole
// requests on.
void Server::readConnections()
{
    std::vector<Connection> connections;
    std::vector<pollfd> fds;
    const size_t maxReading = 1024;
    auto closeAt = [&](size_t i) {
        ::close(connections[i].fd);
        connections[i] = std::move(connections.back());
        connections.pop_back();
    };

    while (!stop_.load()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (Connection& c : returned_) {
                c.since = Clock::now();
                c.continueSent = false;
                c.searched = 0;
                c.needed = 0;
                c.reserved = 0;
                connections.push_back(std::move(c));
            }
            returned_.clear();
        }

        // deadlines
        const auto now = Clock::now();
        auto wait = std::chrono::milliseconds(1000);
        for (size_t i = connections.size(); i-- > 0;) {
            Connection& c = connections[i];
            const bool midRequest = !c.buffer.isEmpty();
            const auto limit = c.since + (midRequest ? RequestDeadline : KeepAliveIdle);
            if (now >= limit) {
                if (midRequest) {
                    log(c.peer, QString(), QString(),
                        QCoreApplication::translate("soapKX", "cortada: la petición no llegó entera en %1 s").arg(RequestDeadline.count() / 1000));
                    sendStatus(c.fd, 408);
                }
                closeAt(i);
                continue;
            }
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(limit - now) +
                                      std::chrono::milliseconds(1));
        }

        fds.clear();
        fds.push_back({wakeRead_, POLLIN, 0});
        fds.push_back({listenFd_, short(connections.size() < maxReading ? POLLIN : 0), 0});
        for (const Connection& c : connections)
            fds.push_back({c.fd, POLLIN, 0});
        const int ready = ::poll(fds.data(), nfds_t(fds.size()), int(wait.count()));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            log(QString(), QString(), QString(), QStringLiteral("poll: ") + QString::fromLocal8Bit(std::strerror(errno)));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        if (fds[0].revents) {
            char drain[64];
            while (::read(wakeRead_, drain, sizeof drain) > 0) {
            }
        }
        // connections first: the indexes of fds match `connections` as polled
        std::vector<size_t> done;
        // what the requests begun hold (the bound), and the room set aside for them
        qsizetype buffered = 0, reserved = 0;
        for (const Connection& c : connections) {
            buffered += c.buffer.size();
            reserved += c.reserved;
        }
        for (size_t i = 0; i + 2 < fds.size(); ++i) {
            if (!fds[i + 2].revents)
                continue;
            Connection& c = connections[i];
            const qsizetype before = c.buffer.size();
            const qsizetype reservedBefore = c.reserved;
            if (!receive(c) || c.fd < 0) {  // closed, or handed on with its bytes
                buffered -= before;
                reserved -= reservedBefore;
                if (c.fd >= 0)
                    done.push_back(i);
                continue;
            }
            // Room for the whole request at once once its length is known (a buffer grown
            // by doubling would hold up to twice the request); only while the room set
            // aside for all stays within the bound, as a length is only what a client says.
            if (c.needed > c.reserved && reserved - c.reserved + c.needed <= MaxBufferedBytes) {
                reserved += c.needed - c.reserved;
                c.buffer.reserve(c.needed);
                c.reserved = c.needed;
            }
            if ((buffered += c.buffer.size() - before) > MaxBufferedBytes) {
                // the requests begun, all together, hold no more memory than this
                log(c.peer, QString(), QString(), QStringLiteral("503 %1").arg(QLatin1String(httpReason(503))));
                sendStatus(c.fd, 503);
                buffered -= c.buffer.size();
                reserved -= c.reserved;
                done.push_back(i);
            }
        }
        for (size_t i = done.size(); i-- > 0;)
            closeAt(done[i]);
        // whole requests go to a serving thread
        for (size_t i = connections.size(); i-- > 0;) {
            if (connections[i].fd < 0) {  // handed on by receive()
                connections[i] = std::move(connections.back());
                connections.pop_back();
            }
        }
        if (fds[1].revents & POLLIN) {
            for (size_t accepted = 0; accepted < 64 && connections.size() < maxReading; ++accepted) {
                sockaddr_storage peer{};
                socklen_t len = sizeof peer;
                const int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &len,
                                         SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd < 0)
                    break;
                Connection c;
                c.fd = fd;
                c.peer = addressText(peer, true);
                sockaddr_storage local{};
                socklen_t localLen = sizeof local;
                if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) == 0)
                    c.localBase = QStringLiteral("http://") + addressText(local, true);
                c.since = Clock::now();
                connections.push_back(std::move(c));
            }
        }
    }
    for (Connection& c : connections)
        ::close(c.fd);
    ::close(listenFd_);
    listenFd_ = -1;
}

// Reads what the client sent; a whole request goes on (c.fd becomes -1).
bool Server::receive(Connection& c)
{
    char chunk[65536];
    bool got = false;
    for (int round = 0; round < 16; ++round) {
        const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (n == 0) {
            if (!got)
                return false;
            break;  // what came before the end is looked at first; the next poll sees the end again
        }
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            if (errno == EINTR)
                continue;
            return false;
        }
        if (c.buffer.isEmpty())
            c.since = Clock::now();  // the request's deadline runs from its first byte
        c.buffer.append(chunk, n);
        got = true;
        if (size_t(n) < sizeof chunk)
            break;
    }
    // A client that sends a byte at a time costs a look at that byte, not at all it sent.
    if (c.searched >= 0) {
        if (findHeaderEnd(c.buffer, c.searched) < 0 && c.buffer.size() <= MaxHttpHeaderBytes) {
            c.searched = c.buffer.size();
            return true;
        }
        c.searched = -1;
    }
    if (c.needed > 0 && c.buffer.size() < c.needed)
        return true;
    const HttpFrame frame = frameHttpRequest(c.buffer, MaxRequestBody);
    switch (frame.state) {
    case HttpFrame::State::Bad:
        log(c.peer, QString(), QString(), QStringLiteral("%1 %2").arg(frame.status).arg(QLatin1String(httpReason(frame.status))));
        sendStatus(c.fd, frame.status);
        return false;
    case HttpFrame::State::Incomplete:
        c.needed = frame.needed;
        if (frame.expectsContinue && !c.continueSent) {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            sendAll(c.fd, kContinue, sizeof kContinue - 1, Clock::now() + std::chrono::seconds(2));
            c.continueSent = true;
        }
        return true;
    case HttpFrame::State::Complete:
        break;
    }
    Connection whole = std::move(c);
    c = Connection();
    submit(std::move(whole));
    return true;
}

void Server::submit(Connection c)
{
    std::unique_lock<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(c));
    if (qsizetype(jobs_.size()) > idleWorkers_ && workers_ < options_.maxConnections) {
        try {
            // counted once it exists; it waits for the lock before it looks at the count
            std::thread(&Server::workerLoop, this).detach();
            ++workers_;
        } catch (const std::system_error& e) {
            log(QString(), QString(), QString(),
                QCoreApplication::translate("soapKX", "no se pudo crear un hilo: %1").arg(QString::fromLocal8Bit(e.what())));
        }
    }
    if (workers_ == 0) {
        // nobody to serve it: answer now rather than keep the client waiting
        Connection refused = std::move(jobs_.back());
        jobs_.pop_back();
        lock.unlock();
        sendStatus(refused.fd, 503);
        ::close(refused.fd);
        return;
    }
    changed_.notify_one();
}

void Server::workerLoop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++idleWorkers_;
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idleWorkers_;
        if (jobs_.empty())
            break;
        Connection c = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        serveConnection(std::move(c));
        lock.lock();
    }
    --workers_;
    changed_.notify_all();
}

void Server::giveBackConnection(Connection c)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!stopping_) {
            returned_.push_back(std::move(c));
            c.fd = -1;
        }
    }
    if (c.fd >= 0) {
        ::close(c.fd);
        return;
    }
    const int w = wakeWrite_.load();
    if (w >= 0) {
        const char x = 'r';
        [[maybe_unused]] const ssize_t n = ::write(w, &x, 1);
    }
}

// Opening the database costs more than a small request; clients that connect for every
// select (as Requsers does) get one that an ended connection left open.
std::unique_ptr<ServiceDatabase> Server::takeDatabase()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<ServiceDatabase> db = std::move(idle_.back());
            idle_.pop_back();
            return db;
        }
    }
    return std::make_unique<ServiceDatabase>(options_.databaseFile);
}

void Server::giveBack(std::unique_ptr<ServiceDatabase> db)
{
    if (!db->reusable())
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (int(idle_.size()) < options_.maxConnections)
        idle_.push_back(std::move(db));
}

// Every whole request of the connection, in the order they came.
void Server::serveConnection(Connection c)
{
    std::unique_ptr<ServiceDatabase> database = takeDatabase();
    qsizetype largest = 0;
    struct soap* s = soap_copy(prototype_);
    bool open = s != nullptr;
    if (!s)
        sendStatus(c.fd, 503);
    while (open) {
        const HttpFrame frame = plainHttpRequest(c.buffer, MaxRequestBody);
        if (frame.state == HttpFrame::State::Bad) {
            log(c.peer, QString(), QString(), QStringLiteral("%1 %2").arg(frame.status).arg(QLatin1String(httpReason(frame.status))));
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
    giveBack(std::move(database));
    // A large request's room goes with it, not with a connection that stays open; and
    // what its parsing left free in the heaps goes back to the system, which the
    // allocator would otherwise keep for the process.
    if (c.buffer.capacity() > 2 * c.buffer.size() + 65536)
        c.buffer.squeeze();
    if (largest > LargeRequestBytes)
        malloc_trim(0);
    if (open)
        giveBackConnection(std::move(c));
    else
        ::close(c.fd);
}

bool Server::serveRequest(struct soap* s, Connection& c, const HttpFrame& frame, ServiceDatabase& db)
{
    Exchange x;
    x.head = frame.head;
    x.body = frame.body;
    x.buffer = &c.buffer;
    x.consumed = frame.consumed;
    x.contentType = frame.contentType;
    splitAttachments(x, frame.contentType);
    x.fd = c.fd;
    x.sendDeadline = Clock::now() + ResponseDeadline;
    x.localBase = c.localBase;
    x.host = frame.host;
    s->user = &x;
    s->socket = c.fd;
    s->frecv = receiveFromMemory;
    s->fsend = sendWithDeadline;
    s->fclose = keepSocket;
    s->fclosesocket = keepSocketFd;
    s->fshutdownsocket = keepSocketShut;
    const int maxRequests = 100;
    s->keep_alive = frame.keepAlive && c.served + 1 < maxRequests ? 1 : 0;
    RequestLog& log = x.log;
    bool keep = false;

    Kx9Service interface(s, db, options_);
    ProviderService providers(s, db);
    try {
        soap_begin(s);
        // soap_begin_serve in steps, so the path is known before the body is read
        if (soap_begin_recv(s)) {
            const QString request = QString::fromLatin1(log.get ? "GET " : "") + requestPath(s);
            if (s->error >= SOAP_STOP) {  // a GET that httpGet answered
                Server::log(c.peer, request, log.operation, log.result);
                keep = s->keep_alive != 0;
            } else {
                Server::log(c.peer, request, log.operation,
                            log.result.isEmpty() ? QStringLiteral("error %1").arg(s->error) : log.result);
                soap_send_fault(s);
            }
        } else {
            const QString path = requestPath(s);
            const QString request = QStringLiteral("POST ") + path;
            const bool toInterface = samePath(path, kInterfacePath);
            if (!toInterface && !samePath(path, kProvidersPath)) {
                Server::log(c.peer, request, QString(), QStringLiteral("404"));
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
                    Server::log(c.peer, request, log.operation, log.result);
                    s->keep_alive = 0;
                    soap_send_fault(s);
                } else {
                    Server::log(c.peer, request, log.operation, log.result);
                    keep = s->keep_alive != 0;
                }
            }
        }
    } catch (const std::exception& e) {
        // whatever a handler let slip ends this connection, not the service
        Server::log(c.peer, requestPath(s), log.operation, QStringLiteral("error: ") + QString::fromUtf8(e.what()));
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
