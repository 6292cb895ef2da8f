// The start sequence, the configuration window (checks, save, cancel), the tray menu's actions
// and the timers, offscreen.
#include "BrokenSchemaDatabase.h"
#include "DesktopTesting.h"
#include "KX9Starts.h"
#include "Registry.h"
#include "TfrmZudedavoConfig.h"
#include "WindowFixture.h"
#include "ZudedavoStart.h"
#include "RegistryValues.h"
#include "RequestsSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

using namespace zudtest;

namespace {

class WindowTest : public WindowFixture {
protected:
    QJsonObject Record() const
    {
        return QJsonDocument::fromJson(ReadFile(ParamZudedavo.GrtFile)).object().value("Record").toObject();
    }
    // Opens the configuration window as the tray menu does.
    void Configure()
    {
        Window->act_Configuracion->trigger();
        ASSERT_TRUE(Window->isVisible());
    }
    QString LastMessage() const { return Presenter.Count() ? Presenter.Last().Content : QString(); }
};

TEST_F(WindowTest, MissingDatabaseEndsTheStartWithTheWarning)
{
    ParamZudedavo.ArchivoSol = Dir.filePath("nada/Requests.mdb");
    EXPECT_FALSE(Start());
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Kind, 0);
    EXPECT_EQ(LastMessage(), "No existe la base de datos:  " + Dir.filePath("nada/Requests.mdb"));
    EXPECT_FALSE(QFileInfo::exists(ParamZudedavo.CdsFile)) << "no poll ran";
}

// A value of another type in the registry stand-in, read by the first step of the start, is
// shown in the error dialog and ends the program instead of aborting it.
TEST_F(WindowTest, ARegistryErrorInTheStartIsShownAndEndsTheProgram)
{
    const QString File = reg::registryFile(reg::Root::CurrentUser);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(File).path()));
    WriteFile(File, "[Software\\Borland\\Locales]\n" + QCoreApplication::applicationFilePath().toUtf8() +
                        "=dword:00000001\n");
    EXPECT_EQ(RunZudedavo(*qApp), 1);
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Kind, 1);
    EXPECT_TRUE(LastMessage().contains("no es un texto")) << LastMessage().toStdString();
    EXPECT_EQ(frmZudedavo, nullptr) << "no window was made";
}

TEST_F(WindowTest, UnreachableServiceEndsTheStartWithTheConnectionError)
{
    ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(Dir.path(), "http://127.0.0.1:1"));
    ParamZudedavo.RequestsAccessMode = maSOAPAccess;
    ParamZudedavo.ArchivoSol = ParamZudedavo.PathDataBase = "http://127.0.0.1:1";
    EXPECT_FALSE(Start());
    ASSERT_GE(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Dialogs().first().Content, QString::fromUtf8("Ocurrió un error al intentar conectar con el servicio web."));
    EXPECT_EQ(Presenter.Dialogs().first().Kind, 1);
    EXPECT_FALSE(QFileInfo::exists(ParamZudedavo.CdsFile)) << "no poll ran";
}

TEST_F(WindowTest, StartAppliesCorrectedTimesAndRunsTheService)
{
    struct Case {
        int open, reload, displayMs, intervalMs;
    };
    const Case cases[] = {{0, 3, 55000, 600000}, {9, 200, 55000, 600000}, {5, 180, 275000, 10800000}, {1, 5, 55000, 300000}};
    for (const Case& c : cases) {
        DataModule = std::make_unique<TDataZudedavo>();
        ParamZudedavo.TimeOpen = c.open;
        ParamZudedavo.TimeReload = c.reload;
        DataModule->SaveConfig();
        ASSERT_TRUE(Start());
        EXPECT_EQ(Window->Alerts().DisplayTime(), c.displayMs) << c.open;
        EXPECT_EQ(Window->tmAvisos->interval(), c.intervalMs) << c.reload;
        EXPECT_TRUE(Window->tmAvisos->isActive());
        EXPECT_TRUE(Window->ServiceRunning());
        EXPECT_EQ(Window->act_ActivaAvisos->text(), "Pausar servicio de Avisos");
        EXPECT_EQ(Window->tmActualiza_Inicio->interval(), 720000);
        EXPECT_TRUE(Window->tmActualiza_Inicio->isActive());
        EXPECT_EQ(Window->trayicon->toolTip(), "KX - Zedod iz Ozoririzode\r\n" + ParamZudedavo.PathDataBase);
        EXPECT_FALSE(Window->isVisible());
    }
    Configure();
    EXPECT_EQ(Window->pgMain->edTiempoOpen->value(), 1);
    EXPECT_EQ(Window->pgMain->edTiempoReload->value(), 5);

    // the refresh of the icon fires once
    QMetaObject::invokeMethod(Window->tmActualiza_Inicio, "timeout");
    EXPECT_FALSE(Window->tmActualiza_Inicio->isActive());
}

TEST_F(WindowTest, PauseAndResumeAlsoThroughTheConfigurationWindow)
{
    ASSERT_TRUE(Start());
    Window->act_ActivaAvisos->trigger();
    EXPECT_EQ(Window->act_ActivaAvisos->text(), "Iniciar servicio de Avisos");
    EXPECT_FALSE(Window->tmAvisos->isActive());
    Configure();
    Window->btnCancelar->click();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_FALSE(Window->tmAvisos->isActive()) << "a pause stays through the window";

    Window->act_ActivaAvisos->trigger();
    EXPECT_EQ(Window->act_ActivaAvisos->text(), "Pausar servicio de Avisos");
    Configure();
    EXPECT_FALSE(Window->tmAvisos->isActive()) << "no timed poll while the window is open";
    Window->btnCancelar->click();
    EXPECT_TRUE(Window->tmAvisos->isActive());
    // "Configurar ..." twice while the window is open: cancelling still brings the poll back
    Configure();
    Configure();
    Window->btnCancelar->click();
    EXPECT_TRUE(Window->tmAvisos->isActive());
    EXPECT_TRUE(Window->ServiceRunning());

    // closing the window by its frame cancels it too: the poll does not stay stopped
    Configure();
    Window->close();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_TRUE(Window->tmAvisos->isActive());

    // a tick runs the poll with the timer off, then switches it back on
    Data->Request(10, 11, "Uno");
    QMetaObject::invokeMethod(Window->tmAvisos, "timeout");
    EXPECT_EQ(Shown(), QList<qint64>{10});
    EXPECT_TRUE(Window->tmAvisos->isActive());
    EXPECT_FALSE(Window->Revisando());
}

TEST_F(WindowTest, ValidationMessagesPagesAndFocus)
{
    ASSERT_TRUE(Start());
    struct Case {
        const char* what;
        std::function<void(TfrmZudedavo&)> set;
        QString message;
        int page;  // -1: not changed
    };
    const QString ServerMsg = QString::fromUtf8(
        "Está mal, o no ha sido configurado el servidor de correo en esta base de datos de solicitudes.\r\n\r\n"
        "Si desea recibir avisos al correo electrónico debe configurar el servidor de correo desde el "
        "\"Virozizeraviv id Oderavovira\".");
    auto Rule = [](int row, int cond, const char* text) {
        return [=](TfrmZudedavo& W) {
            W.pgMain->rbConFiltro->click();
            W.pgMain->chbFiltro[row]->click();
            TfrmZudedavoConfig::SetLookupValue(W.pgMain->cbFiltro[row], cond);
            W.pgMain->edFiltro[row]->setText(QString::fromUtf8(text));
        };
    };
    const std::vector<Case> cases = {
        {"no way to be told", [](TfrmZudedavo& W) { W.pgMain->chbSendPopup->setChecked(false); },
         QString::fromUtf8("Debe seleccionar algún medio por el cual desea recibir los avisos."), 0},
        {"mail without an account", [](TfrmZudedavo& W) { W.pgMain->chbSendEmail->setChecked(true); W.pgMain->edEmail->setText("a@b.cd"); },
         ServerMsg, -1},
        {"open below", [](TfrmZudedavo& W) { W.pgMain->edTiempoOpen->setValue(0); },
         "El tiempo para \"Mantener abierta la ventana de Aviso\" no debe ser menor a 1 minutos.", 0},
        {"open above", [](TfrmZudedavo& W) { W.pgMain->edTiempoOpen->setValue(6); },
         "El tiempo para \"Mantener abierta la ventana de Aviso\" no debe ser mayor a 5 minutos.", 0},
        {"reload 4", [](TfrmZudedavo& W) { W.pgMain->edTiempoReload->setValue(4); },
         "El tiempo para \"Verificar si hay Solicitudes reportadas\" no debe ser menor a 5 minutos.", 0},
        {"reload 181", [](TfrmZudedavo& W) { W.pgMain->edTiempoReload->setValue(181); },
         "El tiempo para \"Verificar si hay Solicitudes reportadas\" no debe ser mayor a 180 minutos.", 0},
        {"no user name text", Rule(1, 1, "   "),
         QString::fromUtf8("Debe teclear el texto que se usará para filtrar el nombre del usuario."), 1},
        {"apostrophe", Rule(1, 1, "O'Brien"), QString::fromUtf8("Solo está permitido escribir letras y números."), 1},
        {"hyphen in group 1", Rule(2, 3, "Pl-1"), QString::fromUtf8("Solo está permitido escribir letras y números."), 1},
        {"no condition for group 2", Rule(3, -1, "Sur"),
         QString::fromUtf8("Debe seleccionar el tipo de condición que aplicará al \"Grupo 2\"..."), 1},
        {"no kind", [](TfrmZudedavo& W) { W.pgMain->rbConFiltro->click(); TfrmZudedavoConfig::SetLookupValue(W.pgMain->cbFiltroTIPO, -1); },
         "Debe seleccionar como desea que se cumplan las reglas seleccionadas.", 1},
        {"no priority", [](TfrmZudedavo& W) { W.pgMain->rbConFiltro->click(); W.pgMain->chbFiltro[5]->click(); W.pgMain->SetPrioriIndex(-1); },
         "Debe seleccionar el tipo de prioridad.", 1},
    };
    for (const Case& c : cases) {
        Configure();
        Window->pgMain->setCurrentIndex(c.page == 0 ? 1 : 0);
        const int before = Window->pgMain->currentIndex();
        c.set(*Window);
        if (std::string(c.what) == "no condition for group 2")
            TfrmZudedavoConfig::SetLookupValue(Window->pgMain->cbFiltro[3], -1);
        Presenter.Clear();
        Window->btnAceptar->click();
        EXPECT_EQ(LastMessage(), c.message) << c.what;
        EXPECT_EQ(Presenter.Count() ? Presenter.Last().Kind : -1, 0) << c.what;
        EXPECT_EQ(Window->pgMain->currentIndex(), c.page < 0 ? before : c.page) << c.what;
        EXPECT_TRUE(Window->isVisible()) << c.what;
        Window->btnCancelar->click();
    }
    EXPECT_EQ(Record().value("Cfg_Min_Reload").toInt(), 10) << "nothing stored";

    // a valid address with an account, and addresses that are not
    Data->Smtp("smtp.example.com", 587, "avisos", "pw");
    for (const auto& [address, message] : std::vector<std::pair<QString, QString>>{
             {"   ", QString::fromUtf8("Debe teclear el correo electrónico.")},
             {"abc@def", QString::fromUtf8("El correo electrónico está mal escrito. Sintaxis incorrecta.")}}) {
        Configure();
        Window->pgMain->chbSendEmail->setChecked(true);
        Window->pgMain->edEmail->setText(address);
        Presenter.Clear();
        Window->btnAceptar->click();
        EXPECT_EQ(LastMessage(), message);
        Window->btnCancelar->click();
    }
}

TEST_F(WindowTest, SaveStoresAppliesAndPolls)
{
    Data->Smtp("smtp.example.com", 587, "avisos", "pw");
    ASSERT_TRUE(Start());
    Data->Request(10, 11, "Uno", 1, true);
    Data->Request(20, 12, "Dos", 1, false);
    Configure();
    EXPECT_EQ(Window->pgMain->currentIndex(), 0);
    Window->pgMain->chbIniciaAuto->setChecked(true);
    Window->pgMain->chbSendEmail->click();
    EXPECT_TRUE(Window->pgMain->edEmail->isEnabled());
    Window->pgMain->edEmail->setText("  jefe@example.com  ");
    Window->pgMain->edTiempoOpen->setValue(5);
    Window->pgMain->edTiempoReload->setValue(180);
    Window->pgMain->rbConFiltro->click();
    EXPECT_EQ(TfrmZudedavoConfig::LookupValue(Window->pgMain->cbFiltroTIPO), 1) << "todas by default";
    TfrmZudedavoConfig::SetLookupValue(Window->pgMain->cbFiltroTIPO, 2);
    Window->pgMain->chbFiltro[1]->click();
    EXPECT_EQ(TfrmZudedavoConfig::LookupValue(Window->pgMain->cbFiltro[1]), 1) << "contiene by default";
    Window->pgMain->edFiltro[1]->setText(" Ana ");
    Window->pgMain->chbFiltro[5]->click();
    EXPECT_EQ(Window->pgMain->PrioriIndex(), 1) << "Urgente by default";
    Presenter.Clear();
    Window->btnAceptar->click();
    WaitForMailing();  // its poll mails the urgent one (to a server that is not there)
    EXPECT_EQ(Presenter.Count(), 0) << LastMessage().toStdString();
    EXPECT_FALSE(Window->isVisible());

    EXPECT_EQ(ParamZudedavo.FilterSQL, "(Users.UserName like '% Ana %') OR (Request.Urgent = -1)");
    const QJsonObject r = Record();
    EXPECT_EQ(r.value("Send_Email_To").toString(), "jefe@example.com");
    EXPECT_EQ(r.value("Filter_Item1_Value").toString(), " Ana ") << "stored as typed";
    EXPECT_EQ(r.value("Filter_Kind").toInt(), 2);
    EXPECT_EQ(r.value("Filter_Item5_Cond").toInt(), 1);
    EXPECT_EQ(r.value("Filter_SQLString").toString(), ParamZudedavo.FilterSQL);
    EXPECT_EQ(Window->tmAvisos->interval(), 180 * 60000);
    EXPECT_EQ(Window->Alerts().DisplayTime(), 275000);
    EXPECT_TRUE(Window->tmAvisos->isActive());
    QString run;
    ReadRegistryValue("\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\", "ZudedavoKX", true, run);
    EXPECT_EQ(run, QCoreApplication::applicationFilePath());
    EXPECT_EQ(Shown(), QList<qint64>{10}) << "the urgent one; ' Ana ' with its blanks matches no name";

    // filter off: the rows stay stored, the condition is empty, every request is listed
    Configure();
    EXPECT_EQ(Window->pgMain->edFiltro[1]->text(), " Ana ");
    Window->pgMain->rbSinFiltro->click();
    EXPECT_FALSE(Window->pgMain->chbFiltro[1]->isEnabled());
    EXPECT_FALSE(Window->pgMain->edFiltro[1]->isEnabled());
    Window->pgMain->chbIniciaAuto->setChecked(false);
    Window->btnAceptar->click();
    EXPECT_EQ(ParamZudedavo.FilterSQL, "");
    EXPECT_TRUE(Record().value("Filter_Item1_Active").toBool());
    EXPECT_EQ(Shown(), (QList<qint64>{10, 20}));
    ReadRegistryValue("\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\", "ZudedavoKX", true, run);
    EXPECT_EQ(run, "");
}

TEST_F(WindowTest, MenuStartsTheMainProductFromTheProgramFolder)
{
    ASSERT_TRUE(QFile::copy(kx9_test::StandInPath("KX9.EXE"), Dir.filePath("KX9.EXE")));
    const QString record = Dir.filePath("starts.jsonl");
    qputenv("KX9_RECORD", record.toLocal8Bit());
    ASSERT_TRUE(Start());
    Window->act_VerLista->trigger();
    Window->trayiconDblClick();
    Window->popAlertWindow->actions().value(0)->trigger();
    const auto starts = kx9_test::WaitForStarts(record, 3);
    qunsetenv("KX9_RECORD");
    ASSERT_EQ(starts.size(), 3);
    for (const auto& s : starts) {
        EXPECT_EQ(s.Program, Dir.filePath("KX9.EXE"));
        EXPECT_EQ(s.Args, QStringList{"vEnTaNaQuIrOpAlo"});
        EXPECT_EQ(QFileInfo(s.Cwd).canonicalFilePath(), QFileInfo(Dir.path()).canonicalFilePath());
    }
    // without KX9.EXE the call is made and nothing is shown
    QFile::remove(Dir.filePath("KX9.EXE"));
    Window->act_VerLista->trigger();
    EXPECT_EQ(Presenter.Count(), 0);

    Window->act_Idioma->trigger();
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Kind, 6);
    EXPECT_TRUE(Presenter.Last().Content.startsWith("Para realizar el cambio de idioma de los programas del KX: \r\n\r\n1."));
    EXPECT_EQ(Window->popZudedavo->defaultAction(), Window->act_VerLista);
    QStringList captions;
    for (QAction* a : Window->popZudedavo->actions())
        captions << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(captions, (QStringList{"Abrir Virozizeraviv id Oderavovira", "Configurar ...",
                                     "Actualizar ventana de Avisos", "Pausar servicio de Avisos", "Cambiar Idioma", "-",
                                     "Cerrar"}));
}

TEST_F(WindowTest, ScreenshotsOfBothPagesAndTheAlertWindow)
{
    Data->Request(57, 11, "Fuga de agua en el baño de la planta baja", 1, true);
    ASSERT_TRUE(Start());
    Configure();
    Window->pgMain->rbConFiltro->click();
    Window->pgMain->chbFiltro[1]->click();
    Window->pgMain->edFiltro[1]->setText("Ana");
    Window->pgMain->chbFiltro[5]->click();
    const QString general = kxtest::SaveScreenshot(*Window, "zudedavo_config_general");
    Window->pgMain->setCurrentIndex(1);
    const QString filter = kxtest::SaveScreenshot(*Window, "zudedavo_config_filter");
    Window->btnCancelar->click();
    const QString alert = kxtest::SaveScreenshot(Window->Alerts(), "zudedavo_alert");
    for (const QString& f : {general, filter, alert}) {
        EXPECT_FALSE(f.isEmpty());
        const QImage img(f);
        EXPECT_FALSE(img.isNull()) << f.toStdString();
    }
    EXPECT_EQ(QImage(general).size(), QSize(482, 308));
}

}  // namespace

namespace {

TEST_F(WindowTest, EnglishCatalogueRetranslatesTheWindowAndMenu)
{
    ASSERT_TRUE(Start());
    QTranslator English;
    ASSERT_TRUE(English.load(qEnvironmentVariable("KX_BIN_DIR") + "/zudedavo_en.qm"));
    QCoreApplication::installTranslator(&English);
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->pgMain, nullptr) << "the configuration window is built when first shown";
    Configure();
    EXPECT_EQ(Window->btnAceptar->text(), "Save");
    EXPECT_EQ(Window->pgMain->tabText(1), "Filter for notices");
    EXPECT_EQ(Window->act_ActivaAvisos->text(), "Pause the notice service");
    EXPECT_EQ(Window->pgMain->cbFiltroTIPO->itemText(1), "cualquiera de") << "the lookup lists keep the texts of the start";
    QCoreApplication::removeTranslator(&English);
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->btnAceptar->text(), "Guardar");
}

}  // namespace

namespace {

class NoTrayTest : public WindowTest {
protected:
    std::optional<bool> TrayHost() const override { return false; }
};

TEST_F(NoTrayTest, WithoutATrayTheWindowStaysOnScreenWithTheMenu)
{
    Data->Request(10, 11, "Uno");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Window->TieneBandeja());
    ASSERT_TRUE(Window->isVisible());
    EXPECT_TRUE(Window->windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_TRUE(Window->btnMenu->isVisible());
    EXPECT_EQ(Window->btnMenu->text(), QString::fromUtf8("Menú"));
    EXPECT_EQ(Window->btnMenu->menu(), Window->popZudedavo);
    EXPECT_EQ(Shown(), QList<qint64>{10}) << "it polls and alerts all the same";
    EXPECT_TRUE(Window->tmAvisos->isActive());
    EXPECT_EQ(Window->pgMain->edTiempoReload->value(), 10) << "the stored settings are on show";
    const QString shot = kxtest::SaveScreenshot(*Window, "zudedavo_no_tray");
    EXPECT_EQ(QImage(shot).size(), QSize(482, 308));

    // "Cancelar" drops the edits and leaves the window where it is
    Window->pgMain->edTiempoReload->setValue(30);
    Window->btnCancelar->click();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Window->pgMain->edTiempoReload->value(), 10);
    EXPECT_TRUE(Window->tmAvisos->isActive());

    // "Configurar ..." stops the poll until the window is saved; the window stays
    Window->act_Configuracion->trigger();
    EXPECT_FALSE(Window->tmAvisos->isActive());
    Window->pgMain->edTiempoReload->setValue(20);
    Window->btnAceptar->click();
    EXPECT_EQ(Presenter.Count(), 0) << LastMessage().toStdString();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Window->tmAvisos->interval(), 20 * 60000);
    EXPECT_TRUE(Window->tmAvisos->isActive());
    EXPECT_EQ(Record().value("Cfg_Min_Reload").toInt(), 20);

    // the frame's close button ends the program, as "Cerrar" does
    Window->close();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_FALSE(Window->trayicon->isVisible());
}

TEST_F(NoTrayTest, ATrayHostThatComesLaterTakesTheWindowIn)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Window->isVisible());
    EXPECT_TRUE(Window->trayicon->isVisible()) << "shown for a host that may come";
    TfrmZudedavo::TrayHostOverride = true;
    Window->btnCancelar->click();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_TRUE(Window->tmAvisos->isActive());
    Window->act_Configuracion->trigger();
    EXPECT_TRUE(Window->isVisible());
    EXPECT_FALSE(Window->btnMenu->isVisible()) << "the icon holds the menu now";
    Window->close();
    EXPECT_FALSE(Window->isVisible()) << "closing is \"Cancelar\" behind an icon";
    EXPECT_TRUE(Window->tmAvisos->isActive());
}

}  // namespace

namespace {

// A schema update that fails is shown and the start goes on; the poll then meets the same
// database and its error ends the start sequence: the program runs on, its service not started.
TEST_F(WindowTest, AFailedSchemaUpdateIsShownAndTheProgramRunsOn)
{
    Data.reset();
    QString Msg;
    ASSERT_TRUE(requests_test::CreateBrokenSchemaDatabase(DbFile, Msg)) << Msg.toStdString();
    EXPECT_TRUE(Start());
    ASSERT_EQ(Presenter.Count(), 2);
    EXPECT_EQ(Presenter.Dialogs()[0].Kind, 1);
    EXPECT_TRUE(Presenter.Dialogs()[0].Content.startsWith("Error al actualizar la base de datos de Solicitudes.\r\n\r\n"));
    EXPECT_GT(Presenter.Dialogs()[0].Content.size(), 60) << "with the error's text";
    EXPECT_EQ(Presenter.Dialogs()[1].Kind, 1) << "the poll's error";
    EXPECT_FALSE(Window->ServiceRunning());
    EXPECT_EQ(Window->act_ActivaAvisos->text(), "Activa servicio de Avisos");
    EXPECT_TRUE(Window->tmAvisos->isActive()) << "each later poll tries again";
    EXPECT_FALSE(Window->Revisando());
}

}  // namespace

namespace {

// The alert's date: short date and long time without the zone, in every language the system
// knows; no empty brackets left where the zone stood.
TEST(AlertDate, LongTimeWithoutZoneInEveryLocale)
{
    const QLocale Before;
    const QDateTime When(QDate(2026, 12, 24), QTime(14, 27, 35));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(AlertDateText(When), "24/12/26 14:27:35");
    EXPECT_EQ(AlertDateText(QDateTime(QDate(2026, 12, 24), QTime(0, 0))), "24/12/26") << "midnight: the date alone";
    for (const QLocale& L : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        QLocale::setDefault(L);
        const QString Text = AlertDateText(When);
        const QString Compact = QString(Text).remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_FALSE(Compact.contains("()") || Compact.contains("[]")) << L.name().toStdString() << ": " << Text.toStdString();
        EXPECT_EQ(Text, Text.trimmed()) << L.name().toStdString();
        EXPECT_FALSE(Text.contains(When.timeZoneAbbreviation())) << L.name().toStdString() << ": " << Text.toStdString();
        EXPECT_TRUE(Text.startsWith(L.toString(When.date(), QLocale::ShortFormat))) << L.name().toStdString();
    }
    QLocale::setDefault(Before);
}

class PollErrorTest : public WindowFixture {};

// The poll catches nothing: a database error is shown once the timer runs again, and the next
// tick polls again.
TEST_F(PollErrorTest, ADatabaseErrorIsShownWithThePollTimerBackOn)
{
    struct TimerAtMessage : TRecordingPresenter {
        QTimer* Timer = nullptr;
        QList<bool> Active;
        int Present(const TTaskDialogSpec& Spec, bool& Verified) override
        {
            Active << (Timer && Timer->isActive());
            return TRecordingPresenter::Present(Spec, Verified);
        }
    };
    Data->Request(10, 11, "Uno");
    ASSERT_TRUE(Start());
    TimerAtMessage Watch;
    Watch.Timer = Window->tmAvisos;
    // a condition the database refuses (no such column)
    ParamZudedavo.FilterActive = true;
    ParamZudedavo.FilterSQL = "Request.Gone = 1";
    Tick();
    ASSERT_EQ(Watch.Count(), 1);
    EXPECT_EQ(Watch.Last().Kind, 1);
    EXPECT_EQ(Watch.Active, QList<bool>{true});
    EXPECT_TRUE(Window->tmAvisos->isActive());
    EXPECT_FALSE(Window->Revisando());

    ParamZudedavo.FilterSQL.clear();
    Data->Request(20, 11, "Dos");
    Tick();
    EXPECT_EQ(Watch.Count(), 1);
    EXPECT_EQ(Shown(), (QList<qint64>{10, 20}));
}

}  // namespace
