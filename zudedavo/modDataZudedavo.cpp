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
#include "TZudSentStore.h"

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
    Sent_ = std::make_unique<TZudSentStore>(ParamZudedavo.CdsFile);
}

bool TDataZudedavo::MarkSent(qint64 IdRequest, bool MailDue) { return Store().Add(IdRequest, MailDue); }

QList<qint64> TDataZudedavo::PendingIds() { return Store().PendingIds(); }

void TDataZudedavo::MarkMailed(const QString& CdsFile, qint64 IdRequest)
{
    TZudSentStore Store(CdsFile);
    Store.SetMailed(IdRequest);
    Store.Commit();
}

void TDataZudedavo::SaveSent()
{
    if (!Sent_)
        return;
    // closed also when the commit fails: its transaction is rolled back
    const std::unique_ptr<TZudSentStore> Store = std::move(Sent_);
    Store->Commit();
}

void TDataZudedavo::CloseSent() { Sent_.reset(); }

TZudSentStore& TDataZudedavo::Store()
{
    if (!Sent_)
        throw ado::Error(QStringLiteral("EDatabaseError"),
                         QCoreApplication::translate("TDataZudedavo", "El archivo de solicitudes enviadas no está abierto."));
    return *Sent_;
}
