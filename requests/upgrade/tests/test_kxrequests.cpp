// kxrequests upgrade FILE [--last PKG-00N], as a process.
#include "UpgradeFixture.h"

#include <QFileInfo>
#include <QFile>
#include <QProcess>

#include <memory>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

struct Salida {
    int codigo = -1;
    QString out, err;
};

// `lang` "C.UTF-8" gives the Spanish source texts; `unprivileged` runs it as a user whom file
// permissions bind (root is not).
Salida kxrequests(const QStringList& args, const QString& lang = "C.UTF-8", bool unprivileged = false)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", lang);
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.remove("LANGUAGE");
    p.setProcessEnvironment(env);
    const QString exe = qEnvironmentVariable("KX_BIN_DIR") + "/kxrequests";
    if (unprivileged && ::geteuid() == 0)
        p.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", exe, "upgrade"} + args);
    else
        p.start(exe, QStringList{"upgrade"} + args);
    Salida s;
    if (!p.waitForFinished(120000))
        return s;
    s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.out = QString::fromUtf8(p.readAllStandardOutput());
    s.err = QString::fromUtf8(p.readAllStandardError());
    return s;
}

// Schema and every row of every table, in an order that does not depend on how rows were written.
QStringList volcado(const QString& file)
{
    ado::Connection c(jetConnection(file));
    c.open();
    QStringList out;
    for (const ado::Row& r : c.query("SELECT type, name, sql FROM sqlite_master ORDER BY type, name").rows)
        out << r.value(0).toString() + ' ' + r.value(1).toString() + ' ' + r.value(2).toString();
    for (const ado::Row& t : c.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name").rows) {
        QStringList filas;
        for (const ado::Row& r : c.query("SELECT * FROM \"" + t.value(0).toString() + "\"").rows) {
            QStringList valores;
            for (const QVariant& v : r)
                valores << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            filas << t.value(0).toString() + ": " + valores.join('|');
        }
        filas.sort();
        out << filas;
    }
    return out;
}

}  // namespace

TEST_F(UpgradeFixture, FourProcessesUpgradingOneFileAtOnce)
{
    const QString unaVez = dir.filePath("una_vez.mdb");
    ASSERT_TRUE(QFile::copy(db, unaVez));
    {
        MotorPrueba motor;
        QString msg;
        ASSERT_TRUE(motor.ActualizaEstructuraBD(jetConnection(unaVez), msg)) << msg.toStdString();
    }
    cn->close();

    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int i = 0; i < 4; ++i) {
        procesos.push_back(std::make_unique<QProcess>());
        procesos.back()->start(qEnvironmentVariable("KX_BIN_DIR") + "/kxrequests", {"upgrade", db});
    }
    for (auto& p : procesos) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        EXPECT_TRUE(p->readAllStandardOutput().startsWith("ok"));
    }
    EXPECT_EQ(volcado(db), volcado(unaVez));
}

TEST_F(UpgradeFixture, CommandLineUpgrade)
{

    Salida s = kxrequests({db, "--last", "PKG-003"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, QString::fromUtf8("ok\nLa base de datos está en PKG-003.\n"));
    EXPECT_EQ(claves(), (QStringList{"PKG-001", "PKG-002", "PKG-003"}));

    for (const QStringList& malos : {QStringList{db, "--last", "PKG-008"}, QStringList{db, "--last"},
                                     QStringList{db, "--first"}, QStringList{}, QStringList{db, db}}) {
        s = kxrequests(malos);
        EXPECT_EQ(s.codigo, 2) << malos.join(' ').toStdString();
        EXPECT_TRUE(s.out.isEmpty());
    }
    s = kxrequests({dir.filePath("missing.mdb")});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing.mdb")));

    sql("DROP VIEW viewRequestStatus");
    s = kxrequests({db});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.out.isEmpty());
    EXPECT_TRUE(s.err.trimmed().contains(" Class.")) << s.err.toStdString();
    EXPECT_TRUE(s.err.endsWith(QString::fromUtf8("La base de datos está en PKG-003.\n"))) << s.err.toStdString();
    EXPECT_EQ(claves().size(), 3);

    sql("CREATE VIEW viewRequestStatus AS SELECT Id_Req_Status AS Id_Req_Status FROM Request_Status");
    s = kxrequests({db});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, QString::fromUtf8("ok\nLa base de datos está en PKG-007.\n"));
    EXPECT_EQ(claves().size(), 7);
}

TEST_F(UpgradeFixture, FilesThatCannotBeUpgradedAreSaidInTheUsersLanguage)
{
    nivel(3);

    // Held by another program: the lock said in words, the engine's text after it, and the level
    // reported as unknown rather than as no package at all.
    sql("BEGIN EXCLUSIVE");
    for (const auto& [lang, locked, unknown] :
         {std::tuple{"C.UTF-8", "Otro programa tiene bloqueada la base de datos.", "No se pudo leer en qué paquete"},
          std::tuple{"en_US.UTF-8", "Another program has locked the database.", "Could not read which service pack"}}) {
        SCOPED_TRACE(lang);
        const Salida s = kxrequests({db}, lang);
        EXPECT_EQ(s.codigo, 1);
        const QStringList lines = s.err.split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 3) << s.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8(locked))) << s.err.toStdString();
        EXPECT_TRUE(lines[1].contains("locked") && lines[1].endsWith(" Class.EOleException")) << s.err.toStdString();
        EXPECT_TRUE(lines[2].startsWith(QString::fromUtf8(unknown))) << s.err.toStdString();
        EXPECT_FALSE(s.err.contains(QString::fromUtf8("ningún paquete"))) << s.err.toStdString();
    }
    sql("ROLLBACK");

    // A file that is no database.
    const QString junk = dir.filePath("Junk.mdb");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    Salida s = kxrequests({junk});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.err.startsWith(QString::fromUtf8("El archivo no es una base de datos de Solicitudes.\n\nUnrecognized database format")))
        << s.err.toStdString();

    // A read-only file, and a writable file in a read-only folder: PKG-004 cannot be written.
    cn.reset();
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        QFile::setPermissions(db, folder ? rw : QFileDevice::ReadOwner | QFileDevice::ReadOther);
        if (folder)
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther);
        s = kxrequests({db}, "C.UTF-8", true);
        EXPECT_EQ(s.codigo, 1);
        EXPECT_TRUE(s.err.startsWith(QString::fromUtf8("No se puede escribir en la base de datos: el archivo o su carpeta es de solo lectura.")))
            << s.err.toStdString();
        EXPECT_TRUE(s.err.endsWith(QString::fromUtf8("La base de datos está en PKG-003.\n"))) << s.err.toStdString();
    }
    QFile::setPermissions(db, rw);
}
