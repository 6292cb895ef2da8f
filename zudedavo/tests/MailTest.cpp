// SendMail loading KXmail.dll from a program folder, against a real SMTP server.
#include "SmtpTestServer.h"
#include "modPublicEmail.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using kxmail_test::SmtpTestServer;

namespace {

QString LibraryFile() { return qEnvironmentVariable("KX_BIN_DIR") + "/KXmail.dll"; }

bool Send(const QString& Folder, int Port, int Tls, const QString& Root, const QString& Subject,
          const QStringList& Body, QString& Error, const QString& Password = "pw")
{
    return SendMail(false, Folder, "127.0.0.1", "avisos@example.com", Password, Port, Tls, 2, "avisos@example.com",
                    "jefe@example.com", "", "", Subject, 2, 0, 0, "", "", Root, false, false, false, Body, Error);
}

TEST(SendMail, SendsThroughTheLibraryOfTheProgramFolder)
{
    SmtpTestServer Smtp;
    QString Why;
    ASSERT_TRUE(Smtp.start(SmtpTestServer::Mode::StartTls, "avisos@example.com", "pw", &Why)) << Why.toStdString();
    QTemporaryDir Folder;
    QString Error = "old";

    // no library in the folder: nothing is sent
    EXPECT_FALSE(Send(Folder.path(), Smtp.port(), 2, Smtp.certificateFile(), "x", {}, Error));
    EXPECT_EQ(Error, "El archivo KXmail.dll no existe.");

    ASSERT_TRUE(QFile::link(LibraryFile(), Folder.filePath("KXmail.dll")));
    // a subject longer than 255 bytes is cut on a character boundary
    const QString Long = "Solicitud KX 57: " + QString(300, QChar(0xF1));
    ASSERT_TRUE(Send(Folder.path(), Smtp.port(), 2, Smtp.certificateFile(), Long,
                     {QString::fromUtf8("Descripción: Fuga de agua"), "", "Comentarios: ", "Urgente"}, Error))
        << Error.toStdString();
    const auto Mails = Smtp.waitForMessages(1);
    ASSERT_EQ(Mails.size(), 1);
    EXPECT_EQ(Mails[0].login, "avisos@example.com");
    const QString Subject = Mails[0].subject();
    EXPECT_EQ(Subject, Long.left(17 + (255 - 17) / 2));
    EXPECT_EQ(Mails[0].body(), QString::fromUtf8("Descripción: Fuga de agua\r\n\r\nComentarios: \r\nUrgente"));

    // the library's refusal comes back as its reason
    EXPECT_FALSE(Send(Folder.path(), Smtp.port(), 2, Smtp.certificateFile(), "x", {}, Error, "wrong"));
    EXPECT_TRUE(Error.contains("(67)")) << Error.toStdString();

    // a file under the name that is no library
    QTemporaryDir Other;
    QFile Fake(Other.filePath("KXmail.dll"));
    ASSERT_TRUE(Fake.open(QIODevice::WriteOnly));
    Fake.write("MZ not a library");
    Fake.close();
    EXPECT_FALSE(Send(Other.path(), Smtp.port(), 2, Smtp.certificateFile(), "x", {}, Error));
    EXPECT_EQ(Smtp.messages().size(), 1);
}

}  // namespace
