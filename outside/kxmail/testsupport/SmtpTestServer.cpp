#include "SmtpTestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace kxmail_test {

namespace {

QByteArray headerBlock(const QByteArray& data)
{
    const int end = data.indexOf("\r\n\r\n");
    return end < 0 ? data : data.left(end);
}

QByteArray decodeQuotedPrintable(const QByteArray& in)
{
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '=' && i + 2 < in.size() && in[i + 1] == '\r' && in[i + 2] == '\n') {
            i += 2;
        } else if (c == '=' && i + 1 < in.size() && in[i + 1] == '\n') {
            i += 1;
        } else if (c == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int v = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(v);
                i += 2;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

QString ReceivedMail::header(const QString& name) const
{
    // unfold, then find "Name:" at a line start
    QString block = QString::fromLatin1(headerBlock(data));
    block.replace(QRegularExpression(QStringLiteral("\r?\n[ \t]+")), QStringLiteral(" "));
    for (const QString& line : block.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

QString ReceivedMail::subject() const
{
    const QString raw = header(QStringLiteral("Subject"));
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?([BbQq])\\?([^?]*)\\?=\\s*"));
    QByteArray bytes;
    int at = 0;
    auto it = word.globalMatch(raw);
    while (it.hasNext()) {
        const auto m = it.next();
        bytes += raw.mid(at, m.capturedStart() - at).toUtf8();
        if (m.captured(1).compare(QStringLiteral("B"), Qt::CaseInsensitive) == 0)
            bytes += QByteArray::fromBase64(m.captured(2).toLatin1());
        else
            bytes += decodeQuotedPrintable(m.captured(2).toLatin1().replace('_', ' '));
        at = m.capturedEnd();
    }
    bytes += raw.mid(at).toUtf8();
    return QString::fromUtf8(bytes);
}

QString ReceivedMail::body() const
{
    // the first part with a text/plain type, or the message body itself
    QByteArray text = data;
    const int start = data.indexOf("Content-Type: text/plain");
    if (start >= 0)
        text = data.mid(start);
    const int end = text.indexOf("\r\n\r\n");
    const QByteArray head = end < 0 ? QByteArray() : text.left(end);
    text = end < 0 ? text : text.mid(end + 4);
    const QString boundary = header(QStringLiteral("Content-Type")).section(QStringLiteral("boundary="), 1).remove('"');
    if (!boundary.isEmpty()) {
        const int stop = text.indexOf("\r\n--" + boundary.toLatin1());
        if (stop >= 0)
            text = text.left(stop);
    }
    if (head.contains("quoted-printable"))
        text = decodeQuotedPrintable(text);
    return QString::fromUtf8(text);
}

SmtpTestServer::SmtpTestServer() = default;

SmtpTestServer::~SmtpTestServer()
{
    if (running())
        stop();
}

QString SmtpTestServer::script() { return QStringLiteral(KXMAIL_SMTP_SCRIPT); }

QString SmtpTestServer::certificateFile() const { return state_.filePath(QStringLiteral("cert.pem")); }

QString SmtpTestServer::logText() const
{
    QFile f(state_.filePath(QStringLiteral("server.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool SmtpTestServer::makeCertificate(const QString& folder, QString* error)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
             QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"), QStringLiteral("-keyout"),
             folder + QStringLiteral("/key.pem"), QStringLiteral("-out"), folder + QStringLiteral("/cert.pem")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(p.readAll()) + p.errorString();
        return false;
    }
    return true;
}

bool SmtpTestServer::start(Mode mode, const QString& user, const QString& password, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why + QStringLiteral("\n") + logText();
        if (running())
            stop();
        return false;
    };
    if (running() || !state_.isValid())
        return fail(QStringLiteral("SMTP server already runs or has no folder"));
    QFile::remove(state_.filePath(QStringLiteral("port")));
    QStringList args = {script(), state_.path()};
    switch (mode) {
    case Mode::Plain: args << QStringLiteral("plain"); break;
    case Mode::StartTls: args << QStringLiteral("starttls"); break;
    case Mode::Smtps: args << QStringLiteral("smtps"); break;
    case Mode::StallAtGreeting: args << QStringLiteral("stall-greeting"); break;
    case Mode::StallAfterData: args << QStringLiteral("stall-data"); break;
    }
    if (mode == Mode::StartTls || mode == Mode::Smtps) {
        QString why;
        if (!QFile::exists(certificateFile()) && !makeCertificate(state_.path(), &why))
            return fail(why);
        args << certificateFile() << state_.filePath(QStringLiteral("key.pem"));
    }
    if (!user.isEmpty()) {
        // the password goes in a file of the server's own folder, not on its command line
        QFile login(state_.filePath(QStringLiteral("login")));
        if (!login.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !login.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
            login.write((user + QLatin1Char('\n') + password).toUtf8()) < 0)
            return fail(QStringLiteral("the login file cannot be written"));
        login.close();
        args << QStringLiteral("--login") << login.fileName();
    }
    if (smtpUtf8_)
        args << QStringLiteral("--smtputf8");

    std::vector<QByteArray> bytes = {QByteArrayLiteral("/usr/bin/python3")};
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const QByteArray log = state_.filePath(QStringLiteral("server.log")).toLocal8Bit();
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // ends with the test, also when the test is killed
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (pid < 0)
        return fail(QStringLiteral("fork failed"));
    pid_ = pid;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15000) {
        QFile f(state_.filePath(QStringLiteral("port")));
        if (f.open(QIODevice::ReadOnly)) {
            port_ = f.readAll().trimmed().toInt();
            if (port_ > 0)
                return true;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return fail(QStringLiteral("SMTP server ended at start"));
        }
        QThread::msleep(20);
    }
    return fail(QStringLiteral("SMTP server did not start"));
}

void SmtpTestServer::refuse(const QByteArray& text)
{
    // written whole before it takes effect
    const QString tmp = state_.filePath(QStringLiteral(".refuse.tmp"));
    QFile f(tmp);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(text);
        f.close();
        QFile::remove(state_.filePath(QStringLiteral("refuse")));
        QFile::rename(tmp, state_.filePath(QStringLiteral("refuse")));
    }
}

void SmtpTestServer::accept() { QFile::remove(state_.filePath(QStringLiteral("refuse"))); }

int SmtpTestServer::stop()
{
    if (!running())
        return -2;
    kill(pid_, SIGTERM);
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 100 && done == 0; ++i) {
        done = waitpid(pid_, &status, WNOHANG);
        if (done == 0)
            QThread::msleep(50);
    }
    if (done == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QList<ReceivedMail> SmtpTestServer::messages() const
{
    QList<ReceivedMail> list;
    QDir dir(state_.filePath(QStringLiteral("mail")));
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        ReceivedMail m;
        m.from = o.value(QStringLiteral("from")).toString();
        for (const auto& v : o.value(QStringLiteral("to")).toArray())
            m.to << v.toString();
        m.login = o.value(QStringLiteral("login")).toString();
        m.tls = o.value(QStringLiteral("tls")).toBool();
        m.data = o.value(QStringLiteral("data")).toString().toLatin1();
        list << m;
    }
    return list;
}

QList<ReceivedMail> SmtpTestServer::waitForMessages(int n, int timeoutMs) const
{
    QElapsedTimer t;
    t.start();
    QList<ReceivedMail> list = messages();
    while (list.size() < n && t.elapsed() < timeoutMs) {
        QThread::msleep(20);
        list = messages();
    }
    return list;
}

}  // namespace kxmail_test
