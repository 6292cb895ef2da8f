// Zudedavo's poll against the bare query of the same rows, in one run:
//   1. a whole poll (query, change test, sent store, 5,000 alert items) over 100,000 requests
//      of which 5,000 are listed, with 1,000,000 ids in the sent store (goal: 2x the bare
//      sqlite3 select of the same rows or less);
//   2. recording 5,000 new ids in that store against the same inserts through bare sqlite3
//      (goal: 2x or less).
// Exits non-zero when a goal is missed.
//
//   bench_zudedavo [RUNS]     (default 7)
#include "Ado.h"
#include "BenchSupport.h"
#include "JetText.h"
#include "RecordingPresenter.h"
#include "TAdvAlertWindow.h"
#include "ZudDataBusinessSolicitudes.h"
#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessADOActualizaSOL.h"
#include "modDataZudedavo.h"
#include "modPublic.h"
#include "modZudedavo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRequests = 100000;
constexpr int kListedEvery = 20;  // 5,000 listed
constexpr qint64 kSentIds = 1000000;
constexpr int kNewIds = 5000;

double Seconds(const std::function<void()>& F)
{
    const auto T0 = std::chrono::steady_clock::now();
    F();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - T0).count();
}

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

bool Exec(sqlite3* Db, const char* Sql)
{
    char* Err = nullptr;
    if (sqlite3_exec(Db, Sql, nullptr, nullptr, &Err) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite3: %s\n", Err ? Err : "?");
        sqlite3_free(Err);
        return false;
    }
    return true;
}

bool MakeDatabase(const QString& File)
{
    QString Msg;
    if (!CreateRequestsDatabase(File, QStringLiteral("clave"), Msg)) {
        std::fprintf(stderr, "%s\n", qPrintable(Msg));
        return false;
    }
    TDataBusinessADOActualizaSOL Upgrade;
    if (!Upgrade.ActualizaEstructuraBD(ado::jetConnectionString(File), Msg)) {
        std::fprintf(stderr, "%s\n", qPrintable(Msg));
        return false;
    }
    ado::Connection Cn(ado::jetConnectionString(File));
    Cn.open();
    Cn.beginTrans();
    for (int U = 101; U <= 150; ++U)
        Cn.execute(QStringLiteral("INSERT INTO Users (Id_User, UserName, Department, Group2, Id_Language, Administrator) "
                                  "VALUES (:a, :b, 'Planta', 'Norte', 'ES', 0)"),
                   {U, QStringLiteral("Usuario %1").arg(U)});
    ado::Command R(&Cn), S(&Cn);
    R.setCommandText(QStringLiteral("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent, "
                                    "RepairNotice) VALUES (:a, :b, :c, :d, :e, 0)"));
    S.setCommandText(QStringLiteral("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Status_dt, "
                                    "Comments, Id_UserStatus) VALUES (:a, :b, :c, :d, :e, :f)"));
    const QDateTime When(QDate(2026, 12, 24), QTime(9, 30));
    for (int Id = 1; Id <= kRequests; ++Id) {
        const bool Listed = Id % kListedEvery == 0;
        const int Status = Listed ? (Id % 3 == 0 ? 8 : 1) : 2 + Id % 6;
        R.setParameter(0, Id);
        R.setParameter(1, QStringLiteral("Solicitud de servicio número %1 en la planta").arg(Id));
        R.setParameter(2, Id);
        R.setParameter(3, 101 + Id % 50);
        R.setParameter(4, Id % 7 == 0);
        R.execute();
        S.setParameter(0, Id);
        S.setParameter(1, Id);
        S.setParameter(2, Status);
        S.setParameter(3, When);
        S.setParameter(4, QStringLiteral("Comentario de la solicitud %1").arg(Id));
        S.setParameter(5, 101 + Id % 50);
        S.execute();
    }
    Cn.commitTrans();
    return true;
}

bool MakeSentStore(const QString& File)
{
    sqlite3* Db = nullptr;
    if (sqlite3_open(File.toUtf8().constData(), &Db) != SQLITE_OK)
        return false;
    bool Ok = Exec(Db, "CREATE TABLE Sent (Id_Request INTEGER PRIMARY KEY)") && Exec(Db, "BEGIN");
    sqlite3_stmt* S = nullptr;
    Ok = Ok && sqlite3_prepare_v2(Db, "INSERT INTO Sent VALUES (?)", -1, &S, nullptr) == SQLITE_OK;
    for (qint64 Id = 1; Ok && Id <= kSentIds; ++Id) {
        sqlite3_bind_int64(S, 1, Id);
        Ok = sqlite3_step(S) == SQLITE_DONE;
        sqlite3_reset(S);
    }
    sqlite3_finalize(S);
    Ok = Ok && Exec(Db, "COMMIT");
    sqlite3_close(Db);
    return Ok;
}

// The poll's own select, run and read through the bare C API; answers the rows read.
int BareSelect(const QString& File, const QByteArray& Sql)
{
    sqlite3* Db = nullptr;
    sqlite3_open_v2(File.toUtf8().constData(), &Db, SQLITE_OPEN_READWRITE, nullptr);
    ado::jet::registerJetText(Db);
    sqlite3_stmt* S = nullptr;
    int Rows = 0;
    if (sqlite3_prepare_v2(Db, Sql.constData(), -1, &S, nullptr) == SQLITE_OK) {
        const int Columns = sqlite3_column_count(S);
        while (sqlite3_step(S) == SQLITE_ROW) {
            for (int C = 0; C < Columns; ++C)
                if (sqlite3_column_type(S, C) == SQLITE_TEXT)
                    sqlite3_column_text(S, C);
                else
                    sqlite3_column_int64(S, C);
            ++Rows;
        }
    } else {
        std::fprintf(stderr, "bare select: %s\n", sqlite3_errmsg(Db));
    }
    sqlite3_finalize(S);
    sqlite3_close(Db);
    return Rows;
}

void BareRecord(const QString& File, qint64 From)
{
    sqlite3* Db = nullptr;
    sqlite3_open_v2(File.toUtf8().constData(), &Db, SQLITE_OPEN_READWRITE, nullptr);
    Exec(Db, "PRAGMA synchronous=FULL");
    Exec(Db, "BEGIN IMMEDIATE");
    sqlite3_stmt* S = nullptr;
    sqlite3_prepare_v2(Db, "INSERT OR IGNORE INTO Sent (Id_Request) VALUES (?)", -1, &S, nullptr);
    for (qint64 Id = From; Id < From + kNewIds; ++Id) {
        sqlite3_bind_int64(S, 1, Id);
        sqlite3_step(S);
        sqlite3_reset(S);
    }
    sqlite3_finalize(S);
    Exec(Db, "COMMIT");
    sqlite3_close(Db);
}

}  // namespace

int main(int argc, char** argv)
{
    // the run's own registry, autostart and runtime folders: never the user's
    QTemporaryDir Dir;
    PrivateEnvironment(Dir.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const int Runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString DbFile = Dir.filePath(QStringLiteral("Requests.mdb"));
    std::printf("preparing %d requests and %lld sent ids...\n", kRequests, kSentIds);
    std::fflush(stdout);
    if (!MakeDatabase(DbFile) || !MakeSentStore(Dir.filePath(QStringLiteral("Zudedavo.cds"))))
        return 2;

    TRecordingPresenter Presenter;  // no dialog may block the run
    ParamZudedavo = TParamZudedavo();
    ParamZudedavo.PathEXE = ParamZudedavo.PathAplicacion = Dir.path();
    ParamZudedavo.GrtFile = Dir.filePath(QStringLiteral("Zudedavo.grt"));
    ParamZudedavo.CdsFile = Dir.filePath(QStringLiteral("Zudedavo.cds"));
    ParamZudedavo.RequestsAccessMode = maDirectAccess;
    ParamZudedavo.ProveedorOLEDB = JetProvider;
    ParamZudedavo.PathDataBase = Dir.path();
    ParamZudedavo.ArchivoSol = DbFile;
    ParamZudedavo.IdIdiomaSetup = QStringLiteral("ES");
    TDataZudedavo Data;
    DataZudedavo = &Data;
    TfrmZudedavo::TrayHostOverride = true;  // hidden behind its icon, as on a desktop with a tray
    TfrmZudedavo Window;
    if (!Window.FormCreate() || Window.Alerts().MessageCount() != kRequests / kListedEvery) {
        std::fprintf(stderr, "the first poll did not list %d requests (%d)\n", kRequests / kListedEvery,
                     Window.Alerts().MessageCount());
        return 2;
    }
    const QByteArray Sql =
        (SolicitudesSelectText(false, QStringLiteral("ES")) +
         QStringLiteral("WHERE (Request_Status.Id_Status = 1 or Request_Status.Id_Status = 8) ORDER BY Request.Id_Request"))
            .toUtf8();

    std::vector<double> Poll, Bare;
    for (int I = 0; I < Runs; ++I) {
        auto P = [&] { Window.CheckRequests(true); };
        auto B = [&] {
            if (BareSelect(DbFile, Sql) != kRequests / kListedEvery)
                std::fprintf(stderr, "bare select: wrong row count\n");
        };
        if (I % 2) {
            Bare.push_back(Seconds(B));
            Poll.push_back(Seconds(P));
        } else {
            Poll.push_back(Seconds(P));
            Bare.push_back(Seconds(B));
        }
    }
    const double PollRatio = Median(Poll) / Median(Bare);
    std::printf("poll over %d requests, %d listed, %lld sent ids: %.1f ms; bare sqlite3 select: %.1f ms; ratio %.2f "
                "(goal 2.00 or less)\n",
                kRequests, kRequests / kListedEvery, kSentIds, Median(Poll) * 1e3, Median(Bare) * 1e3, PollRatio);

    std::vector<double> Record, BareRec;
    qint64 Next = 2000001;
    for (int I = 0; I < Runs; ++I) {
        auto Z = [&] {
            Data.LoadSent();
            for (qint64 Id = Next; Id < Next + kNewIds; ++Id)
                Data.MarkSent(Id);
            Data.SaveSent();
        };
        Record.push_back(Seconds(Z));
        Next += kNewIds;
        BareRec.push_back(Seconds([&] { BareRecord(ParamZudedavo.CdsFile, Next); }));
        Next += kNewIds;
    }
    const double RecordRatio = Median(Record) / Median(BareRec);
    std::printf("recording %d new ids: %.1f ms; bare sqlite3 inserts: %.1f ms; ratio %.2f (goal 2.00 or less)\n",
                kNewIds, Median(Record) * 1e3, Median(BareRec) * 1e3, RecordRatio);
    return PollRatio <= 2.0 && RecordRatio <= 2.0 ? 0 : 1;
}
