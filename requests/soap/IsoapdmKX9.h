// The module's SOAP contract, compiled by soapcpp2 into the client proxy and the
// service skeleton. Two faces share this header:
//   IsoapdmKX9      - the invokable interface (urn:DataModule-IsoapdmKX9), RPC/encoded,
//                     every operation sent with the one SOAPAction
//                     "urn:DataModule-IsoapdmKX9#DateTime";
//   IAppServerSOAP  - the dataset providers: records by provider name and command text,
//                     changes applied with an error limit. Packets are the XML data
//                     packet of platform/clientds, carried as base64Binary.
//
// The operations are the union of what the three programs declare. Each program's
// declaration order (the order of its interface's slots):
//   Requsers  (17): UpdateDB_Structure, UpdateRequestStatus, UpdateKXsmtp, DeleteHistEmail,
//                   DeleteHistMovil, DeleteUser, Deletekxmov, InsertHistEmail,
//                   InsertHistMovil, SetRequestUrgent, DebugRequests, Servicename,
//                   ServiceGUID, soapVersion, Update_Opitons, Update_CompanyLogo,
//                   Update_ClaveISO
//   Reqmobile  (7): UpdateDB_Structure, Servicename, ServiceGUID, soapVersion,
//                   GetNextRequestId, GetNextRequestStatusId, Nueva_SOL
//   Zudedavo   (4): UpdateDB_Structure, Servicename, ServiceGUID, SoftwareCad
// Below: Requsers' order, then what only the other programs declare.
//
// gSOAP spelling: "_USCORE" is an underscore in the XML name (a bare "_" would be "-").
// xsd:dateTime travels as text so the local offset survives (gSOAP's time_t mapping
// always writes UTC); convert with kxsoap::toXsdDateTime / fromXsdDateTime (SoapTypes.h).
// The generated names are global (a C++ namespace here would need a second, global
// soapcpp2 run for the SOAP-ENV serializers); the status enum is scoped to keep its
// constants out of the global namespace.
// Attachments (TSOAPAttachment) are SOAP-with-Attachments MIME parts: the element
// carries href="cid:...", the bytes travel in a multipart/related part.


//gsoap ns service name:        IsoapdmKX9
//gsoap ns service style:       rpc
//gsoap ns service encoding:    encoded
//gsoap ns service namespace:   urn:DataModule-IsoapdmKX9
//gsoap ns schema namespace:    urn:DataModule-IsoapdmKX9
//gsoap ns service method-action: UpdateDB_USCOREStructure "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: UpdateRequestStatus "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: UpdateKXsmtp "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: DeleteHistEmail "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: DeleteHistMovil "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: DeleteUser "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: Deletekxmov "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: InsertHistEmail "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: InsertHistMovil "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: SetRequestUrgent "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: DebugRequests "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: Servicename "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: ServiceGUID "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: soapVersion "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: Update_USCOREOpitons "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: Update_USCORECompanyLogo "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: Update_USCOREClaveISO "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: GetNextRequestId "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: GetNextRequestStatusId "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: Nueva_USCORESOL "urn:DataModule-IsoapdmKX9#DateTime"
//gsoap ns service method-action: SoftwareCad "urn:DataModule-IsoapdmKX9#DateTime"

//gsoap as service name:        IAppServerSOAP
//gsoap as service style:       rpc
//gsoap as service encoding:    encoded
//gsoap as service namespace:   urn:KXProvider-IAppServerSOAP
//gsoap as schema namespace:    urn:KXProvider-IAppServerSOAP
//gsoap as service method-action: AS_USCOREGetRecords "urn:KXProvider-IAppServerSOAP#AS_GetRecords"
//gsoap as service method-action: AS_USCOREApplyUpdates "urn:KXProvider-IAppServerSOAP#AS_ApplyUpdates"

typedef std::string xsd__string;
typedef std::string xsd__dateTime;

// Binary content, inline as base64 (the data packets).
class xsd__base64Binary {
 public:
    unsigned char *__ptr;
    int __size;
};

// TSOAPAttachment: a SOAP-with-Attachments reference. href="cid:<Content-ID>" names the
// MIME part of the request that carries the bytes; no href, no attachment. (gSOAP's own
// attachment form of base64Binary goes out as DIME, which is not what peers expect.)
// The WSDL declares the part xsd:base64Binary, so a client that reads it may send the
// bytes inline instead; they land in __ptr/__size.
class ns__TSOAPAttachment {
 public:
    unsigned char *__ptr;
    int __size;
    @std::string *href;
};

// The request status; the ordinal is Status.Id_Status.
enum class ns__TStatus {
    rsNone, rsRequested, rsReaded, rsKXRegistered, rsCanceled, rsKXOTAssigned,
    rsKXOTAttended, rsAttended, rsRemminded, rsKXDeleted, rsKXCancelled,
    rsKXOTPending, rsKXOTClosePending, rsSendEmail, rsSendSMS
};

// ---- IsoapdmKX9 ----

int ns__UpdateDB_USCOREStructure(bool &return_);
int ns__UpdateRequestStatus(int Id_USCORERequest, int IdUser, int StatusType, std::string UserNameKX,
                            enum ns__TStatus AStatus, std::string Comments, xsd__dateTime DateUpdate,
                            bool &return_);
int ns__UpdateKXsmtp(int Idsmtp, int Puerto, int TLS_USCOREType, int SSL_USCOREMethod,
                     int SSL_USCOREVerDepht, int AutType, std::string Servidor, std::string Usuario,
                     std::string Pwd, std::string SSL_USCORECertFile, std::string SSL_USCOREKeyFile,
                     std::string SSL_USCORERootFile, bool UsaSSL, bool UsaTLS, bool SSL_USCOREVerMode1,
                     bool SSL_USCOREVerMode2, bool SSL_USCOREVerMode3, bool &return_);
int ns__DeleteHistEmail(std::string strWhere, bool &return_);
int ns__DeleteHistMovil(std::string strWhere, bool &return_);
int ns__DeleteUser(int IdUser, bool &return_);
int ns__Deletekxmov(std::string strWhere, bool &return_);
int ns__InsertHistEmail(int IdUser, std::string Email, bool &return_);
int ns__InsertHistMovil(int IdUser, std::string Nombre, std::string PreTel, std::string NumTel,
                        bool &return_);
int ns__SetRequestUrgent(int IdRequest, bool Urgent, bool &return_);
int ns__DebugRequests(xsd__dateTime DateFrom, int &return_);
int ns__Servicename(std::string &return_);
int ns__ServiceGUID(std::string &return_);
int ns__soapVersion(std::string &return_);
int ns__Update_USCOREOpitons(std::string pGroup, std::string pKey, std::string pValue, bool &return_);
int ns__Update_USCORECompanyLogo(ns__TSOAPAttachment pImage, int pintIdLogo, std::string pstrDescription,
                                 bool &return_);
int ns__Update_USCOREClaveISO(int pintIdReporte, std::string pstrClaveISO, std::string pstrRevisionISO,
                              bool &return_);
// Reqmobile only
int ns__GetNextRequestId(int &return_);
int ns__GetNextRequestStatusId(int &return_);
int ns__Nueva_USCORESOL(int IdUser, std::string Description, std::string Solicitante,
                        std::string Comentario, bool Urgent, bool RepairNotice, bool EsMovilizer,
                        bool HayFoto, xsd__dateTime FechaHora, ns__TSOAPAttachment Foto1, bool &return_);
// Zudedavo only
int ns__SoftwareCad(std::string &return_);

// ---- IAppServerSOAP: dataset providers ----

// The rows that the provider's command text selects, as a data packet.
struct as__AS_USCOREGetRecordsResponse {
    xsd__base64Binary Data;
};
int as__AS_USCOREGetRecords(std::string ProviderName, std::string CommandText,
                            struct as__AS_USCOREGetRecordsResponse &response);

// A delta packet applied in order; stops after more than MaxErrors failures
// (-1: no limit). Errors answers the changes that failed, with their messages.
struct as__AS_USCOREApplyUpdatesResponse {
    int ErrorCount;
    xsd__base64Binary Errors;
};
int as__AS_USCOREApplyUpdates(std::string ProviderName, xsd__base64Binary Delta, int MaxErrors,
                              struct as__AS_USCOREApplyUpdatesResponse &response);

