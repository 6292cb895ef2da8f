// The connection dialog of a first start, driven with the real pointer in the real program:
// its messages as the screen shows them, in Spanish and English.
#include "DesktopTesting.h"
#include "QtGTestPrinters.h"
#include "RequsersTesting.h"
#include "RegistryValues.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

using namespace requsers_test;

namespace {

const QString Configuration = RegistryKeyKX9 + "Configuration";

QString Xdotool(const QStringList& Args, int TimeoutSeconds = 10)
{
    QProcess p;
    p.start("timeout", QStringList{QString::number(TimeoutSeconds), "xdotool"} + Args);
    p.waitForFinished((TimeoutSeconds + 5) * 1000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The visible X window of that name, waited for; its place on the screen, empty when none came.
QRect WaitForWindow(const QString& Name, int TimeoutSeconds = 15)
{
    const QString Id = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + Name + "$"}, TimeoutSeconds)
                           .section('\n', 0, 0);
    if (Id.isEmpty())
        return {};
    QRect Place;
    for (const QString& Line : Xdotool({"getwindowgeometry", "--shell", Id}).split('\n')) {
        const int Value = Line.section('=', 1).toInt();
        if (Line.startsWith("X="))
            Place.moveLeft(Value);
        else if (Line.startsWith("Y="))
            Place.moveTop(Value);
        else if (Line.startsWith("WIDTH="))
            Place.setWidth(Value);
        else if (Line.startsWith("HEIGHT="))
            Place.setHeight(Value);
    }
    return Place;
}

bool Click(const QPoint& At)
{
    const bool Done = kxtest::ClickAt(At);
    kxtest::Settle(300);
    return Done;
}

struct Language {
    const char* Code;
    QString Dialog, Warning, Error;
};

void PrintTo(const Language& L, std::ostream* Out) { *Out << L.Code; }

class ConexionDesktopTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        EnsureApplication();
        WriteRegistryValue(Configuration, "PathRedApplication", folder.path());
    }
    void TearDown() override
    {
        EndProgram(program);
        DeleteRegistryValue(Configuration, "PathRedApplication");
    }
    // The program in an installation folder of its own, in the language of DllsLN.dat.
    void Start(const char* Code)
    {
        const QString Bin = qEnvironmentVariable("KX_BIN_DIR");
        const QString Exe = install.path() + "/Requsers";
        ASSERT_TRUE(QFile::copy(Bin + "/Requsers", Exe));
        for (const QString& Qm : {QString("requsers_%1.qm"), QString("requests_%1.qm")})
            QFile::copy(Bin + "/" + Qm.arg(Code), install.path() + "/" + Qm.arg(Code));
        QFile Dat(install.path() + "/DllsLN.dat");
        ASSERT_TRUE(Dat.open(QIODevice::WriteOnly));
        Dat.write(QByteArray(Code) + "\r\n");
        Dat.close();
        // stdin stays open, as it does for a program started from a desktop session
        program.start(Exe, {});
        ASSERT_TRUE(program.waitForStarted(5000));
    }
    QString Shot(const QString& Name) { return kxtest::SaveScreenshot(kxtest::GrabScreen(), Name); }

    QTemporaryDir folder;  // the data folder: no Requests.cfg yet
    QTemporaryDir install;
    QProcess program;
};

TEST_P(ConexionDesktopTest, MessagesOfTheDialogAreWholeAndAnAddressWithoutAHostIsRefusedAtOnce)
{
    const Language& L = GetParam();
    Start(L.Code);
    const QRect Dialog = WaitForWindow(L.Dialog);
    ASSERT_FALSE(Dialog.isEmpty()) << program.readAllStandardError().toStdString();
    kxtest::Settle(300);
    Shot(QString("Requsers_Conexion_%1").arg(L.Code));
    const QPoint Aceptar = Dialog.bottomRight() - QPoint(130, 21);
    const QPoint Remoto = Dialog.topLeft() + QPoint(28, 77);

    // No mode: the warning, centred on the dialog and wide enough for its sentence.
    ASSERT_TRUE(Click(Aceptar));
    const QRect Warning = WaitForWindow(L.Warning, 5);
    ASSERT_FALSE(Warning.isEmpty());
    Shot(QString("Requsers_Conexion_SinModo_%1").arg(L.Code));
    EXPECT_LE((Warning.center() - Dialog.center()).manhattanLength(), 4);
    EXPECT_GE(Warning.width(), 300);
    EXPECT_LE(Warning.height(), 110);  // two lines of text at most
    Xdotool({"key", "Return"});
    kxtest::Settle(300);

    // Remote with the address as the dialog offers it: refused at once, nothing on stdout.
    ASSERT_TRUE(Click(Remoto));
    ASSERT_TRUE(Click(Aceptar));
    QElapsedTimer Clock;
    Clock.start();
    const QRect Error = WaitForWindow(L.Error, 10);
    ASSERT_FALSE(Error.isEmpty()) << "the program does not answer";
    EXPECT_LT(Clock.elapsed(), 5000);
    Shot(QString("Requsers_Conexion_RutaNoValida_%1").arg(L.Code));
    EXPECT_LE((Error.center() - Dialog.center()).manhattanLength(), 4);
    EXPECT_EQ(program.readAllStandardOutput(), "");
    EXPECT_EQ(program.state(), QProcess::Running);
    Xdotool({"key", "Return"});
    kxtest::Settle(300);
    EXPECT_TRUE(WaitForWindow(L.Error, 1).isEmpty());
    EXPECT_FALSE(WaitForWindow(L.Dialog, 2).isEmpty());  // the dialog stays open
}

INSTANTIATE_TEST_SUITE_P(Languages, ConexionDesktopTest,
                         ::testing::Values(Language{"es", "Conexión a la base de datos de Solicitudes", "Advertencia",
                                                    "Error"},
                                           Language{"en", "Connection to the Requests database", "Warning", "Error"}),
                         [](const auto& Info) { return std::string(Info.param.Code); });

}  // namespace
