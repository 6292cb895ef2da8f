#include "modDataZudedavo.h"

#include "Ado.h"
#include "FileError.h"
#include "FilterRules.h"
#include "Paths.h"
#include "modDatos.h"
#include "modPublic.h"
#include "modPublicDialogs.h"
#include "Registry.h"
#include "RegistryValues.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>

TDataZudedavo* DataZudedavo = nullptr;

namespace {

const QString FormatName = QStringLiteral("Zudedavo.grt");
constexpr int FormatVersion = 1;
const QString ZudedavoRegistryKey = QStringLiteral("\\Software\\KXSoftware\\KX9\\Zudedavo\\");

QString Field(int Row, const char* Part) { return QStringLiteral("Filter_Item%1_%2").arg(Row).arg(QLatin1String(Part)); }

// An empty (null or missing) field reads as 0, False or an empty text.
qint32 Int(const QJsonObject& R, const QString& Name) { return qint32(R.value(Name).toDouble()); }
bool Bool(const QJsonObject& R, const QString& Name) { return R.value(Name).toBool(); }
QString Text(const QJsonObject& R, const QString& Name) { return R.value(Name).toString(); }

// The filter rules of a file are checked again: a file edited by hand cannot put SQL into the poll.
void LogDroppedRule(const QString& Line)
{
    // the rule stays dropped even when the log cannot be written
    LogErrorIn(kx::ownFilesFolder(ParamZudedavo.PathEXE), ado::Error(QStringLiteral("EFilterRule"), Line));
}

[[noreturn]] void RaiseStore(sqlite3* Db, const QString& What)
{
    const QString Message = QCoreApplication::translate("TDataZudedavo", "%1: %2 (%3)")
                                .arg(What, Db ? QString::fromUtf8(sqlite3_errmsg(Db)) : QStringLiteral("?"),
                                     ParamZudedavo.CdsFile);
    throw ado::Error(QStringLiteral("EDatabaseError"), Message);
}

void Exec(sqlite3* Db, const char* Sql)
{
    if (sqlite3_exec(Db, Sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        RaiseStore(Db, QCoreApplication::translate("TDataZudedavo", "Error en el archivo de solicitudes enviadas"));
}

// The store's one table, as this program creates it, and as the first layout had it.
constexpr char SentTable[] = "CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY, Pending INTEGER NOT NULL DEFAULT 0)";
constexpr char FirstSentTable[] = "CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY)";

// Creates the table in an empty file, brings a store of the first layout up (its ids count as
// mailed) and refuses any other schema. Runs inside the open transaction.
void CheckSchema(sqlite3* Db)
{
    sqlite3_stmt* S = nullptr;
    if (sqlite3_prepare_v2(Db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &S, nullptr) != SQLITE_OK)
        RaiseStore(Db, QCoreApplication::translate("TDataZudedavo", "Error en el archivo de solicitudes enviadas"));
    QList<QStringList> Objects;
    int Step = SQLITE_ROW;
    while ((Step = sqlite3_step(S)) == SQLITE_ROW) {
        QStringList Row;
        for (int i = 0; i < 4; ++i)
            Row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(S, i)));
        Objects << Row;
    }
    sqlite3_finalize(S);
    if (Step != SQLITE_DONE)
        RaiseStore(Db, QCoreApplication::translate("TDataZudedavo", "Error en el archivo de solicitudes enviadas"));
    const auto Table = [](const char* Sql) {
        return QStringList{QStringLiteral("table"), QStringLiteral("Sent"), QStringLiteral("Sent"), QLatin1String(Sql)};
    };
    if (Objects.isEmpty()) {
        Exec(Db, SentTable);
    } else if (Objects == QList<QStringList>{Table(FirstSentTable)}) {
        Exec(Db, "ALTER TABLE Sent ADD COLUMN Pending INTEGER NOT NULL DEFAULT 0");
    } else if (Objects != QList<QStringList>{Table(SentTable)}) {
        throw ado::Error(QStringLiteral("EDatabaseError"),
                         QCoreApplication::translate("TDataZudedavo",
                                                     "El archivo de solicitudes enviadas no es de este programa (%1)")
                             .arg(ParamZudedavo.CdsFile));
    }
}

// The store opened with its transaction begun and its schema checked; raises and leaves nothing
// open when it cannot.
sqlite3* OpenStore(const QString& File)
{
    sqlite3* Db = nullptr;
    if (sqlite3_open_v2(File.toUtf8().constData(), &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        try {
            RaiseStore(Db, QCoreApplication::translate("TDataZudedavo", "No se puede abrir el archivo de solicitudes enviadas"));
        } catch (...) {
            sqlite3_close(Db);
            throw;
        }
    }
    try {
        sqlite3_busy_timeout(Db, 5000);
        sqlite3_db_config(Db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(Db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        Exec(Db, "PRAGMA synchronous=FULL");
        Exec(Db, "BEGIN IMMEDIATE");
        CheckSchema(Db);
    } catch (...) {
        sqlite3_close(Db);  // the open transaction is rolled back
        throw;
    }
    return Db;
}

}  // namespace

TDataZudedavo::TDataZudedavo(QObject* Owner)
    : QObject(Owner)
{
    ClearFilterItems();
    // a settings file that cannot be written is shown, and the program runs on with what was read
    GuardedCall([this] { LoadConfig(); });
    FillFilterLookups();
}

TDataZudedavo::~TDataZudedavo()
{
    CloseSent();
    if (DataZudedavo == this)
        DataZudedavo = nullptr;
}

void TDataZudedavo::ClearFilterItems()
{
    for (int Row = 1; Row <= FilterItemCount; ++Row) {
        ParamZudedavo.ItemActive[Row] = false;
        ParamZudedavo.ItemCond[Row] = -1;
        ParamZudedavo.ItemValue[Row].clear();
    }
}

bool TDataZudedavo::OpenConfigFile()
{
    dsConfig = QJsonObject();
    QFile File(ParamZudedavo.GrtFile);
    // larger than any record this program writes: damaged, and not read into memory
    if (!File.exists() || File.size() > MaxConfigBytes || !File.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError Error{};
    const QJsonDocument Doc = QJsonDocument::fromJson(File.read(MaxConfigBytes + 1), &Error);
    if (Error.error != QJsonParseError::NoError || !Doc.isObject())
        return false;
    const QJsonObject Root = Doc.object();
    if (Root.value(QStringLiteral("Format")).toString() != FormatName ||
        Root.value(QStringLiteral("Version")).toInt() != FormatVersion ||
        !Root.value(QStringLiteral("Record")).isObject())
        return false;
    dsConfig = Root.value(QStringLiteral("Record")).toObject();
    return true;
}

void TDataZudedavo::LoadConfig()
{
    TParamZudedavo& P = ParamZudedavo;
    if (OpenConfigFile()) {
        const QJsonObject& R = dsConfig;
        P.TimeOpen = Int(R, QStringLiteral("Cfg_Min_Open"));
        P.TimeReload = Int(R, QStringLiteral("Cfg_Min_Reload"));
        P.StartAuto = Bool(R, QStringLiteral("Cfg_Start_Auto"));
        P.SendPopup = Bool(R, QStringLiteral("Send_Popup"));
        P.SendEmail = Bool(R, QStringLiteral("Send_Email"));
        P.EmailTo = Text(R, QStringLiteral("Send_Email_To"));
        P.FilterActive = Bool(R, QStringLiteral("Filter_Active"));
        P.FilterKind = Int(R, QStringLiteral("Filter_Kind"));
        for (int Row = 1; Row <= FilterItemCount; ++Row) {
            P.ItemActive[Row] = Bool(R, Field(Row, "Active"));
            P.ItemCond[Row] = Int(R, Field(Row, "Cond"));
            P.ItemValue[Row] = Text(R, Field(Row, "Value"));
        }
        // Filter_SQLString is not trusted: the condition comes from the rules, checked again.
        CheckStoredFilterRules(LogDroppedRule);
        BuildFilterSQL();
    } else {
        SetDefaultConfig();
    }
    if (!QFileInfo::exists(P.GrtFile))
        SaveConfig();
}

void TDataZudedavo::SetDefaultConfig()
{
    TParamZudedavo& P = ParamZudedavo;
    P.TimeOpen = TimeOpenDefault;
    P.TimeReload = TimeReloadDefault;
    P.StartAuto = false;
    P.SendPopup = true;
    P.SendEmail = false;
    P.EmailTo.clear();
    P.FilterActive = false;
    P.FilterKind = -1;
    P.FilterSQL.clear();
    ClearFilterItems();

    auto TakeOver = [](const QString& Name, qint32& Target) {
        QString Value;
        ReadRegistryValue(ZudedavoRegistryKey, Name, true, Value);
        if (Value.isEmpty())
            return;
        bool Ok = false;
        const qint32 Number = Value.trimmed().toInt(&Ok);
        if (Ok)
            Target = Number;
        DeleteRegistryValue(ZudedavoRegistryKey, Name);
    };
    TakeOver(QStringLiteral("TimeShowWindow"), P.TimeOpen);
    TakeOver(QStringLiteral("TimeCheckRequests"), P.TimeReload);
    QString Run;
    ReadRegistryValue(reg::RunKeyPath, QStringLiteral("ZudedavoKX"), true, Run);
    if (!Run.isEmpty())
        P.StartAuto = true;
}

bool TDataZudedavo::SaveConfig()
{
    const TParamZudedavo& P = ParamZudedavo;
    QJsonObject R;
    if (OpenConfigFile()) {
        R = dsConfig;  // the SMS fields and whatever else the file holds stay
    } else {
        for (const char* Sms : {"Send_SMS", "Send_SMS_Code", "Send_SMS_Num"})
            R.insert(QLatin1String(Sms), QJsonValue::Null);
    }
    R.insert(QStringLiteral("Cfg_Min_Open"), P.TimeOpen);
    R.insert(QStringLiteral("Cfg_Min_Reload"), P.TimeReload);
    R.insert(QStringLiteral("Cfg_Start_Auto"), P.StartAuto);
    R.insert(QStringLiteral("Send_Popup"), P.SendPopup);
    R.insert(QStringLiteral("Send_Email"), P.SendEmail);
    R.insert(QStringLiteral("Send_Email_To"), P.EmailTo);
    R.insert(QStringLiteral("Filter_Active"), P.FilterActive);
    R.insert(QStringLiteral("Filter_Kind"), P.FilterKind);
    R.insert(QStringLiteral("Filter_SQLString"), P.FilterSQL);
    for (int Row = 1; Row <= FilterItemCount; ++Row) {
        R.insert(Field(Row, "Active"), P.ItemActive[Row]);
        R.insert(Field(Row, "Cond"), P.ItemCond[Row]);
        R.insert(Field(Row, "Value"), P.ItemValue[Row]);
    }
    QJsonObject Root;
    Root.insert(QStringLiteral("Format"), FormatName);
    Root.insert(QStringLiteral("Version"), FormatVersion);
    Root.insert(QStringLiteral("Record"), R);
    const QByteArray Bytes = QJsonDocument(Root).toJson(QJsonDocument::Indented);
    QSaveFile Out(P.GrtFile);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Bytes) != Bytes.size() || !Out.commit())
        throw kx::FileError(P.GrtFile, Out.errorString());
    dsConfig = R;
    return true;
}

void TDataZudedavo::FillFilterLookups()
{
    MemFiltroTipo = FilterKindNames();
    MemFiltroCond = FilterCondNames();
}

void TDataZudedavo::LoadSent()
{
    CloseSent();
    Db_ = OpenStore(ParamZudedavo.CdsFile);
    if (sqlite3_prepare_v3(Db_, "INSERT OR IGNORE INTO Sent (Id_Request, Pending) VALUES (?, ?)", -1,
                           SQLITE_PREPARE_PERSISTENT, &Insert_, nullptr) != SQLITE_OK) {
        try {
            RaiseStore(Db_, QCoreApplication::translate("TDataZudedavo", "Error en el archivo de solicitudes enviadas"));
        } catch (...) {
            CloseSent();
            throw;
        }
    }
}

bool TDataZudedavo::MarkSent(qint64 IdRequest, bool MailDue)
{
    if (!Insert_)
        throw ado::Error(QStringLiteral("EDatabaseError"),
                         QCoreApplication::translate("TDataZudedavo", "El archivo de solicitudes enviadas no está abierto."));
    sqlite3_reset(Insert_);
    sqlite3_bind_int64(Insert_, 1, IdRequest);
    sqlite3_bind_int(Insert_, 2, MailDue ? 1 : 0);
    if (sqlite3_step(Insert_) != SQLITE_DONE)
        RaiseStore(Db_, QCoreApplication::translate("TDataZudedavo", "Error en el archivo de solicitudes enviadas"));
    return sqlite3_changes(Db_) == 1;
}

QList<qint64> TDataZudedavo::PendingIds()
{
    if (!Db_)
        throw ado::Error(QStringLiteral("EDatabaseError"),
                         QCoreApplication::translate("TDataZudedavo", "El archivo de solicitudes enviadas no está abierto."));
    QList<qint64> Ids;
    sqlite3_stmt* S = nullptr;
    int Step = sqlite3_prepare_v2(Db_, "SELECT Id_Request FROM Sent WHERE Pending <> 0 ORDER BY Id_Request", -1, &S,
                                  nullptr);
    if (Step == SQLITE_OK)
        while ((Step = sqlite3_step(S)) == SQLITE_ROW)
            Ids << sqlite3_column_int64(S, 0);
    sqlite3_finalize(S);
    if (Step != SQLITE_DONE)
        RaiseStore(Db_, QCoreApplication::translate("TDataZudedavo", "Error en el archivo de solicitudes enviadas"));
    return Ids;
}

void TDataZudedavo::MarkMailed(const QString& CdsFile, qint64 IdRequest)
{
    sqlite3* Db = OpenStore(CdsFile);
    sqlite3_stmt* S = nullptr;
    const bool Ok = sqlite3_prepare_v2(Db, "UPDATE Sent SET Pending = 0 WHERE Id_Request = ?", -1, &S, nullptr) ==
                        SQLITE_OK &&
                    sqlite3_bind_int64(S, 1, IdRequest) == SQLITE_OK && sqlite3_step(S) == SQLITE_DONE;
    sqlite3_finalize(S);
    try {
        if (!Ok)
            RaiseStore(Db, QCoreApplication::translate("TDataZudedavo", "Error en el archivo de solicitudes enviadas"));
        Exec(Db, "COMMIT");
    } catch (...) {
        sqlite3_close(Db);
        throw;
    }
    sqlite3_close(Db);
}

void TDataZudedavo::SaveSent()
{
    if (!Db_)
        return;
    try {
        sqlite3_finalize(Insert_);
        Insert_ = nullptr;
        Exec(Db_, "COMMIT");
    } catch (...) {
        CloseSent();
        throw;
    }
    CloseSent();
}

void TDataZudedavo::CloseSent()
{
    if (Insert_)
        sqlite3_finalize(Insert_);
    Insert_ = nullptr;
    if (Db_)
        sqlite3_close(Db_);  // an open transaction is rolled back
    Db_ = nullptr;
}
