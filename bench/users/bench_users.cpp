// bench_users [ROUNDS]: Requsers' users window opened in direct mode on 5,000 users (each in
// five languages, with photos) until its grid is filled and painted, against the bare select of
// the same rows through sqlite3's C API (every value read), taking turns in one run. Prints the
// medians and their ratio (goal: 3 or less; exits 1 when missed) and the time to group the
// 5,000 rows by one column. Then a run with photos as a camera gives them, stored as given:
// 20 users with 1 MB photos, directly and through soapKX on 127.0.0.1: the window opened and
// one user's new 1 MB photo stored (the row and its four copies), with the resident memory.
#include "UsersBenchData.h"

#include "BenchSupport.h"
#include "SoapKxTestServer.h"
#include "TUsersAccess.h"

#include "JetText.h"
#include "PrincipalForm.h"
#include "TGroupingProxyModel.h"
#include "TGroupingTreeView.h"
#include "modDatos.h"
#include "RequestsSettings.h"
#include "modPublicStyle.h"
#include "RequestsConfig.h"

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int UserCount = 5000;
constexpr double Goal = 3.0;

constexpr int PhotoUsers = 20;
constexpr int PhotoBytes = 1 << 20;

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

qint64 PeakKb()
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith("VmHWM:"))
            return Line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Requsers' users window for one round, named by frmMain while it lives, as the program names it.
class UsersWindow {
public:
    UsersWindow() : Window_(std::make_unique<TfrmMain>()) { frmMain = Window_.get(); }
    ~UsersWindow()
    {
        Window_.reset();
        frmMain = nullptr;
    }
    UsersWindow(const UsersWindow&) = delete;
    UsersWindow& operator=(const UsersWindow&) = delete;

private:
    std::unique_ptr<TfrmMain> Window_;
};

// The users window on PhotoUsers users with 1 MB photos in one mode: opened and painted, then
// the first user's photo replaced and stored. False when a step failed.
bool LargePhotoRun(TRequestsAccessMode Mode, int Rounds)
{
    QTemporaryDir Dir;
    const QString DbFile = Dir.filePath(QStringLiteral("Requests.mdb"));
    QString Error;
    if (!MakeUsersBenchDatabase(DbFile, PhotoUsers, &Error, PhotoBytes)) {
        std::fprintf(stderr, "bench_users: %s\n", qPrintable(Error));
        return false;
    }
    soapkx_test::SoapKxTestServer Server;
    cfgGenKX9.PathAplicacion = Dir.path();
    cfgGenKX9.RequestsAccessMode = Mode;
    cfgGenKX9.ArchivoSol = DbFile;
    if (Mode == maSOAPAccess) {
        if (!Server.start(DbFile, &Error, {}, Dir.filePath(QStringLiteral("soapKX.log")))
            || !soapkx_test::SoapKxTestServer::writeRequestsConfig(Dir.path(), Server.baseUrl())) {
            std::fprintf(stderr, "bench_users: %s\n", qPrintable(Error));
            return false;
        }
        LoadRequestsConfig();
    }
    Datos->CloseConnections();
    const QByteArray NewPhoto = LargeJpeg(PhotoBytes, 99);
    std::vector<double> Open, Store;
    for (int R = 0; R < Rounds; ++R) {
        QElapsedTimer T;
        T.start();
        const UsersWindow Round;
        frmMain->show();
        const QPixmap Painted = frmMain->grab();
        Open.push_back(T.nsecsElapsed() / 1e6);
        ado::DataSet* Users = frmMain->CurrentUser();
        if (Painted.isNull() || !Users || frmMain->GridGroups->rowCount() != PhotoUsers) {
            std::fprintf(stderr, "bench_users: the window with large photos showed no users\n");
            return false;
        }
        T.restart();
        bool Stored = false;
        try {
            Users->edit();
            Users->setValue(QStringLiteral("Photo"), NewPhoto);
            Stored = frmMain->Users()->StoreUser(2);
        } catch (const std::exception& E) {
            std::fprintf(stderr, "bench_users: storing a 1 MB photo failed: %s\n", E.what());
        }
        Store.push_back(T.nsecsElapsed() / 1e6);
        if (!Stored)
            return false;
    }
    ado::Connection Cn(ado::jetConnectionString(DbFile));
    Cn.open();
    const ado::ResultSet Sizes = Cn.query(QStringLiteral("SELECT COUNT(*), SUM(LENGTH(Photo)) FROM Users WHERE Id_User = 1"));
    std::printf("%-6s 1 MB photos, %d users x 5 languages: window opened and painted %.1f ms; one new photo stored "
                "(%lld rows, %.1f MB) %.1f ms; peak resident so far %.0f MB\n",
                Mode == maSOAPAccess ? "SOAP" : "direct", PhotoUsers, Median(Open),
                Sizes.rows.value(0).value(0).toLongLong(), Sizes.rows.value(0).value(1).toLongLong() / 1e6,
                Median(Store), PeakKb() / 1024.0);
    Datos->CloseConnections();
    return true;
}

// The rows the window shows, read through sqlite3 alone; gives the number of rows.
int BareSelect(const QString& File, qint64* Bytes)
{
    sqlite3* Db = nullptr;
    if (sqlite3_open_v2(File.toUtf8().constData(), &Db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    ado::jet::registerJetText(Db);
    sqlite3_stmt* St = nullptr;
    int Rows = 0;
    if (sqlite3_prepare_v2(Db, "SELECT * FROM Users Where Id_Language = 'ES'", -1, &St, nullptr) == SQLITE_OK) {
        const int Columns = sqlite3_column_count(St);
        while (sqlite3_step(St) == SQLITE_ROW) {
            ++Rows;
            for (int C = 0; C < Columns; ++C) {
                switch (sqlite3_column_type(St, C)) {
                case SQLITE_TEXT:
                    *Bytes += sqlite3_column_bytes(St, C) + (sqlite3_column_text(St, C) ? 1 : 0);
                    break;
                case SQLITE_BLOB:
                    *Bytes += sqlite3_column_bytes(St, C) + (sqlite3_column_blob(St, C) ? 1 : 0);
                    break;
                default:
                    *Bytes += sqlite3_column_int64(St, C) & 1;
                }
            }
        }
    }
    sqlite3_finalize(St);
    sqlite3_close(Db);
    return Rows;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir Private;
    PrivateEnvironment(Private.path());
    QApplication App(argc, argv);
    if (qEnvironmentVariableIsEmpty("KX_BIN_DIR"))
        qputenv("KX_BIN_DIR", QCoreApplication::applicationDirPath().toUtf8());
    const int Rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 7;

    QTemporaryDir Dir;
    const QString DbFile = Dir.filePath(QStringLiteral("Requests.mdb"));
    QString Error;
    QElapsedTimer Make;
    Make.start();
    if (!MakeUsersBenchDatabase(DbFile, UserCount, &Error)) {
        std::fprintf(stderr, "bench_users: %s\n", qPrintable(Error));
        return 2;
    }
    std::printf("bench_users: %d users in 5 languages with photos made in %.1f s\n", UserCount, Make.elapsed() / 1000.0);

    cfgGenKX9.PathAplicacion = Dir.path();
    cfgGenKX9.PathEXE = Dir.path();
    cfgGenKX9.DatabaseKind = 3;
    cfgGenKX9.RequestsAccessMode = maDirectAccess;
    cfgGenKX9.ArchivoSol = DbFile;
    cfgGenKX9.Idioma.IdIdioma = QStringLiteral("ES");
    cfgGenKX9.Usuario.UserName = QStringLiteral("Administrador");
    Datos = new TDatos(&App);
    Datos->SetLogFolder(Dir.path());
    frmPublicStyle = new TfrmPublicStyle(&App);

    std::vector<double> Bare, Window, Group;
    qint64 BytesRead = 0;
    int Shown = 0;
    for (int R = 0; R < Rounds; ++R) {
        QElapsedTimer T;
        qint64 Bytes = 0;
        T.start();
        const int Rows = BareSelect(DbFile, &Bytes);
        Bare.push_back(T.nsecsElapsed() / 1e6);
        BytesRead = Bytes;
        if (Rows != UserCount) {
            std::fprintf(stderr, "bench_users: the bare select gave %d rows\n", Rows);
            return 2;
        }

        T.restart();
        const UsersWindow Round;
        frmMain->show();
        const QPixmap Painted = frmMain->grab();  // the grid filled and painted
        Window.push_back(T.nsecsElapsed() / 1e6);
        Shown = frmMain->GridViewUsuarios->model()->rowCount();

        T.restart();
        frmMain->GridGroups->GroupBy(TfrmMain::colDepartment);
        frmMain->GridViewUsuarios->viewport()->grab();
        Group.push_back(T.nsecsElapsed() / 1e6);

        if (Painted.isNull() || Shown != UserCount) {
            std::fprintf(stderr, "bench_users: the window showed %d rows\n", Shown);
            return 2;
        }
    }
    const double B = Median(Bare);
    const double W = Median(Window);
    const double Ratio = W / B;
    std::printf("bare select through sqlite3 (%d rows, %.1f MB): %.1f ms\n", UserCount, BytesRead / 1e6, B);
    std::printf("users window filled and painted:       %.1f ms\n", W);
    std::printf("ratio: %.2f (goal: %.1f or less)\n", Ratio, Goal);
    std::printf("grouping %d rows by one column:      %.1f ms\n", UserCount, Median(Group));
    for (const TRequestsAccessMode Mode : {maDirectAccess, maSOAPAccess})
        if (!LargePhotoRun(Mode, 3))
            return 2;
    if (Ratio > Goal) {
        std::printf("bench_users: goal missed\n");
        return 1;
    }
    return 0;
}
