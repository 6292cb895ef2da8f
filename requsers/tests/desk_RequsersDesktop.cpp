// Requsers as a real process on an X desktop: its windows as the screen shows them, and a
// second start beside it.
#include "DesktopTesting.h"
#include "InicializaAplicacion.h"
#include "QtGTestPrinters.h"
#include "RequsersTesting.h"
#include "modPublicIdioma.h"
#include "ProfileFile.h"
#include "Registry.h"
#include "RegistryValues.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

using namespace requsers_test;

namespace {

const QString Configuration = RegistryKeyKX9 + "Configuration";

// The X window of that name, waited for; empty when none appeared.
QString WaitForWindow(const QString& Name, int TimeoutSeconds = 15)
{
    QProcess search;
    search.start("timeout", {QString::number(TimeoutSeconds), "xdotool", "search", "--sync", "--onlyvisible", "--name", Name});
    search.waitForFinished((TimeoutSeconds + 5) * 1000);
    return QString::fromLatin1(search.readAllStandardOutput()).trimmed();
}

// The caption the desktop shows for an X window.
QString WindowName(const QString& Window)
{
    QProcess name;
    name.start("timeout", {"10", "xdotool", "getwindowname", Window});
    name.waitForFinished(15000);
    return QString::fromUtf8(name.readAllStandardOutput()).trimmed();
}

int Colours(const QImage& Image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < Image.height(); y += 4)
        for (int x = 0; x < Image.width(); x += 4)
            colours.insert(Image.pixel(x, y));
    return int(colours.size());
}

class RequsersDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        WriteRegistryValue(Configuration, "PathRedApplication", folder.Path());
    }
    void TearDown() override
    {
        EndProgram(program);
        DeleteRegistryValue(Configuration, "PathRedApplication");
    }
    void Start(const QStringList& Args, const QString& Exe = qEnvironmentVariable("KX_BIN_DIR") + "/Requsers")
    {
        program.start(Exe, Args);
        ASSERT_TRUE(program.waitForStarted(5000));
    }
    TDataFolder folder;
    QProcess program;
};

TEST_F(RequsersDesktopTest, FirstStartOpensTheConnectionDialogAndASecondStartEndsBesideIt)
{
    Start({});
    const QString window = WaitForWindow("Conexión a la base de datos de Solicitudes");
    ASSERT_FALSE(window.isEmpty()) << program.readAllStandardError().toStdString();
    EXPECT_EQ(WindowName(window.split('\n').first()), "Conexión a la base de datos de Solicitudes");  // nothing appended
    kxtest::Settle(300);
    const QImage screen = kxtest::GrabScreen();
    EXPECT_GT(Colours(screen), 20);
    EXPECT_FALSE(kxtest::SaveScreenshot(screen, "Requsers_Desktop_Conexion").isEmpty());

    QProcess second;
    second.start(qEnvironmentVariable("KX_BIN_DIR") + "/Requsers", {});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().isEmpty());
    EXPECT_EQ(program.state(), QProcess::Running);
}

// The geometry xdotool gives for an X window: its size.
QSize WindowSize(const QString& Window)
{
    QProcess geometry;
    geometry.start("timeout", {"10", "xdotool", "getwindowgeometry", "--shell", Window});
    geometry.waitForFinished(15000);
    QSize size;
    for (const QByteArray& line : geometry.readAllStandardOutput().split('\n')) {
        if (line.startsWith("WIDTH="))
            size.setWidth(line.mid(6).toInt());
        if (line.startsWith("HEIGHT="))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

bool XdoTool(const QStringList& Args)
{
    QProcess x;
    x.start("timeout", QStringList{"15", "xdotool"} + Args);
    return x.waitForFinished(20000) && x.exitCode() == 0;
}

TEST_F(RequsersDesktopTest, ASecondStartDuringTheLoginEndsAndTheFirstThenOpensItsMainWindow)
{
    ASSERT_TRUE(folder.MakeDatabase(nullptr));
    folder.UseDirectAccess();
    folder.AddUser(1, "Ana", "secreto", true);
    Start({});
    const QString login = WaitForWindow("Administrador de Usuarios de Solicitudes").split('\n').first();
    ASSERT_FALSE(login.isEmpty()) << program.readAllStandardError().toStdString();
    kxtest::Settle(300);

    QProcess second;
    second.start(qEnvironmentVariable("KX_BIN_DIR") + "/Requsers", {});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(program.state(), QProcess::Running);

    // The only administrator is chosen; the password, then Enter (Aceptar).
    ASSERT_TRUE(XdoTool({"windowfocus", "--sync", login}));
    ASSERT_TRUE(XdoTool({"key", "Tab"}));
    ASSERT_TRUE(XdoTool({"type", "secreto"}));
    ASSERT_TRUE(XdoTool({"key", "Return"}));

    // The main window, whole: the held message of the second start brought it up.
    QString main;
    QElapsedTimer waited;
    waited.start();
    while (main.isEmpty() && waited.elapsed() < 20000 && program.state() == QProcess::Running) {
        for (const QString& w : WaitForWindow("Administrador de Usuarios de Solicitudes", 2).split('\n'))
            if (!w.isEmpty() && w != login && WindowSize(w).width() >= 728)
                main = w;
        kxtest::Settle(100);
    }
    ASSERT_FALSE(main.isEmpty()) << "exit status " << program.exitStatus() << " "
                                 << program.readAllStandardError().toStdString();
    kxtest::Settle(500);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    const QImage screen = kxtest::GrabScreen();
    EXPECT_GT(Colours(screen), 10);
    EXPECT_FALSE(kxtest::SaveScreenshot(screen, "Requsers_Desktop_MainAfterLogin").isEmpty());
}

TEST_F(RequsersDesktopTest, AnAccessWordStoredAsADwordShowsTheLoginInsteadOfTheMainWindow)
{
    ASSERT_TRUE(folder.MakeDatabase(nullptr));
    folder.UseDirectAccess();
    folder.AddUser(1, "Ana", "secreto", true);
    for (const reg::Root root : {reg::Root::LocalMachine, reg::Root::CurrentUser}) {
        const QString file = reg::registryFile(root);
        QDir().mkpath(QFileInfo(file).absolutePath());
        kx::ProfileFile(file).writeString(Configuration.mid(1), "AccessWord", "dword:00000001");
        Start({DefaultAccessWord, "1", "Intruso"});
        const QString window = WaitForWindow("Administrador de Usuarios de Solicitudes").split('\n').first();
        ASSERT_FALSE(window.isEmpty()) << program.readAllStandardError().toStdString();
        kxtest::Settle(300);
        // The login, not the users window (728 pixels wide at least).
        EXPECT_LT(WindowSize(window).width(), 728) << int(root);
        EXPECT_EQ(program.state(), QProcess::Running);
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_TRUE(program.readAllStandardError().contains("AccessWord cannot be read"));
        ASSERT_TRUE(kx::ProfileFile(file).deleteKey(Configuration.mid(1), "AccessWord"));
    }
}

TEST_F(RequsersDesktopTest, StartByTheMainProductShowsTheMainWindow)
{
    ASSERT_TRUE(folder.MakeDatabase(nullptr));
    folder.UseDirectAccess();
    Start({DefaultAccessWord, "17", "Ana"});
    ASSERT_FALSE(WaitForWindow("Administrador de Usuarios de Solicitudes").isEmpty())
        << program.readAllStandardError().toStdString();
    kxtest::Settle(300);
    const QImage screen = kxtest::GrabScreen();
    EXPECT_GT(Colours(screen), 10);
    EXPECT_FALSE(kxtest::SaveScreenshot(screen, "Requsers_Desktop_Main").isEmpty());
    EXPECT_EQ(program.state(), QProcess::Running);
}

TEST_F(RequsersDesktopTest, FirstRunOfAnEnglishInstallationStoresTheLanguageAndShowsAnEnglishTitle)
{
    // An installation folder of its own: the program, its English catalogues and DllsLN.dat.
    QTemporaryDir install;
    const QString bin = qEnvironmentVariable("KX_BIN_DIR");
    const QString exe = install.path() + "/Requsers";
    ASSERT_TRUE(QFile::copy(bin + "/Requsers", exe));
    for (const char* qm : {"requsers_en.qm", "requests_en.qm"}) {
        ASSERT_TRUE(QFile::copy(bin + "/" + qm, install.path() + "/" + qm)) << qm;
    }
    QFile language(install.path() + "/DllsLN.dat");
    ASSERT_TRUE(language.open(QIODevice::WriteOnly));
    language.write("en\r\n");
    language.close();
    ASSERT_TRUE(folder.MakeDatabase(nullptr));
    folder.UseDirectAccess();
    ASSERT_TRUE(ReadLanguage(exe).isEmpty());

    Start({DefaultAccessWord, "17", "Ana"}, exe);
    EXPECT_FALSE(WaitForWindow("Request Users Administrator").isEmpty())
        << program.readAllStandardError().toStdString();
    EXPECT_EQ(ReadLanguage(exe), "EN");
}

}  // namespace
