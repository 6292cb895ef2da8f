#include "SoapKxTestServer.h"

#include "ServiceIdentity.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>

namespace soapkx_test {

namespace {

// True when GET of the WSDL answers 200.
bool answers(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!socket.waitForConnected(5000))
        return false;
    socket.write("GET /soapKX.exe/wsdl/IsoapdmKX9 HTTP/1.0\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                 "\r\n\r\n");
    QByteArray head;
    while (head.size() < 16 && socket.waitForReadyRead(5000))
        head += socket.readAll();
    return head.contains(" 200 ");
}

}  // namespace

SoapKxTestServer::SoapKxTestServer() = default;

SoapKxTestServer::~SoapKxTestServer()
{
    if (running())
        stop();
    // the log stays readable after stop(); its own folder goes with the object
    if (!ownLogDir_.isEmpty())
        QDir(ownLogDir_).removeRecursively();
}

QString SoapKxTestServer::program()
{
    const QString bin = qEnvironmentVariable("KX_BIN_DIR");
    return (bin.isEmpty() ? QStringLiteral("build/bin") : bin) + QStringLiteral("/soapKX");
}

QString SoapKxTestServer::defaultServiceGuid() { return QString::fromLatin1(kxservice::DefaultServiceGUID); }

bool SoapKxTestServer::start(const QString& databaseFile, QString* error, const QStringList& extraArguments,
                             const QString& logFile)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (running())
        return fail(QStringLiteral("soapKX already runs"));
    logFile_ = logFile;
    if (logFile_.isEmpty() && ownLogDir_.isEmpty()) {
        QTemporaryDir dir;
        dir.setAutoRemove(false);
        ownLogDir_ = dir.path();
    }
    if (logFile_.isEmpty())
        logFile_ = ownLogDir_ + QStringLiteral("/soapKX.log");

    process_ = std::make_unique<QProcess>();
    process_->setProgram(program());
    process_->setArguments(QStringList{QStringLiteral("--database"), databaseFile, QStringLiteral("--listen"),
                                       QStringLiteral("127.0.0.1:0")} +
                           extraArguments);
    process_->setStandardErrorFile(logFile_, QIODevice::Append);
    // a test that dies takes its service with it
    process_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_->start(QIODevice::ReadOnly);
    if (!process_->waitForStarted(15000)) {
        const QString why = process_->errorString();
        process_.reset();
        return fail(QStringLiteral("soapKX did not start: %1").arg(why));
    }
    pid_ = pid_t(process_->processId());

    QByteArray line;
    while (!line.endsWith('\n') && process_->state() == QProcess::Running && process_->waitForReadyRead(15000))
        line += process_->readLine();
    line += process_->readLine();
    const int colon = line.lastIndexOf(':');
    bool ok = false;
    port_ = colon < 0 ? 0 : line.mid(colon + 1).trimmed().toInt(&ok);
    if (!ok || port_ <= 0) {
        stop();
        return fail(QStringLiteral("soapKX did not start: %1%2").arg(QString::fromLocal8Bit(line), logText()));
    }
    for (int i = 0; i < 100; ++i) {
        if (answers(port_))
            return true;
        QThread::msleep(50);
    }
    stop();
    return fail(QStringLiteral("soapKX does not answer on port %1: %2").arg(port_).arg(logText()));
}

int SoapKxTestServer::stop()
{
    if (!running())
        return -2;
    int result = -1;
    process_->terminate();
    if (process_->state() == QProcess::NotRunning || process_->waitForFinished(30000)) {
        if (process_->exitStatus() == QProcess::NormalExit)
            result = process_->exitCode();
    } else {
        process_->kill();
        process_->waitForFinished(5000);
    }
    process_.reset();
    pid_ = -1;
    return result;
}

QString SoapKxTestServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
QString SoapKxTestServer::wsdlUrl() const { return baseUrl() + QStringLiteral("/soapKX.exe/wsdl/IsoapdmKX9"); }
QString SoapKxTestServer::soapUrl() const { return baseUrl() + QStringLiteral("/soapKX.exe/soap"); }
QString SoapKxTestServer::interfaceUrl() const { return baseUrl() + QStringLiteral("/soapKX.exe/soap/IsoapdmKX9"); }

QString SoapKxTestServer::logText() const
{
    QFile f(logFile_);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool SoapKxTestServer::writeRequestsConfig(const QString& folder, const QString& baseUrl,
                                           const QString& serviceGuid)
{
    const QStringList lines = {
        QStringLiteral("[DATABASE]"),
        QStringLiteral("Mode=maSOAPAccess"),
        QStringLiteral("Path=") + baseUrl,
        QStringLiteral("[GENERAL]"),
        QStringLiteral("CustomURL=") + baseUrl,
        QStringLiteral("ServiceGUID=") + serviceGuid,
        QStringLiteral("[SOAPSERVER]"),
        QStringLiteral("SOAPURL=") + baseUrl + QStringLiteral("/soapKX.exe/soap"),
        QStringLiteral("[SOAPINTERFACE]"),
        QStringLiteral("WSDLADDR=") + baseUrl + QStringLiteral("/soapKX.exe/wsdl/IsoapdmKX9"),
        QStringLiteral("SOAPADDR=") + baseUrl + QStringLiteral("/soapKX.exe/soap/IsoapdmKX9"),
    };
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(QStringLiteral("Requests.cfg")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) > 0;
}

}  // namespace soapkx_test
