// kxrequests upgrade FILE [--last PKG-00N], as a process.
#include "UpgradeFixture.h"

#include <QFileInfo>
#include <QProcess>

namespace {

struct Salida {
    int codigo = -1;
    QString out, err;
};

Salida kxrequests(const QStringList& args)
{
    QProcess p;
    p.start(qEnvironmentVariable("KX_BIN_DIR") + "/kxrequests", QStringList{"upgrade"} + args);
    Salida s;
    if (!p.waitForFinished(120000))
        return s;
    s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.out = QString::fromUtf8(p.readAllStandardOutput());
    s.err = QString::fromUtf8(p.readAllStandardError());
    return s;
}

}  // namespace

TEST_F(UpgradeFixture, CommandLineUpgrade)
{
    if (!QFileInfo(qEnvironmentVariable("KX_BIN_DIR") + "/kxrequests").isExecutable())
        GTEST_SKIP() << "kxrequests is not built";

    Salida s = kxrequests({db, "--last", "PKG-003"});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, "ok\n");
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
    EXPECT_EQ(claves().size(), 3);

    sql("CREATE VIEW viewRequestStatus AS SELECT Id_Req_Status AS Id_Req_Status FROM Request_Status");
    s = kxrequests({db});
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, "ok\n");
    EXPECT_EQ(claves().size(), 7);
}
