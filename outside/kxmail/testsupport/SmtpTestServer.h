// For tests of any area: a real SMTP server (aiosmtpd under /usr/bin/python3) on a free port of
// 127.0.0.1, in plain, STARTTLS or SMTPS mode, with or without a required login. Every message it
// accepts is kept as a file; messages() reads them back.
//
//   kxmail_test::SmtpTestServer smtp;
//   ASSERT_TRUE(smtp.start(SmtpTestServer::Mode::StartTls, "user", "secret", &error)) << error;
//   ... send to 127.0.0.1:smtp.port(), trusting smtp.certificateFile() ...
//   smtp.waitForMessages(1);
//   EXPECT_EQ(smtp.stop(), 0);   // SIGTERM (then SIGKILL); also done by the destructor
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

namespace kxmail_test {

struct ReceivedMail {
    QString from;
    QStringList to;
    QString login;    // empty without login
    bool tls = false; // the session ran under TLS
    QByteArray data;  // the message as received (headers and body)

    // A header's value, unfolded; empty when missing.
    QString header(const QString& name) const;
    // Subject with RFC 2047 encoded words decoded.
    QString subject() const;
    // The text body, quoted-printable decoded, as UTF-8.
    QString body() const;
};

class SmtpTestServer {
public:
    // StallAtGreeting: connections are accepted and never answered; StallAfterData: every command
    // is answered up to the message's end, then nothing more (not even QUIT).
    enum class Mode { Plain, StartTls, Smtps, StallAtGreeting, StallAfterData };

    SmtpTestServer();
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    // An empty user: no login is asked for.
    bool start(Mode mode, const QString& user = {}, const QString& password = {}, QString* error = nullptr);
    // Offer SMTPUTF8 from the next start on.
    void setSmtpUtf8(bool on) { smtpUtf8_ = on; }
    // Refuse (554 after DATA) every message whose data hold text, any message when it is empty,
    // until accept().
    void refuse(const QByteArray& text = {});
    void accept();
    int stop();  // exit code; -1 when killed, -2 when not running
    bool running() const { return pid_ > 0; }

    int port() const { return port_; }
    QString certificateFile() const;  // self-signed for localhost and 127.0.0.1 (TLS modes)
    QString logText() const;

    QList<ReceivedMail> messages() const;
    // Waits (up to timeoutMs) until at least n messages arrived; answers the messages.
    QList<ReceivedMail> waitForMessages(int n, int timeoutMs = 10000) const;

    // Makes certificate + key (openssl) in folder; false with error when it cannot.
    static bool makeCertificate(const QString& folder, QString* error);
    static QString script();

private:
    QTemporaryDir state_;
    pid_t pid_ = -1;
    int port_ = 0;
    bool smtpUtf8_ = false;
};

}  // namespace kxmail_test
