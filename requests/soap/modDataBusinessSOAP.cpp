#include "modDataBusinessSOAP.h"

#include "DataPacket.h"
#include "SoapTypes.h"
#include "modDatos.h"
#include "modPublicDialogs.h"
#include "RequestsConfig.h"
#include "TextRules.h"
#include "ProfileFile.h"

#include "soapH.h"
#include "soapIAppServerSOAPProxy.h"
#include "soapIsoapdmKX9Proxy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QThread>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

std::function<void(const QString&)> ProgressShow;
std::function<void()> ProgressHide;

void ShowProgress(const QString& Text)
{
    if (ProgressShow)
        ProgressShow(Text);
}

void HideProgress()
{
    if (ProgressHide)
        ProgressHide();
}

// The progress window of one step: shown when `Shown`, hidden when the step ends, also
// when it raises.
class ProgressScope {
public:
    ProgressScope(bool Shown, const QString& Text) : Shown_(Shown)
    {
        if (Shown_)
            ShowProgress(Text);
    }
    ~ProgressScope()
    {
        if (Shown_)
            HideProgress();
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    bool Shown_;
};

const QString TransportErrorClass = QStringLiteral("ESOAPHTTPException");
const QString FaultErrorClass = QStringLiteral("ERemotableException");

// Room for the largest data packet in base64 plus the envelope.
constexpr ULONG64 MaxMessageSize = ULONG64(ado::MaxDataPacketSize) / 3 * 4 + 1024 * 1024;

void Configure(struct soap* Soap)
{
    soap_set_mode(Soap, SOAP_C_UTFSTRING | SOAP_IO_KEEPALIVE);
    // Without a socket gSOAP falls back to these descriptors, the process's standard streams
    // by default: a call that reaches no host fails instead of writing on stdout and waiting
    // on stdin.
    Soap->sendfd = -1;
    Soap->recvfd = -1;
    Soap->connect_timeout = 15;
    Soap->send_timeout = 120;
    Soap->recv_timeout = 120;
    Soap->recv_maxlength = MaxMessageSize;
}

// When the call in flight began: gSOAP ends a call whose time ran out like one whose peer went
// away (an end of input without errno), so the time taken tells them apart.
thread_local QElapsedTimer CallClock;

bool TimeRanOut(int LimitSeconds)
{
    return LimitSeconds > 0 && CallClock.isValid() && CallClock.elapsed() >= qint64(LimitSeconds) * 1000 - 250;
}

// A fault is the service's own answer; the rest says why no answer came.
ado::ErrorKind KindOf(const struct soap* Soap, int Code, bool IsFault)
{
    if (IsFault)
        return ado::ErrorKind::Other;
    if (Code >= 100 && Code < 600)
        return ado::ErrorKind::ServiceStatus;
    switch (Code) {
    case SOAP_TCP_ERROR:
    case SOAP_SSL_ERROR:
    case SOAP_UDP_ERROR:
        return TimeRanOut(Soap->connect_timeout) ? ado::ErrorKind::Timeout : ado::ErrorKind::ServiceUnreachable;
    case SOAP_EOF:
        return TimeRanOut(qMin(Soap->recv_timeout, Soap->send_timeout)) ? ado::ErrorKind::Timeout
                                                                         : ado::ErrorKind::ServiceUnreachable;
    default: return ado::ErrorKind::Other;
    }
}

[[noreturn]] void RaiseSoapError(struct soap* Soap)
{
    const int Code = Soap->error;
    const char* Fault = soap_fault_string(Soap);
    QString Message = Fault && *Fault ? QString::fromUtf8(Fault) : QString();
    const bool IsFault = Code == SOAP_FAULT || Code == SOAP_CLI_FAULT || Code == SOAP_SVR_FAULT;
    if (Message.isEmpty()) {
        if (Code >= 100 && Code < 600)
            Message = QCoreApplication::translate("TDataBusinessSOAP", "Error HTTP %1").arg(Code);
        else
            Message = QCoreApplication::translate("TDataBusinessSOAP", "Error SOAP %1").arg(Code);
    }
    soap_force_closesock(Soap);
    throw ado::Error(IsFault ? FaultErrorClass : TransportErrorClass, Message, KindOf(Soap, Code, IsFault));
}

// Frees what a call allocated in the context, whatever way the call ends.
struct CallScope {
    explicit CallScope(struct soap* S) : Soap(S) { CallClock.start(); }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    struct soap* Soap;
    ~CallScope()
    {
        soap_destroy(Soap);
        soap_end(Soap);
    }
};

std::string Std(const QString& Text) { return Text.toStdString(); }

bool IsServiceAddress(const QString& Url)
{
    const QUrl Parsed(Url, QUrl::StrictMode);
    return Parsed.isValid() && (Parsed.scheme() == u"http" || Parsed.scheme() == u"https") && !Parsed.host().isEmpty();
}

// The address of a call: gSOAP reads an address without a host as the standard streams, so
// only an http(s) address that names a host goes out.
std::string ServiceAddress(const QString& Url)
{
    if (!IsServiceAddress(Url))
        throw ado::Error(TransportErrorClass,
                         QCoreApplication::translate("TDataBusinessSOAP", "La dirección del servicio no es válida: \"%1\".")
                             .arg(Url));
    return Std(Url);
}

// The address of a data set's call; a data set not yet given one says so.
std::string DataSetAddress(const QString& Url)
{
    if (Url.isEmpty())
        throw ado::Error(TransportErrorClass, QCoreApplication::translate("TDataBusinessSOAP", "La conexión SOAP del conjunto de datos no tiene dirección."));
    return ServiceAddress(Url);
}

// HTTP GET of a document; raises like a call.
QByteArray FetchDocument(struct soap* Soap, const QString& Url)
{
    const std::string Address = ServiceAddress(Url);
    CallClock.start();
    if (soap_GET(Soap, Address.c_str(), nullptr) || soap_begin_recv(Soap))
        RaiseSoapError(Soap);
    size_t Length = 0;
    const char* Body = soap_http_get_body(Soap, &Length);
    if (!Body || soap_end_recv(Soap))
        RaiseSoapError(Soap);
    QByteArray Document(Body, qsizetype(Length));
    soap_closesock(Soap);
    return Document;
}

}  // namespace

void SetSOAPProgressHandlers(std::function<void(const QString&)> Show, std::function<void()> Hide)
{
    ProgressShow = std::move(Show);
    ProgressHide = std::move(Hide);
}

void RegisterSoapAccessCheck()
{
    SetSoapAccessCheck([]() -> bool {
        try {
            TDataBusinessSOAP Access(TSOAPProgram::Requsers);
            if (!Access.Connect())
                return false;
            Access.UnInitialize(false);
            return true;
        } catch (...) {
            LogCurrentException();
            return false;
        }
    });
}

QString kxsoap::PortAddress(const QByteArray& Wsdl, const QString& Service, const QString& Port)
{
    QXmlStreamReader Xml(Wsdl);
    int Depth = 0, ServiceDepth = -1, PortDepth = -1;
    while (!Xml.atEnd()) {
        const auto Token = Xml.readNext();
        if (Token == QXmlStreamReader::StartElement) {
            ++Depth;
            const QStringView Name = Xml.name();
            const QStringView Ns = Xml.namespaceUri();
            const bool Wsdl11 = Ns == u"http://schemas.xmlsoap.org/wsdl/";
            if (ServiceDepth < 0 && Wsdl11 && Name == u"service" && Xml.attributes().value(QLatin1String("name")) == Service)
                ServiceDepth = Depth;
            else if (ServiceDepth > 0 && PortDepth < 0 && Wsdl11 && Name == u"port"
                     && Xml.attributes().value(QLatin1String("name")) == Port)
                PortDepth = Depth;
            else if (PortDepth > 0 && Name == u"address"
                     && (Ns == u"http://schemas.xmlsoap.org/wsdl/soap/" || Ns == u"http://schemas.xmlsoap.org/wsdl/soap12/"))
                return Xml.attributes().value(QLatin1String("location")).toString().trimmed();
        } else if (Token == QXmlStreamReader::EndElement) {
            if (Depth == PortDepth)
                PortDepth = -1;
            if (Depth == ServiceDepth)
                ServiceDepth = -1;
            --Depth;
        }
    }
    return {};
}

// ---------------------------------------------------------------- TSOAPDataConnection

TSOAPDataConnection::TSOAPDataConnection() : Proxy_(std::make_unique<IAppServerSOAPProxy>())
{
    Configure(Proxy_->soap);
}

TSOAPDataConnection::~TSOAPDataConnection() = default;

bool TSOAPDataConnection::Connected() const { return soap_valid_socket(Proxy_->soap->socket); }

void TSOAPDataConnection::Close() { soap_force_closesock(Proxy_->soap); }

ado::ResultSet TSOAPDataConnection::getRecords(const QString& providerName, const QString& commandText)
{
    const std::string Url = DataSetAddress(URL_);
    CallScope Scope{Proxy_->soap};
    as__AS_USCOREGetRecordsResponse Response;
    if (Proxy_->AS_USCOREGetRecords(Url.c_str(), nullptr, Std(providerName), Std(commandText), Response))
        RaiseSoapError(Proxy_->soap);
    return ado::decodeResultSet(kxsoap::fromBinary(Response.Data));
}

ado::ApplyResult TSOAPDataConnection::applyUpdates(const QString& providerName, const ado::Delta& delta, int maxErrors)
{
    const std::string Url = DataSetAddress(URL_);
    CallScope Scope{Proxy_->soap};
    const xsd__base64Binary Packet = kxsoap::toBinary(Proxy_->soap, ado::encodeDelta(delta));
    as__AS_USCOREApplyUpdatesResponse Response;
    if (Proxy_->AS_USCOREApplyUpdates(Url.c_str(), nullptr, Std(providerName), Packet, maxErrors, Response))
        RaiseSoapError(Proxy_->soap);
    ado::ApplyResult Result;
    const QByteArray Errors = kxsoap::fromBinary(Response.Errors);
    if (!Errors.isEmpty())
        Result.errors = ado::decodeUpdateErrors(Errors);
    Result.errorCount = qMax(Response.ErrorCount, int(Result.errors.size()));
    return Result;
}

// ---------------------------------------------------------------- TDataBusinessSOAP

TDataBusinessSOAP::TDataBusinessSOAP(TSOAPProgram Program, QObject* Owner, QString PathAplicacion)
    : QObject(Owner), Program_(Program), PathAplicacion_(std::move(PathAplicacion))
{
}

TDataBusinessSOAP::~TDataBusinessSOAP() = default;

void TDataBusinessSOAP::ReadConfig()
{
    const QString Folder = PathAplicacion_.isEmpty() ? cfgGenKX9.PathAplicacion : PathAplicacion_;
    const kx::ProfileFile Ini = RequestsConfig(Folder);
    fCustomURL = Ini.readString(QStringLiteral("DATABASE"), QStringLiteral("Path"));
    fWSDLAddr = Ini.readString(QStringLiteral("SOAPINTERFACE"), QStringLiteral("WSDLADDR"));
    fSOAPURL = Ini.readString(QStringLiteral("SOAPSERVER"), QStringLiteral("SOAPURL"));
    fServiceGUID = Ini.readString(QStringLiteral("GENERAL"), QStringLiteral("ServiceGUID"));
}

void TDataBusinessSOAP::CreateRIO()
{
    fsoapdmKX9.reset();
    Endpoint_.clear();
    auto Proxy = std::make_unique<IsoapdmKX9Proxy>();
    Configure(Proxy->soap);
    fsoapdmKX9 = std::move(Proxy);
}

// The bound interface; the first use after CreateRIO fetches the WSDL and takes the
// address of service "IsoapdmKX9service", port "IsoapdmKX9Port".
IsoapdmKX9Proxy& TDataBusinessSOAP::Service()
{
    if (!fsoapdmKX9)
        throw ado::Error(TransportErrorClass, tr("La interfaz SOAP no está enlazada."));
    if (Endpoint_.isEmpty()) {
        if (fWSDLAddr.isEmpty())
            throw ado::Error(TransportErrorClass, tr("No hay ninguna dirección WSDL configurada."));
        const QByteArray Wsdl = FetchDocument(fsoapdmKX9->soap, fWSDLAddr);
        const QString Address = kxsoap::PortAddress(Wsdl, QStringLiteral("IsoapdmKX9service"),
                                                    QStringLiteral("IsoapdmKX9Port"));
        if (!IsServiceAddress(Address))
            throw ado::Error(TransportErrorClass,
                             tr("El WSDL de %1 no indica ninguna dirección para IsoapdmKX9Port.").arg(fWSDLAddr));
        Endpoint_ = Address;
    }
    return *fsoapdmKX9;
}

bool TDataBusinessSOAP::Connect()
{
    ReadConfig();
    CreateRIO();
    try {
        IsoapdmKX9Proxy& Proxy = Service();
        CallScope Scope{Proxy.soap};
        const std::string Url = ServiceAddress(Endpoint_);
        std::string Guid;
        if (Proxy.ServiceGUID(Url.c_str(), nullptr, Guid))
            RaiseSoapError(Proxy.soap);
        if (QString::fromStdString(Guid) != fServiceGUID)
            return false;
        SOAPDataConnection.SetURL(fSOAPURL);
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

bool TDataBusinessSOAP::Initialize()
{
    const ProgressScope Progress(Program_ == TSOAPProgram::Requsers, tr("Inicializando interfaz..."));
    const bool Result = Connect();
    if (!Result)
        ShowMessageDialog(QCoreApplication::instance(),
                          tr("Ocurrió un error al intentar conectar con el servicio web."), 1);
    return Result;
}

void TDataBusinessSOAP::UnInitialize(bool ShowMsg)
{
    if (Program_ != TSOAPProgram::Requsers)
        return;
    if (ShowMsg)
        ShowProgress(tr("Desinicializando la interfaz..."));
    QThread::msleep(500);
    HideProgress();
}

bool TDataBusinessSOAP::UpdateDB_Structure()
{
    bool Result = false;
    {
        const ProgressScope Progress(Program_ == TSOAPProgram::Requsers,
                                     tr("Actualizando la base de datos de Solicitudes..."));
        IsoapdmKX9Proxy& Proxy = Service();
        CallScope Scope{Proxy.soap};
        const std::string Url = ServiceAddress(Endpoint_);
        if (Proxy.UpdateDB_USCOREStructure(Url.c_str(), nullptr, Result))
            RaiseSoapError(Proxy.soap);
    }
    if (Program_ == TSOAPProgram::Reqmobile)
        SOAPDataConnection.Close();
    return Result;
}

void TDataBusinessSOAP::CloseClientDataSet(ado::ClientDataSet& DataSet)
{
    if (DataSet.active())
        DataSet.close();  // drops the local rows; nothing is sent
}

bool TDataBusinessSOAP::OpenClientDataSet(ado::ClientDataSet& DataSet, const QString& SQL)
{
    try {
        DataSet.setCommandText(SQL);
        DataSet.open();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

bool TDataBusinessSOAP::Select(ado::ClientDataSet& DataSet, const char* Head, const QString& Where,
                               const QString& Order, const QString& Progress)
{
    bool Result = false;
    {
        const ProgressScope Shown(!Progress.isEmpty(), Progress);
        CloseClientDataSet(DataSet);
        Result = OpenClientDataSet(DataSet, QLatin1String(Head) + Where + Order);
    }
    SOAPDataConnection.Close();
    return Result;
}

bool TDataBusinessSOAP::SelectHistEmail(ado::ClientDataSet& DataSet, const QString& Where, const QString& Order)
{
    return Select(DataSet, "SELECT * FROM HistEmail ", Where, Order, {});
}

bool TDataBusinessSOAP::SelectRequest(ado::ClientDataSet& DataSet, const QString& Where, const QString& Order)
{
    return Select(DataSet, "SELECT * FROM Request ", Where, Order, {});
}

bool TDataBusinessSOAP::SelectUsers(ado::ClientDataSet& DataSet, const QString& Where, const QString& Order)
{
    return Select(DataSet, "SELECT * FROM Users ", Where, Order, tr("Listando los usuarios..."));
}

bool TDataBusinessSOAP::DeleteHistEmail(const QString& Where)
{
    IsoapdmKX9Proxy& Proxy = Service();
    CallScope Scope{Proxy.soap};
    const std::string Url = ServiceAddress(Endpoint_);
    bool Result = false;
    if (Proxy.DeleteHistEmail(Url.c_str(), nullptr, Std(Where), Result))
        RaiseSoapError(Proxy.soap);
    return Result;
}

bool TDataBusinessSOAP::DeleteUser(qint32 IdUser)
{
    IsoapdmKX9Proxy& Proxy = Service();
    CallScope Scope{Proxy.soap};
    const std::string Url = ServiceAddress(Endpoint_);
    bool Result = false;
    if (Proxy.DeleteUser(Url.c_str(), nullptr, IdUser, Result))
        RaiseSoapError(Proxy.soap);
    return Result;
}

void TDataBusinessSOAP::ValidaTextos(const QStringList& Textos)
{
    for (const QString& Texto : Textos)
        if (Texto.contains(QChar(0)))
            throw ado::Error(TransportErrorClass,
                             tr("Un texto que contiene el carácter NUL no se puede enviar al servicio web."));
}

bool TDataBusinessSOAP::Nueva_SOL(qint32 IdUser, const QString& Description, const QString& Solicitante,
                                  const QString& Comentario, bool Urgent, bool RepairNotice, bool EsMovilizer,
                                  const QDateTime& FechaHora, QIODevice* Foto1)
{
    struct CloseAfter {
        TSOAPDataConnection& Connection;
        ~CloseAfter() { Connection.Close(); }
    } Closing{SOAPDataConnection};

    ValidaTextos({Description, Solicitante, Comentario});
    QByteArray Photo;
    if (Foto1 && Foto1->size() > 0) {
        if (!Foto1->isOpen() && !Foto1->open(QIODevice::ReadOnly))
            throw ado::Error(TransportErrorClass, tr("No se puede leer la foto."));
        Foto1->seek(0);
        Photo = Foto1->readAll();
    }
    const bool HayFoto = !Photo.isEmpty();

    IsoapdmKX9Proxy& Proxy = Service();
    CallScope Scope{Proxy.soap};
    const std::string Url = ServiceAddress(Endpoint_);
    const ns__TSOAPAttachment Attachment = kxsoap::attachment(Proxy.soap, Photo, "Foto1");
    bool Result = false;
    if (Proxy.Nueva_USCORESOL(Url.c_str(), nullptr, IdUser, Std(TrimBlanks(Description)), Std(Solicitante),
                              Std(Comentario), Urgent, RepairNotice, EsMovilizer, HayFoto,
                              kxsoap::toXsdDateTime(FechaHora), Attachment, Result))
        RaiseSoapError(Proxy.soap);
    return Result;
}
