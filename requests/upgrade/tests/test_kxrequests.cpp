// kxrequests upgrade FILE [--last PKG-00N], as a process.
#include "UpgradeFixture.h"

#include <QFileInfo>
#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

namespace {

struct Salida {
    int codigo = -1;
    QString out, err;
};

Salida kxrequests(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", "C.UTF-8");  // the Spanish source texts
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("KX_BIN_DIR") + "/kxrequests", QStringList{"upgrade"} + args);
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
    if (!QFileInfo(qEnvironmentVariable("KX_BIN_DIR") + "/kxrequests").isExecutable())
        GTEST_SKIP() << "kxrequests is not built";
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
    if (!QFileInfo(qEnvironmentVariable("KX_BIN_DIR") + "/kxrequests").isExecutable())
        GTEST_SKIP() << "kxrequests is not built";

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
