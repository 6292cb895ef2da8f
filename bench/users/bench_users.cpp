// bench_users [ROUNDS]: Requsers' users window opened in direct mode on 5,000 users (each in
// five languages, with photos) until its grid is filled and painted, against the bare select of
// the same rows through sqlite3's C API (every value read), taking turns in one run. Prints the
// medians and their ratio (goal: 3 or less; exits 1 when missed) and the time to group the
// 5,000 rows by one column.
#include "UsersBenchData.h"

#include "JetText.h"
#include "PrincipalForm.h"
#include "TGroupingProxyModel.h"
#include "TGroupingTreeView.h"
#include "modDatos.h"
#include "modPublicModule.h"
#include "modPublicStyle.h"

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int UserCount = 5000;
constexpr double Goal = 3.0;

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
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
    QApplication App(argc, argv);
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
        frmMain = new TfrmMain;
        frmMain->show();
        const QPixmap Painted = frmMain->grab();  // the grid filled and painted
        Window.push_back(T.nsecsElapsed() / 1e6);
        Shown = frmMain->GridViewUsuarios->model()->rowCount();

        T.restart();
        frmMain->GridGroups->GroupBy(TfrmMain::colDepartment);
        frmMain->GridViewUsuarios->viewport()->grab();
        Group.push_back(T.nsecsElapsed() / 1e6);

        delete frmMain;
        frmMain = nullptr;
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
    if (Ratio > Goal) {
        std::printf("bench_users: goal missed\n");
        return 1;
    }
    return 0;
}
