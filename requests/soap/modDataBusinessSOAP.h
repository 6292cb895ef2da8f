// The access object of SOAP mode: reads the service addresses from Requests.cfg, binds
// IsoapdmKX9 through the service's WSDL, checks the service's identity and lends its
// dataset connection to the programs' client datasets.
#pragma once

#include "ClientDataSet.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class IsoapdmKX9Proxy;
class IAppServerSOAPProxy;

// Which program's variant of the frame runs (progress window, UnInitialize, schema update).
enum class TSOAPProgram { Requsers, Zudedavo, Reqmobile };

// The progress window is reached through these, so this library needs no widgets;
// requests_soapgui installs its window (InstallSOAPProcessingWindow). Without them nothing shows.
void SetSOAPProgressHandlers(std::function<void(const QString&)> Show, std::function<void()> Hide);

// Installs AccessAvailable's SOAP branch (Requsers): a temporary access object that connects
// and, when that succeeds, uninitialises without message. Call once at start.
void RegisterSoapAccessCheck();

// The provider interface of the service at one address (SOAPURL). Until an address is set
// every call fails. Each call reuses the open connection; Close drops it.
class TSOAPDataConnection : public ado::ProviderConnection {
public:
    TSOAPDataConnection();
    ~TSOAPDataConnection() override;
    TSOAPDataConnection(const TSOAPDataConnection&) = delete;
    TSOAPDataConnection& operator=(const TSOAPDataConnection&) = delete;

    void SetURL(const QString& Url) { URL_ = Url; }
    const QString& URL() const { return URL_; }
    bool Connected() const;
    void Close();

    ado::ResultSet getRecords(const QString& providerName, const QString& commandText) override;
    ado::ApplyResult applyUpdates(const QString& providerName, const ado::Delta& delta, int maxErrors) override;

private:
    QString URL_;
    std::unique_ptr<IAppServerSOAPProxy> Proxy_;
};

class TDataBusinessSOAP : public QObject {
    Q_OBJECT

public:
    // PathAplicacion: the folder of Requests.cfg; empty takes cfgGenKX9.PathAplicacion.
    explicit TDataBusinessSOAP(TSOAPProgram Program, QObject* Owner = nullptr, QString PathAplicacion = {});
    ~TDataBusinessSOAP() override;

    bool Initialize();
    bool Connect();
    void UnInitialize(bool ShowMsg);
    // The service's answer; errors of the call are raised (ado::Error).
    bool UpdateDB_Structure();

    void CloseClientDataSet(ado::ClientDataSet& DataSet);
    // Never raises: false when the dataset could not be opened.
    bool OpenClientDataSet(ado::ClientDataSet& DataSet, const QString& SQL);

    // Requsers' selects: head + Where + Order; the dataset names its provider.
    bool SelectHistEmail(ado::ClientDataSet& DataSet, const QString& Where, const QString& Order);
    bool SelectRequest(ado::ClientDataSet& DataSet, const QString& Where, const QString& Order);
    bool SelectUsers(ado::ClientDataSet& DataSet, const QString& Where, const QString& Order);

    bool DeleteHistEmail(const QString& Where);
    bool DeleteUser(qint32 IdUser);

    // Reqmobile: stores one request with its first status record. Foto1 (may be null) is
    // read whole from its start; an empty one sends no photo. The service's false is
    // passed on, errors are raised; the dataset connection is closed afterwards.
    bool Nueva_SOL(qint32 IdUser, const QString& Description, const QString& Solicitante,
                   const QString& Comentario, bool Urgent, bool RepairNotice, bool EsMovilizer,
                   const QDateTime& FechaHora, QIODevice* Foto1);
    // Raises ado::Error when a text holds a NUL: the service's XML cannot carry one, and the
    // call would send the text cut at it. Nueva_SOL checks its texts so before it calls.
    static void ValidaTextos(const QStringList& Textos);

    // The service's base address ([DATABASE] Path).
    const QString& CustomURL() const { return fCustomURL; }
    TSOAPProgram Program() const { return Program_; }
    // Client datasets point their remote server here.
    TSOAPDataConnection SOAPDataConnection;

private:
    void ReadConfig();
    void CreateRIO();
    bool Select(ado::ClientDataSet& DataSet, const char* Head, const QString& Where, const QString& Order,
                const QString& Progress);
    IsoapdmKX9Proxy& Service();

    TSOAPProgram Program_;
    QString PathAplicacion_;
    QString fCustomURL;
    QString fWSDLAddr;
    QString fSOAPURL;
    QString fServiceGUID;
    std::unique_ptr<IsoapdmKX9Proxy> fsoapdmKX9;
    QString Endpoint_;  // the port's address, from the WSDL
};

namespace kxsoap {
// The soap:address of service/port in a WSDL document; empty when absent.
QString PortAddress(const QByteArray& Wsdl, const QString& Service, const QString& Port);
}  // namespace kxsoap
