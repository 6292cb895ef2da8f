// Base database to PKG-007: the engine (through the database layer, a transaction
// per package) against the statements it sent, replayed on the bare sqlite3 C API
// in one transaction. Prints both medians and their ratio (goal: 1.5 or less; exits 1 when missed).
//
//   bench_upgrade [RUNS] [engine|bare|floor]     (default 21 runs of each side; naming
//                                                 a side times only that one, for profilers)
//
// "floor" is the bare replay with a transaction per package, as the engine commits:
// what the engine would cost with no overhead of its own.
//
// Both sides open the file the same way (flags, pragmas, collation) and start from
// a copy that is already on disk. The bare side gets its statements ready before
// its clock starts: Jet type names already mapped, text already UTF-8, values
// already typed; it adds a constraint with the same statements as the layer's rebuild.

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
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Sentencia {
    QString sql;
    QVariantList valores;
};

// A value as the layer binds it.
struct Valor {
    enum Tipo { Nulo, Entero, Texto } tipo = Nulo;
    sqlite3_int64 entero = 0;
    std::string texto;
};

// One step of the replay: a statement, or a constraint added by rebuilding the table.
struct Paso {
    std::string sql;
    std::vector<Valor> valores;
    bool agregaRestriccion = false;
    bool compuerta = false;  // the probes before a package, which run outside its transaction
    QString tabla, restricciones;
};

QString conexion(const QString& file)
{
    return ado::jetConnectionString(file);
}

// The copy reaches the disk before a run, so no run pays for writing it back.
bool copia(const QByteArray& bytes, const QString& file)
{
    QFile::remove(file);
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush() && ::fsync(f.handle()) == 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The engine; fills `grabadas` with what it sent when given.
__attribute__((noinline)) double corridaMotor(const QString& file, std::vector<Sentencia>* grabadas)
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

Valor valor(const QVariant& v)
{
    Valor out;
    if (v.isNull()) {
    } else if (v.typeId() == QMetaType::QDateTime) {
        out.tipo = Valor::Texto;
        out.texto = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    } else if (v.typeId() == QMetaType::Bool) {
        out.tipo = Valor::Entero;
        out.entero = v.toBool() ? -1 : 0;
    } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
        out.tipo = Valor::Entero;
        out.entero = v.toLongLong();
    } else {
        out.tipo = Valor::Texto;
        out.texto = v.toString().toStdString();
    }
    return out;
}

// What the bare side runs, made before any clock starts.
std::vector<Paso> preparaPasos(const std::vector<Sentencia>& sentencias)
{
    std::vector<Paso> pasos;
    for (const Sentencia& s : sentencias) {
        Paso p;
        p.compuerta = s.sql == QLatin1String("SELECT Count(*) FROM kxservicepack")
                      || s.sql.startsWith(QLatin1String("SELECT spClave FROM kxservicepack WHERE spClave = "));
        const ado::sql::DdlPlan plan = ado::sql::planDdl(s.sql);
        if (plan.kind == ado::sql::DdlPlan::AddConstraint) {
            p.agregaRestriccion = true;
            p.tabla = plan.table;
            p.restricciones = plan.constraints;
        } else {
            p.sql = ado::toPositional(plan.kind == ado::sql::DdlPlan::Rewrite ? plan.sql : s.sql).toStdString();
            for (const QVariant& v : s.valores)
                p.valores.push_back(valor(v));
        }
        pasos.push_back(std::move(p));
    }
    return pasos;
}

sqlite3_stmt* prepara(sqlite3* db, const char* sql, int n = -1)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db, sql, n, 0, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);  // a probe of something missing fails here, as in the engine
        return nullptr;
    }
    return st;
}

bool corre(sqlite3_stmt* st)
{
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

void ejecuta(sqlite3* db, const Paso& p)
{
    sqlite3_stmt* st = prepara(db, p.sql.c_str(), int(p.sql.size()));
    if (!st)
        return;
    for (size_t i = 0; i < p.valores.size(); ++i) {
        const Valor& v = p.valores[i];
        const int at = int(i) + 1;
        if (v.tipo == Valor::Entero)
            sqlite3_bind_int64(st, at, v.entero);
        else if (v.tipo == Valor::Texto)
            sqlite3_bind_text(st, at, v.texto.data(), int(v.texto.size()), SQLITE_STATIC);
        else
            sqlite3_bind_null(st, at);
    }
    corre(st);
}

void ejecuta(sqlite3* db, const QString& sql)
{
    if (sqlite3_stmt* st = prepara(db, sql.toUtf8().constData()))
        corre(st);
}

// First column of each row, as text; `parametro` binds the one '?' when given.
std::vector<QString> filas(sqlite3* db, const char* sql, const QString& parametro = {})
{
    std::vector<QString> out;
    sqlite3_stmt* st = prepara(db, sql);
    if (!st)
        return out;
    const QByteArray p = parametro.toUtf8();
    if (!parametro.isNull())
        sqlite3_bind_text(st, 1, p.constData(), int(p.size()), SQLITE_STATIC);
    while (sqlite3_step(st) == SQLITE_ROW)
        out.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    sqlite3_finalize(st);
    return out;
}

// SQLite has no ADD CONSTRAINT: the table is rebuilt under its own name inside the
// running transaction, with the same statements the layer runs.
void agregaRestriccion(sqlite3* db, const QString& tabla, const QString& restricciones)
{
    const bool diferidas = filas(db, "PRAGMA defer_foreign_keys").front() == QLatin1String("1");
    sqlite3_exec(db, "PRAGMA defer_foreign_keys = ON", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "SAVEPOINT kx_add_constraint", nullptr, nullptr, nullptr);
    sqlite3_stmt* def =
        prepara(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    const QByteArray t = tabla.toUtf8();
    sqlite3_bind_text(def, 1, t.constData(), int(t.size()), SQLITE_STATIC);
    sqlite3_step(def);
    const QString nombre = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(def, 0)));
    const QString crea = ado::sql::spliceConstraints(
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(def, 1))), restricciones);
    sqlite3_finalize(def);
    const std::vector<QString> extras = filas(db,
                                              "SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') "
                                              "AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL",
                                              nombre);
    const QString q = ado::sql::quoteIdentifier(nombre);
    const bool conFilas = !filas(db, QStringLiteral("SELECT 1 FROM main.%1 LIMIT 1").arg(q).toUtf8()).empty();
    if (conFilas)
        ejecuta(db, QStringLiteral("CREATE TEMP TABLE kx_rebuild_scratch AS SELECT * FROM main.%1").arg(q));
    ejecuta(db, QStringLiteral("DROP TABLE main.%1").arg(q));
    ejecuta(db, crea);
    if (conFilas) {
        ejecuta(db, QStringLiteral("INSERT INTO main.%1 SELECT * FROM temp.kx_rebuild_scratch").arg(q));
        ejecuta(db, QStringLiteral("DROP TABLE temp.kx_rebuild_scratch"));
    }
    for (const QString& e : extras)
        ejecuta(db, e);
    std::vector<QString> revisar{nombre};
    for (const QString& r : filas(db,
                                  "SELECT m.name FROM sqlite_master m, pragma_foreign_key_list(m.name) f "
                                  "WHERE m.type = 'table' AND f.\"table\" = ? COLLATE NOCASE",
                                  nombre))
        revisar.push_back(r);
    for (const QString& r : revisar)
        if (!filas(db, "SELECT \"table\", parent FROM pragma_foreign_key_check(?) LIMIT 1", r).empty()) {
            std::fprintf(stderr, "foreign key check failed on %s\n", qPrintable(r));
            std::exit(1);
        }
    sqlite3_exec(db, "RELEASE kx_add_constraint", nullptr, nullptr, nullptr);
    if (!diferidas)
        sqlite3_exec(db, "PRAGMA defer_foreign_keys = OFF", nullptr, nullptr, nullptr);
}

// The same statements, bare, in one transaction (or, porPaquete, one per package as
// the engine does: the floor for the engine); opened as the layer opens a file.
__attribute__((noinline)) double corridaSQLite(const QString& file, const std::vector<Paso>& pasos,
                                               bool porPaquete = false)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
        std::exit(1);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    ado::jet::registerJetText(db);
    sqlite3_exec(db,
                 "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; PRAGMA journal_mode = DELETE; "
                 "SELECT count(*) FROM sqlite_master",
                 nullptr, nullptr, nullptr);
    if (!porPaquete)
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const Paso& p : pasos) {
        if (porPaquete && p.compuerta == (sqlite3_get_autocommit(db) == 0))
            sqlite3_exec(db, p.compuerta ? "COMMIT" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (p.agregaRestriccion)
            agregaRestriccion(db, p.tabla, p.restricciones);
        else
            ejecuta(db, p);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bare replay failed: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    sqlite3_close(db);
    return t.nsecsElapsed() / 1e6;
}

// The schema and the row count of every table: what both sides must leave behind.
QStringList contenido(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    ado::jet::registerJetText(db);
    QStringList out;
    for (const QString& linea :
         filas(db, "SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM sqlite_master ORDER BY name"))
        out << linea;
    for (const QString& tabla : filas(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        for (const QString& n : filas(db, ("SELECT count(*) FROM " + ado::sql::quoteIdentifier(tabla)).toUtf8()))
            out << tabla + QLatin1Char(' ') + n;
    sqlite3_close(db);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int corridas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QString solo = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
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
    const QStringList esquemaMotor = contenido(file);
    const std::vector<Paso> pasos = preparaPasos(sentencias);
    copia(bytes, file);
    corridaSQLite(file, pasos);  // warm-up
    if (contenido(file) != esquemaMotor) {
        std::fprintf(stderr, "the bare replay does not give the engine's database\n");
        return 1;
    }

    std::vector<double> motor, bare, piso;
    const char* const lados[] = {"engine", "bare", "floor"};
    for (int i = 0; i < corridas; ++i) {
        // The sides take turns at going first, so that drift of a busy machine does not favour one.
        for (int k = 0; k < 3; ++k) {
            const int lado = (i + k) % 3;
            if (!solo.isEmpty() && solo != QLatin1String(lados[lado]))
                continue;
            copia(bytes, file);
            if (lado == 0)
                motor.push_back(corridaMotor(file, nullptr));
            else if (lado == 1)
                bare.push_back(corridaSQLite(file, pasos));
            else
                piso.push_back(corridaSQLite(file, pasos, true));
        }
    }
    const double m = motor.empty() ? 0 : median(motor), b = bare.empty() ? 0 : median(bare),
                 p = piso.empty() ? 0 : median(piso);
    QTextStream out(stdout);
    out << "statements: " << sentencias.size() << ", runs: " << corridas << "\n"
        << "engine median: " << QString::number(m, 'f', 2) << " ms\n"
        << "bare sqlite3 median: " << QString::number(b, 'f', 2) << " ms\n"
        << "ratio: " << QString::number(m / b, 'f', 2) << " (goal <= 1.50)\n"
        << "bare sqlite3, a transaction per package, median: " << QString::number(p, 'f', 2)
        << " ms (engine / that: " << QString::number(m / p, 'f', 2) << ")\n";
    if (b > 0 && m / b > 1.50) {
        out << "GOAL NOT MET\n";
        return 1;
    }
    return 0;
}
