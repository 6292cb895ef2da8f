// KXmail.dll against a real SMTP server: each protection and login mode, the texts as sent and
// the errors written into the caller's buffer.
#include "KXmailApi.h"
#include "SmtpTestServer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLibrary>
#include <QString>

#include <string>
#include <vector>

using kxmail_test::SmtpTestServer;

namespace {

std::string kx(const std::string& s)
{
    const int32_t n = KXTextCut(s.data(), int32_t(s.size()), KX_TEXT_MAX);
    return std::string(1, char(n)) + s.substr(0, size_t(n));
}

const unsigned char* p(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

struct Call {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string user, password;
    int tls = KX_TLS_NONE, auth = KX_AUTH_NONE;
    std::string sender = "avisos@example.com", recipient = "jefe@example.com", cc, bcc;
    std::string subject = "Solicitud KX 57: Fuga de agua";
    std::vector<std::string> lines = {"Descripción: Fuga de agua", "", "Comentarios: ", "En el baño"};
    int encoding = KX_ENCODING_UTF8, sslMethod = KX_SSL_DEFAULT, depth = 0;
    std::string cert, key, root;
    int capacity = 255;

    bool ok = false;
    std::string error;

    bool run()
    {
        QLibrary lib(qEnvironmentVariable("KX_BIN_DIR") + "/KXmail.dll");
        EXPECT_TRUE(lib.load()) << lib.errorString().toStdString();
        auto send = reinterpret_cast<KX_EnviaCorreo_t>(lib.resolve(KX_ENVIA_CORREO_NAME));
        EXPECT_NE(send, nullptr);
        if (!send)
            return false;
        std::vector<KXMailLine> l;
        for (const std::string& s : lines)
            l.push_back({s.data(), int32_t(s.size())});
        const KXMailBody body{int32_t(l.size()), l.data()};
        const std::string h = kx(host), u = kx(user), pw = kx(password), s = kx(sender), r = kx(recipient),
                          c = kx(cc), b = kx(bcc), sub = kx(subject), ce = kx(cert), k = kx(key), ro = kx(root);
        unsigned char buffer[256];
        memset(buffer, 0xEE, sizeof buffer);
        ok = send(p(h), port, p(u), p(pw), tls, auth, p(s), p(r), p(c), p(b), p(sub), &body, encoding, sslMethod,
                  depth, p(ce), p(k), p(ro), 1, 0, 0, 0, buffer, capacity) != 0;
        EXPECT_LE(int(buffer[0]), capacity);
        EXPECT_EQ(buffer[1 + buffer[0]], 0xEE) << "nothing written past the error text";
        error.assign(reinterpret_cast<const char*>(buffer + 1), buffer[0]);
        return ok;
    }
};

struct ModeCase {
    const char* name;
    SmtpTestServer::Mode mode;
    int tls;
    int auth;
    bool login;
};

class KXmailModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(KXmailModes, DeliversTheMessageWithItsTexts)
{
    const ModeCase& c = GetParam();
    SmtpTestServer smtp;
    QString why;
    ASSERT_TRUE(smtp.start(c.mode, c.login ? "avisos" : "", c.login ? "s3cr3t pw" : "", &why)) << why.toStdString();
    Call call;
    call.port = smtp.port();
    call.tls = c.tls;
    call.auth = c.auth;
    if (c.login) {
        call.user = "avisos";
        call.password = "s3cr3t pw";
    }
    call.root = smtp.certificateFile().toStdString();
    call.subject = "Solicitud KX 57: Fuga de agua en el baño ¡URGENTE!";
    call.lines.push_back(".una línea que empieza con punto");
    call.cc = "copia@example.com";
    call.bcc = "oculta@example.com";
    ASSERT_TRUE(call.run()) << call.error;
    EXPECT_EQ(call.error, "");

    const auto mails = smtp.waitForMessages(1);
    ASSERT_EQ(mails.size(), 1);
    const auto& m = mails[0];
    EXPECT_EQ(m.from, "avisos@example.com");
    EXPECT_EQ(m.to, QStringList({"jefe@example.com", "copia@example.com", "oculta@example.com"}));
    EXPECT_EQ(m.login, c.login ? "avisos" : "");
    EXPECT_EQ(m.tls, c.mode != SmtpTestServer::Mode::Plain);
    EXPECT_EQ(m.header("To"), "jefe@example.com");
    EXPECT_EQ(m.header("Cc"), "copia@example.com");
    EXPECT_EQ(m.header("Bcc"), "");
    EXPECT_TRUE(m.header("Subject").startsWith("=?UTF-8?B?")) << m.header("Subject").toStdString();
    EXPECT_EQ(m.subject(), QString::fromUtf8("Solicitud KX 57: Fuga de agua en el baño ¡URGENTE!"));
    EXPECT_EQ(m.body(), QString::fromUtf8("Descripción: Fuga de agua\r\n\r\nComentarios: \r\nEn el baño\r\n"
                                          ".una línea que empieza con punto"));
}

INSTANTIATE_TEST_SUITE_P(
    Smtp, KXmailModes,
    ::testing::Values(ModeCase{"PlainLogin", SmtpTestServer::Mode::Plain, KX_TLS_NONE, KX_AUTH_PLAIN, true},
                      ModeCase{"PlainNoLogin", SmtpTestServer::Mode::Plain, KX_TLS_NONE, KX_AUTH_NONE, false},
                      ModeCase{"StartTlsLogin", SmtpTestServer::Mode::StartTls, KX_TLS_REQUIRE, KX_AUTH_LOGIN, true},
                      ModeCase{"StartTlsWhenOffered", SmtpTestServer::Mode::StartTls, KX_TLS_EXPLICIT,
                               KX_AUTH_DEFAULT, true},
                      ModeCase{"StartTlsNoLogin", SmtpTestServer::Mode::StartTls, KX_TLS_REQUIRE, KX_AUTH_NONE,
                               false},
                      ModeCase{"SmtpsLogin", SmtpTestServer::Mode::Smtps, KX_TLS_IMPLICIT, KX_AUTH_DEFAULT, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KXmail, RefusalsAreReportedInTheBufferWithoutThePassword)
{
    SmtpTestServer tls;
    QString why;
    ASSERT_TRUE(tls.start(SmtpTestServer::Mode::StartTls, "avisos", "right", &why)) << why.toStdString();
    const std::string root = tls.certificateFile().toStdString();

    {  // wrong password
        Call c;
        c.port = tls.port();
        c.tls = KX_TLS_REQUIRE;
        c.auth = KX_AUTH_PLAIN;
        c.user = "avisos";
        c.password = "wrong-secret";
        c.root = root;
        EXPECT_FALSE(c.run());
        EXPECT_NE(c.error.find("(67)"), std::string::npos) << c.error;
        EXPECT_EQ(c.error.find("wrong-secret"), std::string::npos);
    }
    {  // a certificate that no trusted root vouches for
        Call c;
        c.port = tls.port();
        c.tls = KX_TLS_REQUIRE;
        EXPECT_FALSE(c.run());
        EXPECT_NE(c.error.find("(60)"), std::string::npos) << c.error;
    }
    {  // the error text kept within a small capacity, cut at a character boundary
        Call c;
        c.port = tls.port();
        c.tls = 9;
        c.capacity = 8;
        EXPECT_FALSE(c.run());
        EXPECT_EQ(c.error, "TLS type");
    }
    EXPECT_TRUE(tls.messages().isEmpty());

    struct Bad {
        const char* what;
        void (*set)(Call&);
        const char* error;
    };
    const Bad bad[] = {
        {"line break in the subject", [](Call& c) { c.subject = "Hola\r\nBcc: x@y.z"; }, "line break"},
        {"line break in an address", [](Call& c) { c.recipient = "a@b.c\r\nRCPT TO:<x@y.z>"; }, "not valid"},
        {"no recipient", [](Call& c) { c.recipient = ""; }, "No recipient"},
        {"other text encoding", [](Call& c) { c.encoding = 1; }, "encoding"},
        {"unknown login type", [](Call& c) { c.auth = 7; }, "Login type"},
        {"unknown SSL method", [](Call& c) { c.sslMethod = 12; }, "SSL method"},
        {"nobody listening", [](Call& c) { c.port = 1; }, "(7)"},
    };
    for (const Bad& b : bad) {
        Call c;
        c.port = tls.port();
        b.set(c);
        EXPECT_FALSE(c.run()) << b.what;
        EXPECT_NE(c.error.find(b.error), std::string::npos) << b.what << ": " << c.error;
    }
}

// The whole call within the documented bounds, the connection's end included: 20 s to connect,
// 60 s for the send.
TEST(KXmail, AStallingServerIsLeftWithinTheBounds)
{
    struct Stall {
        SmtpTestServer::Mode mode;
        qint64 boundMs;
    };
    for (const Stall& st : {Stall{SmtpTestServer::Mode::StallAtGreeting, 21000},
                            Stall{SmtpTestServer::Mode::StallAfterData, 61000}}) {
        SmtpTestServer smtp;
        QString why;
        ASSERT_TRUE(smtp.start(st.mode, "", "", &why)) << why.toStdString();
        Call c;
        c.port = smtp.port();
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(c.run());
        const qint64 took = t.elapsed();
        EXPECT_LE(took, st.boundMs) << c.error;
        EXPECT_GE(took, st.boundMs - 3000) << c.error;
        EXPECT_TRUE(c.error.find("(28)") != std::string::npos || c.error.find("longer than 60 s") != std::string::npos)
            << c.error;
    }
}

// Only a host name, an IPv4 address or a bracketed IPv6 literal: nothing the URL could read as a
// path, a fragment or a port of its own.
TEST(KXmail, TheServerNameIsAHostAndNothingElse)
{
    SmtpTestServer smtp;
    QString why;
    ASSERT_TRUE(smtp.start(SmtpTestServer::Mode::Plain, "", "", &why)) << why.toStdString();
    for (const char* bad : {"127.0.0.1#x", "127.0.0.1?x", "127.0.0.1/x", "127.0.0.1:25", "a@127.0.0.1",
                            "127.0.0.256", "::1", "[::1", "[zz::1]", "-mail.example.com", "mail..example.com",
                            "mail example.com", "mail\r\n.example.com", ""}) {
        Call c;
        c.host = bad;
        c.port = smtp.port();
        EXPECT_FALSE(c.run()) << bad;
        EXPECT_EQ(c.error, "The mail server name is not valid.") << bad;
    }
    for (const char* good : {"127.0.0.1", "localhost"}) {
        Call c;
        c.host = good;
        c.port = smtp.port();
        EXPECT_TRUE(c.run()) << good << ": " << c.error;
    }
    Call v6;
    v6.host = "[::1]";
    v6.port = 1;
    EXPECT_FALSE(v6.run());
    EXPECT_NE(v6.error.find("(7)"), std::string::npos) << "a bracketed literal is taken: " << v6.error;
    EXPECT_EQ(smtp.messages().size(), 2);
}

// An address outside ASCII goes out with SMTPUTF8 where the server offers it; elsewhere the
// reason says what is missing.
TEST(KXmail, AnAddressOutsideAsciiNeedsSmtpUtf8)
{
    for (const bool offered : {true, false}) {
        SmtpTestServer smtp;
        smtp.setSmtpUtf8(offered);
        QString why;
        ASSERT_TRUE(smtp.start(SmtpTestServer::Mode::Plain, "", "", &why)) << why.toStdString();
        Call c;
        c.port = smtp.port();
        c.recipient = "josé.núñez@example.com";
        if (offered) {
            EXPECT_TRUE(c.run()) << c.error;
            const auto mails = smtp.waitForMessages(1);
            ASSERT_EQ(mails.size(), 1);
            EXPECT_EQ(mails[0].to, QStringList{QString::fromUtf8("josé.núñez@example.com")});
        } else {
            EXPECT_FALSE(c.run());
            EXPECT_NE(c.error.find("SMTPUTF8"), std::string::npos) << c.error;
        }
    }
}

TEST(KXmail, LoginIsNotSentWithoutTlsWhenTlsWasAskedFor)
{
    SmtpTestServer plain;
    QString why;
    ASSERT_TRUE(plain.start(SmtpTestServer::Mode::Plain, "avisos", "pw", &why)) << why.toStdString();
    Call c;
    c.port = plain.port();
    c.tls = KX_TLS_EXPLICIT;
    c.auth = KX_AUTH_PLAIN;
    c.user = "avisos";
    c.password = "pw";
    EXPECT_FALSE(c.run());
    EXPECT_TRUE(plain.messages().isEmpty());
    c.tls = KX_TLS_NONE;
    EXPECT_TRUE(c.run()) << c.error;
}

TEST(KXmailText, CutKeepsWholeCharacters)
{
    const std::string s = "ab\xC3\xB1" "c";  // a b ñ c
    EXPECT_EQ(KXTextCut(s.data(), int32_t(s.size()), 10), 5);
    EXPECT_EQ(KXTextCut(s.data(), int32_t(s.size()), 4), 4);
    EXPECT_EQ(KXTextCut(s.data(), int32_t(s.size()), 3), 2) << "the ñ is not split";
    EXPECT_EQ(KXTextCut(s.data(), int32_t(s.size()), 0), 0);
    unsigned char out[4];
    EXPECT_EQ(KXTextWrite(out, 3, s.data(), int32_t(s.size())), 2);
    EXPECT_EQ(out[0], 2);
}

}  // namespace
