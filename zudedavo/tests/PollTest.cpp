// The poll engine, without a window: what is recorded, handed to the alert window and mailed on
// the first poll, after a restart and as the list changes; direct and through the stand-in
// service.
#include "PollFixture.h"

using namespace zudtest;

namespace {

class PollTest : public PollFixture, public ::testing::WithParamInterface<TRequestsAccessMode> {
protected:
    TRequestsAccessMode Mode() const override { return GetParam(); }
};

TEST_P(PollTest, FirstPollRecordsShowsAndMailsThenRestartOnlyShows)
{
    StartSmtp();
    Data->Request(10, 11, "Luz fundida", 1, false, "Oficina 3");
    Data->Request(30, 12, "Fuga de agua", 8, true, QString::fromUtf8("Baño 2"));
    Data->Request(20, 11, "Ya leída", 2);
    Settings(true, true);
    ASSERT_TRUE(Start()) << Presenter.Count();
    EXPECT_EQ(Presenter.Count(), 0) << Presenter.Last().Content.toStdString();

    EXPECT_EQ(Shown(), (QList<qint64>{10, 30})) << "the start-up item is gone";
    EXPECT_TRUE(View.Visible);
    EXPECT_EQ(Recorded(), (QList<qint64>{10, 30}));
    const auto Mails = Smtp.waitForMessages(2);
    ASSERT_EQ(Mails.size(), 2);
    EXPECT_EQ(Mails[0].subject(), "Solicitud KX 10: Luz fundida");
    EXPECT_EQ(Mails[0].body(), QString::fromUtf8("Descripción: Luz fundida\r\n\r\nComentarios: \r\nOficina 3"));
    EXPECT_EQ(Mails[0].to, QStringList{"jefe@example.com"});
    EXPECT_EQ(Mails[0].from, "avisos@example.com");
    EXPECT_EQ(Mails[1].subject(), "Solicitud KX 30: Fuga de agua");

    const TAlertMessage& Urgent = View.Items.at(1);
    EXPECT_EQ(Urgent.ImageIndex, 1);
    EXPECT_EQ(Urgent.Color, AlertColorUrgent);
    EXPECT_EQ(Urgent.ColorTo, 0xFFFFFFu);
    ASSERT_EQ(Urgent.Text.size(), 6);
    EXPECT_EQ(Urgent.Text[0], "<b>KX - Solicitudes sin leer</b><hr><br>");
    EXPECT_EQ(Urgent.Text[1], QString::fromUtf8("Solicitud:   30 <b>              ¡URGENTE!</b><br>"));
    EXPECT_EQ(Urgent.Text[2], "Fecha:       " + AlertDateText(QDateTime(QDate(2026, 12, 24), QTime(9, 30))) + "<br>");
    EXPECT_EQ(Urgent.Text[3], "Estado:      RECORDATORIO<br>");
    EXPECT_EQ(Urgent.Text[4], "Solicitante: Luis<br>");
    EXPECT_EQ(Urgent.Text[5], "<br>Fuga de agua");
    const TAlertMessage& Normal = View.Items.at(0);
    EXPECT_EQ(Normal.Text[1], "Solicitud:   10<br>");
    EXPECT_EQ(Normal.Color, AlertColorNormal);
    EXPECT_EQ(Normal.ImageIndex, 0);

    ASSERT_TRUE(Restart());
    EXPECT_EQ(Shown(), (QList<qint64>{10, 30}));
    EXPECT_EQ(Subjects(0).size(), 2) << "recorded requests are not mailed again";
}

TEST_P(PollTest, ChangesOfTheList)
{
    StartSmtp();
    Data->Request(10, 11, "Uno");
    Data->Request(20, 12, "Dos");
    Settings(true, true);
    ASSERT_TRUE(Start());
    ASSERT_EQ(Subjects(2).size(), 2);

    // nothing new: nothing recorded, shown again or mailed
    View.Close();
    Tick();
    EXPECT_FALSE(View.Visible);

    // a new request: only it is mailed; the window is rebuilt and shown
    Data->Request(30, 11, "Tres");
    Tick();
    EXPECT_EQ(Shown(), (QList<qint64>{10, 20, 30}));
    EXPECT_TRUE(View.Visible);
    EXPECT_EQ(Subjects(3).last(), "Solicitud KX 30: Tres");

    // one leaves: rebuilt without it, nothing mailed
    Data->SetStatus(20, 2);
    Tick();
    EXPECT_EQ(Shown(), (QList<qint64>{10, 30}));

    // a swap: the count stays, one shown request left and another came
    Data->SetStatus(10, 7);
    Data->Request(40, 12, "Cuatro");
    View.Close();
    Tick();
    EXPECT_EQ(Shown(), (QList<qint64>{30, 40}));
    EXPECT_TRUE(View.Visible);
    EXPECT_EQ(Recorded(), (QList<qint64>{10, 20, 30, 40}));
    const QStringList S = Subjects(4);
    ASSERT_EQ(S.size(), 4);
    EXPECT_EQ(S.last(), "Solicitud KX 40: Cuatro");

    // reported to reminder while hidden: no change
    View.Close();
    Data->SetStatus(30, 8);
    Tick();
    EXPECT_EQ(View.Items.at(0).ImageIndex, 0);
    EXPECT_FALSE(View.Visible);
    // while shown: rebuilt with the reminder picture, nothing mailed
    View.Show();
    Tick();
    EXPECT_EQ(View.Items.at(0).ImageIndex, 1);
    Data->SetUrgent(40, true);
    Tick();
    EXPECT_EQ(View.Items.at(1).Color, AlertColorUrgent);
    EXPECT_EQ(Subjects(0).size(), 4);

    // nothing left: the window is hidden and emptied
    Data->SetStatus(30, 2);
    Data->SetStatus(40, 2);
    Tick();
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(View.Visible);
}

INSTANTIATE_TEST_SUITE_P(Modes, PollTest, ::testing::Values(maDirectAccess, maSOAPAccess),
                         [](const auto& info) { return std::string(info.param == maDirectAccess ? "Direct" : "Soap"); });

class MailingTest : public PollFixture {};

TEST_F(MailingTest, AlertsOffStillRecordsAndMails)
{
    StartSmtp();
    Data->Request(10, 11, "Uno");
    Settings(false, true);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(View.Visible);
    EXPECT_EQ(Subjects(1), QStringList{"Solicitud KX 10: Uno"});
    Data->Request(20, 11, "Dos");
    Tick();
    EXPECT_EQ(Subjects(2).last(), "Solicitud KX 20: Dos");
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(MailingTest, BothOffStillRecordsSoLaterMailIsOnlyForNewRequests)
{
    StartSmtp();
    Data->Request(10, 11, "Uno");
    Settings(false, false);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Recorded(), QList<qint64>{10});
    ParamZudedavo.SendEmail = true;
    Data->Request(20, 11, "Dos");
    Tick();
    EXPECT_EQ(Subjects(1), QStringList{"Solicitud KX 20: Dos"});
}

TEST_F(MailingTest, StopsAtTheFirstFailedSendAndKeepsEveryIdRecorded)
{
    StartSmtp();
    Smtp.refuse("Dos");  // the server refuses the second message
    Data->Request(10, 11, "Uno");
    Data->Request(20, 11, "Dos");
    Data->Request(30, 11, "Tres");
    Settings(false, true);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Subjects(1), QStringList{"Solicitud KX 10: Uno"});
    EXPECT_EQ(Subjects(0).size(), 1) << "the third is not attempted";
    EXPECT_EQ(Recorded(), (QList<qint64>{10, 20, 30}));
    EXPECT_EQ(Presenter.Count(), 0) << "mailing failures are not shown";
    EXPECT_TRUE(ErrorLog().contains("Clase de Error: EKXmailError")) << "the library's reason is logged: " << ErrorLog().toStdString();
    EXPECT_TRUE(ErrorLog().contains("554")) << ErrorLog().toStdString();
}

// A send that fails leaves its request and the ones after it due: each later poll tries them
// again (once per poll while the server refuses), oldest first, until each went out once.
TEST_F(MailingTest, MailNotSentWaitsForTheNextPollAndGoesOutOnce)
{
    StartSmtp();
    Smtp.refuse();
    Data->Request(10, 11, "Uno");
    Data->Request(20, 11, "Dos");
    Settings(false, true);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Subjects(0).size(), 0);
    Tick();  // the list did not change: still one attempt
    EXPECT_EQ(ErrorLog().count("Clase de Error: EKXmailError"), 2) << ErrorLog().toStdString();

    Smtp.accept();
    Data->Request(30, 11, "Tres");
    Tick();
    EXPECT_EQ(Subjects(3), (QStringList{"Solicitud KX 10: Uno", "Solicitud KX 20: Dos", "Solicitud KX 30: Tres"}));
    Tick();
    Data->Request(40, 11, "Cuatro");
    Tick();
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Subjects(4).size(), 4) << "each request once";
    EXPECT_EQ(Subjects(0).last(), "Solicitud KX 40: Cuatro");

    // the server down: the ids wait; one that is attended meanwhile is not mailed
    Smtp.stop();
    Data->Request(50, 11, "Cinco");
    Data->Request(60, 11, "Seis");
    Tick();
    StartSmtp();
    Data->SetStatus(50, 7);
    Tick();
    // the server started again numbers its messages from 1: the first file is the new one
    const QStringList S = Subjects(4);
    EXPECT_EQ(S.first(), "Solicitud KX 60: Seis");
    EXPECT_FALSE(S.join(' ').contains("Cinco"));
}

// A description with line breaks is mailed with a subject of one line, and does not stop the
// mailing of the requests after it.
TEST_F(MailingTest, LineBreaksOfTheDescriptionAreFoldedInTheSubject)
{
    StartSmtp();
    Data->Request(10, 11, "Fuga\r\n\r\nde\tagua\nBcc: otro@example.com");
    Data->Request(20, 11, "Dos");
    Settings(false, true);
    ASSERT_TRUE(Start());
    const auto Mails = Smtp.waitForMessages(2);
    ASSERT_EQ(Mails.size(), 2) << ErrorLog().toStdString();
    EXPECT_EQ(Mails[0].subject(), "Solicitud KX 10: Fuga de agua Bcc: otro@example.com");
    EXPECT_EQ(Mails[0].to, QStringList{"jefe@example.com"});
    EXPECT_EQ(Mails[1].subject(), "Solicitud KX 20: Dos");
}

TEST_F(MailingTest, NothingIsSentWithoutAccountAddressOrLibrary)
{
    StartSmtp();
    Data->Request(10, 11, "Uno");
    Settings(false, true, "no-es-correo");
    ASSERT_TRUE(Start());
    Data->Request(20, 11, "Dos");
    Data->Cn.execute("UPDATE kxsmtp SET Puerto = 0");
    ParamZudedavo.EmailTo = "jefe@example.com";
    Tick();
    Data->Smtp("127.0.0.1", Smtp.port(), "avisos@example.com", "pw", 0, 2);
    QFile::remove(Dir.filePath("KXmail.dll"));
    Data->Request(30, 11, "Tres");
    Tick();
    EXPECT_EQ(Subjects(0).size(), 0);
    EXPECT_EQ(Recorded(), (QList<qint64>{10, 20, 30}));
    EXPECT_EQ(Presenter.Count(), 0);
}

TEST_F(MailingTest, LongDescriptionCutsTheSubjectAt255)
{
    StartSmtp();
    Data->Request(57, 11, QString(250, 'x'));
    Settings(false, true);
    ASSERT_TRUE(Start());
    const QStringList S = Subjects(1);
    ASSERT_EQ(S.size(), 1);
    EXPECT_EQ(S[0], "Solicitud KX 57: " + QString(255 - 17, 'x'));
}

}  // namespace
