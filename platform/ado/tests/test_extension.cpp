// The stock sqlite3 tool reads and writes a request database after `.load kxjet`.
#include "AdoTestSupport.h"

#include <QProcess>

using adotest::DbTest;

namespace {

struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};

ToolRun runTool(const QString& file, const QString& script)
{
    QProcess p;
    p.start(QStringLiteral(KXADO_SQLITE3_TOOL), {QStringLiteral("-batch"), file});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

}  // namespace

TEST_F(DbTest, SqliteToolUsesTheExtension)
{
    const QString bin = qEnvironmentVariable("KX_BIN_DIR");
    ASSERT_FALSE(bin.isEmpty());
    cn.execute("CREATE TABLE Users (Id_User int NOT NULL, UserName nvarchar(60), Id_Language nvarchar(4) NOT NULL, "
               "CONSTRAINT PK_Options PRIMARY KEY (Id_User, Id_Language))");
    cn.execute("INSERT INTO Users VALUES (1, :n, 'ES')", {QString::fromUtf8("MUÑOZ")});
    cn.close();

    // Without the extension the collation is unknown to the tool.
    const ToolRun plain = runTool(file, "SELECT count(*) FROM Users WHERE UserName = 'x';\n");
    EXPECT_TRUE(plain.err.contains("JETTEXT")) << plain.err.toStdString();

    const ToolRun run = runTool(file, QString::fromUtf8(".bail on\n.load %1/kxjet\n"
                                                        "SELECT count(*) FROM Users WHERE UserName = 'muñoz';\n"
                                                        "SELECT count(*) FROM Users WHERE UserName LIKE '%ÑO%';\n"
                                                        "INSERT INTO Users VALUES (2, 'Peña', 'es');\n"
                                                        "PRAGMA integrity_check;\n")
                                          .arg(bin));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "1\n1\nok") << run.err.toStdString();

    // The key uses the same rule in the tool: 'ES' and 'es' are one language.
    const ToolRun dup = runTool(file, QString(".load %1/kxjet\nINSERT INTO Users VALUES (2, 'x', 'ES');\n").arg(bin));
    EXPECT_TRUE(dup.err.contains("UNIQUE")) << dup.err.toStdString();

    cn.open();
    EXPECT_EQ(scalar("SELECT UserName FROM Users WHERE UserName = 'PEÑA'").toString(), QString::fromUtf8("Peña"));
}
