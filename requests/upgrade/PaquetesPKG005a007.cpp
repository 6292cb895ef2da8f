// Packages 5 to 7: columns for the mobile application and for the mail
// account's SSL, TLS and authentication settings.
#include "modDataBusinessADOActualizaSOL.h"

#include <iterator>

void TDataBusinessADOActualizaSOL::AplicaPKG005(const QString& clave)
{
    static constexpr ColumnaNueva columnas[] = {
        {"Users", "MovilizerName", "ALTER TABLE Users ADD MovilizerName Varchar(50) NULL"},
        {"Users", "MovilizerPhoneNumber", "ALTER TABLE Users ADD MovilizerPhoneNumber Varchar(30) NULL"},
        {"Users", "MovilizerUserID", "ALTER TABLE Users ADD MovilizerUserID int NULL"},
        {"Request", "EsMovilizer", "ALTER TABLE Request ADD EsMovilizer bit NULL"},
        {"Request", "Foto1", "ALTER TABLE Request ADD Foto1 OLEObject NULL"},
    };
    AplicaColumnas(clave, columnas, static_cast<int>(std::size(columnas)), 5);
}

void TDataBusinessADOActualizaSOL::AplicaPKG006(const QString& clave)
{
    static constexpr ColumnaNueva columnas[] = {
        {"KXsmtp", "TLS_Type", "ALTER TABLE KXsmtp ADD TLS_Type smallint NULL"},
        {"KXsmtp", "SSL_CertFile", "ALTER TABLE KXsmtp ADD SSL_CertFile varchar (200) NULL"},
        {"KXsmtp", "SSL_KeyFile", "ALTER TABLE KXsmtp ADD SSL_KeyFile varchar (200) NULL"},
        {"KXsmtp", "SSL_RootFile", "ALTER TABLE KXsmtp ADD SSL_RootFile varchar (200) NULL"},
        {"KXsmtp", "SSL_Method", "ALTER TABLE KXsmtp ADD SSL_Method smallint NULL"},
        {"KXsmtp", "SSL_VerDepht", "ALTER TABLE KXsmtp ADD SSL_VerDepht int NULL"},
        {"KXsmtp", "SSL_VerMode1", "ALTER TABLE KXsmtp ADD SSL_VerMode1 bit NULL"},
        {"KXsmtp", "SSL_VerMode2", "ALTER TABLE KXsmtp ADD SSL_VerMode2 bit NULL"},
        {"KXsmtp", "SSL_VerMode3", "ALTER TABLE KXsmtp ADD SSL_VerMode3 bit NULL"},
    };
    AplicaColumnas(clave, columnas, static_cast<int>(std::size(columnas)), 6);
}

void TDataBusinessADOActualizaSOL::AplicaPKG007(const QString& clave)
{
    static constexpr ColumnaNueva columnas[] = {
        {"KXsmtp", "AutType", "ALTER TABLE KXsmtp ADD AutType smallint NULL"},
    };
    AplicaColumnas(clave, columnas, static_cast<int>(std::size(columnas)), 7);
}
