#include "DataFixture.h"

#include "RequestsSettings.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

TConnectionParams jetParams(const QString& file)
{
    TConnectionParams p;
    p.Provider = QStringLiteral("Microsoft.Jet.OLEDB.4.0");
    p.DataSource = file;
    return p;
}

QStringList logLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

using TDatosTest = DataFixture;

TEST_F(TDatosTest, BuildConnectionStringOnlyForJetAndAnExistingFile)
{
    struct Case {
        const char* provider;
        QString file;
        bool built;
    };
    const Case cases[] = {
        {"Microsoft.Jet.OLEDB.4.0", dbFile, true},
        {"microsoft.jet.oledb.4.0", dbFile, false},  // compared exactly
        {"SQLOLEDB.1", dbFile, false},
        {"Microsoft.Jet.OLEDB.4.0", dir.filePath(QStringLiteral("missing.mdb")), false},
        {"Microsoft.Jet.OLEDB.4.0", dir.path(), false},  // a folder is no database file
        {"Microsoft.Jet.OLEDB.4.0", QString(), false},
    };
    for (const Case& c : cases) {
        TConnectionParams p = jetParams(c.file);
        p.Provider = QLatin1String(c.provider);
        EXPECT_EQ(!datos->BuildConnectionString(p).isEmpty(), c.built) << c.provider << " " << c.file.toStdString();
    }

    TConnectionParams p = jetParams(dbFile);
    p.UserID = QStringLiteral("Admin");
    p.Password = QStringLiteral("pw");
    EXPECT_EQ(datos->BuildConnectionString(p),
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=%1;"
                             "Jet OLEDB:Database Password=pw;").arg(dbFile));
}

TEST_F(TDatosTest, FileNamesAndPasswordsCannotChangeTheConnectionString)
{
    const QString file = dir.filePath(QStringLiteral("a;Provider=Other;it's \"x\" .mdb"));
    makeDatabase(file);
    TConnectionParams p = jetParams(file);
    p.Password = QStringLiteral(" p;Data Source=/etc/passwd");
    const ado::ConnectionString cs = ado::ConnectionString::parse(datos->BuildConnectionString(p));
    EXPECT_EQ(cs.value(QStringLiteral("Provider")), QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(cs.value(QStringLiteral("Data Source")), file);
    EXPECT_EQ(cs.value(QStringLiteral("Jet OLEDB:Database Password")), p.Password);

    ado::Connection cn;
    ASSERT_TRUE(datos->OpenConnection(cn, p));
    EXPECT_EQ(cn.query(QStringLiteral("SELECT Count(*) FROM Status")).rows.first().value(0).toInt(), 12);
}

TEST_F(TDatosTest, OpenConnectionOpensAndReopens)
{
    ado::Connection cn;
    ASSERT_TRUE(datos->OpenConnection(cn, jetParams(dbFile)));
    EXPECT_TRUE(cn.connected());
    ASSERT_TRUE(datos->OpenConnection(cn, jetParams(dbFile)));
    EXPECT_TRUE(cn.connected());
    EXPECT_EQ(cn.query(QStringLiteral("SELECT Count(*) FROM Status")).rows.first().value(0).toInt(), 12);
    EXPECT_FALSE(QFile::exists(logFile()));
}

TEST_F(TDatosTest, UnknownProviderOrMissingFileFailsWithoutLogging)
{
    ado::Connection cn;
    TConnectionParams other = jetParams(dbFile);
    other.Provider = QStringLiteral("SQLOLEDB.1");
    EXPECT_FALSE(datos->OpenConnection(cn, other));
    EXPECT_FALSE(datos->OpenConnection(cn, jetParams(dir.filePath(QStringLiteral("none.mdb")))));
    EXPECT_FALSE(cn.connected());
    EXPECT_FALSE(QFile::exists(logFile()));
}

TEST_F(TDatosTest, FirstFailureCreatesTheLogWithThreeLines)
{
    const QString bad = dir.filePath(QStringLiteral("bad.mdb"));
    writeFile(bad, QByteArray("this is plain text and no database at all, padded well past one header ").repeated(20));
    ado::Connection cn;
    EXPECT_FALSE(datos->OpenConnection(cn, jetParams(bad)));
    EXPECT_FALSE(cn.connected());

    const QByteArray bytes = readAll(logFile());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), 3);
    EXPECT_EQ(bytes.count("\r\n"), 3);
    const QStringList lines = logLines(bytes);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Tiempo que ocurrió el error: (0[1-9]|1[0-2]):[0-5]\\d (am|pm) on "
                                                  "(0[1-9]|1[0-2])/[0-3]\\d/\\d\\d$"))
                    .match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("  Clase de Error: ")));
    EXPECT_GT(lines[1].size(), QStringLiteral("  Clase de Error: ").size());
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Mensaje de Error: ")));
    EXPECT_GT(lines[2].size(), QStringLiteral("Mensaje de Error: ").size());
}

TEST_F(TDatosTest, EveryFailureAppendsThreeLinesAfterWhatIsThere)
{
    writeFile(logFile(), "earlier line one\r\nearlier line two");  // no final line end
    const QString bad = dir.filePath(QStringLiteral("bad.mdb"));
    writeFile(bad, QByteArray(4096, 'x'));
    ado::Connection cn;
    EXPECT_FALSE(datos->OpenConnection(cn, jetParams(bad)));
    EXPECT_FALSE(datos->OpenConnection(cn, jetParams(bad)));

    const QStringList lines = logLines(readAll(logFile()));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("earlier line one"));
    EXPECT_EQ(lines[1], QStringLiteral("earlier line two"));
    for (int first : {2, 5}) {
        EXPECT_TRUE(lines[first].startsWith(QStringLiteral("Tiempo que ocurrió el error: ")));
        EXPECT_TRUE(lines[first + 1].startsWith(QStringLiteral("  Clase de Error: ")));
        EXPECT_TRUE(lines[first + 2].startsWith(QStringLiteral("Mensaje de Error: ")));
    }
}

TEST_F(TDatosTest, LogErrorNamesTheErrorClass)
{
    datos->LogError(ado::Error(QStringLiteral("EOleException"), QStringLiteral("two\nlines")));
    datos->LogError(std::runtime_error("plain"));
    const QStringList lines = logLines(readAll(logFile()));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1], QStringLiteral("  Clase de Error: EOleException"));
    EXPECT_EQ(lines[2], QStringLiteral("Mensaje de Error: two lines"));
    EXPECT_EQ(lines[4], QStringLiteral("  Clase de Error: std::runtime_error"));
    EXPECT_EQ(lines[5], QStringLiteral("Mensaje de Error: plain"));
}

TEST_F(TDatosTest, AnUnwritableLogLeavesTheAnswerFalse)
{
    datos->SetLogFolder(dir.filePath(QStringLiteral("no/such/folder")));
    const QString bad = dir.filePath(QStringLiteral("bad.mdb"));
    writeFile(bad, QByteArray(4096, 'x'));
    ado::Connection cn;
    EXPECT_FALSE(datos->OpenConnection(cn, jetParams(bad)));
    EXPECT_FALSE(cn.connected());
    // LogError itself says that it could not write.
    EXPECT_THROW(datos->LogError(std::runtime_error("x")), ado::Error);
}

TEST_F(TDatosTest, TheFreeLoggersWriteTheSameRecordWhereTheyAreTold)
{
    // LogCurrentException: into the module's log, whatever was thrown.
    try {
        throw 42;
    } catch (...) {
        LogCurrentException();
    }
    QStringList lines = logLines(readAll(logFile()));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("  Clase de Error: Exception"));
    EXPECT_EQ(lines[2], QStringLiteral("Mensaje de Error: unknown exception"));

    // LogErrorIn: into the folder it is given, and False where that cannot be written.
    const QString other = dir.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    EXPECT_TRUE(LogErrorIn(other, std::runtime_error("elsewhere")));
    lines = logLines(readAll(other + QStringLiteral("/error.log")));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], QStringLiteral("Mensaje de Error: elsewhere"));
    EXPECT_FALSE(LogErrorIn(dir.filePath(QStringLiteral("no/such/folder")), std::runtime_error("x")));
    EXPECT_EQ(logLines(readAll(logFile())).size(), 3);
}

TEST_F(TDatosTest, LogEntriesOfSeveralProcessesAreAllKept)
{
    writeFile(logFile(), "earlier\r\n");
    constexpr int kWriters = 4;
    constexpr int kEntries = 50;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(QStringLiteral(KXDATA_LOG_WRITER), {dir.path(), QString::number(w), QString::number(kEntries)});
    }
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    const QStringList lines = logLines(readAll(logFile()));
    ASSERT_EQ(lines.size(), 1 + 3 * kWriters * kEntries);
    EXPECT_EQ(lines[0], QStringLiteral("earlier"));
    QSet<QString> messages;
    for (int i = 1; i < lines.size(); i += 3) {
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("Tiempo que ocurrió el error: "))) << i;
        EXPECT_TRUE(lines[i + 1].startsWith(QStringLiteral("  Clase de Error: "))) << i;
        messages.insert(lines[i + 2]);
    }
    EXPECT_EQ(messages.size(), kWriters * kEntries);
}

TEST_F(TDatosTest, OpenRequestsDatabaseUsesArchivoSol)
{
    cfgGenKX9.ArchivoSol = dbFile;
    ASSERT_TRUE(datos->OpenRequestsDatabase());
    EXPECT_TRUE(datos->CnSolicitud.connected());
    EXPECT_TRUE(datos->CnSolicitud.connectionString().contains(dbFile));
    ASSERT_TRUE(datos->OpenRequestsDatabase());  // reopens
    EXPECT_TRUE(datos->CnSolicitud.connected());

    datos->CloseConnections();
    EXPECT_FALSE(datos->CnSolicitud.connected());
    EXPECT_TRUE(datos->CnSolicitud.connectionString().isEmpty());

    cfgGenKX9.ArchivoSol = dir.filePath(QStringLiteral("none.mdb"));
    EXPECT_FALSE(datos->OpenRequestsDatabase());
    cfgGenKX9.ArchivoSol.clear();
}

TEST_F(TDatosTest, OpenTableWithEmptyConditionAndOrderSelectsTheWholeTable)
{
    auto cn = connect(dbFile);
    ado::DataSet ds;
    ASSERT_TRUE(datos->OpenTable(QStringLiteral("Status"), QString(), QString(), &ds, cn.get()));
    EXPECT_EQ(ds.commandText(), QStringLiteral("SELECT * FROM Status  "));
    EXPECT_EQ(ds.connection(), cn.get());
    EXPECT_EQ(ds.recordCount(), 12);

    EXPECT_TRUE(datos->OpenTable(QStringLiteral("Status"), QStringLiteral("WHERE Id_Status > 10"),
                                 QStringLiteral(" ORDER BY Id_Status DESC "), &ds, cn.get()));
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.asInteger(QStringLiteral("Id_Status")), 12);
    EXPECT_FALSE(datos->OpenTable(QStringLiteral("Status"), QStringLiteral("WHERE Id_Status = 99"), QString(), &ds, cn.get()));
}

TEST_F(TDatosTest, OpenTableWithoutConnectionUsesTheClosedAdoCn)
{
    ado::DataSet ds;
    auto cn = connect(dbFile);
    ds.setConnection(cn.get());
    EXPECT_THROW(datos->OpenTable(QStringLiteral("Status"), QString(), QString(), &ds), ado::Error);
    EXPECT_EQ(ds.connection(), &datos->AdoCn);
}

TEST_F(TDatosTest, OpenQueryDefaultsToDsTmpAndAdoCn)
{
    // dsTmp is bound to AdoCn, which is never opened: the provider's error comes through.
    EXPECT_THROW(datos->OpenQuery(QStringLiteral("SELECT * FROM Status")), ado::Error);
    EXPECT_EQ(datos->dsTmp.commandText(), QStringLiteral("SELECT * FROM Status"));

    ado::DataSet unbound;
    EXPECT_THROW(datos->OpenQuery(QStringLiteral("SELECT * FROM Status"), &unbound), ado::Error);
    EXPECT_EQ(unbound.connection(), &datos->AdoCn);

    auto cn = connect(dbFile);
    datos->dsTmp.setConnection(cn.get());
    EXPECT_TRUE(datos->OpenQuery(QStringLiteral("SELECT * FROM Users")));
    EXPECT_EQ(datos->dsTmp.recordCount(), 1);
    EXPECT_FALSE(datos->OpenQuery(QStringLiteral("SELECT * FROM Users WHERE Id_User = 2")));
    EXPECT_THROW(datos->OpenQuery(QStringLiteral("SELECT * FROM NoSuchTable")), ado::Error);
}

TEST_F(TDatosTest, OpenCommandRunsOnTheDataSetsConnectionWithParameters)
{
    auto cn = connect(dbFile);
    ado::DataSet ds;
    ds.setConnection(cn.get());
    ASSERT_TRUE(datos->OpenCommand(QStringLiteral("SELECT * FROM Status WHERE Id_Status >= :Desde ORDER BY Id_Status"),
                                   {QVariant(11)}, &ds));
    EXPECT_EQ(datos->ADOcmdSelect.connection(), cn.get());
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.asInteger(QStringLiteral("Id_Status")), 11);

    EXPECT_FALSE(datos->OpenCommand(QStringLiteral("SELECT * FROM Status WHERE Id_Status = 0"), {}, &ds));
    EXPECT_THROW(datos->OpenCommand(QStringLiteral("SELECT * FROM Status WHERE Id_Status = :Id"), {}, &ds), ado::Error);

    ado::DataSet unbound;
    EXPECT_THROW(datos->OpenCommand(QStringLiteral("SELECT * FROM Status"), {}, &unbound), ado::Error);
    EXPECT_EQ(datos->ADOcmdSelect.connection(), &datos->AdoCn);

    datos->CloseDataSet(&ds);
    EXPECT_FALSE(ds.active());
    datos->CloseDataSet(nullptr);
}
