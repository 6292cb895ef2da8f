// Start-up, the cloud settings file, the main window's menu, timers and close guard, and the
// looks of the intro and the settings page (offscreen: no tray, so the no-tray behaviour too).
#include "ReqmobileFixture.h"

#include "BrokenSchemaDatabase.h"
#include "DesktopTesting.h"
#include "KX9Starts.h"
#include "ProgramTitle.h"
#include "Registry.h"
#include "modKXCloud_Main.h"
#include "modPublicIdioma.h"
#include "RegistryValues.h"
#include "RequestsSettings.h"
#include "TAdvAlertWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <sys/stat.h>

#include <memory>

namespace {

using reqmobile_test::CloudFixture;

class WindowTest : public CloudFixture {
protected:
    void TearDown() override
    {
        qunsetenv("KX9_RECORD");
        qunsetenv("KX_INSTALL_ROOT");
    }
    std::unique_ptr<TfrmKXCloud> Window(bool ExpectRuns = true)
    {
        auto W = std::make_unique<TfrmKXCloud>(Config());
        EXPECT_EQ(W->FormCreate(), ExpectRuns) << (Presenter.Count() ? Presenter.Last().Content.toStdString() : "");
        return W;
    }
    static QString RunEntry() { return reg::autostartFolder(reg::Root::CurrentUser) + "/KXCloud.desktop"; }
};

TEST_F(WindowTest, StartsWithTheIntroAndItsTimers)
{
    auto W = Window();
    EXPECT_TRUE(W->isVisible());
    EXPECT_TRUE(W->pnlIntro->isVisible());
    EXPECT_EQ(W->pnlIntro->geometry(), W->rect());
    EXPECT_FALSE(W->lbIntroMsg->isVisible());
    EXPECT_EQ(W->size(), QSize(436, 224));
    EXPECT_EQ(W->windowTitle(), ProgramTitle());
    struct {
        QTimer* T;
        int Interval;
        bool Active;
    } const Timers[] = {{W->tmrIntroMsg, 2500, true},
                        {W->tmrIntro, 6000, true},
                        {W->tmrDescarga, 18000, true},
                        {W->tmrRefreshICO, 300000, true}};
    for (const auto& T : Timers) {
        EXPECT_EQ(T.T->interval(), T.Interval) << T.T->objectName().toStdString();
        EXPECT_EQ(T.T->isActive(), T.Active) << T.T->objectName().toStdString();
    }
    EXPECT_TRUE(W->VrTrayIcon1->toolTip().startsWith("KX - Descarga solicitudes de la nube\r\n" + Folder));
    EXPECT_EQ(kxtest::SaveScreenshot(*W, "reqmobile_intro").isEmpty(), false);

    QMetaObject::invokeMethod(W->tmrIntroMsg, "timeout");
    EXPECT_TRUE(W->lbIntroMsg->isVisible());
    EXPECT_FALSE(W->tmrIntroMsg->isActive());
    EXPECT_FALSE(kxtest::SaveScreenshot(*W, "reqmobile_intro_message").isEmpty());
    QMetaObject::invokeMethod(W->tmrIntro, "timeout");
    EXPECT_FALSE(W->pnlIntro->isVisible());
    // no tray here: the window stays on screen with the menu's actions on it
    ASSERT_FALSE(W->TieneBandeja());
    EXPECT_TRUE(W->isVisible());
    EXPECT_TRUE(W->barAcciones->isVisible());
    EXPECT_TRUE(W->VrTrayIcon1->isVisible());  // shown all the same, for a tray host that comes later
    EXPECT_TRUE(W->tmrDescarga->isActive());
    EXPECT_FALSE(kxtest::SaveScreenshot(*W, "reqmobile_settings").isEmpty());
    EXPECT_TRUE(Presenter.Dialogs().isEmpty());
}

TEST_F(WindowTest, CloseIsRefusedWhileTheSettingsAreOpen)
{
    auto W = Window();
    QMetaObject::invokeMethod(W->tmrIntro, "timeout");
    W->act_Configuracion->trigger();
    EXPECT_EQ(W->pgMain->tabText(0), QStringLiteral("Configuración"));
    EXPECT_FALSE(kxtest::SaveScreenshot(*W, "reqmobile_settings_page").isEmpty());
    W->act_Cerrar->trigger();
    EXPECT_TRUE(W->isVisible());
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Content, "En este momento se están descargando solicitudes de la nube.\r\nEspere un "
                                        "momento para poder cerrar la aplicación.");
    EXPECT_EQ(Presenter.Last().Kind, 6);
    W->btnCancelar->click();
    W->act_Cerrar->trigger();
    EXPECT_FALSE(W->isVisible());
    EXPECT_EQ(Presenter.Count(), 1);
}

TEST_F(WindowTest, TheSettingsPageTabsInItsOrder)
{
    auto W = Window();
    QMetaObject::invokeMethod(W->tmrIntro, "timeout");
    QStringList Chain;
    QWidget* Each = W.get();
    do {
        Each = Each->nextInFocusChain();
        const bool OfTheTabBar = qobject_cast<QTabBar*>(Each) || qobject_cast<QTabBar*>(Each->parentWidget());
        if ((Each->focusPolicy() & Qt::TabFocus) && !OfTheTabBar)
            Chain << Each->objectName();
    } while (Each != W.get());
    EXPECT_EQ(Chain, (QStringList{"pgMain", "chbIniciaAuto", "btnAceptar", "btnCancelar", "btnMenu"}));
}

TEST_F(WindowTest, SavingTheCheckBoxWritesOrDeletesTheAutostartEntry)
{
    auto W = Window();
    EXPECT_FALSE(QFile::exists(RunEntry()));
    W->act_Configuracion->trigger();
    EXPECT_FALSE(W->chbIniciaAuto->isChecked());
    W->chbIniciaAuto->setChecked(true);
    W->btnAceptar->click();
    EXPECT_TRUE(ParamMovil.Cfg_Start_Auto);
    QFile Entry(RunEntry());
    ASSERT_TRUE(Entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(Entry.readAll()).contains(QCoreApplication::applicationFilePath()));
    Entry.close();
    EXPECT_TRUE(W->tmrDescarga->isActive());
    EXPECT_TRUE(W->PermiteDescargar());

    W->act_Configuracion->trigger();
    EXPECT_TRUE(W->chbIniciaAuto->isChecked());
    W->chbIniciaAuto->setChecked(false);
    W->btnAceptar->click();
    EXPECT_FALSE(QFile::exists(RunEntry()));
}

TEST_F(WindowTest, WithoutATrayGuardarKeepsTheStoredAutostart)
{
    ParamMovil.Cfg_Start_Auto = true;  // as the start found the entry
    auto W = Window();
    ASSERT_TRUE(QFile::exists(RunEntry()));
    QMetaObject::invokeMethod(W->tmrIntro, "timeout");
    ASSERT_FALSE(W->TieneBandeja());
    ASSERT_TRUE(W->chbIniciaAuto->isVisible());  // the page stays on screen
    EXPECT_TRUE(W->chbIniciaAuto->isChecked());
    EXPECT_FALSE(kxtest::SaveScreenshot(*W, "reqmobile_settings_autostart").isEmpty());
    W->btnAceptar->click();
    EXPECT_TRUE(ParamMovil.Cfg_Start_Auto);
    EXPECT_TRUE(QFile::exists(RunEntry()));
}

TEST_F(WindowTest, MenuTextsAndMessages)
{
    auto W = Window();
    QStringList Items;
    for (QAction* A : W->popTrayIcon->actions())
        Items << (A->isSeparator() ? QStringLiteral("-") : A->text());
    EXPECT_EQ(Items, (QStringList{"Abrir Virozizeraviv id Oderavovira", "Descargar manualmente",
                                  "Mostrar ventana de avisos", "Configurar ...", "Cambiar Idioma", "-", "Cerrar"}));
    EXPECT_EQ(W->popTrayIcon->defaultAction(), W->act_AdminSOL);
    W->act_MuestraAlert->trigger();
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Content, "En este momento no hay avisos por mostrar.");
    EXPECT_EQ(Presenter.Last().Kind, 6);
    W->act_Idioma->trigger();
    EXPECT_TRUE(Presenter.Last().Content.startsWith("Para realizar el cambio de idioma de los programas del KX: "
                                                    "\r\n\r\n1. Abra el \"Centro de soporte\"."));
}

TEST_F(WindowTest, TheMainProductEntryFollowsWhereKX9Lies)
{
    const QString Record = Folder + "/starts";
    qputenv("KX9_RECORD", Record.toUtf8());
    const QString Root = Folder + "/root";
    qputenv("KX_INSTALL_ROOT", Root.toUtf8());
    {
        auto W = Window();
        EXPECT_FALSE(W->act_AdminSOL->isVisible());
        EXPECT_TRUE(W->ArchivoKX().isEmpty());
    }
    // only in the folder that stands for C:\KXsoft
    QDir().mkpath(Root + "/KXsoft");
    ASSERT_TRUE(QFile::copy(kx9_test::StandInPath(), Root + "/KXsoft/KX9.EXE"));
    QFile::setPermissions(Root + "/KXsoft/KX9.EXE", QFile::ReadOwner | QFile::ExeOwner);
    auto W = Window();
    EXPECT_TRUE(W->act_AdminSOL->isVisible());
    EXPECT_EQ(W->ArchivoKX(), Root + "/KXsoft/KX9.EXE");
    W->act_AdminSOL->trigger();
    const auto Starts = kx9_test::WaitForStarts(Record, 1);
    ASSERT_EQ(Starts.size(), 1);
    EXPECT_EQ(Starts[0].Args, QStringList{"vEnTaNaQuIrOpAlo"});
    EXPECT_EQ(Starts[0].Cwd, ParamMovil.PathEXE);
}

TEST_F(WindowTest, StartFailuresEndTheProgramWithTheirMessage)
{
    {  // the database file is missing
        QFile::remove(DbFile);
        auto W = Window(false);
        ASSERT_EQ(Presenter.Count(), 1);
        EXPECT_EQ(Presenter.Last().Content, "No existe la base de datos:  " + DbFile);
        EXPECT_EQ(Presenter.Last().Kind, 0);
        EXPECT_FALSE(W->tmrDescarga->isActive());
    }
    {  // a file that is no database: the error raised while the window is made ends it
        QFile F(DbFile);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(QByteArray(4096, 'x'));
        F.close();
        Presenter.Clear();
        auto W = Window(false);
        ASSERT_EQ(Presenter.Count(), 1);
        EXPECT_EQ(Presenter.Last().Kind, 1);
        EXPECT_FALSE(W->tmrDescarga->isActive());
        QFile::remove(DbFile);
        ASSERT_TRUE(QFile::copy(reqmobile_test::TemplateDatabase(), DbFile));
    }
    {  // the account has no table
        Cloud(QStringLiteral("DROP TABLE Hist_%1").arg(Account));
        Presenter.Clear();
        auto W = Window(false);
        ASSERT_EQ(Presenter.Count(), 1);
        EXPECT_EQ(Presenter.Last().Content, "Usted no tiene activa la cuenta KXmobile.\r\n\r\nContacte a soporte técnico "
                                            "de KXsoftware o envíe un correo electrónico a soporte@example.com "
                                            "indicando este mensaje.");
        EXPECT_FALSE(W->Ciclo().CnNube.connected());
    }
    {  // the cloud cannot be reached; the password shows nowhere
        Cloud(QStringLiteral("ALTER USER %1@'127.0.0.1' ACCOUNT LOCK").arg(kxtest::sqlLiteral(Login.user)));
        Presenter.Clear();
        auto W = Window(false);
        ASSERT_EQ(Presenter.Count(), 1);
        EXPECT_EQ(Presenter.Last().Content, "Imposible conectarse a la nube, favor de revisar su conexión a Internet.");
        EXPECT_FALSE(Presenter.Last().Content.contains(Login.password));
    }
}

TEST(ReqmobileStart, SettingsRecordFromRegistryAndRequestsConfig)
{
    reqmobile_test::EnsureApplication();
    QTemporaryDir Data;
    const QString RunFile = Data.filePath("Reqmobile");
    QFile(RunFile).open(QIODevice::WriteOnly);
    WriteRegistryValue(RunKey, RunValueName, "  " + RunFile + "  ");
    reg::RegistryKey Hklm;
    ASSERT_TRUE(Hklm.open(reg::Root::LocalMachine, "\\Software\\KXSoftware\\KX9\\Configuration", true));
    Hklm.writeString("PathRedApplication", "");
    WriteRegistryValue("\\Software\\KXSoftware\\KX9\\Configuration", "PathRedApplication", Data.path());

    struct Case {
        const char* Mode;
        TRequestsAccessMode Expected;
    } const Cases[] = {{"maDirectAccess", maDirectAccess}, {"maSOAPAccess", maSOAPAccess},
                       {"MADIRECTACCESS", maNone},         {"", maNone}};
    for (const Case& C : Cases) {
        QFile Cfg(Data.filePath("Requests.cfg"));
        ASSERT_TRUE(Cfg.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Cfg.write(QStringLiteral("[DATABASE]\r\nMode=%1\r\nPath=\r\n").arg(C.Mode).toUtf8());
        Cfg.close();
        InicializaParametros();
        EXPECT_EQ(ParamMovil.PathAplicacion, Data.path());
        EXPECT_EQ(ParamMovil.RequestsAccessMode, C.Expected) << C.Mode;
        EXPECT_EQ(ParamMovil.FechaSistema, QDate::currentDate());
        EXPECT_TRUE(ParamMovil.Cfg_Start_Auto);
        QString Msg = "x";
        EXPECT_EQ(ModoConexionValido(Msg), C.Expected != maNone);
        EXPECT_EQ(Msg.isEmpty(), C.Expected != maNone);
        if (C.Expected == maSOAPAccess) {
            EXPECT_TRUE(ParamMovil.ArchivoSol.isEmpty());
        }
        if (C.Expected == maNone) {
            EXPECT_EQ(Msg, "Para recibir las solicitudes reportadas en la nube primero debe configurar el modo de "
                           "conexión desde el programa \"Virozizeraviv id Oderavovira\". ");
        }
    }
    QString Run;
    ReadRegistryValue(RunKey, RunValueName, true, Run);
    EXPECT_EQ(Run.trimmed(), RunFile);  // left in place (the autostart entry keeps no outer blanks)

    QFile::remove(RunFile);  // a Run value naming a file that is gone is deleted
    InicializaParametros();
    EXPECT_FALSE(ParamMovil.Cfg_Start_Auto);
    ReadRegistryValue(RunKey, RunValueName, true, Run);
    EXPECT_TRUE(Run.isEmpty());
    EXPECT_FALSE(QFile::exists(reg::autostartFolder(reg::Root::CurrentUser) + "/KXCloud.desktop"));
}

TEST(ReqmobileCloudSettings, FileOfTheUserAlone)
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath("kxsoftware/KXcloud.ini");
    TConfigNube C;
    QString Msg;
    // missing: an empty one is made for the user to fill in, readable by the user alone
    EXPECT_FALSE(LeeConfiguracionNube(C, Msg, File));
    EXPECT_TRUE(Msg.contains(File)) << Msg.toStdString();
    struct stat St {};
    ASSERT_EQ(stat(QFile::encodeName(File).constData(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0600u);
    EXPECT_FALSE(LeeConfiguracionNube(C, Msg, File));  // its account number is still empty
    EXPECT_TRUE(Msg.contains("CuentaNube"));

    QFile::remove(File);
    TConfigNube W;
    W.ServidorNube = "nube.example.com,1433";
    W.CatalogoNube = "KX";
    W.UsuarioNube = "u";
    W.PasswordNube = "S3creto;'\"x";
    W.CuentaNube = "123";
    W.CorreoSoporte = "s@example.com";
    ASSERT_TRUE(EscribeConfiguracionNube(W, File));
    ASSERT_TRUE(LeeConfiguracionNube(C, Msg, File)) << Msg.toStdString();
    EXPECT_EQ(C.PasswordNube, W.PasswordNube);
    EXPECT_EQ(C.ServidorNube, W.ServidorNube);
    EXPECT_EQ(C.CuentaNube, "123");
    EXPECT_EQ(C.Driver, "FreeTDS");
    EXPECT_EQ(C.LoginTimeout, 15);

    for (const QFile::Permissions P : {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther,
                                       QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup}) {
        QFile::setPermissions(File, P);
        EXPECT_FALSE(LeeConfiguracionNube(C, Msg, File));
        EXPECT_TRUE(Msg.contains("otros usuarios")) << Msg.toStdString();
        EXPECT_FALSE(Msg.contains(W.PasswordNube));
        EXPECT_TRUE(C.PasswordNube.isEmpty());
    }
    QFile::setPermissions(File, QFile::ReadOwner | QFile::WriteOwner);

    // settings the ODBC driver cannot take are refused before any login is tried
    for (QString TConfigNube::*Field : {&TConfigNube::CatalogoNube, &TConfigNube::UsuarioNube}) {
        QFile::remove(File);
        TConfigNube Long = W;
        Long.*Field = QString(65600, u'x');
        ASSERT_TRUE(EscribeConfiguracionNube(Long, File));
        EXPECT_FALSE(LeeConfiguracionNube(C, Msg, File));
        EXPECT_TRUE(Msg.contains(File) && Msg.contains("32767")) << Msg.left(300).toStdString();
        EXPECT_FALSE(Msg.contains(W.PasswordNube));
    }

    // the account number becomes part of a table name: digits alone
    QFile::remove(File);
    W.CuentaNube = "1; DROP TABLE x";
    ASSERT_TRUE(EscribeConfiguracionNube(W, File));
    EXPECT_FALSE(LeeConfiguracionNube(C, Msg, File));
    EXPECT_TRUE(Msg.contains("solo dígitos"));
}

}  // namespace

namespace {

TEST_F(WindowTest, TheWindowSpeaksTheInstalledLanguage)
{
    const QString Program = qEnvironmentVariable("KX_BIN_DIR") + "/Reqmobile";
    ASSERT_TRUE(SwitchLanguage(Program, "EN"));
    {
        TfrmKXCloud W(Config());
        EXPECT_EQ(W.act_Cerrar->text(), "Close");
        EXPECT_EQ(W.act_MuestraAlert->text(), "Show the alert window");
        QStringList Lines;
        TKXCloudCycle::ArmaTextoAviso(Lines, 2);
        EXPECT_TRUE(Lines.join("").contains("> 2</FONT></B> new KXmobile requests were added"));
    }
    {  // the intro and the settings page in English, to be looked at beside the Spanish ones
        auto W = Window();
        QMetaObject::invokeMethod(W->tmrIntroMsg, "timeout");
        EXPECT_FALSE(kxtest::SaveScreenshot(*W, "reqmobile_intro_message_en").isEmpty());
        QMetaObject::invokeMethod(W->tmrIntro, "timeout");
        EXPECT_EQ(W->chbIniciaAuto->text(), "Start the application automatically when Windows starts.");
        EXPECT_FALSE(kxtest::SaveScreenshot(*W, "reqmobile_settings_en").isEmpty());
    }
    SwitchLanguage(Program, "ES");
    TfrmKXCloud W(Config());
    EXPECT_EQ(W.act_Cerrar->text(), "Cerrar");
}

}  // namespace

namespace {

TEST_F(WindowTest, AFailedSchemaUpdateIsShownAndTheProgramRunsOn)
{
    QString Msg;
    ASSERT_TRUE(requests_test::CreateBrokenSchemaDatabase(DbFile, Msg)) << Msg.toStdString();
    auto W = Window();
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Kind, 1);
    EXPECT_TRUE(Presenter.Last().Content.startsWith("Error al actualizar la base de datos de Solicitudes.\r\n\r\n"));
    EXPECT_GT(Presenter.Last().Content.size(), 60);  // with the error's text
    EXPECT_TRUE(W->tmrDescarga->isActive());
}

}  // namespace

namespace {

// The window's part of a cycle: its timer runs it, the flags are re-armed whatever happened,
// the alert shows the engine's text, and an error inside a cycle closes the window.
TEST_F(WindowTest, TheTimerRunsTheCycleAndTheAlertShowsWhatArrived)
{
    AddCloudRow(1, "uno");
    AddCloudRow(2, "dos");
    auto W = Window();
    EXPECT_EQ(W->tmrDescarga->interval(), TfrmKXCloud::FirstDownloadMs);
    QMetaObject::invokeMethod(W->tmrDescarga, "timeout");
    EXPECT_EQ(W->tmrDescarga->interval(), TfrmKXCloud::DownloadIntervalMs);
    EXPECT_TRUE(W->tmrDescarga->isActive());
    EXPECT_TRUE(W->PermiteDescargar());
    EXPECT_EQ(LocalCount(), 2);
    ASSERT_EQ(W->Avisos()->MessageCount(), 1);
    EXPECT_TRUE(W->Avisos()->Message(0).Text.join("").contains("> 2</FONT></B> solicitudes nuevas de KXmobile"));
    EXPECT_EQ(W->Avisos()->Message(0).Color, 0x80FF80u);
    EXPECT_EQ(W->Avisos()->Message(0).ColorTo, 0xFFFFFFu);
    EXPECT_TRUE(W->Avisos()->isVisible());
    EXPECT_EQ(W->Avisos()->DisplayTime(), 60000);

    // an unreachable cloud: silently, and the program runs on
    Cloud(QStringLiteral("ALTER USER %1@'127.0.0.1' ACCOUNT LOCK").arg(kxtest::sqlLiteral(Login.user)));
    W->Ciclo().DesconectaNube();
    AddCloudRow(3, "tres");
    QMetaObject::invokeMethod(W->tmrDescarga, "timeout");
    EXPECT_EQ(LocalCount(), 2);
    EXPECT_TRUE(W->tmrDescarga->isActive());
    EXPECT_TRUE(W->PermiteDescargar());
    EXPECT_TRUE(W->isVisible() || W->tmrIntro->isActive());
    EXPECT_TRUE(Presenter.Dialogs().isEmpty());
}

TEST_F(WindowTest, AFailingRowQueryClosesTheWindowWithoutAMessage)
{
    auto W = Window();
    W->show();
    Cloud(QStringLiteral("DROP TABLE Hist_%1").arg(Account));
    const qint64 Log = LogSize();
    QMetaObject::invokeMethod(W->tmrDescarga, "timeout");
    EXPECT_TRUE(LogSince(Log).contains("Hist_" + Account)) << LogSince(Log).toStdString();
    QCoreApplication::processEvents();
    EXPECT_FALSE(W->isVisible());
    EXPECT_TRUE(W->PermiteDescargar());
    EXPECT_TRUE(Presenter.Dialogs().isEmpty());
}

TEST_F(WindowTest, NoCycleRunsWhileTheSettingsAreOpen)
{
    AddCloudRow(1, "uno");
    auto W = Window();
    W->act_Configuracion->trigger();
    W->act_DescargaManual->trigger();
    EXPECT_EQ(LocalCount(), 0);
    EXPECT_FALSE(W->tmrDescarga->isActive());
    W->btnCancelar->click();
    EXPECT_TRUE(W->tmrDescarga->isActive());
    W->act_DescargaManual->trigger();
    EXPECT_EQ(LocalCount(), 1);
}

}  // namespace
