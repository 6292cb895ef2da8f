// bench_soap [ROUNDS]: the users list of 1,000 users, read through soapKX on 127.0.0.1 by
// TDataBusinessSOAP.SelectUsers (a new HTTP connection per select, as Requsers does) and
// read directly from the same file through the database layer. Prints the medians and
// their ratio against the goal of 5 or less. The direct side of each round is the mean of
// several selects, since one select of a few milliseconds swings with whatever else the
// machine does. Then the time the service takes to stop on SIGTERM once idle, with a kept-alive
// connection open (goal: under half a second). Exits 1 when a goal is not met.
#include "ProcessState.h"
#include "SoapKxTestServer.h"
#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessSOAP.h"

#include "Ado.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int UserCount = 1000;
constexpr int DirectRepeats = 10;
const QString Where = QStringLiteral("Where Id_Language = 'ES' ");
const QString Order = QStringLiteral(" ORDER BY UserName ");

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    const int Rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 30;
    if (qEnvironmentVariableIsEmpty("KX_BIN_DIR"))
        qputenv("KX_BIN_DIR", QCoreApplication::applicationDirPath().toUtf8());

    QTemporaryDir Dir;
    const QString DbFile = Dir.filePath("Requests.mdb");
    QString Msg;
    if (!CreateRequestsDatabase(DbFile, "clave", Msg)) {
        std::fprintf(stderr, "bench_soap: %s\n", qPrintable(Msg));
        return 2;
    }
    soapkx_test::SoapKxTestServer Server;
    if (!Server.start(DbFile, &Msg) || !soapkx_test::SoapKxTestServer::writeRequestsConfig(Dir.path(), Server.baseUrl())) {
        std::fprintf(stderr, "bench_soap: %s\n", qPrintable(Msg));
        return 2;
    }

    TDataBusinessSOAP Access(TSOAPProgram::Requsers, nullptr, Dir.path());
    if (!Access.Connect() || !Access.UpdateDB_Structure()) {
        std::fprintf(stderr, "bench_soap: the service did not answer\n");
        return 2;
    }

    ado::Connection Db(ado::jetConnectionString(DbFile));
    Db.open();
    Db.beginTrans();
    Db.execute("DELETE FROM Users WHERE Id_Language = 'ES'");
    for (int i = 1; i <= UserCount; ++i)
        Db.execute("INSERT INTO Users (Id_User, UserName, Id_Language, Administrator, Email, Phone, Department, "
                   "Question, Answer) VALUES (:id, :name, 'ES', :adm, :mail, '+34 600 000 000', 'Mantenimiento', "
                   "'¿Color favorito?', 'Azul')",
                   {1000 + i, QStringLiteral("Usuario %1 Núñez").arg(i, 4, 10, QChar('0')), i % 10 == 0,
                    QStringLiteral("usuario%1@empresa.es").arg(i)});
    Db.commitTrans();

    ado::ClientDataSet Users;
    Users.setRemoteServer(&Access.SOAPDataConnection);
    Users.setProviderName("dspKXUsers");
    ado::DataSet Direct;
    Direct.setConnection(&Db);
    Direct.setCommandText(QStringLiteral("SELECT * FROM Users ") + Where + Order);

    std::vector<double> Soap, Local;
    QElapsedTimer T;
    for (int r = -2; r < Rounds; ++r) {  // two warm-up rounds
        T.start();
        if (!Access.SelectUsers(Users, Where, Order) || Users.recordCount() != UserCount) {
            std::fprintf(stderr, "bench_soap: the SOAP select failed (%d rows)\n", Users.recordCount());
            return 2;
        }
        const double S = T.nsecsElapsed() / 1e6;
        T.start();
        for (int k = 0; k < DirectRepeats; ++k) {
            Direct.open();
            if (Direct.recordCount() != UserCount)
                return 2;
            Direct.close();
        }
        const double D = T.nsecsElapsed() / 1e6 / DirectRepeats;
        if (r >= 0) {
            Soap.push_back(S);
            Local.push_back(D);
        }
    }
    const double S = Median(Soap), D = Median(Local), Ratio = S / D;
    std::printf("users: %d, rounds: %d\nSOAP select:   %8.3f ms (median)\ndirect select: %8.3f ms (median)\n"
                "ratio: %.2f (goal: 5 or less: %s)\n",
                UserCount, Rounds, S, D, Ratio, Ratio <= 5.0 ? "met" : "NOT met");

    // a client that keeps its connection after a call, and a service with nothing else to do
    QTcpSocket Kept;
    Kept.connectToHost(QHostAddress::LocalHost, quint16(Server.port()));
    Kept.waitForConnected(5000);
    Kept.write("GET /soapKX.exe/wsdl/IsoapdmKX9 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n");
    QByteArray Wsdl;
    while (!Wsdl.contains("</definitions>") && Kept.waitForReadyRead(5000))
        Wsdl += Kept.readAll();
    if (!kxtest::WaitUntilIdle(Server.pid())) {
        std::fprintf(stderr, "bench_soap: the service did not come to rest\n");
        return 2;
    }
    T.start();
    const int Exit = Server.stop();
    const double Stop = T.nsecsElapsed() / 1e6;
    std::printf("stop on SIGTERM after idling: %.1f ms, exit code %d (goal: under 500 ms: %s)\n", Stop, Exit,
                Exit == 0 && Stop < 500 ? "met" : "NOT met");
    return Ratio <= 5.0 && Exit == 0 && Stop < 500 ? 0 : 1;
}
