// The operations of IsoapdmKX9; one object per request, on its connection's database.
#pragma once

#include "soapIsoapdmKX9Service.h"

#include <QByteArray>
#include <QString>

namespace soapkx {

class ServiceDatabase;

class Kx9Service : public IsoapdmKX9Service {
public:
    Kx9Service(struct soap* s, ServiceDatabase& db, const QString& serviceGuid);
    IsoapdmKX9Service* copy() override { return nullptr; }

    int ServiceGUID(std::string& return_) override;
    int UpdateDB_USCOREStructure(bool& return_) override;
    int DeleteHistEmail(const std::string& strWhere, bool& return_) override;
    int DeleteUser(int IdUser, bool& return_) override;
    int Nueva_USCORESOL(int IdUser, const std::string& Description, const std::string& Solicitante,
                        const std::string& Comentario, bool Urgent, bool RepairNotice, bool EsMovilizer,
                        bool HayFoto, const std::string& FechaHora, const ns__TSOAPAttachment& Foto1,
                        bool& return_) override;

    // Declared by the programs, called by none.
    int UpdateRequestStatus(int, int, int, const std::string&, ns__TStatus, const std::string&,
                            const std::string&, bool&) override;
    int UpdateKXsmtp(int, int, int, int, int, int, const std::string&, const std::string&, const std::string&,
                     const std::string&, const std::string&, const std::string&, bool, bool, bool, bool, bool,
                     bool&) override;
    int DeleteHistMovil(const std::string&, bool&) override;
    int Deletekxmov(const std::string&, bool&) override;
    int InsertHistEmail(int, const std::string&, bool&) override;
    int InsertHistMovil(int, const std::string&, const std::string&, const std::string&, bool&) override;
    int SetRequestUrgent(int, bool, bool&) override;
    int DebugRequests(const std::string&, int&) override;
    int Servicename(std::string&) override;
    int soapVersion(std::string&) override;
    int Update_USCOREOpitons(const std::string&, const std::string&, const std::string&, bool&) override;
    int Update_USCORECompanyLogo(const ns__TSOAPAttachment&, int, const std::string&, bool&) override;
    int Update_USCOREClaveISO(int, const std::string&, const std::string&, bool&) override;
    int GetNextRequestId(int&) override;
    int GetNextRequestStatusId(int&) override;
    int SoftwareCad(std::string&) override;

private:
    QByteArray photo(const ns__TSOAPAttachment& ref) const;

    ServiceDatabase& db_;
    const QString& serviceGuid_;
};

}  // namespace soapkx
