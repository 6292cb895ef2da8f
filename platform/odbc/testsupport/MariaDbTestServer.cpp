#include "MariaDbTestServer.h"

#include "Ado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace kxtest {
namespace {

using namespace std::chrono_literals;

QString findProgram(const QString& name)
{
    QStringList dirs = qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
    dirs << QStringLiteral("/usr/sbin") << QStringLiteral("/usr/bin") << QStringLiteral("/sbin");
    for (const QString& d : dirs) {
        const QString p = d + u'/' + name;
        if (QFileInfo(p).isExecutable())
            return p;
    }
    return {};
}

QString osUser()
{
    const passwd* pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QStringLiteral("root");
}

int freePort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
        && getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    close(s);
    return port;
}

bool socketAnswers(const QString& path)
{
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    if (size_t(p.size()) >= sizeof addr.sun_path) {
        close(s);
        return false;
    }
    memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(s);
    return ok;
}

// Starts a program with stdin from inFile (or /dev/null) and stdout, stderr appended to
// outFile, errFile; it gets deathSignal when this process dies. The pid, or -1.
pid_t spawn(const QStringList& arguments, const QString& inFile, const QString& outFile, const QString& errFile,
            int deathSignal)
{
    std::vector<QByteArray> args;
    for (const QString& a : arguments)
        args.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray in = QFile::encodeName(inFile.isEmpty() ? QStringLiteral("/dev/null") : inFile);
    const QByteArray out = QFile::encodeName(outFile);
    const QByteArray err = QFile::encodeName(errFile);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, deathSignal);
        if (getppid() != parent)
            _exit(127);
        const int i = open(in.constData(), O_RDONLY);
        const int o = open(out.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const int e = open(err.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (i < 0 || o < 0 || e < 0)
            _exit(126);
        dup2(i, 0);
        dup2(o, 1);
        dup2(e, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Runs a program to its end; the exit code, or -1.
int runProgram(const QStringList& arguments, const QString& inFile, const QString& outFile, const QString& errFile)
{
    QFile::remove(outFile);
    QFile::remove(errFile);
    const pid_t pid = spawn(arguments, inFile, outFile, errFile, SIGKILL);
    if (pid < 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QString readText(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString madeUpPassword()
{
    static const char chars[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString p;
    for (int i = 0; i < 20; ++i)
        p += QLatin1Char(chars[QRandomGenerator::global()->bounded(int(sizeof chars - 1))]);
    return p;
}

QString identifier(const QString& name) { return u'`' + QString(name).replace(u'`', QStringLiteral("``")) + u'`'; }

}  // namespace

QString sqlLiteral(const QString& text)
{
    QString t = text;
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("''"));
    t.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));  // the client drops a bare CR
    t.replace(QChar(0), QStringLiteral("\\0"));
    return u'\'' + t + u'\'';
}

MariaDbTestServer& MariaDbTestServer::shared()
{
    static MariaDbTestServer server;
    return server;
}

MariaDbTestServer::~MariaDbTestServer()
{
    stop();
    if (!dir_.isEmpty())
        QDir(dir_).removeRecursively();
}

QString MariaDbTestServer::socketPath() const { return dir_ + QStringLiteral("/s"); }

QString MariaDbTestServer::logText() const { return readText(dir_ + QStringLiteral("/server.log")); }

bool MariaDbTestServer::start(QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (running())
        return true;
    const QString installer = findProgram(QStringLiteral("mariadb-install-db"));
    const QString daemon = findProgram(QStringLiteral("mariadbd"));
    if (installer.isEmpty() || daemon.isEmpty() || findProgram(QStringLiteral("mariadb")).isEmpty())
        return fail(QStringLiteral("MariaDB is not installed (scripts/install-deps installs it)"));
    if (dir_.isEmpty()) {
        QByteArray templ = "/tmp/kxmdb-XXXXXX";  // short: the socket path must stay under 108 bytes
        if (!mkdtemp(templ.data()))
            return fail(QStringLiteral("cannot make a temporary folder"));
        dir_ = QString::fromLocal8Bit(templ);
        const QString data = dir_ + QStringLiteral("/data");
        const bool root = geteuid() == 0;
        QStringList install = {installer, QStringLiteral("--no-defaults"),
                               QStringLiteral("--auth-root-authentication-method=socket"),
                               QStringLiteral("--auth-root-socket-user=") + osUser(), QStringLiteral("--skip-test-db"),
                               QStringLiteral("--datadir=") + data, QStringLiteral("--innodb-log-file-size=8M")};
        if (root)
            install << QStringLiteral("--user=root");
        // Installs running at the same moment were seen to trip over each other: one at a
        // time on this machine (a lock on the installer itself, so no lock file is left), and
        // again on a failure.
        const int Lock = ::open(QFile::encodeName(installer).constData(), O_RDONLY | O_CLOEXEC);
        if (Lock >= 0)
            flock(Lock, LOCK_EX);
        bool Installed = false;
        for (int attempt = 0; attempt < 3 && !Installed; ++attempt) {
            QDir(data).removeRecursively();
            Installed = runProgram(install, {}, dir_ + QStringLiteral("/install.log"),
                                   dir_ + QStringLiteral("/install.log")) == 0;
        }
        if (Lock >= 0)
            ::close(Lock);
        if (!Installed) {
            const QString Log = readText(dir_ + QStringLiteral("/install.log"));
            QDir(dir_).removeRecursively();
            dir_.clear();
            return fail(QStringLiteral("mariadb-install-db failed: ") + Log);
        }
    }

    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = freePort();
        QStringList args = {daemon,
                            QStringLiteral("--no-defaults"),
                            QStringLiteral("--datadir=") + dir_ + QStringLiteral("/data"),
                            QStringLiteral("--bind-address=127.0.0.1"),
                            QStringLiteral("--port=%1").arg(port_),
                            QStringLiteral("--socket=") + socketPath(),
                            QStringLiteral("--pid-file=") + dir_ + QStringLiteral("/pid"),
                            QStringLiteral("--lower-case-table-names=0"),
                            QStringLiteral("--character-set-server=utf8mb4"),
                            QStringLiteral("--collation-server=utf8mb4_general_ci"),
                            QStringLiteral("--skip-name-resolve"),
                            QStringLiteral("--skip-log-bin"),
                            QStringLiteral("--performance-schema=OFF"),
                            QStringLiteral("--innodb-buffer-pool-size=32M"),
                            QStringLiteral("--innodb-log-file-size=8M"),
                            QStringLiteral("--max-connections=200")};
        if (geteuid() == 0)
            args << QStringLiteral("--user=root");
        const QString log = dir_ + QStringLiteral("/server.log");
        const pid_t pid = spawn(args, {}, log, log, SIGTERM);  // a killed test takes its server with it
        if (pid < 0)
            return fail(QStringLiteral("fork failed"));
        pid_ = pid;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        bool exited = false;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited = true;
                pid_ = -1;
                break;
            }
            if (socketAnswers(socketPath()) && sql({}, QStringLiteral("SELECT 1")))
                return true;
            std::this_thread::sleep_for(50ms);
        }
        if (!exited) {
            stop();
            return fail(QStringLiteral("MariaDB did not answer within 60 s: ") + logText());
        }
        if (!logText().contains(QLatin1String("Address already in use")))
            break;
    }
    return fail(QStringLiteral("MariaDB did not start: ") + logText());
}

bool MariaDbTestServer::stop()
{
    if (!running())
        return false;
    kill(pid_, SIGTERM);
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 300 && done == 0; ++i) {
        done = waitpid(pid_, &status, WNOHANG);
        if (done == 0)
            std::this_thread::sleep_for(100ms);
    }
    if (done == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    return true;
}

bool MariaDbTestServer::sql(const QString& database, const QString& statements, QString* error, QString* output)
{
    if (dir_.isEmpty()) {
        if (error)
            *error = QStringLiteral("the server was not started");
        return false;
    }
    static int counter = 0;
    const QString base = dir_ + QStringLiteral("/client%1").arg(++counter);
    {
        QFile in(base + QStringLiteral(".sql"));
        if (!in.open(QIODevice::WriteOnly) || in.write(statements.toUtf8()) < 0)
            return false;
    }
    QStringList args = {findProgram(QStringLiteral("mariadb")), QStringLiteral("--no-defaults"),
                        QStringLiteral("--socket=") + socketPath(), QStringLiteral("--user=") + osUser(),
                        QStringLiteral("--batch"), QStringLiteral("--skip-column-names"),
                        QStringLiteral("--default-character-set=utf8mb4")};
    if (!database.isEmpty())
        args << QStringLiteral("--database=") + database;
    const int rc = runProgram(args, base + QStringLiteral(".sql"), base + QStringLiteral(".out"),
                              base + QStringLiteral(".err"));
    if (output)
        *output = readText(base + QStringLiteral(".out"));
    if (rc != 0 && error)
        *error = readText(base + QStringLiteral(".err")).trimmed();
    for (const char* ext : {".sql", ".out", ".err"})
        QFile::remove(base + QLatin1String(ext));
    return rc == 0;
}

QString MariaDbTestServer::scalar(const QString& database, const QString& query)
{
    QString out;
    if (!sql(database, query, nullptr, &out))
        return {};
    return out.section(u'\n', 0, 0).section(u'\t', 0, 0);
}

MariaDbLogin MariaDbTestServer::createDatabase(const QString& database, QString* error, const QString& password)
{
    MariaDbLogin login{database, QStringLiteral("u_") + database, password.isEmpty() ? madeUpPassword() : password};
    const QString account = sqlLiteral(login.user) + QStringLiteral("@'127.0.0.1'");
    const QString statements =
        QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4;\n"
                       "CREATE USER %2 IDENTIFIED BY %3;\n"
                       "GRANT ALL PRIVILEGES ON %1.* TO %2;\n")
            .arg(identifier(database), account, sqlLiteral(login.password));
    if (!sql({}, statements, error))
        return {};
    return login;
}

QString MariaDbTestServer::oleDbConnectionString(const MariaDbLogin& login) const
{
    const auto q = ado::quoteConnectionValue;
    return QStringLiteral("Provider=SQLOLEDB.1;Password=%1;Persist Security Info=True;User ID=%2;"
                          "Initial Catalog=%3;Data Source=127.0.0.1,%4;")
        .arg(q(login.password), q(login.user), q(login.database))
        .arg(port_);
}

}  // namespace kxtest
