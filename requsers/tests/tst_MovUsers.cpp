// The user editor over the users window's dataset, directly and through the stand-in service:
// its checks in order, the kept password, the photo from a picture file (and from a broken
// one), the recovery question, cancelling, and a row the database refuses.
#include "RecordingPresenter.h"
#include "RequsersTesting.h"
#include "TUsersAccess.h"
#include "UsersAccessFactory.h"
#include "UsersFixture.h"
#include "modMovUsers.h"
#include "modmovRecordarPwd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace requsers_test;

namespace {

class MovUsersTest : public ::testing::TestWithParam<TRequestsAccessMode>, public TUsersFixture {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override
    {
        Prepare(GetParam());
        AddUser(1, "Ana", "ES", true, "Ventas", "Clave1");
        AddUser(1, "Ana", "EN", true, "Ventas", "Clave1");
        Access = std::unique_ptr<TUsersAccess>(CreateUsersAccess(GetParam()));
        ASSERT_TRUE(Access->Open());
    }
    void TearDown() override
    {
        Editor.reset();
        Access->Close();
        Access.reset();
        Release();
    }
    TfrmMovUsers& Edit(int Mode)
    {
        Editor = std::make_unique<TfrmMovUsers>(nullptr, Access.get());
        Editor->SetUsersDataSet(Access->DataSourceUsers());
        Editor->Start(Mode);
        Editor->open();
        QApplication::processEvents();
        return *Editor;
    }
    QString PictureFile(const char* Name, const QByteArray& Bytes)
    {
        const QString F = Path() + "/" + QString::fromLatin1(Name);
        QFile File(F);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Bytes);
        return F;
    }
    QByteArray StoredPhoto(int Id, const char* Language = "ES") const
    {
        return Query(QStringLiteral("SELECT Photo FROM Users WHERE Id_User = %1 AND Id_Language = '%2'")
                         .arg(Id).arg(QLatin1String(Language))).rows.value(0).value(0).toByteArray();
    }

    TRecordingPresenter Presenter;
    std::unique_ptr<TUsersAccess> Access;
    std::unique_ptr<TfrmMovUsers> Editor;
};

TEST_P(MovUsersTest, ChecksInOrderKeepTheDialogOpen)
{
    const QString Missing = "Falta algún dato requerido.\nVerifique los campos marcados con el signo *";
    const QString Mismatch = "La contraseña y la confirmación no son iguales. Trate de nuevo.";
    const QString NoMail = "El correo electrónico es requerido cuando tiene activa la opción de enviar su solicitud por "
                           "correo electrónico.";
    const struct {
        const char* Name;
        const char* Password;
        const char* Confirm;
        bool SendEmail;
        const char* Email;
        QString Message;
        const char* Focus;
    } Cases[] = {
        {"", "abc", "abc", true, "", Missing, nullptr},  // the first failing check speaks
        {"Bea", "", "", false, "", Missing, nullptr},
        {"Bea", "abc", "", false, "", Missing, nullptr},
        {"Bea", "abcD", "abcd", true, "", Mismatch, "edConfirmaPwd"},  // case counts
        {"Bea", "abc", "abc", true, "", NoMail, "edEmail"},
    };
    TfrmMovUsers& E = Edit(1);
    EXPECT_EQ(E.windowTitle(), "Usuario de Solicitudes");
    EXPECT_TRUE(E.cxButtonAceptar()->isEnabled());
    EXPECT_TRUE(E.rgUserLim->isChecked());
    EXPECT_EQ(E.edPassword->maxLength(), 10);
    EXPECT_EQ(E.edUserName->maxLength(), 60);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Presenter.Clear();
        E.edUserName->setText(C.Name);
        E.edPassword->setText(C.Password);
        E.edConfirmaPwd->setText(C.Confirm);
        E.chbSendEmail->setChecked(C.SendEmail);
        E.edEmail->setText(C.Email);
        E.cxButtonAceptar()->click();
        ASSERT_EQ(Presenter.Count(), 1);
        EXPECT_EQ(Presenter.Last().Content, C.Message);
        EXPECT_EQ(Presenter.Last().Kind, 0);
        if (C.Focus) {
            EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), C.Focus);
        }
        EXPECT_TRUE(E.isVisible());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Users"), 2);
    }
    EXPECT_TRUE(E.lbRequiereEmail->isVisibleTo(&E));
    E.chbSendEmail->setChecked(false);
    EXPECT_FALSE(E.lbRequiereEmail->isVisibleTo(&E));
}

TEST_P(MovUsersTest, AcceptingAnUnchangedUserKeepsItsPasswordInEveryLanguage)
{
    TfrmMovUsers& E = Edit(2);
    EXPECT_EQ(E.edConfirmaPwd->text(), "Clave1");
    EXPECT_TRUE(E.rgUserAdmin->isChecked());
    E.edGroup2->setText("Norte");
    E.cxButtonAceptar()->click();
    EXPECT_FALSE(E.isVisible());
    EXPECT_FALSE(E.Cancelled());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Password = 'Clave1' AND Group2 = 'Norte' AND Administrator <> 0"), 2);
}

TEST_P(MovUsersTest, APictureFileBecomesTheJpegPhotoAndABrokenOneChangesNothing)
{
    QImage Picture(60, 80, QImage::Format_RGB32);
    Picture.fill(QColor(30, 160, 60));
    const QString Png = Path() + "/foto.png";
    ASSERT_TRUE(Picture.save(Png, "PNG"));
    const QString Broken = PictureFile("foto.jpg", QByteArray("\xff\xd8\xff\xe0 cut short", 15));

    TfrmMovUsers& E = Edit(2);
    QString Next = Png;
    E.ChoosePictureFile = [&](QWidget*) { return Next; };
    E.btnAgregar->click();
    EXPECT_EQ(Presenter.Count(), 0);
    EXPECT_FALSE(E.ImageEnDBView1->Picture().isNull());

    Next = Broken;
    E.btnAgregar->click();
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_TRUE(Presenter.Last().Content.contains("foto.jpg")) << Presenter.Last().Content.toStdString();
    EXPECT_FALSE(E.ImageEnDBView1->Picture().isNull());  // the loaded photo stays
    if (GetParam() == maDirectAccess)
        SaveScreenshots(&E, "requsers_user_editor");

    E.cxButtonAceptar()->click();
    const QByteArray Stored = StoredPhoto(1);
    ASSERT_TRUE(Stored.startsWith("\xff\xd8\xff"));
    EXPECT_EQ(StoredPhoto(1, "EN"), Stored);
    QImage Back;
    ASSERT_TRUE(Back.loadFromData(Stored));
    EXPECT_EQ(Back.size(), QSize(60, 80));

    // Removing it stores no photo; cancelling after loading one leaves the stored one alone.
    TfrmMovUsers& Again = Edit(2);
    Again.ChoosePictureFile = [&](QWidget*) { return Png; };
    Again.btnEliminar->click();
    EXPECT_TRUE(Again.ImageEnDBView1->Picture().isNull());
    Again.btnAgregar->click();
    Again.cxButtonCancelar()->click();
    EXPECT_TRUE(Again.Cancelled());
    EXPECT_EQ(StoredPhoto(1), Stored);
    EXPECT_EQ(Access->DataSourceUsers()->state(), ado::DataSetState::Browse);

    TfrmMovUsers& Removed = Edit(2);
    Removed.btnEliminar->click();
    Removed.cxButtonAceptar()->click();
    EXPECT_TRUE(StoredPhoto(1).isNull());
    EXPECT_TRUE(StoredPhoto(1, "EN").isNull());
}

// JPEG 2000 files that no photo can be, made by OpenJPEG's own tool from raw samples: the
// editor names the reason and keeps the photo it shows.
TEST_P(MovUsersTest, PicturesThatNoPhotoCanBeAreRefusedWithTheirReason)
{
    const struct {
        const char* Name;
        int Width, Height, Components;
        const char* Reason;
    } Cases[] = {
        {"ancha.j2k", 70000, 8, 1, "demasiado grande"},  // wider than a JPEG can be
        {"cinco.j2k", 16, 16, 5, "no contiene una imagen"},
    };
    TfrmMovUsers& E = Edit(2);
    QString Next;
    E.ChoosePictureFile = [&](QWidget*) { return Next; };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString Raw = PictureFile("muestras.raw", QByteArray(C.Width * C.Height * C.Components, '\x40'));
        Next = Path() + "/" + QString::fromLatin1(C.Name);
        QProcess Tool;
        Tool.start("opj_compress", {"-i", Raw, "-o", Next, "-n", "2", "-F",
                                    QStringLiteral("%1,%2,%3,8,u").arg(C.Width).arg(C.Height).arg(C.Components)});
        ASSERT_TRUE(Tool.waitForFinished(30000) && Tool.exitCode() == 0) << "opj_compress (libopenjp2-tools)";
        const int Before = Presenter.Count();
        E.btnAgregar->click();
        ASSERT_EQ(Presenter.Count(), Before + 1);
        EXPECT_TRUE(Presenter.Last().Content.contains(C.Name)) << Presenter.Last().Content.toStdString();
        EXPECT_TRUE(Presenter.Last().Content.contains(C.Reason)) << Presenter.Last().Content.toStdString();
        EXPECT_TRUE(E.ImageEnDBView1->Picture().isNull());
    }
    E.cxButtonAceptar()->click();
    EXPECT_TRUE(StoredPhoto(1).isNull());
}

TEST_P(MovUsersTest, TheRecoveryQuestionComesFromTheReminderAndIsStoredWithTheRow)
{
    TfrmMovUsers& E = Edit(2);
    TModalAnswerer Answerer;
    Answerer.Then([](QWidget* W) {
        auto* Reminder = qobject_cast<TfrmMovRecordarPwd*>(W);
        ASSERT_NE(Reminder, nullptr);
        Reminder->edPregunta->setText("¿Mascota?");
        Reminder->edRespuesta->setText(" Firulais");
        Reminder->cxButtonAceptar()->click();
    });
    E.btnRecordar->click();
    EXPECT_EQ(Answerer.Answered(), 1);
    E.cxButtonAceptar()->click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Question = '¿Mascota?' AND Answer = ' Firulais'"), 2);
}

TEST_P(MovUsersTest, ARowTheDatabaseRefusesIsCopiedNowhere)
{
    Exec("CREATE TRIGGER RefuseSpanish BEFORE UPDATE ON Users WHEN NEW.Id_Language = 'ES' "
         "BEGIN SELECT RAISE(ABORT, 'read only'); END");
    TfrmMovUsers& E = Edit(2);
    E.edGroup2->setText("Norte");
    E.cxButtonAceptar()->click();
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Kind, 1);
    EXPECT_TRUE(Presenter.Last().Content.contains("read only")) << Presenter.Last().Content.toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Group2 = 'Norte'"), 0);
    if (GetParam() == maDirectAccess) {
        // The error is shown and the entries wait in the open dialog for another try.
        EXPECT_TRUE(E.isVisible());
        EXPECT_EQ(Access->DataSourceUsers()->state(), ado::DataSetState::Edit);
        EXPECT_EQ(E.edGroup2->text(), "Norte");
    } else {
        // The reconcile handler has shown it; the change is cancelled and the dialog closes.
        EXPECT_FALSE(E.isVisible());
        EXPECT_FALSE(E.Cancelled());
        EXPECT_EQ(Access->DataSourceUsers()->state(), ado::DataSetState::Browse);
    }
}

TEST_P(MovUsersTest, TextsLongerThanTheirFieldsAreRefusedWithAWordAndTheRestIsStored)
{
    const QString Question = QString(150, QChar(u'¿'));
    const QString Answer = QStringLiteral("respuesta ").repeated(12);
    TfrmMovUsers& E = Edit(2);
    TModalAnswerer Answerer;
    Answerer.Then([&](QWidget* W) {
        auto* Reminder = qobject_cast<TfrmMovRecordarPwd*>(W);
        ASSERT_NE(Reminder, nullptr);
        Reminder->edPregunta->clear();
        QTest::keyClicks(Reminder->edPregunta, Question);
        QApplication::processEvents();
        Reminder->edRespuesta->clear();
        Reminder->edRespuesta->setFocus();
        Reminder->edRespuesta->insert(Answer);  // as a paste gives it
        QApplication::processEvents();
        Reminder->cxButtonAceptar()->click();
    });
    E.btnRecordar->click();
    ASSERT_EQ(Answerer.Answered(), 1);
    // One warning for each edit that refused input, however many keys it refused.
    ASSERT_EQ(Presenter.Count(), 2);
    for (const TTaskDialogSpec& D : Presenter.Dialogs()) {
        EXPECT_EQ(D.Kind, 0);
        EXPECT_EQ(D.Content, "Este campo admite a lo más 100 caracteres.");
    }

    // A new password of twelve characters: the two edits take ten and say so.
    for (QLineEdit* Pwd : {E.edPassword, E.edConfirmaPwd}) {
        Pwd->clear();
        QTest::keyClicks(Pwd, "DoceLetras12");
        QApplication::processEvents();
        EXPECT_EQ(Pwd->text(), "DoceLetras");
    }
    ASSERT_EQ(Presenter.Count(), 4);
    EXPECT_EQ(Presenter.Last().Content, "Este campo admite a lo más 10 caracteres.");
    E.cxButtonAceptar()->click();
    EXPECT_EQ(Presenter.Count(), 4);  // stored without an error
    EXPECT_FALSE(E.isVisible());
    const ado::ResultSet Rows = Query("SELECT Question, Answer, Password FROM Users WHERE Id_User = 1");
    ASSERT_EQ(Rows.rows.size(), 2);
    for (const ado::Row& R : Rows.rows) {
        EXPECT_EQ(R.value(0).toString(), Question.left(100));
        EXPECT_EQ(R.value(1).toString(), Answer.left(100));
        EXPECT_EQ(R.value(2).toString(), "DoceLetras");
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MovUsersTest, ::testing::Values(maDirectAccess, maSOAPAccess),
                         [](const auto& Info) { return std::string(ModeName(Info.param)); });

}  // namespace
