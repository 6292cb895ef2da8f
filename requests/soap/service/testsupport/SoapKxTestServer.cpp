#include "SoapKxTestServer.h"

#include "ServiceIdentity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace soapkx_test {

namespace {

// Reads the first line of fd within the time limit.
QByteArray readLine(int fd, int timeoutMs)
{
    QByteArray line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!line.endsWith('\n')) {
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                  std::chrono::steady_clock::now())
                                 .count());
        if (left <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, left) <= 0)
            break;
        char c;
        if (read(fd, &c, 1) != 1)
            break;
        line += c;
    }
    return line;
}

// True when GET of the WSDL answers 200.
bool answers(int port)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = false;
    if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        const QByteArray request = "GET /soapKX.exe/wsdl/IsoapdmKX9 HTTP/1.0\r\nHost: 127.0.0.1:" +
                                   QByteArray::number(port) + "\r\n\r\n";
        if (write(s, request.constData(), size_t(request.size())) == request.size()) {
            char buffer[64] = {};
            pollfd p{s, POLLIN, 0};
            if (poll(&p, 1, 5000) > 0 && read(s, buffer, sizeof buffer - 1) > 0)
                ok = QByteArray(buffer).contains(" 200 ");
        }
    }
    close(s);
    return ok;
}

}  // namespace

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
    if (logFile_.isEmpty()) {
        logFile_ = ownLogDir_ + QStringLiteral("/soapKX.log");
    }

    std::vector<QByteArray> args = {program().toLocal8Bit(), "--database", databaseFile.toLocal8Bit(), "--listen",
                                    "127.0.0.1:0"};
    for (const QString& a : extraArguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray logPath = logFile_.toLocal8Bit();

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return fail(QStringLiteral("pipe failed"));
    const int logFd = open(logPath.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (logFd < 0) {
        close(out[0]);
        close(out[1]);
        return fail(QStringLiteral("cannot write %1").arg(logFile_));
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(logFd, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    close(logFd);
    if (pid < 0) {
        close(out[0]);
        return fail(QStringLiteral("fork failed"));
    }
    pid_ = pid;
    const QByteArray line = readLine(out[0], 15000);
    close(out[0]);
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
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    stop();
    return fail(QStringLiteral("soapKX does not answer on port %1: %2").arg(port_).arg(logText()));
}

int SoapKxTestServer::stop()
{
    if (!running())
        return -2;
    kill(pid_, SIGTERM);
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 300 && done == 0; ++i) {
        done = waitpid(pid_, &status, WNOHANG);
        if (done == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (done == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        status = -1;
    }
    pid_ = -1;
    return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
