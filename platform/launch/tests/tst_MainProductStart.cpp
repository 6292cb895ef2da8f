// The start of the main product against its stand-in (outside/kx9), which records how it was
// started.
#include "KX9Starts.h"
#include "MainProductStart.h"
#include "QtGTestPrinters.h"
#include "Registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>

namespace {

using kx9_test::TKX9Start;

class MainProductStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Temp.isValid());
        for (reg::Root R : {reg::Root::LocalMachine, reg::Root::CurrentUser})
            QFile::remove(reg::registryFile(R));
        Record = Temp.filePath("starts.jsonl");
        setenv("KX9_RECORD", qPrintable(Record), 1);
        unsetenv("KX9_HOLD_MS");
        setenv("KX_INSTALL_ROOT", qPrintable(Temp.filePath("root")), 1);
    }
    void TearDown() override
    {
        // Stand-ins told to stay are ended here; they are this test's own.
        for (const TKX9Start& S : kx9_test::ReadStarts(Record))
            kx9_test::EndStart(S);
        unsetenv("KX9_RECORD");
        unsetenv("KX9_HOLD_MS");
        unsetenv("KX_INSTALL_ROOT");
    }

    static void SetMode(reg::Root Root, const QString& Value)
    {
        reg::RegistryKey Key;
        ASSERT_TRUE(Key.open(Root, kx::RequestModeKey, true));
        ASSERT_TRUE(Key.writeString(kx::RequestModeValueName, Value));
    }
    // A folder holding a copy of the stand-in under `Name`.
    QString FolderWithMainProduct(const QString& Folder, const QString& Name = "KX9.EXE")
    {
        const QString Path = Temp.filePath(Folder);
        EXPECT_TRUE(QDir().mkpath(Path));
        EXPECT_TRUE(QFile::copy(kx9_test::StandInPath(), Path + "/" + Name));
        return QFileInfo(Path).canonicalFilePath();
    }

    QTemporaryDir Temp;
    QString Record;
};

TEST_F(MainProductStartTest, ModeArgumentIsTheSharedSettingOrTheDefault)
{
    EXPECT_EQ(kx::RequestModeArgument(), "vEnTaNaQuIrOpAlo");

    SetMode(reg::Root::CurrentUser, "AbCdEfGhIjKlMnOp");
    EXPECT_EQ(kx::RequestModeArgument(), "AbCdEfGhIjKlMnOp");

    SetMode(reg::Root::LocalMachine, "LoCaLmAcHiNeMoDe");
    EXPECT_EQ(kx::RequestModeArgument(), "LoCaLmAcHiNeMoDe");  // the local machine first

    SetMode(reg::Root::LocalMachine, "");
    EXPECT_EQ(kx::RequestModeArgument(), "AbCdEfGhIjKlMnOp");  // an empty text counts as none
}

TEST_F(MainProductStartTest, AValueOfAnotherTypeCountsAsNone)
{
    QDir().mkpath(QFileInfo(reg::registryFile(reg::Root::LocalMachine)).path());
    QFile F(reg::registryFile(reg::Root::LocalMachine));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("[Software\\KXSoftware\\KX9\\Configuration]\nModoSolicitudes=dword:00000001\n");
    F.close();
    EXPECT_EQ(kx::RequestModeArgument(), "vEnTaNaQuIrOpAlo");
}

TEST_F(MainProductStartTest, EachStartersFileAndWorkingFolder)
{
    const struct {
        kx::TMainProductStart Got;
        QString File, Folder;
    } Cases[] = {
        {kx::ReqlaunchStart(), "KX9.exe", ""},
        {kx::ZudedavoStart("/opt/KX/Zudedavo"), "/opt/KX/Zudedavo/KX9.EXE", "/opt/KX/Zudedavo"},
        {kx::ZudedavoStart("/opt/KX/Zudedavo/"), "/opt/KX/Zudedavo/KX9.EXE", "/opt/KX/Zudedavo/"},
        {kx::ZudedavoStart("/"), "/KX9.EXE", "/"},
        {kx::ReqmobileStart("/opt/KXsoft/KX9.EXE", "/srv/Reqmobile"), "/opt/KXsoft/KX9.EXE", "/srv/Reqmobile"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(C.Got.File, C.File);
        EXPECT_EQ(C.Got.WorkingFolder, C.Folder);
    }
    EXPECT_EQ(kx::JoinPath("/a//", "B"), "/a/B");
    EXPECT_EQ(kx::JoinPath("", "B"), "B");
}

TEST_F(MainProductStartTest, ReqmobileLooksInItsFolderThenInTheInstallRoot)
{
    const QString Program = Temp.filePath("Reqmobile");
    QDir().mkpath(Program);
    EXPECT_EQ(kx::ReqmobileMainProductFile(Program), "");  // neither: no start offered

    QDir().mkpath(Temp.filePath("root/KXsoft/KX9.EXE"));  // a folder of that name is no program
    EXPECT_EQ(kx::ReqmobileMainProductFile(Program), "");

    const QString Root = FolderWithMainProduct("root2/KXsoft");
    setenv("KX_INSTALL_ROOT", qPrintable(Temp.filePath("root2")), 1);
    EXPECT_EQ(QFileInfo(kx::ReqmobileMainProductFile(Program)).canonicalFilePath(), Root + "/KX9.EXE");

    QFile::copy(kx9_test::StandInPath(), Program + "/KX9.EXE");
    EXPECT_EQ(kx::ReqmobileMainProductFile(Program), Program + "/KX9.EXE");  // its own folder first
}

TEST_F(MainProductStartTest, TheModeArgumentArrivesAloneAndUnchanged)
{
    const QString Folder = FolderWithMainProduct("Zudedavo");
    for (const QString& Mode : {QString("vEnTaNaQuIrOpAlo"), QString("dos  palabras \"y\" 'comillas' $HOME;ls")}) {
        QFile::remove(Record);
        SetMode(reg::Root::CurrentUser, Mode);
        EXPECT_TRUE(kx::StartMainProduct(kx::ZudedavoStart(Folder)));
        const QList<TKX9Start> Starts = kx9_test::WaitForStarts(Record, 1);
        ASSERT_EQ(Starts.size(), 1);
        EXPECT_EQ(Starts[0].Args, QStringList{Mode});
        EXPECT_EQ(Starts[0].Cwd, Folder);
        EXPECT_EQ(Starts[0].Program, Folder + "/KX9.EXE");
    }
}

TEST_F(MainProductStartTest, ReqmobileStartRunsInItsProgramFolder)
{
    const QString Root = FolderWithMainProduct("root/KXsoft");
    const QString Program = Temp.filePath("Reqmobile");
    QDir().mkpath(Program);
    const QString File = kx::ReqmobileMainProductFile(Program);
    ASSERT_FALSE(File.isEmpty());
    kx::StartMainProduct(kx::ReqmobileStart(File, Program));
    const QList<TKX9Start> Starts = kx9_test::WaitForStarts(Record, 1);
    ASSERT_EQ(Starts.size(), 1);
    EXPECT_EQ(Starts[0].Cwd, QFileInfo(Program).canonicalFilePath());
    EXPECT_EQ(Starts[0].Args, QStringList{"vEnTaNaQuIrOpAlo"});
}

TEST_F(MainProductStartTest, BareNameFoundOnThePathAndStartedInTheStartersFolder)
{
    const QString Bin = FolderWithMainProduct("bin", "KX9.exe");
    const QString Here = FolderWithMainProduct("here", "unrelated");
    const QByteArray OldPath = qgetenv("PATH");
    const QString OldDir = QDir::currentPath();
    setenv("PATH", qPrintable(Bin + ":" + QString::fromLocal8Bit(OldPath)), 1);
    QDir::setCurrent(Here);
    const bool Started = kx::StartMainProduct(kx::ReqlaunchStart());
    QDir::setCurrent(OldDir);
    setenv("PATH", OldPath.constData(), 1);

    EXPECT_TRUE(Started);
    const QList<TKX9Start> Starts = kx9_test::WaitForStarts(Record, 1);
    ASSERT_EQ(Starts.size(), 1);
    EXPECT_EQ(Starts[0].Cwd, Here);
    EXPECT_EQ(Starts[0].Args, QStringList{"vEnTaNaQuIrOpAlo"});
}

TEST_F(MainProductStartTest, AMissingMainProductIsNoErrorAndNothingRuns)
{
    const QString Empty = Temp.filePath("empty");
    QDir().mkpath(Empty);
    EXPECT_FALSE(kx::StartMainProduct(kx::ZudedavoStart(Empty)));
    EXPECT_FALSE(kx::StartMainProduct({}));
    EXPECT_TRUE(kx9_test::WaitForStarts(Record, 1, 300).isEmpty());
}

TEST_F(MainProductStartTest, TheStarterDoesNotWaitForTheMainProduct)
{
    const QString Folder = FolderWithMainProduct("Zudedavo");
    setenv("KX9_HOLD_MS", "20000", 1);
    ASSERT_TRUE(kx::StartMainProduct(kx::ZudedavoStart(Folder)));
    const QList<TKX9Start> Starts = kx9_test::WaitForStarts(Record, 1);
    ASSERT_EQ(Starts.size(), 1);
    // Back here while the main product still runs (TearDown ends it).
    EXPECT_EQ(kill(pid_t(Starts[0].Pid), 0), 0);
}

}  // namespace
