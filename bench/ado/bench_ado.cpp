// Cost of the ADO-like layer over the bare sqlite3 C API, in one run:
//   1. opening a 10,000-row select of Users into a DataSet
//   2. 10,000 parameterised inserts in one transaction
// Prints the median times and the ratios (goal: 1.3 or less each); exits 1 when a ratio misses it.
// Both sides open their file the same way (flags, pragmas, collation); each side runs
// once untimed first, and the two alternate which goes first.
//
//   bench_ado [RUNS]     (default 15)
#include "Ado.h"
#include "JetText.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 10000;

const char* const kCreateUsers =
    "CREATE TABLE Users (Id_User int NOT NULL, UserName nvarchar(60) NULL, [Password] nvarchar(10) NULL, "
    "[Administrator] bit NULL, Email nvarchar(50) NULL, Phone nvarchar(50) NULL, Department nvarchar(50) NULL, "
    "Photo Image NULL, RequestGetDays int NULL, Question nvarchar(100) NULL, Answer nvarchar(100) NULL, "
    "Group2 nvarchar(50) NULL, PhoneCode nvarchar(5) NULL, Movil nvarchar(50) NULL, SendEmail bit NULL, "
    "SendSMS bit NULL, Id_Language nvarchar(4) NOT NULL, MovilizerName varchar(50) NULL, "
    "MovilizerPhoneNumber varchar(30) NULL, MovilizerUserID int NULL, "
    "CONSTRAINT PK_Options PRIMARY KEY (Id_User, Id_Language))";

const char* const kInsert =
    "INSERT INTO Users (Id_User, UserName, [Password], [Administrator], Email, Department, RequestGetDays, "
    "Question, Answer, Id_Language) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* const kInsertNamed =
    "INSERT INTO Users (Id_User, UserName, [Password], [Administrator], Email, Department, RequestGetDays, "
    "Question, Answer, Id_Language) VALUES (:Id_User, :UserName, :Password, :Administrator, :Email, :Department, "
    ":RequestGetDays, :Question, :Answer, :Id_Language)";

double seconds(const std::function<void()>& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// What the bare API keeps of a row: its values in native form.
struct Cell {
    int type = SQLITE_NULL;
    sqlite3_int64 i = 0;
    double d = 0;
    std::string s;
};

// Values are made before the clock runs, so both sides time only their binding and writing.
struct Values {
    std::vector<std::string> names, mails;
    QStringList qnames, qmails;
    Values()
    {
        for (int n = 1; n <= kRows; ++n) {
            names.push_back("Usuario " + std::to_string(n));
            mails.push_back("usuario" + std::to_string(n) + "@example.com");
            qnames << QString::fromStdString(names.back());
            qmails << QString::fromStdString(mails.back());
        }
    }
};

__attribute__((noinline)) void bareInserts(sqlite3* db, const Values& v)
{
    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, kInsert, -1, &st, nullptr), db);
    for (int n = 1; n <= kRows; ++n) {
        const std::string& name = v.names[n - 1];
        const std::string& mail = v.mails[n - 1];
        sqlite3_bind_int(st, 1, n);
        sqlite3_bind_text(st, 2, name.c_str(), int(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 3, "secreto", 7, SQLITE_STATIC);
        sqlite3_bind_int(st, 4, n % 10 == 0 ? -1 : 0);
        sqlite3_bind_text(st, 5, mail.c_str(), int(mail.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 6, "Mantenimiento", 13, SQLITE_STATIC);
        sqlite3_bind_int(st, 7, 30);
        sqlite3_bind_text(st, 8, "Color favorito", 14, SQLITE_STATIC);
        sqlite3_bind_text(st, 9, "Azul", 4, SQLITE_STATIC);
        sqlite3_bind_text(st, 10, "ES", 2, SQLITE_STATIC);
        check(sqlite3_step(st), db);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

__attribute__((noinline)) void layerInserts(ado::Connection& cn, const Values& v)
{
    const QString secreto = QStringLiteral("secreto"), mant = QStringLiteral("Mantenimiento"),
                  color = QStringLiteral("Color favorito"), azul = QStringLiteral("Azul"), es = QStringLiteral("ES");
    cn.beginTrans();
    ado::Command cmd(&cn);
    cmd.setCommandText(QString::fromLatin1(kInsertNamed));
    for (int n = 1; n <= kRows; ++n) {
        cmd.setParameter(0, n);
        cmd.setParameter(1, v.qnames[n - 1]);
        cmd.setParameter(2, secreto);
        cmd.setParameter(3, n % 10 == 0);
        cmd.setParameter(4, v.qmails[n - 1]);
        cmd.setParameter(5, mant);
        cmd.setParameter(6, 30);
        cmd.setParameter(7, color);
        cmd.setParameter(8, azul);
        cmd.setParameter(9, es);
        cmd.execute();
    }
    cn.commitTrans();
}

__attribute__((noinline)) size_t bareSelect(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT * FROM Users ", -1, &st, nullptr), db);
    const int n = sqlite3_column_count(st);
    std::vector<std::vector<Cell>> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<Cell> row(n);
        for (int i = 0; i < n; ++i) {
            Cell& c = row[i];
            c.type = sqlite3_column_type(st, i);
            switch (c.type) {
            case SQLITE_INTEGER:
                c.i = sqlite3_column_int64(st, i);
                break;
            case SQLITE_FLOAT:
                c.d = sqlite3_column_double(st, i);
                break;
            case SQLITE_TEXT:
                c.s.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
                break;
            case SQLITE_BLOB:
                c.s.assign(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
                break;
            default:
                break;
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return rows.size();
}

__attribute__((noinline)) int layerSelect(ado::Connection& cn)
{
    ado::DataSet ds;
    ds.setConnection(&cn);
    ds.setCommandText(QStringLiteral("SELECT * FROM Users "));
    ds.open();
    return ds.recordCount();
}

}  // namespace

// Both orders alternately, so that drift on a busy machine does not favour one side.
void alternate(int run, const std::function<void()>& a, const std::function<void()>& b)
{
    if (run % 2 == 0) {
        a();
        b();
    } else {
        b();
        a();
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int kRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir dir;
    const QString bareFile = dir.filePath(QStringLiteral("bare.mdb"));
    const QString layerFile = dir.filePath(QStringLiteral("layer.mdb"));
    try {
        ado::Connection cn;
        for (const QString& f : {bareFile, layerFile}) {
            ado::createJetDatabase(f);
            cn.setConnectionString(ado::jetConnectionString(f));
            cn.open();
            cn.execute(QString::fromLatin1(kCreateUsers));  // Jet DDL: both files get the same schema
        }
        sqlite3* db = nullptr;
        // Opened as the layer opens its file.
        check(sqlite3_open_v2(QFile::encodeName(bareFile).constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr),
              db);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        ado::jet::registerJetText(db);
        check(sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; PRAGMA journal_mode = DELETE",
                           nullptr, nullptr, nullptr),
              db);

        const Values values;
        std::vector<double> bareIns, layerIns, bareSel, layerSel;
        for (int run = -1; run < kRuns; ++run) {  // run -1 warms both sides up
            check(sqlite3_exec(db, "DELETE FROM Users", nullptr, nullptr, nullptr), db);
            cn.execute(QStringLiteral("DELETE FROM Users"));
            double bare = 0, layer = 0;
            alternate(run, [&] { bare = seconds([&] { bareInserts(db, values); }); },
                      [&] { layer = seconds([&] { layerInserts(cn, values); }); });
            if (run >= 0) {
                bareIns.push_back(bare);
                layerIns.push_back(layer);
            }
        }
        for (int run = -1; run < kRuns; ++run) {
            size_t bareCount = 0;
            int layerCount = 0;
            double bare = 0, layer = 0;
            alternate(run, [&] { bare = seconds([&] { bareCount = bareSelect(db); }); },
                      [&] { layer = seconds([&] { layerCount = layerSelect(cn); }); });
            if (bareCount != size_t(kRows) || layerCount != kRows) {
                std::fprintf(stderr, "row counts differ: %zu / %d\n", bareCount, layerCount);
                return 1;
            }
            if (run >= 0) {
                bareSel.push_back(bare);
                layerSel.push_back(layer);
            }
        }
        sqlite3_close(db);

        const double si = median(bareIns), li = median(layerIns), ss = median(bareSel), ls = median(layerSel);
        std::printf("select %d Users rows into a DataSet: layer %.2f ms, sqlite3 %.2f ms, ratio %.2f\n", kRows,
                    ls * 1e3, ss * 1e3, ls / ss);
        std::printf("%d parameterised inserts in one transaction: layer %.2f ms, sqlite3 %.2f ms, ratio %.2f\n", kRows,
                    li * 1e3, si * 1e3, li / si);
        std::printf("goal: each ratio 1.30 or less\n");
        if (ls / ss > 1.30 || li / si > 1.30) {
            std::printf("GOAL NOT MET\n");
            return 1;
        }
    } catch (const ado::Error& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(e.className()), e.what());
        return 1;
    }
    return 0;
}
