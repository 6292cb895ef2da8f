// Base database to PKG-007: the engine (through the database layer, a transaction
// per package) against the statements it sent, replayed on the bare sqlite3 C API
// in one transaction. Prints both medians and their ratio (goal: 1.5 or less).
//
//   bench_upgrade [RUNS]     (default 15)

#include "JetText.h"
#include "SqlText.h"
#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessADOActualizaSOL.h"
#include "modDatos.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Sentencia {
    QString sql;
    QVariantList valores;
};

QString conexion(const QString& file)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=%1;")
        .arg(ConnectionStringValue(file));
}

bool copia(const QByteArray& bytes, const QString& file)
{
    QFile::remove(file);
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The engine; fills `grabadas` with what it sent when given.
double corridaMotor(const QString& file, std::vector<Sentencia>* grabadas)
{
    QElapsedTimer t;
    t.start();
    QString msg;
    bool ok;
    {
        TDataBusinessADOActualizaSOL motor;
        if (grabadas)
            motor.setObservador([grabadas](const QString& sql, const QVariantList& valores, bool) {
                grabadas->push_back({sql, valores});
            });
        ok = motor.ActualizaEstructuraBD(conexion(file), msg);
    }  // closing the connection counts, as sqlite3_close does below
    const double ms = t.nsecsElapsed() / 1e6;
    if (!ok) {
        std::fprintf(stderr, "engine failed: %s\n", qPrintable(msg));
        std::exit(1);
    }
    return ms;
}

void ejecuta(sqlite3* db, const QString& sql, const QVariantList& valores = {})
{
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, texto.constData(), int(texto.size()), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);  // a probe of something missing: fails here, as in the engine
        return;
    }
    for (int i = 0; i < valores.size() && i < sqlite3_bind_parameter_count(st); ++i) {
        const QVariant& v = valores[i];
        if (v.isNull()) {
            sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::QDateTime) {
            const QByteArray s = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            sqlite3_bind_text(st, i + 1, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Bool) {
            sqlite3_bind_int(st, i + 1, v.toBool() ? -1 : 0);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        } else {
            const QByteArray s = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        }
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
    }
    sqlite3_finalize(st);
}

QString valorTexto(sqlite3* db, const QString& sql, const QString& parametro)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray texto = sql.toUtf8(), p = parametro.toUtf8();
    QString out;
    if (sqlite3_prepare_v2(db, texto.constData(), -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return out;
}

// The same statements, bare: Jet type names as SQLite needs them, and a table
// rebuilt where a constraint is added (SQLite has no ADD CONSTRAINT).
double corridaSQLite(const QString& file, const std::vector<Sentencia>& sentencias)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
        std::exit(1);
    }
    ado::jet::registerJetText(db);
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const Sentencia& s : sentencias) {
        const ado::sql::DdlPlan plan = ado::sql::planDdl(s.sql);
        if (plan.kind == ado::sql::DdlPlan::AddConstraint) {
            const QString crea = ado::sql::spliceConstraints(
                valorTexto(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                           plan.table),
                plan.constraints);
            ejecuta(db, "CREATE TEMP TABLE kx_bench_copia AS SELECT * FROM " + plan.table);
            ejecuta(db, "DROP TABLE " + plan.table);
            ejecuta(db, crea);
            ejecuta(db, "INSERT INTO " + plan.table + " SELECT * FROM kx_bench_copia");
            ejecuta(db, "DROP TABLE kx_bench_copia");
        } else {
            ejecuta(db, plan.kind == ado::sql::DdlPlan::Rewrite ? plan.sql : s.sql, s.valores);
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int corridas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("base.mdb"));
    QString msg;
    if (!CreateRequestsDatabase(base, QStringLiteral("clave"), msg)) {
        std::fprintf(stderr, "cannot create the base database: %s\n", qPrintable(msg));
        return 1;
    }
    QFile f(base);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();

    const QString file = dir.filePath(QStringLiteral("Requests.mdb"));
    std::vector<Sentencia> sentencias;
    copia(bytes, file);
    corridaMotor(file, &sentencias);  // warm-up, and the statements to replay

    std::vector<double> motor, bare;
    for (int i = 0; i < corridas; ++i) {
        copia(bytes, file);
        motor.push_back(corridaMotor(file, nullptr));
        copia(bytes, file);
        bare.push_back(corridaSQLite(file, sentencias));
    }
    const double m = median(motor), b = median(bare);
    QTextStream out(stdout);
    out << "statements: " << sentencias.size() << ", runs: " << corridas << "\n"
        << "engine median: " << QString::number(m, 'f', 2) << " ms\n"
        << "bare sqlite3 median: " << QString::number(b, 'f', 2) << " ms\n"
        << "ratio: " << QString::number(m / b, 'f', 2) << " (goal <= 1.50)\n";
    return 0;
}
