// Settings of the request programs: the data folder from the registry, Requests.cfg, the
// settings record of Requsers and the small helpers the programs share.
#pragma once

#include "FileError.h"
#include "ProfileFile.h"
#include "Registry.h"  // reg::RegistryError, raised by the registry reads

#include <QString>
#include <QtGlobal>
#include <qnamespace.h>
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

inline const QString RegistryKeyKX9 = QStringLiteral("\\Software\\KXSoftware\\KX9\\");
inline const QString RequestsConfigFile = QStringLiteral("Requests.cfg");
inline const QString RequestsDatabaseFile = QStringLiteral("Requests.mdb");
inline const QString JetProvider = QStringLiteral("Microsoft.Jet.OLEDB.4.0");

// 0 "Configuration", 1 "COMPANY", 2 "USER", 3 "OTConfiguration", 4 "KXINTERFACE", 5 "Report",
// 6 "GENERAL"; empty for other numbers.
QString SectionName(quint8 Section);

// The string value Name of Key ("\Software\..."), from the local machine first, then from the
// current user (only there with UserOnly); each key is opened with creation. Empty when
// neither gives one. Throws reg::RegistryError for a value that is not a string.
void ReadRegistryValue(const QString& Key, const QString& Name, bool UserOnly, QString& Value);
// The same; answers whether either key could be opened.
bool ReadRegistryValueOpened(const QString& Key, const QString& Name, bool UserOnly, QString& Value);
// Under the current user, creating the key; answer True in every case.
bool WriteRegistryValue(const QString& Key, const QString& Name, const QString& Value);
bool DeleteRegistryValue(const QString& Key, const QString& Name);

// PathRedApplication under "\Software\KXSoftware\KX9\Configuration".
void ReadPathRedApplication(QString& Value);

// How each program takes the data folder from PathRedApplication.
enum class TDataFolderRule : quint8 {
    RemoveTrailingDelimiter,  // Requsers
    KeepRegistryText,         // Zudedavo, Reqmobile
};
// PathRedApplication when it is not empty, else the folder of the executable.
QString ReadDataFolder(TDataFolderRule Rule);

// Path with one "/" appended unless it ends with one; "" gives "/".
QString AddPathDelimiter(const QString& Path);

void SetRequestsAccessMode(TRequestsAccessMode Mode);  // on cfgGenKX9
void BuildArchivoSol();                                // on cfgGenKX9

// Requests.cfg of a data folder.
kx::ProfileFile RequestsConfig(const QString& PathAplicacion);

// Requsers: reads Requests.cfg of cfgGenKX9.PathAplicacion into cfgGenKX9, writing an empty
// Mode and Path when they read empty. Throws kx::FileError when that write cannot be made.
void LoadRequestsConfig();
// Zudedavo, Reqmobile: reads Requests.cfg of Params.PathAplicacion; writes nothing.
void ReadRequestsConfig(TRequestsParams& Params);

// Whether the access configured in cfgGenKX9 works now; never throws.
bool AccessAvailable();
// The check of the SOAP branch of AccessAvailable (connect, then uninitialise without message);
// without one that branch answers False.
void SetSoapAccessCheck(std::function<bool()> Check);

// The SQL text of a true Administrator column: "-1", or "1" when DatabaseKind is 0.
QString AdministratorTrueText();
// "DELETE FROM " + Table + " "
QString DeleteSQLText(const QString& Table);

// The class library's text rules, which stored answers, passwords and codes are compared by:
// without the blanks and control characters (code 32 and below) at both ends; and only the
// letters a to z upper-cased, every other character as it is.
QString TrimBlanks(const QString& Text);
QString UpperCaseAZ(const QString& Text);

// Sets (Value) or clears the tab stop of every control of the list, in list order. Works on any
// range of pointers to objects with focusPolicy()/setFocusPolicy(), so this library needs no
// QtWidgets.
template <typename Controls>
void SetTabStops(const Controls& List, bool Value)
{
    for (auto* control : List) {
        if (!control) {
            continue;
        }
        const int policy = static_cast<int>(control->focusPolicy());
        const int tab = static_cast<int>(Qt::TabFocus);
        control->setFocusPolicy(static_cast<Qt::FocusPolicy>(Value ? policy | tab : policy & ~tab));
    }
}
