// The request store's contract, run against both stores: directly on a real database file and
// through the real soapKX in front of one.
#include "ReqmobileFixture.h"

#include "SoapKxTestServer.h"
#include "TReqmobileStore.h"

#include <QBuffer>

#include <memory>

namespace {

struct Backend {
    const char* Name;
    bool Soap;
};
void PrintTo(const Backend& B, std::ostream* Os) { *Os << B.Name; }

class StoreContract : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        reqmobile_test::EnsureApplication();
        ASSERT_TRUE(Dir.isValid());
        DbFile = Dir.filePath("Requests.mdb");
        ASSERT_FALSE(reqmobile_test::TemplateDatabase().isEmpty());
        ASSERT_TRUE(QFile::copy(reqmobile_test::TemplateDatabase(), DbFile));
        if (GetParam().Soap) {
            QString Error;
            ASSERT_TRUE(Service.start(DbFile, &Error)) << Error.toStdString();
            ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(Dir.path(), Service.baseUrl()));
        } else {
            QFile F(Dir.filePath("Requests.cfg"));
            ASSERT_TRUE(F.open(QIODevice::WriteOnly));
            F.write(QStringLiteral("[DATABASE]\r\nMode=maDirectAccess\r\nPath=%1\r\n").arg(Dir.path()).toUtf8());
        }
        Params.PathAplicacion = Dir.path();
        Params.PathEXE = Dir.path();
        ReadRequestsConfig(Params);
        Store = TReqmobileStore::Create(Params.RequestsAccessMode);
        ASSERT_TRUE(Store);
    }
    void Open()
    {
        QString Missing;
        ASSERT_TRUE(Store->Open(Params, Params.ArchivoSol, Missing)) << Missing.toStdString();
        EXPECT_TRUE(Missing.isEmpty());
    }
    int LocalCount(const QString& Table = QStringLiteral("Request"))
    {
        ado::Connection Cn(ado::jetConnectionString(DbFile));
        Cn.open();
        return Cn.query("SELECT COUNT(*) FROM " + Table).rows[0][0].toInt();
    }

    QTemporaryDir Dir;
    QString DbFile;
    TParamMovil Params;
    soapkx_test::SoapKxTestServer Service;
    std::unique_ptr<TReqmobileStore> Store;
    TRecordingPresenter Presenter;
};

TEST_P(StoreContract, StoresEachRowWithItsFirstStatusByteExactAndTakesItsCloudRowOnce)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    QString Msg;
    EXPECT_TRUE(Store->UpdateSchema(Msg)) << Msg.toStdString();

    const QString Hostile = QStringLiteral("O'Brien \"x\" ''; DROP TABLE Request; -- <a&b> ñ 𝄞 \\ %1 :p");
    // 1 MB of text, as much as the service takes once its markup is escaped
    QString Big;
    while (Big.toUtf8().size() < 1000000)
        Big += Hostile + QStringLiteral("\r\n") + QString(2000, u'x');
    QByteArray Photo(1024 * 1024, '\0');
    for (int I = 0; I < Photo.size(); ++I)
        Photo[I] = char(I * 31 % 251);
    QBuffer Foto(&Photo);
    Foto.open(QIODevice::ReadOnly);
    Foto.seek(Photo.size());  // at its end: stored whole all the same

    TSolicitudNube Row;
    Row.Description = Hostile;
    Row.Solicitante = QStringLiteral("Ana 'la' \"Pérez\"");
    Row.Comentario = Big;
    Row.FechaHora = QDateTime::currentDateTime();
    Row.Urgent = true;
    Row.Foto = &Foto;
    int Taken = 0;
    const auto Take = [&] {
        ++Taken;
        return true;
    };
    ASSERT_TRUE(Store->Store(Row, Take, Msg)) << Msg.toStdString();
    EXPECT_EQ(Taken, 1);

    TSolicitudNube Second;
    Second.Description = QStringLiteral("sin foto");
    Second.FechaHora = QDateTime::currentDateTime();
    ASSERT_TRUE(Store->Store(Second, Take, Msg)) << Msg.toStdString();

    ado::Connection Cn(ado::jetConnectionString(DbFile));
    Cn.open();
    const ado::ResultSet R = Cn.query(
        "SELECT r.Description, r.Urgent, r.Id_User, r.RepairNotice, r.EsMovilizer, r.Foto1, s.Id_Status, s.Comments, "
        "s.Id_UserStatus, s.UserNameKX, s.StatusType, s.Status_dt FROM Request r JOIN Request_Status s "
        "ON s.Id_Req_Status = r.Id_Req_Status AND s.Id_Request = r.Id_Request ORDER BY r.Id_Request");
    ASSERT_EQ(R.rows.size(), 2);
    EXPECT_EQ(R.rows[0][0].toString(), Hostile);
    EXPECT_TRUE(R.rows[0][1].toBool());
    EXPECT_EQ(R.rows[0][5].toByteArray(), Photo);
    EXPECT_TRUE(R.rows[0][7].toString() == Big) << "comment of " << R.rows[0][7].toString().size();
    EXPECT_EQ(R.rows[0][9].toString(), Row.Solicitante);
    EXPECT_LE(qAbs(R.rows[0][11].toDateTime().secsTo(Row.FechaHora)), 1);
    EXPECT_EQ(R.rows[1][0].toString(), "sin foto");
    EXPECT_FALSE(R.rows[1][1].toBool());
    EXPECT_TRUE(R.rows[1][5].isNull());
    for (const ado::Row& Each : R.rows) {
        EXPECT_EQ(Each[2].toInt(), -1);
        EXPECT_FALSE(Each[3].toBool());
        EXPECT_TRUE(Each[4].toBool());
        EXPECT_EQ(Each[6].toInt(), 1);
        EXPECT_EQ(Each[8].toInt(), -1);
        EXPECT_EQ(Each[10].toInt(), 1);
    }
    EXPECT_EQ(LocalCount("Request_Status"), 2);
    EXPECT_TRUE(Presenter.Dialogs().isEmpty());
}

// The cloud row is taken before the store's write is final: without it nothing stays.
TEST_P(StoreContract, ACloudRowThatCannotBeTakenLeavesNothingStored)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    TSolicitudNube Row;
    Row.Description = QStringLiteral("uno");
    Row.FechaHora = QDateTime::currentDateTime();
    const std::function<bool()> Takes[] = {
        [] { return false; },                                    // gone meanwhile
        []() -> bool { throw ado::Error("EOleException", "x"); }  // the cloud failed
    };
    for (const auto& Take : Takes) {
        QString Msg;
        bool Stored = true;
        try {
            Stored = Store->Store(Row, Take, Msg);
        } catch (const ado::Error&) {
            Stored = false;
        }
        EXPECT_FALSE(Stored);
        EXPECT_EQ(LocalCount(), 0);
        EXPECT_EQ(LocalCount("Request_Status"), 0);
    }
    // and the store goes on afterwards
    QString Msg;
    EXPECT_TRUE(Store->Store(Row, [] { return true; }, Msg)) << Msg.toStdString();
    EXPECT_EQ(LocalCount(), 1);
}

TEST_P(StoreContract, AnAccessThatIsNotThereDoesNotOpen)
{
    if (GetParam().Soap)
        Service.stop();
    else
        QFile::remove(DbFile);
    QString Missing;
    EXPECT_FALSE(Store->Open(Params, Params.ArchivoSol, Missing));
    if (GetParam().Soap) {
        EXPECT_TRUE(Missing.isEmpty());  // the access object showed its error
        ASSERT_EQ(Presenter.Count(), 1);
        EXPECT_EQ(Presenter.Last().Content, "Ocurrió un error al intentar conectar con el servicio web.");
    } else {
        EXPECT_EQ(Missing, "No existe la base de datos:  " + DbFile);
        EXPECT_EQ(Presenter.Count(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::Values(Backend{"Direct", false}, Backend{"Soap", true}),
                         [](const ::testing::TestParamInfo<Backend>& Info) { return std::string(Info.param.Name); });

}  // namespace
