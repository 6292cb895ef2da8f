#include "modPublicModule.h"

#include "Paths.h"
#include "ProfileFile.h"

#include <QFileInfo>

TcfgGenKX9 cfgGenKX9;

namespace {

std::function<bool()>& soapAccessCheck()
{
    static std::function<bool()> check;
    return check;
}

// Mode texts compare exactly, case included; anything else is maNone.
TRequestsAccessMode ModeFromText(const QString& Mode)
{
    if (Mode == QLatin1String("maDirectAccess")) {
        return maDirectAccess;
    }
    if (Mode == QLatin1String("maSOAPAccess")) {
        return maSOAPAccess;
    }
    return maNone;
}

QString DirectDatabaseFile(const QString& Path)
{
    return AddPathDelimiter(Path) + RequestsDatabaseFile;
}

// One root: opens the key with creation and reads the value (empty when missing).
bool ReadFrom(reg::Root Root, const QString& Key, const QString& Name, QString& Value)
{
    reg::RegistryKey key;
    if (!key.open(Root, Key, true)) {
        return false;
    }
    Value = key.readString(Name).value_or(QString());
    return true;
}

}  // namespace

kx::ProfileFile RequestsConfig(const QString& PathAplicacion)
{
    return kx::ProfileFile(AddPathDelimiter(PathAplicacion) + RequestsConfigFile);
}

QString SectionName(quint8 Section)
{
    static const char* const names[] = {"Configuration", "COMPANY", "USER",   "OTConfiguration",
                                        "KXINTERFACE",   "Report",  "GENERAL"};
    return Section < std::size(names) ? QString::fromLatin1(names[Section]) : QString();
}

bool ReadRegistryValueOpened(const QString& Key, const QString& Name, bool UserOnly, QString& Value)
{
    Value.clear();
    bool opened = false;
    if (!UserOnly) {
        opened = ReadFrom(reg::Root::LocalMachine, Key, Name, Value);
    }
    if (UserOnly || Value.isEmpty()) {
        opened = ReadFrom(reg::Root::CurrentUser, Key, Name, Value) || opened;
    }
    return opened;
}

void ReadRegistryValue(const QString& Key, const QString& Name, bool UserOnly, QString& Value)
{
    ReadRegistryValueOpened(Key, Name, UserOnly, Value);
}

bool WriteRegistryValue(const QString& Key, const QString& Name, const QString& Value)
{
    reg::RegistryKey key;
    return key.open(reg::Root::CurrentUser, Key, true) && key.writeString(Name, Value);
}

bool DeleteRegistryValue(const QString& Key, const QString& Name)
{
    // True when the value is gone afterwards, also when there was none.
    reg::RegistryKey key;
    if (!key.open(reg::Root::CurrentUser, Key, true)) {
        return false;
    }
    if (key.deleteValue(Name)) {
        return true;
    }
    for (const QString& existing : key.valueNames()) {
        if (existing.compare(Name, Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    return true;
}

void ReadPathRedApplication(QString& Value)
{
    ReadRegistryValue(RegistryKeyKX9 + SectionName(0), QStringLiteral("PathRedApplication"), false, Value);
}

QString ReadDataFolder(TDataFolderRule Rule)
{
    QString folder;
    ReadPathRedApplication(folder);
    if (folder.isEmpty()) {
        return kx::executableFolder();
    }
    if (Rule == TDataFolderRule::RemoveTrailingDelimiter && folder.endsWith(kx::PathDelim)) {
        folder.chop(1);
    }
    return folder;
}

QString AddPathDelimiter(const QString& Path)
{
    return Path.endsWith(kx::PathDelim) ? Path : Path + kx::PathDelim;
}

void SetRequestsAccessMode(TRequestsAccessMode Mode)
{
    cfgGenKX9.RequestsAccessMode = Mode;
}

void BuildArchivoSol()
{
    switch (cfgGenKX9.RequestsAccessMode) {
    case maDirectAccess:
        cfgGenKX9.ArchivoSol = DirectDatabaseFile(cfgGenKX9.PathDataBase);
        break;
    case maSOAPAccess:
        cfgGenKX9.ArchivoSol = cfgGenKX9.PathDataBase;
        break;
    default:
        cfgGenKX9.ArchivoSol.clear();
        break;
    }
}

void LoadRequestsConfig()
{
    kx::ProfileFile ini = RequestsConfig(cfgGenKX9.PathAplicacion);
    const QString mode = ini.readString(QStringLiteral("DATABASE"), QStringLiteral("Mode"));
    if (mode.isEmpty()) {
        ini.writeString(QStringLiteral("DATABASE"), QStringLiteral("Mode"), QString());
        cfgGenKX9.RequestsAccessMode = maNone;
    } else {
        cfgGenKX9.RequestsAccessMode = ModeFromText(mode);
    }
    cfgGenKX9.PathDataBase = ini.readString(QStringLiteral("DATABASE"), QStringLiteral("Path"));
    if (!cfgGenKX9.PathDataBase.isEmpty()) {
        BuildArchivoSol();
    } else {
        // ArchivoSol keeps the value it had.
        ini.writeString(QStringLiteral("DATABASE"), QStringLiteral("Path"), QString());
    }
}

void ReadRequestsConfig(TRequestsParams& Params)
{
    const kx::ProfileFile ini = RequestsConfig(Params.PathAplicacion);
    const QString mode = ini.readString(QStringLiteral("DATABASE"), QStringLiteral("Mode"));
    const QString path = ini.readString(QStringLiteral("DataBase"), QStringLiteral("Path"));
    Params.PathDataBase = path;
    Params.RequestsAccessMode = ModeFromText(mode);
    switch (Params.RequestsAccessMode) {
    case maDirectAccess:
        Params.ArchivoSol = DirectDatabaseFile(path);
        Params.ProveedorOLEDB = JetProvider;
        break;
    case maSOAPAccess:
        Params.ArchivoSol = Params.PathDataBase;
        Params.ProveedorOLEDB.clear();
        break;
    default:
        Params.ArchivoSol.clear();
        Params.ProveedorOLEDB.clear();
        break;
    }
}

bool AccessAvailable()
{
    try {
        const TRequestsAccessMode mode = cfgGenKX9.RequestsAccessMode;
        if ((mode != maDirectAccess && mode != maSOAPAccess) || cfgGenKX9.PathDataBase.isEmpty()
            || cfgGenKX9.ArchivoSol.isEmpty()) {
            return false;
        }
        if (mode == maDirectAccess) {
            return QFileInfo(cfgGenKX9.ArchivoSol).isFile();
        }
        const std::function<bool()>& check = soapAccessCheck();
        return check && check();
    } catch (...) {
        return false;
    }
}

void SetSoapAccessCheck(std::function<bool()> Check)
{
    soapAccessCheck() = std::move(Check);
}

QString AdministratorTrueText()
{
    return cfgGenKX9.DatabaseKind == 0 ? QStringLiteral("1") : QStringLiteral("-1");
}

QString DeleteSQLText(const QString& Table)
{
    return QStringLiteral("DELETE FROM %1 ").arg(Table);
}

QString TrimBlanks(const QString& Text)
{
    qsizetype first = 0;
    qsizetype last = Text.size();
    while (first < last && Text.at(first).unicode() <= 32) {
        ++first;
    }
    while (last > first && Text.at(last - 1).unicode() <= 32) {
        --last;
    }
    return Text.mid(first, last - first);
}

QString UpperCaseAZ(const QString& Text)
{
    QString result = Text;
    for (QChar& c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
        }
    }
    return result;
}
