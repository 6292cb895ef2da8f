// The engine's frame: gate, transaction, error texts, records, the stop after PKG-006.
#include "UpgradeFixture.h"

#include <QDate>
#include <QFile>

using Motor = TDataBusinessADOActualizaSOL;

namespace {
const QStringList kTodas = {"PKG-001", "PKG-002", "PKG-003", "PKG-004", "PKG-005", "PKG-006", "PKG-007"};
}

TEST_F(UpgradeFixture, BaseDatabaseReachesTheLastPackage)
{
    QString msg = "stale";
    ASSERT_TRUE(actualiza(7, &msg)) << msg.toStdString();
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_TRUE(Motor::UltimoError.isEmpty());
    for (const char* idioma : {"ES", "PT", "EN"})
        EXPECT_EQ(claves(idioma), kTodas) << idioma;
    EXPECT_EQ(cuenta("kxservicepack"), 21);
    EXPECT_EQ(cuenta("kxservicepack", "Id_Language IN ('FR', 'IT')"), 0);
    // Every record is dated today, without time.
    const QDateTime hoy(QDate::currentDate(), QTime(0, 0));
    for (const ado::Row& r : filas("SELECT spDate FROM kxservicepack").rows)
        EXPECT_EQ(r.value(0).toDateTime(), hoy);
    // PKG-007's three descriptions; PKG-001 to PKG-003 empty in PT and EN.
    EXPECT_EQ(valor("SELECT spDescription FROM kxservicepack WHERE spClave = 'PKG-007' AND Id_Language = 'ES'"),
              QString::fromUtf8("Tipo de autenticación Soportado."));
    EXPECT_EQ(valor("SELECT spDescription FROM kxservicepack WHERE spClave = 'PKG-007' AND Id_Language = 'PT'"),
              "Authentication Type Suportado.");
    EXPECT_EQ(valor("SELECT spDescription FROM kxservicepack WHERE spClave = 'PKG-007' AND Id_Language = 'EN'"),
              "Authentication Type Supported.");
    EXPECT_EQ(cuenta("kxservicepack", "spClave <= 'PKG-003' AND Id_Language <> 'ES' AND spDescription <> ''"), 0);
    for (const char* c : {"AutType", "SSL_VerMode3", "TLS_Type"})
        EXPECT_TRUE(tieneColumna("kxsmtp", c)) << c;
    for (const char* c : {"MovilizerName", "MovilizerPhoneNumber", "MovilizerUserID"})
        EXPECT_TRUE(tieneColumna("Users", c)) << c;
}

TEST_F(UpgradeFixture, SecondRunOnlyProbesTheGates)
{
    nivel(7);
    const QByteArray antes = [&] {
        cn->close();
        QFile f(db);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QString msg;
    QStringList enviadas;
    ASSERT_TRUE(actualiza(7, &msg, &enviadas)) << msg.toStdString();
    EXPECT_TRUE(msg.isEmpty());
    // Two probes per package: the record table and the key.
    ASSERT_EQ(enviadas.size(), 14);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(enviadas[2 * i], "SELECT Count(*) FROM kxservicepack");
        EXPECT_EQ(enviadas[2 * i + 1], QString("SELECT spClave FROM kxservicepack WHERE spClave = '%1' ").arg(kTodas[i]));
    }
    QFile f(db);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}

TEST_F(UpgradeFixture, StopAfterPackageSixThenTheFullEngineAddsSeven)
{
    nivel(6);
    EXPECT_EQ(claves(), kTodas.mid(0, 6));
    EXPECT_FALSE(tieneColumna("kxsmtp", "AutType"));
    EXPECT_TRUE(tieneColumna("kxsmtp", "SSL_VerMode3"));

    nivel(7);
    EXPECT_EQ(claves(), kTodas);
    EXPECT_TRUE(tieneColumna("kxsmtp", "AutType"));
    EXPECT_EQ(cuenta("kxservicepack", "spClave = 'PKG-007'"), 3);
}

TEST_F(UpgradeFixture, FailureInPackageFiveKeepsTheEarlierOnes)
{
    nivel(4);
    // A Request that is a view: PKG-005 adds the Users columns, then cannot alter Request.
    sql("DROP TABLE Request");
    sql("CREATE VIEW Request AS SELECT Id_Req_Status AS Id_Request FROM Request_Status");
    QString claseEsperada;
    try {
        cn->execute("ALTER TABLE Request ADD EsMovilizer bit NULL");
        FAIL() << "the statement should fail";
    } catch (const ado::Error& e) {
        claseEsperada = e.className();
    }
    ASSERT_FALSE(claseEsperada.isEmpty());

    QString msg;
    QStringList enviadas;
    EXPECT_FALSE(actualiza(7, &msg, &enviadas));
    EXPECT_TRUE(msg.endsWith(" Class." + claseEsperada)) << msg.toStdString();
    EXPECT_FALSE(msg.startsWith(" Class."));
    EXPECT_EQ(Motor::UltimoError, msg);
    EXPECT_EQ(claves(), kTodas.mid(0, 4));
    EXPECT_FALSE(tieneColumna("Users", "MovilizerName"));  // rolled back
    // PKG-006 and PKG-007 were not tried.
    for (const QString& s : enviadas)
        EXPECT_FALSE(s.contains("KXsmtp", Qt::CaseInsensitive)) << s.toStdString();

    // The next run starts again at PKG-005 and fails the same way.
    EXPECT_FALSE(actualiza(7, &msg));
    EXPECT_EQ(claves(), kTodas.mid(0, 4));
}

TEST_F(UpgradeFixture, FailedRecordRollsThePackageBack)
{
    nivel(1);
    sql("CREATE TRIGGER NoPKG002 BEFORE INSERT ON kxservicepack WHEN NEW.spClave = 'PKG-002' "
        "BEGIN SELECT RAISE(ABORT, 'registro rechazado'); END");
    QString msg;
    EXPECT_FALSE(actualiza(7, &msg));
    const QString insert = "INSERT INTO kxservicepack (spClave, spDate, spDescription)"
                           "                     VALUES(:spClave, :spDate, :spDescription) ";
    EXPECT_TRUE(msg.endsWith("\r\n" + insert)) << msg.toStdString();
    EXPECT_TRUE(msg.contains("registro rechazado")) << msg.toStdString();
    // Neither the package's tables nor its seed rows stay behind.
    EXPECT_FALSE(tieneColumna("Options", "Opt_Key"));
    EXPECT_FALSE(tieneColumna("CompanyLogo", "Id_Logo"));
    EXPECT_EQ(claves(), kTodas.mid(0, 1));

    // With the obstacle gone the unguarded seed inserts run cleanly, once.
    sql("DROP TRIGGER NoPKG002");
    ASSERT_TRUE(actualiza(7, &msg)) << msg.toStdString();
    EXPECT_EQ(claves(), kTodas);
    EXPECT_EQ(cuenta("Options", "Id_Language = 'ES'"), 2);
}

TEST_F(UpgradeFixture, WriterBetweenTwoPackagesKeepsItsData)
{
    // The engine decides "not applied yet" for PKG-001; before it takes the write lock another
    // engine applies everything and a user turns e-mail on. The first engine must not run
    // PKG-001's updates again over that.
    MotorPrueba motor;
    bool hecho = false;
    motor.setObservador([&](const QString& sql, const QVariantList&, bool) {
        if (hecho || sql != "SELECT Count(*) FROM kxservicepack")
            return;
        hecho = true;
        nivel(7);
        cn->execute("UPDATE Users SET SendEmail = :si WHERE Id_User = 1", {true});
    });
    QString msg;
    EXPECT_TRUE(motor.ActualizaEstructuraBD(jetConnection(db), msg)) << msg.toStdString();
    EXPECT_TRUE(hecho);
    EXPECT_EQ(cuenta("Users", "Id_User = 1 AND SendEmail = -1"), 5);
    EXPECT_EQ(cuenta("kxservicepack"), 21);
}

TEST_F(UpgradeFixture, FullDiskIsReportedAsSuch)
{
    // PKG-002's record is the write that no longer fits: SQLite then ends the transaction
    // itself, and the report must say why rather than that no transaction is active.
    nivel(1);
    sql("CREATE TABLE Relleno (Datos Image)");
    sql("CREATE TRIGGER Lleno BEFORE INSERT ON kxservicepack WHEN NEW.spClave = 'PKG-002' "
        "BEGIN INSERT INTO Relleno VALUES (zeroblob(200000)); END");
    MotorPrueba motor;
    motor.setObservador([&](const QString& sql, const QVariantList&, bool) {
        if (sql.startsWith("CREATE TABLE CompanyLogo"))
            motor.ADOCnSolicitud.execute("PRAGMA max_page_count = 1");  // the file may not grow
    });
    QString msg;
    EXPECT_FALSE(motor.ActualizaEstructuraBD(jetConnection(db), msg));
    EXPECT_TRUE(msg.startsWith("database or disk is full")) << msg.toStdString();
    EXPECT_FALSE(tieneColumna("Options", "Opt_Key"));
    EXPECT_EQ(claves(), kTodas.mid(0, 1));
}

TEST_F(UpgradeFixture, NoDatabaseFileIsAnErrorForTheCaller)
{
    const QString missing = dir.filePath("missing.mdb");
    MotorPrueba motor;
    QString msg;
    EXPECT_THROW(motor.ActualizaEstructuraBD(jetConnection(missing), msg), ado::Error);
    EXPECT_FALSE(QFile::exists(missing));

    QFile junk(dir.filePath("junk.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_THROW(motor.ActualizaEstructuraBD(jetConnection(junk.fileName()), msg), ado::Error);
}

TEST_F(UpgradeFixture, Probes)
{
    nivel(3);
    MotorPrueba motor;
    motor.ADOCnSolicitud.setConnectionString(jetConnection(db));
    motor.ADOCnSolicitud.open();
    EXPECT_TRUE(motor.ExisteTabla("kxSMTP"));
    EXPECT_FALSE(motor.ExisteTabla("Sis_Language"));
    EXPECT_TRUE(motor.ExisteCampo("Users", "MOVIL"));
    EXPECT_FALSE(motor.ExisteCampo("Users", "Id_Language"));
    EXPECT_FALSE(motor.ExisteCampo("NoTable", "x"));
    EXPECT_TRUE(motor.ExisteRegistro("KX_IsoKey", "Id_Reporte", "9"));
    EXPECT_FALSE(motor.ExisteRegistro("KX_IsoKey", "Id_Reporte", "10"));
    EXPECT_THROW(motor.ExisteRegistro("NoTable", "x", "1"), ado::Error);
    EXPECT_TRUE(motor.ServicePackAplicado("PKG-002"));
    EXPECT_FALSE(motor.ServicePackAplicado("PKG-004"));
    EXPECT_FALSE(motor.ServicePackAplicado("O'Brien"));  // quoted, not an error
    QVariant v = 5;
    motor.ObtenValor("NoTable", "x", "", v);
    EXPECT_FALSE(v.isValid());
}
