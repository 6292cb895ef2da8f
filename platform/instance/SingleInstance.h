// One running instance of a program per user: a lock file stands for the named mutex and a
// local socket for the registered window message that a second start broadcasts.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace kx {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // MutexName names the lock ("Requsers_Mutex"), MessageName the socket that a second start
    // talks to ("Requsers_Message"). Both live in RuntimeFolder().
    SingleInstance(QString MutexName, QString MessageName, QObject* Parent = nullptr);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock; needs no application object, so a second start can end before it makes
    // one. False when another instance holds the lock (that instance has then been told, as
    // far as it answers within TellTimeoutMs) or when the lock cannot be made at all.
    // The lock of a dead process is taken over. The lock lives as long as this object.
    bool Acquire(int TellTimeoutMs = 1500);
    bool Acquired() const;
    // Why the last Acquire could not make the lock at all; empty when it was taken or held by
    // another instance.
    const QString& LockError() const { return lockError_; }

    // Once the application object exists: listens for the messages of later starts.
    // False (with the reason in Error) when the socket cannot be made.
    bool Listen(QString* Error = nullptr);
    bool Listening() const;

    // The reaction to a message of a later start, run on the thread of this object. Messages
    // that arrived before a handler was installed are held and reach it once, at install.
    // An empty handler holds the messages again. The handler runs from a socket slot and must
    // not throw.
    void SetMessageHandler(std::function<void()> Handler);
    int HeldMessages() const { return held_; }

    // Sends MessageName to the instance that listens on it; true when it confirmed in time.
    // Retries its connect until the deadline: the first instance may hold the lock before it
    // listens.
    static bool Tell(const QString& MessageName, int TimeoutMs = 1500);

    // The per-user folder of locks and sockets: $XDG_RUNTIME_DIR, else a 0700 folder of our
    // own in the temporary folder. Empty when neither is usable.
    static QString RuntimeFolder();
    QString LockFileName() const;
    QString ServerName() const;

private:
    void OnNewConnection();
    void Deliver();

    QString mutexName_;
    QString lockError_;
    QString messageName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    std::function<void()> handler_;
    int held_ = 0;
};

}  // namespace kx
