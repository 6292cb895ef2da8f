// One mailing of the poll, off the GUI thread: the messages are sent one after the other
// through KXmail.dll, each id marked mailed in the sent store as soon as the library accepted
// its message. The first failure ends the mailing; the ids not sent stay due for the next poll.
#pragma once

#include "TSMTPAccount.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

struct TMailMessage {
    qint64 IdRequest = 0;
    QString Subject;
    QStringList Body;
};

class TMailing : public QThread {
    Q_OBJECT
public:
    // Folder: where KXmail.dll and error.log lie; CdsFile: the sent store.
    TMailing(const TSMTPAccount& Account, const QString& Folder, const QString& Recipient, const QString& CdsFile,
             QList<TMailMessage> Messages, QObject* Parent = nullptr);

    // No further message is started; the one under way ends within the library's bound.
    void Stop() { Stop_ = true; }

    // Read once the thread has finished.
    bool Result() const { return Result_; }
    QList<qint64> Mailed() const { return Mailed_; }

protected:
    void run() override;

private:
    const TSMTPAccount Account_;
    const QString Folder_, Recipient_, CdsFile_;
    const QList<TMailMessage> Messages_;
    std::atomic<bool> Stop_{false};
    bool Result_ = false;
    QList<qint64> Mailed_;
};
