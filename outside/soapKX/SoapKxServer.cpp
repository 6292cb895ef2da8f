#include "SoapKxServer.h"

#include "ServiceDatabase.h"
#include "SoapTypes.h"
#include "SoapWsdl.h"
#include "soapIAppServerSOAPService.h"
#include "soapIsoapdmKX9Service.h"

#include <QDateTime>
#include <QRegularExpression>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace soapkx {

std::atomic<bool> Server::stop_{false};

namespace {

const char* const kWsdlPath = "/soapKX.exe/wsdl/IsoapdmKX9";
const char* const kInterfacePath = "/soapKX.exe/soap/IsoapdmKX9";
const char* const kProvidersPath = "/soapKX.exe/soap";

std::mutex logMutex;

// What the log line of the current request says; one per connection.
struct RequestLog {
    bool get = false;  // set by httpGet
    QString operation;
    QString result;
};

RequestLog* requestLog(struct soap* s) { return static_cast<RequestLog*>(s->user); }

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
    return fault(s, true, QStringLiteral("Operación no disponible en este servicio: %1").arg(operation));
}

void named(struct soap* s, const char* operation)
{
    if (RequestLog* log = requestLog(s))
        log->operation = QLatin1String(operation);
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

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
            return fault(soap, true, QStringLiteral("Fecha y hora no válida: %1").arg(QString::fromStdString(FechaHora)));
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
        return_ = db_.nuevaSol(s, msg, &id);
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
    // The bytes of the MIME part the reference names; empty when none came.
    QByteArray photo(const ns__TSOAPAttachment& ref) const
    {
        return kxsoap::attachedBytes(soap, ref).value_or(QByteArray());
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
        const QString provider = QString::fromStdString(ProviderName);
        if (RequestLog* log = requestLog(soap))
            log->operation = QStringLiteral("AS_ApplyUpdates %1").arg(provider);
        ado::Delta delta;
        try {
            delta = ado::decodeDelta(kxsoap::fromBinary(Delta));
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

// The host of the request's Host header, when it looks like one (it goes into the WSDL).
QString requestBase(const struct soap* s, const QString& fallback)
{
    QString endpoint = QString::fromUtf8(s->endpoint);
    const int scheme = endpoint.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return fallback;
    const int slash = endpoint.indexOf('/', scheme + 3);
    const QString base = slash < 0 ? endpoint : endpoint.left(slash);
    static const QRegularExpression hostLike(QStringLiteral("^https?://[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$|"
                                                            "^https?://\\[[0-9A-Fa-f:.]+\\](:[0-9]{1,5})?$"));
    return hostLike.match(base).hasMatch() ? base : fallback;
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
    const QString fallback = QStringLiteral("http://%1:%2").arg(QString::fromUtf8(s->host)).arg(s->port);
    const QByteArray wsdl = kxsoap::IsoapdmKX9Wsdl(requestBase(s, fallback) + QLatin1String(kInterfacePath));
    s->http_content = "text/xml; charset=utf-8";
    if (soap_response(s, SOAP_FILE) || soap_send_raw(s, wsdl.constData(), size_t(wsdl.size())) || soap_end_send(s))
        return s->error;
    if (log)
        log->result = QStringLiteral("200");
    return SOAP_OK;
}

}  // namespace

Server::Server(ServerOptions options) : options_(std::move(options)) {}

Server::~Server()
{
    if (master_) {
        soap_destroy(master_);
        soap_end(master_);
        soap_free(master_);
    }
}

void Server::requestStop() { stop_.store(true); }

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

}  // namespace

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
    master_ = soap_new1(SOAP_C_UTFSTRING | SOAP_IO_KEEPALIVE);
    // Answers are built in memory and sent with their length, in place of a counting pass
    // that would write every data packet's base64 twice.
    soap_set_omode(master_, SOAP_IO_STORE);
    master_->bind_flags = SO_REUSEADDR;
    master_->accept_timeout = -200000;  // wake every 0.2 s to see a stop request
    master_->recv_timeout = 60;
    master_->send_timeout = 60;
    master_->recv_maxlength = 128 * 1024 * 1024;
    master_->fget = httpGet;
    master_->user = nullptr;
    const QByteArray host = options_.host.toUtf8();
    if (!soap_valid_socket(soap_bind(master_, host.constData(), options_.port, 100))) {
        char buffer[512] = {};
        soap_sprint_fault(master_, buffer, sizeof buffer);
        error = QStringLiteral("No se puede escuchar en %1:%2: %3")
                    .arg(options_.host)
                    .arg(options_.port)
                    .arg(QString::fromUtf8(buffer).trimmed());
        return false;
    }
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    boundPort_ = options_.port;
    if (getsockname(master_->master, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        if (addr.ss_family == AF_INET)
            boundPort_ = ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
        else if (addr.ss_family == AF_INET6)
            boundPort_ = ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port);
    }
    return true;
}

void Server::run()
{
    while (!stop_.load()) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (active_ >= options_.maxConnections) {
                changed_.wait_for(lock, std::chrono::milliseconds(200));
                continue;
            }
        }
        const SOAP_SOCKET socket = soap_accept(master_);
        if (!soap_valid_socket(socket))
            continue;  // timeout, interrupted by a signal, or a failed accept
        struct soap* s = soap_copy(master_);
        if (!s) {
            soap_force_closesock(master_);
            continue;
        }
        const QString peer = QStringLiteral("%1:%2").arg(QString::fromUtf8(master_->host)).arg(master_->port);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++active_;
            sockets_.insert(s->socket);
        }
        master_->socket = SOAP_INVALID_SOCKET;  // the copy owns it now
        std::thread([this, s, peer] { serveConnection(s, peer); }).detach();
    }

    // Let open connections end by themselves, then cut the idle ones.
    std::unique_lock<std::mutex> lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::seconds(2), [this] { return active_ == 0; })) {
        for (int socket : sockets_)
            ::shutdown(socket, SHUT_RD);
        changed_.wait(lock, [this] { return active_ == 0; });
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

void Server::serveConnection(struct soap* s, QString peer)
{
    std::unique_ptr<ServiceDatabase> database = takeDatabase();
    {
        ServiceDatabase& db = *database;
        Kx9Service interface(s, db, options_);
        ProviderService providers(s, db);
        RequestLog log;
        s->user = &log;

        try {
            s->keep_alive = s->max_keep_alive + 1;
            do {
                if (s->keep_alive > 0 && s->max_keep_alive > 0)
                    s->keep_alive--;
                log = RequestLog();
                // soap_begin_serve in steps, so the path is known before the body is read
                soap_begin(s);
                if (soap_begin_recv(s)) {
                    const QString request = QString::fromLatin1(log.get ? "GET " : "") + requestPath(s);
                    if (s->error >= SOAP_STOP) {  // a GET that httpGet answered
                        Server::log(peer, request, log.operation, log.result);
                        soap_destroy(s);
                        soap_end(s);
                        continue;
                    }
                    if (s->error != SOAP_EOF) {  // else the client closed the connection
                        Server::log(peer, request, log.operation,
                                    log.result.isEmpty() ? QStringLiteral("error %1").arg(s->error) : log.result);
                        soap_send_fault(s);
                    }
                    break;
                }
                const QString path = requestPath(s);
                const QString request = QStringLiteral("POST ") + path;
                const bool toInterface = samePath(path, kInterfacePath);
                if (!toInterface && !samePath(path, kProvidersPath)) {
                    Server::log(peer, request, QString(), QStringLiteral("404"));
                    s->keep_alive = 0;
                    soap_send_empty_response(s, 404);
                    break;
                }
                int rc = soap_envelope_begin_in(s) || soap_recv_header(s) || soap_body_begin_in(s);
                if (rc && s->error >= SOAP_STOP)  // a body that is no SOAP envelope
                    fault(s, true, QStringLiteral("Se esperaba un mensaje SOAP"));
                else if (!rc)
                    rc = toInterface ? interface.dispatch(s) : providers.dispatch(s);
                if (rc && s->error && s->error < SOAP_STOP) {
                    if (log.result.isEmpty())
                        log.result = QStringLiteral("fault %1").arg(s->error);
                    if (log.operation.isEmpty())
                        log.operation = QString::fromUtf8(s->tag);
                    Server::log(peer, request, log.operation, log.result);
                    soap_send_fault(s);
                    break;
                }
                Server::log(peer, request, log.operation, log.result);
                soap_destroy(s);
                soap_end(s);
            } while (s->keep_alive);
        } catch (const std::exception& e) {
            // whatever a handler let slip ends this connection, not the service
            Server::log(peer, requestPath(s), log.operation, QStringLiteral("error: ") + QString::fromUtf8(e.what()));
        }

        s->user = nullptr;
    }
    giveBack(std::move(database));
    {
        // forgotten before it closes, so a new connection reusing the number is not cut
        std::lock_guard<std::mutex> lock(mutex_);
        sockets_.erase(s->socket);
    }
    soap_destroy(s);
    soap_end(s);
    soap_force_closesock(s);
    soap_free(s);
    std::lock_guard<std::mutex> lock(mutex_);
    --active_;
    changed_.notify_all();
}

}  // namespace soapkx
