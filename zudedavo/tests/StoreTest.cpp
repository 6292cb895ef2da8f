// Zudedavo.grt (defaults, the take-over of the former registry values, fields it does not own,
// rules it does not trust) and Zudedavo.cds (each id once, kept across runs).
#include "RecordingPresenter.h"
#include "ZudFixture.h"
#include "modDataZudedavo.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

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

}  // namespace
