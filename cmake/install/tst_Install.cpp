// The installed programs, as a user meets them: `cmake --install` into a prefix of its own, the
// menu entries checked by desktop-file-validate, and programs started from the prefix's bin/.
#include "DesktopTesting.h"
#include "ProcessState.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

const auto* const Environment =
    ::testing::AddGlobalTestEnvironment(new kxtest::ApplicationEnvironment("kx_install_tests"));

const QString Programs = QStringLiteral("lib/kxsoftware");

struct Outcome {
    int Code = -1;
    QString Out;
};

Outcome RunProgram(const QString& Program, const QStringList& Args, const QProcessEnvironment& Env = QProcessEnvironment::systemEnvironment(),
               const QByteArray& Input = {})
{
    QProcess P;
    P.setProcessEnvironment(Env);
    P.setProcessChannelMode(QProcess::MergedChannels);
    P.start(Program, Args);
    if (!P.waitForStarted(10000))
        return {-1, Program + QStringLiteral(": ") + P.errorString()};
    P.write(Input);
    P.closeWriteChannel();
    if (!P.waitForFinished(120000))
        P.kill();
    return {P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1, QString::fromUtf8(P.readAll())};
}

bool WriteFile(const QString& Name, const QByteArray& Text)
{
    QFile F(Name);
    return F.open(QIODevice::WriteOnly | QIODevice::Truncate) && F.write(Text) == Text.size();
}

QByteArray ReadFile(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// What an installed program shows or writes comes within this.
constexpr int ShowsWithinMs = 15000;

// One installation for the whole test program.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Root = std::make_unique<QTemporaryDir>();
        Prefix = Root->filePath(QStringLiteral("prefix"));
        // By its component, so the manifest of the user's own install (install_manifest.txt)
        // stays as it is.
        const Outcome Install = RunProgram(QStringLiteral(KX_CMAKE_COMMAND),
                                           {"--install", KX_BUILD_DIR, "--prefix", Prefix, "--component", "Unspecified"});
        InstallLog = Install.Out;
        InstallCode = Install.Code;
    }
    static void TearDownTestSuite()
    {
        Root.reset();
    }
    void SetUp() override { ASSERT_EQ(InstallCode, 0) << InstallLog.toStdString(); }

    // A data folder in direct mode with a current request database, made by the installed
    // kxrequests, and the registry stand-in's files naming it.
    static QString PrepareData(const QString& Folder)
    {
        const Outcome Create = RunProgram(Prefix + "/bin/kxrequests", {"create", Folder, "--admin-password", "-"},
                                      QProcessEnvironment::systemEnvironment(), "clave\n");
        const Outcome Upgrade = RunProgram(Prefix + "/bin/kxrequests", {"upgrade", Folder + "/Requests.mdb"});
        if (Create.Code != 0 || Upgrade.Code != 0)
            return Create.Out + Upgrade.Out;
        WriteFile(Folder + "/Requests.cfg", QStringLiteral("[DATABASE]\r\nMode=maDirectAccess\r\nPath=%1/\r\n").arg(Folder).toUtf8());
        QDir().mkpath(Folder + "/machine/kxsoftware");
        QDir().mkpath(Folder + "/user/kxsoftware");
        WriteFile(Folder + "/machine/kxsoftware/registry.ini",
                  QStringLiteral("[Software\\KXSoftware\\KX9\\Configuration]\nPathRedApplication=%1\n").arg(Folder).toUtf8());
        return {};
    }
    static QProcessEnvironment EnvFor(const QString& Folder)
    {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("XDG_CONFIG_DIRS", Folder + "/machine");
        Env.insert("XDG_CONFIG_HOME", Folder + "/user");
        Env.insert("XDG_DATA_HOME", Folder + "/data");
        QDir().mkpath(Folder + "/run");
        QFile::setPermissions(Folder + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Env.insert("XDG_RUNTIME_DIR", Folder + "/run");
        Env.remove("KX9_RECORD");
        return Env;
    }

    static inline std::unique_ptr<QTemporaryDir> Root;
    static inline QString Prefix, InstallLog;
    static inline int InstallCode = -1;
};

TEST_F(Installed, EveryProgramFindsBesideItselfWhatItReadsAndEveryMenuEntryValidates)
{
    QStringList Beside = {"Requsers", "Zudedavo", "Reqmobile", "Reqlaunch", "soapKX", "kxrequests",
                          "KXmail.dll", "KX9.exe", "KX9.EXE", "kxjet.so"};
    for (const char* Catalogue : {"requests", "requsers", "zudedavo", "reqmobile", "soapkx", "kxrequests"})
        for (const char* Code : {"en", "pt", "fr", "it"})
            Beside << QStringLiteral("%1_%2.qm").arg(QLatin1String(Catalogue), QLatin1String(Code));
    for (const QString& File : Beside)
        EXPECT_TRUE(QFileInfo(Prefix + "/" + Programs + "/" + File).isFile()) << File.toStdString();

    // launchers on PATH lead to the programs in their own folder
    for (const char* Program : {"Requsers", "Zudedavo", "Reqmobile", "Reqlaunch", "soapKX", "kxrequests", "KX9.exe"}) {
        const QFileInfo Launcher(Prefix + "/bin/" + Program);
        EXPECT_TRUE(Launcher.isExecutable()) << Program;
        EXPECT_EQ(Launcher.canonicalFilePath(), QFileInfo(Prefix + "/" + Programs + "/" + Program).canonicalFilePath()) << Program;
    }

    for (const char* Entry : {"Requsers", "Zudedavo", "Reqmobile", "Reqlaunch"}) {
        const QString File = Prefix + "/share/applications/" + Entry + ".desktop";
        const Outcome Validate = RunProgram(QStringLiteral("desktop-file-validate"), {File});
        EXPECT_EQ(Validate.Code, 0) << Entry << ": " << Validate.Out.toStdString();
        EXPECT_TRUE(Validate.Out.isEmpty()) << Validate.Out.toStdString();
        const QString Text = QString::fromUtf8(ReadFile(File));
        const QString Exec = QRegularExpression("^Exec=(.*)$", QRegularExpression::MultilineOption).match(Text).captured(1);
        EXPECT_TRUE(QFileInfo(Exec).isExecutable()) << Entry << ": " << Exec.toStdString();
        const QString Icon = QRegularExpression("^Icon=(.*)$", QRegularExpression::MultilineOption).match(Text).captured(1);
        for (const char* Size : {"48x48", "256x256"})
            EXPECT_TRUE(QFileInfo(Prefix + "/share/icons/hicolor/" + Size + "/apps/" + Icon + ".png").isFile())
                << Entry << " " << Size;
    }

    EXPECT_EQ(RunProgram(Prefix + "/bin/soapKX", {"--version"}).Out, QStringLiteral("soapKX 1.0\n"));
    EXPECT_EQ(RunProgram(Prefix + "/bin/kxrequests", {"--version"}).Out, QStringLiteral("kxrequests 1.0\n"));
}

// The installed Requsers, started from the menu entry's launcher, shows its login with its icon
// and in the language stored for it (its catalogues beside it).
TEST_F(Installed, RequsersShowsItsLoginWithItsIconInTheStoredLanguage)
{
    const struct {
        const char* Code;
        const char* Caption;
    } Cases[] = {{"", "Administrador de Usuarios de Solicitudes"}, {"EN", "Request Users Administrator"}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Code);
        QTemporaryDir Data;
        ASSERT_EQ(PrepareData(Data.path()), QString());
        if (*Case.Code) {
            const QString Exe = QFileInfo(Prefix + "/" + Programs + "/Requsers").canonicalFilePath();
            WriteFile(Data.filePath("user/kxsoftware/registry.ini"),
                      QStringLiteral("[Software\\Borland\\Locales]\n%1=%2\n").arg(Exe, QLatin1String(Case.Code)).toUtf8());
        }
        QProcess Requsers;
        Requsers.setProcessEnvironment(EnvFor(Data.path()));
        Requsers.setProcessChannelMode(QProcess::ForwardedChannels);
        Requsers.start(Prefix + "/bin/Requsers", {});
        ASSERT_TRUE(Requsers.waitForStarted(10000));

        QString Window;
        const bool Shown = kxtest::WaitFor([&] {
            const Outcome Search = RunProgram("xdotool", {"search", "--onlyvisible", "--pid", QString::number(Requsers.processId())});
            Window = Search.Out.section('\n', 0, 0).trimmed();
            return !Window.isEmpty();
        }, ShowsWithinMs, 50);
        kxtest::Settle(500);
        kxtest::SaveScreenshot(kxtest::GrabScreen(), QStringLiteral("installed_requsers_%1").arg(*Case.Code ? Case.Code : "ES"));
        ASSERT_TRUE(Shown) << "no window of the installed Requsers";
        EXPECT_EQ(RunProgram("xdotool", {"getwindowname", Window}).Out.trimmed(), QLatin1String(Case.Caption));
        // _NET_WM_ICON: width, height, then the pixels, for each size the window offers
        const QString Icon = RunProgram("xprop", {"-id", Window, "-notype", "_NET_WM_ICON"}).Out;
        EXPECT_TRUE(Icon.contains(QLatin1String("Icon (48 x 48)"))) << Icon.left(200).toStdString();

        Requsers.terminate();
        if (!Requsers.waitForFinished(10000))
            Requsers.kill();
    }
}

// Where the programs' folder is not the user's, the files they write beside themselves go to
// $XDG_DATA_HOME/kxsoftware: the KX9 stand-in's record of a start by Reqlaunch, Zudedavo's files.
TEST_F(Installed, ProgramsKeepTheirFilesInTheUsersDataFolderWhenTheirOwnIsNotTheUsers)
{
    QTemporaryDir Data;
    ASSERT_EQ(PrepareData(Data.path()), QString());
    QProcessEnvironment Env = EnvFor(Data.path());
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    Env.insert("PATH", Prefix + "/bin:/usr/bin:/bin");
    Env.insert("HOME", Data.path());
    const QString Folder = Prefix + "/" + Programs;

    // A user who cannot write the programs' folder: for root, the user "nobody".
    QStringList As;
    if (geteuid() == 0) {
        As = {"--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        for (const QString& Path : {Root->path(), Prefix, Data.path()})
            ASSERT_EQ(chmod(QFile::encodeName(Path).constData(), 0755), 0);
        ASSERT_EQ(RunProgram("chown", {"-R", "65534:65534", Data.path()}).Code, 0);
    } else {
        ASSERT_TRUE(QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    }
    auto Start = [&](QProcess& P, const QString& Program) {
        P.setProcessEnvironment(Env);
        P.setProcessChannelMode(QProcess::ForwardedChannels);
        if (As.isEmpty())
            P.start(Program, {});
        else
            P.start("setpriv", QStringList(As) << Program);
        return P.waitForStarted(10000);
    };
    const QString Own = Data.filePath("data/kxsoftware");

    QProcess Reqlaunch;
    ASSERT_TRUE(Start(Reqlaunch, Prefix + "/bin/Reqlaunch"));
    ASSERT_TRUE(Reqlaunch.waitForFinished(30000));
    EXPECT_TRUE(kxtest::WaitFor([&] { return ReadFile(Own + "/KX9.starts").contains("\"args\":[\"vEnTaNaQuIrOpAlo\"]"); }, ShowsWithinMs, 50))
        << ReadFile(Own + "/KX9.starts").toStdString();

    QProcess Zudedavo;
    ASSERT_TRUE(Start(Zudedavo, Prefix + "/bin/Zudedavo"));
    EXPECT_TRUE(kxtest::WaitFor([&] { return QFileInfo(Own + "/Zudedavo.grt").isFile(); }, ShowsWithinMs, 50));
    Zudedavo.terminate();
    if (!Zudedavo.waitForFinished(10000))
        Zudedavo.kill();

    for (const char* File : {"KX9.starts", "Zudedavo.grt", "Zudedavo.cds"})
        EXPECT_FALSE(QFileInfo(Folder + "/" + File).exists()) << File;
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
