#include "InicializaAplicacion.h"

#include "PrincipalForm.h"
#include "SingleInstance.h"
#include "WidgetTaskDialogPresenter.h"
#include "frmSOAPProcessing.h"
#include "modDataBusinessExternalLib.h"
#include "modDataBusinessSOAP.h"
#include "modDatos.h"
#include "modLoginUser.h"
#include "modPublicDialogs.h"
#include "modPublicIdioma.h"
#include "DataFolder.h"
#include "RegistryValues.h"
#include "RequestsConfig.h"
#include "ScopeGuard.h"
#include "modPublicStyle.h"
#include "modSolicitudesConexion.h"

#include <QApplication>
#include <QIcon>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

kx::SingleInstance* TheInstance = nullptr;

// Qt ends a start without a reachable display through a fatal message and abort(): say it
// plainly on standard error and end normally instead.
void StartMessageHandler(QtMsgType Type, const QMessageLogContext&, const QString& Message)
{
    std::fprintf(stderr, "Requsers: %s\n", qPrintable(Message));
    if (Type == QtFatalMsg) {
        std::fprintf(stderr, "Requsers: no display can be opened; the program ends.\n");
        std::fflush(stderr);
        ::_exit(1);
    }
}

bool DisplayConfigured()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
        return true;  // offscreen, minimal, vnc, ...: no display server needed
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

kx::SingleInstance* RequsersInstance()
{
    return TheInstance;
}

void SetRequsersInstance(kx::SingleInstance* Instance)
{
    TheInstance = Instance;
}

std::optional<QString> AccessWord()
{
    QString value;
    try {
        ReadRegistryValue(RegistryKeyKX9 + QStringLiteral("Configuration"), QStringLiteral("AccessWord"), false,
                          value);
    } catch (const std::exception& error) {
        // A word stored in a form we cannot read must not fall back to the built-in one.
        std::fprintf(stderr, "Requsers: the registry value AccessWord cannot be read (%s); the login is asked for.\n",
                     error.what());
        return std::nullopt;
    }
    return value.isEmpty() ? DefaultAccessWord : value;
}

QString RequsersTitle()
{
    return QCoreApplication::translate("InicializaAplicacion", "Administrador de Usuarios de Solicitudes");
}

void InitApplication(const QString& ExeName)
{
    cfgGenKX9.PathAplicacion = ReadDataFolder(TDataFolderRule::RemoveTrailingDelimiter);
    cfgGenKX9.Idioma.IdIdioma = ReadLanguage(ExeName);
    cfgGenKX9.DatabaseKind = 3;
    QVariant defaultFolder;
    TDataBusinessExternalLib::GetDefaultDirectory(0, defaultFolder);
    cfgGenKX9.PathBasesDefault = cfgGenKX9.PathAplicacion + defaultFolder.toString();
}

bool CheckAccess()
{
    LoadRequestsConfig();
    if (AccessAvailable()) {
        return true;
    }
    return ShowConnectionDialog();
}

bool ShowConnectionDialog()
{
    TfrmSolicitudesConexion dialog;
    dialog.exec();
    return !dialog.Cancelled();
}

bool StartUp(const QString& ExeName)
{
    InitApplication(ExeName);
    return CheckAccess();
}

bool IdentifyUser(const QStringList& Arguments)
{
    bool started = false;
    const std::optional<QString> word = Arguments.isEmpty() ? std::nullopt : AccessWord();
    if (!word || Arguments.first() != *word) {
        started = Login(RequsersTitle());
    } else {
        bool isNumber = false;
        const qint32 id = Arguments.value(1).toInt(&isNumber, 10);
        if (isNumber) {
            cfgGenKX9.Usuario.Id_User = id;
            started = true;
        }
    }
    if (started && !Arguments.isEmpty()) {
        cfgGenKX9.Usuario.UserName = Arguments.value(2);
        cfgGenKX9.Usuario.Administrator = true;
    }
    return started;
}

int RunRequsers(int argc, char** argv)
{
    // A second start tells the running one and ends before anything else.
    kx::SingleInstance instance(RequsersMutexName, RequsersMessageName);
    if (!instance.Acquire()) {
        if (!instance.LockError().isEmpty()) {
            std::fprintf(stderr, "Requsers: %s\n", qPrintable(instance.LockError()));
        }
        return 0;
    }
    if (!DisplayConfigured()) {
        std::fprintf(stderr, "Requsers: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                             "the program ends.\n");
        return 1;
    }
    const QtMessageHandler previous = qInstallMessageHandler(StartMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    // The icon of the menu entry, on every window (the title bar, the task switcher).
    Q_INIT_RESOURCE(requsers);
    QIcon icon;
    icon.addFile(QStringLiteral(":/requsers/requsers-48.png"));
    icon.addFile(QStringLiteral(":/requsers/requsers-256.png"));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("Requsers"));

    QString listenError;
    if (!instance.Listen(&listenError)) {
        std::fprintf(stderr, "Requsers: later starts cannot reach this one: %s\n", qPrintable(listenError));
    }
    SetRequsersInstance(&instance);
    InstallWidgetTaskDialogPresenter();
    InstallSOAPProcessingWindow();
    RegisterSoapAccessCheck();

    int code = 0;
    GuardedCall([&] {
        const QString exeName = QCoreApplication::applicationFilePath();
        cfgGenKX9.PathEXE = QFileInfo(exeName).absolutePath();
        SetupLanguage(exeName, true, cfgGenKX9.Idioma.IdIdiomaSetup);
        // The title goes to the login and the main window as their caption (RequsersTitle), not
        // into the display name, which Qt would append to every other window's caption.
        QApplication::setApplicationName(QStringLiteral("Requsers"));
        // The look module before the first window, so the connection dialog has the look too.
        frmPublicStyle = new TfrmPublicStyle(&app);
        code = 1;  // until the start went through
        if (!StartUp(exeName)) {
            code = 0;
            return;
        }
        Datos = new TDatos(&app);
        if (!IdentifyUser(QCoreApplication::arguments().mid(1))) {
            code = 0;
            return;
        }
        // Made first, so that the global is cleared only once the window has gone.
        const kx::ScopeGuard ForgetMain([] { frmMain = nullptr; });
        const auto Main = std::make_unique<TfrmMain>();
        frmMain = Main.get();
        frmMain->show();
        code = app.exec();
    });
    SetRequsersInstance(nullptr);
    return code;
}
