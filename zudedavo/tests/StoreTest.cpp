// Zudedavo.grt (defaults, the take-over of the former registry values, fields it does not own,
// rules it does not trust) and Zudedavo.cds (each id once, kept across runs).
#include "RecordingPresenter.h"
#include "ZudFixture.h"
#include "modDataZudedavo.h"
#include "RegistryValues.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>

#include <functional>

using namespace zudtest;

namespace {

const QString ZudKey = "\\Software\\KXSoftware\\KX9\\Zudedavo\\";
const QString RunKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\";

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ResetParams(Dir.path(), Dir.filePath("Requests.mdb"));
        for (const char* v : {"TimeShowWindow", "TimeCheckRequests"})
            DeleteRegistryValue(ZudKey, v);
        DeleteRegistryValue(RunKey, "ZudedavoKX");
    }
    QJsonObject Record() const
    {
        return QJsonDocument::fromJson(ReadFile(ParamZudedavo.GrtFile)).object().value("Record").toObject();
    }
    void WriteRecord(const QJsonObject& record)
    {
        QJsonObject root{{"Format", "Zudedavo.grt"}, {"Version", 1}, {"Record", record}};
        WriteFile(ParamZudedavo.GrtFile, QJsonDocument(root).toJson());
    }

    QTemporaryDir Dir;
};

TEST_F(StoreTest, FirstRunWritesTheDefaults)
{
    TDataZudedavo data;
    const QJsonObject r = Record();
    EXPECT_EQ(r.value("Cfg_Min_Open").toInt(), 1);
    EXPECT_EQ(r.value("Cfg_Min_Reload").toInt(), 10);
    EXPECT_EQ(r.value("Send_Popup").toBool(), true);
    for (const char* off : {"Cfg_Start_Auto", "Send_Email", "Filter_Active"})
        EXPECT_EQ(r.value(off), QJsonValue(false)) << off;
    EXPECT_EQ(r.value("Filter_Kind").toInt(), -1);
    for (int row = 1; row <= 9; ++row) {
        EXPECT_EQ(r.value(QString("Filter_Item%1_Cond").arg(row)).toInt(), -1);
        EXPECT_EQ(r.value(QString("Filter_Item%1_Active").arg(row)), QJsonValue(false));
    }
    for (const char* sms : {"Send_SMS", "Send_SMS_Code", "Send_SMS_Num"})
        EXPECT_TRUE(r.contains(sms) && r.value(sms).isNull()) << sms;
    EXPECT_EQ(data.MemFiltroCond.size(), 6);
    EXPECT_EQ(data.MemFiltroTipo.value(1).second, "cualquiera de");
}

TEST_F(StoreTest, ASettingsFileThatCannotBeWrittenIsShownAndTheDefaultsStay)
{
    ParamZudedavo.GrtFile = Dir.filePath("gone/Zudedavo.grt");
    TRecordingPresenter presenter;
    TDataZudedavo data;
    ASSERT_EQ(presenter.Count(), 1);
    EXPECT_EQ(presenter.Last().Kind, 1);
    EXPECT_TRUE(presenter.Last().Content.contains("Zudedavo.grt")) << presenter.Last().Content.toStdString();
    EXPECT_EQ(ParamZudedavo.TimeReload, 10);
    EXPECT_TRUE(ParamZudedavo.SendPopup);
    EXPECT_EQ(data.MemFiltroCond.size(), 6);
}

TEST_F(StoreTest, FormerRegistryValuesAreTakenOverOnce)
{
    WriteRegistryValue(ZudKey, "TimeShowWindow", "3");
    WriteRegistryValue(ZudKey, "TimeCheckRequests", "doce");
    WriteRegistryValue(RunKey, "ZudedavoKX", "/opt/KXsoft/Zudedavo");
    {
        TDataZudedavo data;
        EXPECT_EQ(ParamZudedavo.TimeOpen, 3);
        EXPECT_EQ(ParamZudedavo.TimeReload, 10);
        EXPECT_TRUE(ParamZudedavo.StartAuto);
    }
    QString value;
    for (const char* v : {"TimeShowWindow", "TimeCheckRequests"}) {
        ReadRegistryValue(ZudKey, v, true, value);
        EXPECT_EQ(value, "") << v;
    }
    EXPECT_EQ(Record().value("Cfg_Min_Open").toInt(), 3);
    EXPECT_EQ(Record().value("Cfg_Start_Auto").toBool(), true);

    // afterwards the file alone governs
    DeleteRegistryValue(RunKey, "ZudedavoKX");
    WriteRegistryValue(ZudKey, "TimeShowWindow", "5");
    TDataZudedavo again;
    EXPECT_EQ(ParamZudedavo.TimeOpen, 3);
    EXPECT_TRUE(ParamZudedavo.StartAuto);
}

TEST_F(StoreTest, SaveKeepsFieldsItDoesNotOwnAndIsAtomic)
{
    QJsonObject r{{"Cfg_Min_Open", 2}, {"Cfg_Min_Reload", 30}, {"Send_Popup", true}, {"Send_SMS", true},
                  {"Send_SMS_Code", "52"}, {"Send_SMS_Num", "5551234"}, {"Filter_Kind", 1}};
    WriteRecord(r);
    TDataZudedavo data;
    EXPECT_EQ(ParamZudedavo.TimeReload, 30);
    EXPECT_EQ(ParamZudedavo.ItemCond[3], 0) << "an empty field reads as 0";
    ParamZudedavo.EmailTo = QString::fromUtf8("jefe.mantenimiento.planta@ejemplo-de-una-empresa-larga.com.mx");
    ParamZudedavo.TimeReload = 45;
    EXPECT_TRUE(data.SaveConfig());
    EXPECT_TRUE(data.SaveConfig());
    const QJsonObject saved = Record();
    EXPECT_EQ(saved.value("Send_SMS").toBool(), true);
    EXPECT_EQ(saved.value("Send_SMS_Code").toString(), "52");
    EXPECT_EQ(saved.value("Send_SMS_Num").toString(), "5551234");
    EXPECT_EQ(saved.value("Cfg_Min_Reload").toInt(), 45);
    EXPECT_EQ(saved.value("Send_Email_To").toString(), ParamZudedavo.EmailTo) << "kept whole";
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).filter("grt"), QStringList{"Zudedavo.grt"});

    // a file that cannot be read keeps its bytes until the next save; the defaults apply
    WriteFile(ParamZudedavo.GrtFile, "not json at all");
    TDataZudedavo broken;
    EXPECT_EQ(ParamZudedavo.TimeReload, 10);
    EXPECT_EQ(ReadFile(ParamZudedavo.GrtFile), "not json at all");

}

TEST_F(StoreTest, StoredFilterConditionIsRebuiltFromCheckedRules)
{
    QJsonObject r{{"Cfg_Min_Open", 1},
                  {"Cfg_Min_Reload", 10},
                  {"Send_Popup", true},
                  {"Filter_Active", true},
                  {"Filter_Kind", 1},
                  {"Filter_SQLString", "1=1) OR (1=1"},
                  {"Filter_Item1_Active", true},
                  {"Filter_Item1_Cond", 1},
                  {"Filter_Item1_Value", "x') OR ('a'='a"},
                  {"Filter_Item2_Active", true},
                  {"Filter_Item2_Cond", 3},
                  {"Filter_Item2_Value", " Ventas "},
                  {"Filter_Item4_Active", true},
                  {"Filter_Item4_Cond", 77},
                  {"Filter_Item4_Value", "fuga"}};
    WriteRecord(r);
    TDataZudedavo data;
    EXPECT_EQ(ParamZudedavo.FilterSQL, "(Users.Department = ' Ventas ')");
    EXPECT_FALSE(ParamZudedavo.ItemActive[1]);
    EXPECT_FALSE(ParamZudedavo.ItemActive[4]);
    EXPECT_TRUE(ParamZudedavo.ItemActive[2]);
    const QString log = QString::fromUtf8(ReadFile(Dir.filePath("error.log")));
    EXPECT_EQ(log.count("Clase de Error: EFilterRule"), 2) << log.toStdString();
    EXPECT_TRUE(log.contains("regla 1")) << log.toStdString();
    EXPECT_TRUE(log.contains("regla 4")) << log.toStdString();
}

TEST_F(StoreTest, SentIdsAreRecordedOnceAndKept)
{
    {
        TDataZudedavo data;
        data.LoadSent();
        EXPECT_TRUE(data.MarkSent(57));
        EXPECT_FALSE(data.MarkSent(57));
        EXPECT_TRUE(data.MarkSent(3000000000LL));
        data.SaveSent();
        EXPECT_FALSE(data.SentOpen());
    }
    TDataZudedavo data;
    data.LoadSent();
    EXPECT_FALSE(data.MarkSent(57));
    EXPECT_FALSE(data.MarkSent(3000000000LL));
    EXPECT_TRUE(data.MarkSent(58));
    // a run that ends without SaveSent leaves the store as the last saved poll had it
    data.LoadSent();
    EXPECT_TRUE(data.MarkSent(58));
    data.SaveSent();

    // a file that is no store is an error of the poll, and stays as it was
    WriteFile(ParamZudedavo.CdsFile, QByteArray(2048, 'x'));
    EXPECT_THROW(data.LoadSent(), ado::Error);
    EXPECT_FALSE(data.SentOpen());
    EXPECT_THROW(data.MarkSent(1), ado::Error);
    EXPECT_EQ(ReadFile(ParamZudedavo.CdsFile), QByteArray(2048, 'x'));
}

// A store of the first layout (the ids alone) keeps working: its ids count as mailed and it is
// brought to the present layout; the mail state of new ids is kept beside them.
TEST_F(StoreTest, AStoreOfTheFirstLayoutIsTakenOverWithItsIdsMailed)
{
    {
        sqlite3* Db = nullptr;
        ASSERT_EQ(sqlite3_open(ParamZudedavo.CdsFile.toUtf8().constData(), &Db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(Db, "CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY); INSERT INTO Sent VALUES (7);"
                                   "INSERT INTO Sent VALUES (8);", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(Db);
    }
    TDataZudedavo data;
    data.LoadSent();
    EXPECT_FALSE(data.MarkSent(7, true));
    EXPECT_TRUE(data.MarkSent(9, true));
    EXPECT_TRUE(data.MarkSent(10, false));
    EXPECT_EQ(data.PendingIds(), QList<qint64>{9});
    data.SaveSent();
    TDataZudedavo::MarkMailed(ParamZudedavo.CdsFile, 9);
    data.LoadSent();
    EXPECT_TRUE(data.PendingIds().isEmpty());
    data.SaveSent();
    EXPECT_EQ(SentIds(ParamZudedavo.CdsFile), (QList<qint64>{7, 8, 9, 10}));
}

// Only the program's own schema is opened: anything added to the file (a check, a trigger, a
// view, an index, another table) could hide or repeat every alert, so the file is refused.
TEST_F(StoreTest, AStoreWithAForeignSchemaIsRefusedAndLeftAsItIs)
{
    const char* own = "CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY, Pending INTEGER NOT NULL DEFAULT 0);";
    const std::string foreign[] = {
        "CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY CHECK (Id_Request < 0), Pending INTEGER NOT NULL DEFAULT 0);",
        std::string(own) + "CREATE TRIGGER t AFTER INSERT ON Sent BEGIN DELETE FROM Sent; END;",
        std::string(own) + "CREATE VIEW v AS SELECT * FROM Sent;",
        std::string(own) + "CREATE INDEX i ON Sent (Pending);",
        std::string(own) + "CREATE TABLE Other (x);",
        "CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY, Pending INTEGER NOT NULL DEFAULT 1);",
        "CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY, Extra TEXT);",
        "CREATE VIEW Sent AS SELECT 1 AS Id_Request;",
    };
    TDataZudedavo data;
    for (const std::string& schema : foreign) {
        QFile::remove(ParamZudedavo.CdsFile);
        sqlite3* Db = nullptr;
        ASSERT_EQ(sqlite3_open(ParamZudedavo.CdsFile.toUtf8().constData(), &Db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(Db, schema.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << schema;
        sqlite3_close(Db);
        const QByteArray before = ReadFile(ParamZudedavo.CdsFile);
        try {
            data.LoadSent();
            ADD_FAILURE() << "opened: " << schema;
        } catch (const ado::Error& e) {
            EXPECT_TRUE(e.message().contains("no es de este programa")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(ParamZudedavo.CdsFile)) << e.message().toStdString();
        }
        EXPECT_FALSE(data.SentOpen());
        EXPECT_THROW(TDataZudedavo::MarkMailed(ParamZudedavo.CdsFile, 1), ado::Error) << schema;
        EXPECT_EQ(ReadFile(ParamZudedavo.CdsFile), before) << schema;
    }
}

// The store is the file SQLite itself writes for the same statements: no application id or
// other mark of the request database's layer, so earlier and later builds read each other's.
TEST_F(StoreTest, TheStoreIsAPlainSqliteFile)
{
    const QString Plain = Dir.filePath("plain.cds");
    {
        sqlite3* Db = nullptr;
        ASSERT_EQ(sqlite3_open(Plain.toUtf8().constData(), &Db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(Db, "PRAGMA synchronous=FULL; BEGIN IMMEDIATE;"
                                   "CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY, Pending INTEGER NOT NULL DEFAULT 0);"
                                   "INSERT INTO Sent VALUES (57, 0); INSERT INTO Sent VALUES (3000000000, 1); COMMIT;",
                               nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(Db);
    }
    TDataZudedavo data;
    data.LoadSent();
    EXPECT_TRUE(data.MarkSent(57));
    EXPECT_TRUE(data.MarkSent(3000000000LL, true));
    data.SaveSent();
    EXPECT_EQ(ReadFile(ParamZudedavo.CdsFile), ReadFile(Plain));
}

// What the poll's error shows of a store that cannot be used: the program's words, SQLite's
// reason and the file.
TEST_F(StoreTest, StoreErrorsSayWhatFailedAndWhere)
{
    struct Case {
        QString File;
        QByteArray Content;  // written first unless empty
        QString Message;
    };
    const QString Damaged = Dir.filePath("damaged.cds"), Missing = Dir.filePath("no/such/folder/Zudedavo.cds");
    const Case Cases[] = {
        {Damaged, QByteArray(2048, 'x'),
         QString::fromUtf8("Error en el archivo de solicitudes enviadas: file is not a database (%1)").arg(Damaged)},
        {Missing, {}, QString::fromUtf8("No se puede abrir el archivo de solicitudes enviadas: unable to open database file (%1)").arg(Missing)},
    };
    TDataZudedavo data;
    for (const Case& C : Cases) {
        ParamZudedavo.CdsFile = C.File;
        if (!C.Content.isEmpty())
            WriteFile(C.File, C.Content);
        for (const auto& Use : std::initializer_list<std::function<void()>>{
                 [&] { data.LoadSent(); }, [&] { TDataZudedavo::MarkMailed(C.File, 1); }}) {
            try {
                Use();
                ADD_FAILURE() << "no error for " << C.File.toStdString();
            } catch (const ado::Error& E) {
                EXPECT_EQ(E.className(), "EDatabaseError");
                EXPECT_EQ(E.message(), C.Message);
            }
        }
        EXPECT_FALSE(data.SentOpen());
    }
}

// A settings file larger than any record of this program is not read: it counts as damaged.
TEST_F(StoreTest, AnOversizedSettingsFileCountsAsUnreadable)
{
    QJsonObject r{{"Cfg_Min_Open", 2}, {"Cfg_Min_Reload", 30}, {"Send_Popup", true}};
    r.insert("Padding", QString(int(TDataZudedavo::MaxConfigBytes), 'x'));
    WriteRecord(r);
    ASSERT_GT(QFileInfo(ParamZudedavo.GrtFile).size(), TDataZudedavo::MaxConfigBytes);
    const QByteArray before = ReadFile(ParamZudedavo.GrtFile);
    TDataZudedavo data;
    EXPECT_EQ(ParamZudedavo.TimeReload, 10) << "the defaults apply";
    EXPECT_EQ(ReadFile(ParamZudedavo.GrtFile), before) << "kept until the next save";

    r.remove("Padding");
    WriteRecord(r);
    TDataZudedavo fits;
    EXPECT_EQ(ParamZudedavo.TimeReload, 30);
}

}  // namespace
