// The settings records of the request programs and the access mode they hold.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// How a program reaches the request database.
enum TRequestsAccessMode : quint8 { maNone = 0, maDirectAccess = 1, maSOAPAccess = 2 };

struct TUsuarioSOL {
    qint32 Id_User = 0;
    bool Administrator = false;
    QString UserName;
};

struct TcfgGenIdioma {
    QString IdIdiomaSetup;  // language code of DllsLN.dat, handed to SetupLanguage
    QString IdIdioma;       // current language: the Id_Language of the rows Requsers selects
};

// Requsers' settings record.
struct TcfgGenKX9 {
    QString PathAplicacion;    // data folder, without trailing delimiter
    QString PathEXE;           // folder of the executable, without trailing delimiter
    QString PathBasesDefault;  // PathAplicacion + default folder of kind 0
    TUsuarioSOL Usuario;
    qint32 DatabaseKind = 0;   // 3 = Jet; 0 = SQL Server
    TRequestsAccessMode RequestsAccessMode = maNone;
    QString PathDataBase;      // [DATABASE] Path as read or last saved
    QString ArchivoSol;        // Requests.mdb in direct mode, the service address in SOAP mode
    TcfgGenIdioma Idioma;
};

// Requsers' one settings record, zero-initialised at start.
extern TcfgGenKX9 cfgGenKX9;

// The fields that the settings records of Zudedavo and Reqmobile share; they derive from it.
struct TRequestsParams {
    QString PathAplicacion;
    QString PathEXE;
    TRequestsAccessMode RequestsAccessMode = maNone;
    QString PathDataBase;
    QString ArchivoSol;
    QString ProveedorOLEDB;  // "Microsoft.Jet.OLEDB.4.0" in direct mode, else empty
    QString IdIdiomaSetup;
};

inline const QString RequestsDatabaseFile = QStringLiteral("Requests.mdb");
inline const QString JetProvider = QStringLiteral("Microsoft.Jet.OLEDB.4.0");

// Requests.mdb in the folder Path.
QString DirectDatabaseFile(const QString& Path);

void SetRequestsAccessMode(TRequestsAccessMode Mode);  // on cfgGenKX9
void BuildArchivoSol();                                // on cfgGenKX9

// Whether the access configured in cfgGenKX9 works now; never throws.
bool AccessAvailable();
// The check of the SOAP branch of AccessAvailable (connect, then uninitialise without message);
// without one that branch answers False.
void SetSoapAccessCheck(std::function<bool()> Check);
