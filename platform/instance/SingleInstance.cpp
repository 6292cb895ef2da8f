#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace kx {

namespace {

const QByteArray Answer = "ok\n";

bool UsableOwnFolder(const QString& Path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(Path).constData(), &st) != 0) {
        return false;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 0077) == 0;
}

}  // namespace

SingleInstance::SingleInstance(QString MutexName, QString MessageName, QObject* Parent)
    : QObject(Parent), mutexName_(std::move(MutexName)), messageName_(std::move(MessageName))
{
}

SingleInstance::~SingleInstance()
{
    if (server_) {
        server_->close();
    }
}

QString SingleInstance::RuntimeFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && UsableOwnFolder(xdg)) {
        return QDir::cleanPath(xdg);
    }
    // Without a session runtime folder: one of our own, refused when someone else made it.
    const QString own = QDir::tempPath() + QStringLiteral("/kx-runtime-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return UsableOwnFolder(own) ? own : QString();
}

QString SingleInstance::LockFileName() const
{
    const QString folder = RuntimeFolder();
    return folder.isEmpty() ? QString() : folder + '/' + mutexName_ + QStringLiteral(".lock");
}

QString SingleInstance::ServerName() const
{
    const QString folder = RuntimeFolder();
    return folder.isEmpty() ? QString() : folder + '/' + messageName_;
}

bool SingleInstance::Acquired() const
{
    return lock_ && lock_->isLocked();
}

bool SingleInstance::Acquire(int TellTimeoutMs)
{
    if (Acquired()) {
        return true;
    }
    lockError_.clear();
    const QString name = LockFileName();
    if (name.isEmpty()) {
        lockError_ = QStringLiteral("no usable runtime folder for %1").arg(mutexName_);
        return false;
    }
    lock_ = std::make_unique<QLockFile>(name);
    // Never stale by age: only a dead owner frees the lock.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        return true;
    }
    const bool held = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    if (!held) {
        lockError_ = QStringLiteral("cannot make the lock file %1").arg(name);
    }
    if (held) {
        Tell(messageName_, TellTimeoutMs);
    }
    return false;
}

bool SingleInstance::Tell(const QString& MessageName, int TimeoutMs)
{
    const QString folder = RuntimeFolder();
    if (folder.isEmpty()) {
        return false;
    }
    const QString server = folder + '/' + MessageName;
    const QDeadlineTimer deadline(TimeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(server);
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))) {
            break;
        }
        socket.abort();
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(20);
    }
    socket.write(MessageName.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))) {
        return false;
    }
    QByteArray reply;
    while (!reply.endsWith('\n') && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            break;
        }
        reply += socket.readAll();
    }
    socket.disconnectFromServer();
    return reply == Answer;
}

bool SingleInstance::Listening() const
{
    return server_ && server_->isListening();
}

bool SingleInstance::Listen(QString* Error)
{
    if (Listening()) {
        return true;
    }
    if (!Acquired()) {
        if (Error) {
            *Error = QStringLiteral("the instance lock %1 is not held").arg(mutexName_);
        }
        return false;
    }
    const QString name = ServerName();
    if (!server_) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    }
    // We hold the lock, so a socket file left there belongs to a dead instance.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
        if (Error) {
            *Error = server_->errorString();
        }
        return false;
    }
    return true;
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const QPointer<QLocalSocket> guard(socket);
        const auto read = [this, guard] {
            if (!guard || !guard->canReadLine()) {
                if (guard && guard->bytesAvailable() > 256) {
                    guard->abort();
                }
                return;
            }
            const bool ours = guard->readLine().trimmed() == messageName_.toUtf8();
            if (ours) {
                guard->write(Answer);
                guard->flush();
            }
            guard->disconnectFromServer();
            if (ours) {
                ++held_;
                Deliver();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read();
    }
}

void SingleInstance::SetMessageHandler(std::function<void()> Handler)
{
    handler_ = std::move(Handler);
    Deliver();
}

void SingleInstance::Deliver()
{
    if (!handler_ || held_ == 0) {
        return;
    }
    held_ = 0;
    // A copy: the handler may replace itself.
    const auto handler = handler_;
    handler();
}

}  // namespace kx
