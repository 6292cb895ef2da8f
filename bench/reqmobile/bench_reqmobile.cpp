// bench_reqmobile: one download cycle of 1,000 cloud rows in direct mode against the floor of its
// round trips in the same run (1,000 bare deletes on the same MariaDB plus 1,000 bare local
// insert pairs, each pair committed). Goal: the cycle takes at most 1.5 times the floor; the
// program exits 1 when it does not. Then the resident memory of Reqmobile idle behind its icon
// against a bare Qt program that shows one tray icon (both on a desktop with a tray host).
//
//   bench_reqmobile [--rounds N]   (default 3 counted rounds; --memory is its own helper)
#include "Ado.h"
#include "BenchSupport.h"
#include "MariaDbTestServer.h"
#include "SqlOleDb.h"
#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessADOActualizaSOL.h"
#include "modKXCloud_Config.h"
#include "modKXCloud_Main.h"
#include "modKXCloud_Public.h"
#include "RegistryValues.h"
#include "RequestsConfig.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRows = 1000;
constexpr double kGoal = 1.5;

QString BinDir() { return QCoreApplication::applicationDirPath(); }

struct Setup {
    QString Folder;
    QString DbFile;
    QString Account = QStringLiteral("1000");
    kxtest::MariaDbLogin Login;
    TConfigNube Config;
};

bool Prepare(kxtest::MariaDbTestServer& Server, const QString& Folder, Setup& S)
{
    QString Error;
    if (!Server.start(&Error)) {
        fprintf(stderr, "MariaDB: %s\n", qPrintable(Error));
        return false;
    }
    S.Folder = Folder;
    S.DbFile = Folder + "/Requests.mdb";
    QString Msg;
    TDataBusinessADOActualizaSOL Up(6);
    if (!CreateRequestsDatabase(S.DbFile, "clave", Msg) || !Up.ActualizaEstructuraBD(ado::jetConnectionString(S.DbFile), Msg)) {
        fprintf(stderr, "database: %s\n", qPrintable(Msg));
        return false;
    }
    QFile Cfg(Folder + "/Requests.cfg");
    Cfg.open(QIODevice::WriteOnly);
    Cfg.write(QStringLiteral("[DATABASE]\r\nMode=maDirectAccess\r\nPath=%1\r\n").arg(Folder).toUtf8());
    Cfg.close();
    S.Login = Server.createDatabase("bench_cloud", &Error);
    if (!S.Login.valid() || !Server.sql(S.Login.database, "CREATE TABLE Hist_1000 (Id_Solicitud BIGINT PRIMARY KEY, "
                                                          "Descripcion VARCHAR(250), Urgente SMALLINT, Solicitante "
                                                          "VARCHAR(60), Comentarios LONGTEXT, Foto1 LONGBLOB)",
                                        &Error)) {
        fprintf(stderr, "cloud: %s\n", qPrintable(Error));
        return false;
    }
    S.Config.ServidorNube = QStringLiteral("127.0.0.1,%1").arg(Server.port());
    S.Config.CatalogoNube = S.Login.database;
    S.Config.UsuarioNube = S.Login.user;
    S.Config.PasswordNube = S.Login.password;
    S.Config.CuentaNube = S.Account;
    S.Config.Driver = kxtest::MariaDbTestServer::odbcDriver();
    return true;
}

bool FillCloud(kxtest::MariaDbTestServer& Server, const Setup& S, qint64 First)
{
    QStringList Values;
    for (qint64 Id = First; Id < First + kRows; ++Id)
        Values << QStringLiteral("(%1, 'Solicitud %1', 0, 'Ana', 'Comentario')").arg(Id);
    QString Error;
    const bool Ok = Server.sql(S.Login.database, "INSERT INTO Hist_1000 (Id_Solicitud, Descripcion, Urgente, Solicitante, "
                                                 "Comentarios) VALUES " + Values.join(','), &Error);
    if (!Ok)
        fprintf(stderr, "cloud rows: %s\n", qPrintable(Error));
    return Ok;
}

// One cycle of the real window; ms.
double TimedCycle(kxtest::MariaDbTestServer& Server, const Setup& S, qint64 First)
{
    if (!FillCloud(Server, S, First))
        return -1;
    TfrmKXCloud Window(S.Config);
    if (!Window.FormCreate())
        return -1;
    QElapsedTimer T;
    T.start();
    QMetaObject::invokeMethod(Window.tmrDescarga, "timeout");
    const double Ms = T.nsecsElapsed() / 1e6;
    if (Window.Ciclo().TotNuevos() != kRows) {
        fprintf(stderr, "the cycle stored %d rows of %d\n", Window.Ciclo().TotNuevos(), kRows);
        return -1;
    }
    return Ms;
}

// The bare round trips: 1,000 deletes on the cloud, 1,000 committed insert pairs locally; ms.
double TimedFloor(kxtest::MariaDbTestServer& Server, const Setup& S, qint64 First)
{
    if (!FillCloud(Server, S, First))
        return -1;
    ado::registerSqlOleDbProvider({S.Config.Driver, S.Config.LoginTimeout});
    ado::Connection Cloud(QStringLiteral("Provider=SQLOLEDB.1;Password=%1;User ID=%2;Initial Catalog=%3;Data Source=%4;")
                              .arg(ado::quoteConnectionValue(S.Config.PasswordNube), S.Config.UsuarioNube,
                                   S.Config.CatalogoNube, S.Config.ServidorNube));
    ado::Connection Local(ado::jetConnectionString(S.DbFile));
    Cloud.open();
    Local.open();
    const int Base = Local.query("SELECT Max(Id_Request) FROM Request").rows[0][0].toInt() + 1;
    const int BaseStatus = Local.query("SELECT Max(Id_Req_Status) FROM Request_Status").rows[0][0].toInt() + 1;
    QElapsedTimer T;
    T.start();
    for (int I = 0; I < kRows; ++I) {
        Cloud.execute(QStringLiteral(" DELETE FROM Hist_1000 WHERE Id_Solicitud = %1 ").arg(First + I));
        Local.beginTrans();
        Local.execute("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent, RepairNotice, "
                      "EsMovilizer) VALUES (:a, :b, :c, -1, 0, 0, -1)",
                      {Base + I, QStringLiteral("Solicitud"), BaseStatus + I});
        Local.execute("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Status_dt, Comments, "
                      "Id_UserStatus, UserNameKX, StatusType) VALUES (:a, :b, 1, :d, 'Comentario', -1, 'Ana', 1)",
                      {BaseStatus + I, Base + I, QDateTime::currentDateTime()});
        Local.commitTrans();
    }
    return T.nsecsElapsed() / 1e6;
}

// On a desktop with a tray host: Reqmobile behind its icon, then the bare tray program.
int Memory(int argc, char** argv)
{
    QTemporaryDir Root;
    PrivateEnvironment(Root.path());
    QApplication App(argc, argv);
    kxtest::MariaDbTestServer Server;
    Setup S;
    QDir().mkpath(Root.path() + "/data-folder");
    if (!Prepare(Server, Root.path() + "/data-folder", S))
        return 2;
    WriteRegistryValue("\\Software\\KXSoftware\\KX9\\Configuration", "PathRedApplication", S.Folder);
    if (!EscribeConfiguracionNube(S.Config))
        return 2;
    auto Measure = [](const QString& Program, const QStringList& Args, int SettleMs) {
        QProcess P;
        P.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        P.start(Program, Args);
        if (!P.waitForStarted(10000))
            return qint64(-1);
        QThread::msleep(SettleMs);
        const qint64 Kb = P.state() == QProcess::Running ? ResidentKb(P.processId()) : -1;
        P.kill();
        P.waitForFinished(10000);
        return Kb;
    };
    // The intro hides after 6 s; the first download comes at 18 s (an empty table here).
    const qint64 Reqmobile = Measure(BinDir() + "/Reqmobile", {}, 20000);
    const qint64 Bare = Measure(BinDir() + "/bench_tray_bare", {}, 5000);
    printf("idle resident memory: Reqmobile %lld KiB, bare Qt tray program %lld KiB (%.2fx)\n", Reqmobile, Bare,
           Bare > 0 ? double(Reqmobile) / double(Bare) : 0.0);
    return Reqmobile > 0 && Bare > 0 ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const QStringList Args = [&] {
        QStringList L;
        for (int I = 1; I < argc; ++I)
            L << QString::fromLocal8Bit(argv[I]);
        return L;
    }();
    if (Args.contains("--memory"))
        return Memory(argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir Root;
    PrivateEnvironment(Root.path());
    QApplication App(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int Given = Args.indexOf("--rounds") >= 0 ? Args.value(Args.indexOf("--rounds") + 1).toInt() : 3;
    const int Rounds = std::max(1, Given);
    kxtest::MariaDbTestServer Server;
    Setup S;
    QDir().mkpath(Root.path() + "/data-folder");
    if (!Prepare(Server, Root.path() + "/data-folder", S))
        return 2;
    ParamMovil.PathEXE = BinDir();
    ParamMovil.PathAplicacion = S.Folder;
    ReadRequestsConfig(ParamMovil);

    // The two sides take turns; the best of each counts.
    double Cycle = 1e300, Floor = 1e300;
    qint64 First = 1;
    for (int R = 0; R < Rounds + 1; ++R) {  // the first round warms both up and is not counted
        const double C = TimedCycle(Server, S, First);
        First += kRows;
        const double F = TimedFloor(Server, S, First);
        First += kRows;
        if (C < 0 || F < 0)
            return 2;
        printf("round %d: cycle %.1f ms, floor %.1f ms\n", R, C, F);
        if (R > 0) {
            Cycle = std::min(Cycle, C);
            Floor = std::min(Floor, F);
        }
    }
    const double Ratio = Cycle / Floor;
    printf("cycle of %d cloud rows: %.1f ms; floor (bare deletes + committed local insert pairs): %.1f ms; "
           "ratio %.2f (goal %.1f or less)\n",
           kRows, Cycle, Floor, Ratio, kGoal);
    fflush(stdout);

    const QString Desktop = BinDir() + "/../tests/kx_desktop_run";
    if (QFile::exists(Desktop)) {
        QProcess P;
        P.setProcessChannelMode(QProcess::ForwardedChannels);
        P.start(Desktop, {QCoreApplication::applicationFilePath(), "--memory"});
        P.waitForFinished(120000);
    } else {
        printf("idle resident memory: not measured (%s is missing; build the tests)\n", qPrintable(Desktop));
    }
    return Ratio <= kGoal ? 0 : 1;
}
