#include "InicializaAplicacion.h"
#include "PrincipalForm.h"
#include "RecordingPresenter.h"
#include "RequsersTesting.h"
#include "SingleInstance.h"
#include "Paths.h"
#include "ProfileFile.h"
#include "Registry.h"
#include "modLoginUser.h"
#include "modPublicIdioma.h"
#include "RegistryValues.h"
#include "RequestsSettings.h"
#include "modSolicitudesConexion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

using namespace requsers_test;

namespace {

const QString Configuration = RegistryKeyKX9 + "Configuration";

class StartUpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override
    {
        ASSERT_TRUE(folder.MakeDatabase(nullptr));
        folder.UseDirectAccess();
        folder.AddUser(3, "Ana", "uno", true);
    }
    void TearDown() override { DeleteRegistryValue(Configuration, "AccessWord"); }
    TDataFolder folder;
    TRecordingPresenter recorder;
};

TEST_F(StartUpTest, AccessWordStartsWithoutLogin)
{
    const struct {
        QStringList args;
        bool started;
        int id;
        const char* name;
    } cases[] = {
        {{DefaultAccessWord, "17", "Ana María"}, true, 17, "Ana María"},
        {{DefaultAccessWord, "17"}, true, 17, ""},
        {{DefaultAccessWord}, false, 0, ""},
        {{DefaultAccessWord, "abc", "Ana"}, false, 0, ""},
        {{DefaultAccessWord, "1.5"}, false, 0, ""},
    };
    for (const auto& c : cases) {
        ResetSettings(folder.Path());
        TModalAnswerer answer(500);
        EXPECT_EQ(IdentifyUser(c.args), c.started) << c.args.join(' ').toStdString();
        EXPECT_EQ(answer.Answered() + answer.Unanswered(), 0);  // no login window
        if (c.started) {
            EXPECT_EQ(cfgGenKX9.Usuario.Id_User, c.id);
            EXPECT_EQ(cfgGenKX9.Usuario.UserName, QString::fromUtf8(c.name));
            EXPECT_TRUE(cfgGenKX9.Usuario.Administrator);
        }
    }
    EXPECT_EQ(recorder.Count(), 0);
}

TEST_F(StartUpTest, OtherFirstArgumentOrNoneGoesThroughTheLogin)
{
    const auto logIn = [](QWidget* m) {
        auto* w = qobject_cast<TfrmLoginUser*>(m);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Administrador de Usuarios de Solicitudes");
        w->edPassword->setText("uno");
        QTest::mouseClick(w->btnAceptar, Qt::LeftButton);
    };
    {
        TModalAnswerer answer;
        answer.Then(logIn);
        ASSERT_TRUE(IdentifyUser({}));
        EXPECT_EQ(cfgGenKX9.Usuario.UserName, "Ana");
    }
    {
        // "x": logged in, and then the name of the (missing) third argument and administrator.
        ResetSettings(folder.Path());
        folder.UseDirectAccess();
        folder.Execute("UPDATE Users SET [Administrator] = -1");
        TModalAnswerer answer;
        answer.Then(logIn);
        ASSERT_TRUE(IdentifyUser({"x"}));
        EXPECT_EQ(cfgGenKX9.Usuario.Id_User, 3);
        EXPECT_EQ(cfgGenKX9.Usuario.UserName, "");
        EXPECT_TRUE(cfgGenKX9.Usuario.Administrator);
    }
    {
        // A login that is cancelled ends the start.
        TModalAnswerer answer;
        answer.Then([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });
        EXPECT_FALSE(IdentifyUser({"x", "5", "Ana"}));
    }
}

TEST_F(StartUpTest, AccessWordIsASettingComparedExactly)
{
    WriteRegistryValue(Configuration, "AccessWord", "OtraPalabraDeAcceso");
    EXPECT_EQ(AccessWord(), "OtraPalabraDeAcceso");
    {
        TModalAnswerer answer(500);
        EXPECT_TRUE(IdentifyUser({"OtraPalabraDeAcceso", "5"}));
        EXPECT_EQ(answer.Answered() + answer.Unanswered(), 0);
    }
    for (const QString& word : {DefaultAccessWord, QString("otrapalabradeacceso")}) {
        TModalAnswerer answer;
        answer.Then([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });
        EXPECT_FALSE(IdentifyUser({word, "5"}));
        EXPECT_EQ(answer.Answered(), 1);  // the login was shown
    }
    DeleteRegistryValue(Configuration, "AccessWord");
    EXPECT_EQ(AccessWord(), DefaultAccessWord);
}

TEST_F(StartUpTest, AnAccessWordStoredAsAnotherTypeOpensNoDoor)
{
    // A DWORD under either root: the built-in word is not taken in its place, the login is shown.
    for (const reg::Root root : {reg::Root::LocalMachine, reg::Root::CurrentUser}) {
        const QString file = reg::registryFile(root);
        QDir().mkpath(QFileInfo(file).absolutePath());
        kx::ProfileFile(file).writeString(Configuration.mid(1), "AccessWord", "dword:00000001");
        EXPECT_FALSE(AccessWord().has_value());
        ResetSettings(folder.Path());
        folder.UseDirectAccess();
        TModalAnswerer answer;
        answer.Then([](QWidget* m) {
            EXPECT_NE(qobject_cast<TfrmLoginUser*>(m), nullptr);
            static_cast<QDialog*>(m)->reject();
        });
        EXPECT_FALSE(IdentifyUser({DefaultAccessWord, "1", "Intruso"}));
        EXPECT_EQ(answer.Answered(), 1);  // the login was shown
        EXPECT_EQ(cfgGenKX9.Usuario.Id_User, 0);
        EXPECT_FALSE(cfgGenKX9.Usuario.Administrator);
        // An empty first argument matches no word either.
        TModalAnswerer empty;
        empty.Then([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });
        EXPECT_FALSE(IdentifyUser({"", "1"}));
        EXPECT_EQ(empty.Answered(), 1);
        ASSERT_TRUE(kx::ProfileFile(file).deleteKey(Configuration.mid(1), "AccessWord"));
    }
    EXPECT_EQ(AccessWord(), DefaultAccessWord);
}

TEST_F(StartUpTest, InitApplicationTakesTheDataFolderAndLanguage)
{
    const QString exe = folder.Path() + "/Requsers";
    WriteLanguage(exe, "PT");
    WriteRegistryValue(Configuration, "PathRedApplication", folder.Path() + "/datos/");
    InitApplication(exe);
    DeleteRegistryValue(Configuration, "PathRedApplication");
    EXPECT_EQ(cfgGenKX9.PathAplicacion, folder.Path() + "/datos");
    EXPECT_EQ(cfgGenKX9.PathBasesDefault, folder.Path() + "/datos/BasesMDB");
    EXPECT_EQ(cfgGenKX9.DatabaseKind, 3);
    EXPECT_EQ(cfgGenKX9.Idioma.IdIdioma, "PT");
    cfgGenKX9.PathEXE = folder.Path() + "/bin";
    InitApplication(exe);
    EXPECT_EQ(cfgGenKX9.PathAplicacion, kx::executableFolder());  // no registry value: the program's folder
}

TEST_F(StartUpTest, CheckAccessOpensTheConnectionDialogOnlyWhenTheAccessFails)
{
    {
        TModalAnswerer answer(500);
        EXPECT_TRUE(CheckAccess());
        EXPECT_EQ(answer.Answered() + answer.Unanswered(), 0);
    }
    QFile::remove(folder.DatabaseFile());
    for (const bool cancel : {true, false}) {
        TModalAnswerer answer;
        answer.Then([cancel](QWidget* m) {
            auto* d = qobject_cast<TfrmSolicitudesConexion*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->rbDirectAccess->isChecked());
            if (cancel) {
                QTest::mouseClick(d->cxButtonCancelar(), Qt::LeftButton);
            } else {
                d->close();  // closed another way: accepted, even with the access still failing
            }
        });
        EXPECT_EQ(CheckAccess(), !cancel);
        EXPECT_EQ(answer.Answered(), 1);
    }
}

TEST_F(StartUpTest, MainWindowShowsUserAndDatabaseAndComesToTheFrontForALaterStart)
{
    cfgGenKX9.Usuario.UserName = "Ana";
    kx::SingleInstance instance(RequsersMutexName, RequsersMessageName);
    ASSERT_TRUE(instance.Acquire());
    ASSERT_TRUE(instance.Listen());
    SetRequsersInstance(&instance);
    {
        TfrmMain main;
        EXPECT_EQ(main.windowTitle(), "Administrador de Usuarios de Solicitudes");
        main.show();
        EXPECT_EQ(main.StatusPanels[1]->text(), "Ana");
        EXPECT_EQ(main.StatusPanels[2]->text(), folder.DatabaseFile());
        main.showMinimized();
        QApplication::processEvents();
        ASSERT_TRUE(main.isMinimized());

        // The real program, started a second time: it tells this one and ends silently.
        QProcess second;
        second.start(qEnvironmentVariable("KX_BIN_DIR") + "/Requsers", {});
        ASSERT_TRUE(second.waitForStarted(5000));
        const QDeadlineTimer deadline(20000);
        while (second.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            second.waitForFinished(5);
        }
        ASSERT_EQ(second.state(), QProcess::NotRunning);
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(second.readAllStandardError().isEmpty());
        // The second gives up waiting for the answer after a while on a loaded machine; its
        // message still arrives.
        const QDeadlineTimer restored(10000);
        while (main.isMinimized() && !restored.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_FALSE(main.isMinimized());
        EXPECT_EQ(instance.HeldMessages(), 0);
    }
    SetRequsersInstance(nullptr);
    EXPECT_EQ(instance.HeldMessages(), 0);
}

}  // namespace
