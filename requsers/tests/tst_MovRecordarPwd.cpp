#include "RecordingPresenter.h"
#include "RequsersTesting.h"
#include "SoapKxTestServer.h"
#include "TUsersAccessDirect.h"
#include "TUsersAccessSOAP.h"
#include "modDatos.h"
#include "RequestsConfig.h"
#include "modmovRecordarPwd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace requsers_test;

namespace {

const QString Missing = QStringLiteral("Falta algún dato requerido.\nVerifique los campos marcados con el signo *");

class RecordarPwdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override
    {
        ASSERT_TRUE(folder.MakeDatabase(nullptr));
        folder.UseDirectAccess();
        for (const char* language : {"ES", "EN"}) {
            folder.AddUser(4, "Ana", "vieja", true, language, "¿Color?", "Azul Ñandú");
        }
        ASSERT_TRUE(Datos->OpenRequestsDatabase());
    }
    QStringList Passwords()
    {
        QStringList p;
        for (const auto& row : folder.Query("SELECT [Password] FROM Users ORDER BY Id_Language").rows) {
            p << row.value(0).toString();
        }
        return p;
    }
    // A verify-mode dialog on user 4, open.
    void OpenVerify(TfrmMovRecordarPwd& D)
    {
        D.SetVerifyMode(true);
        D.SetQuestion("¿Color?");
        D.SetAnswer("Azul Ñandú");
        D.SetUser(4, &direct);
        D.open();
        QApplication::processEvents();
    }
    static void Aceptar(TfrmMovRecordarPwd& D) { QTest::mouseClick(D.cxButtonAceptar(), Qt::LeftButton); }

    TDataFolder folder;
    TRecordingPresenter recorder;
    TUsersAccessDirect direct;
};

TEST_F(RecordarPwdTest, DefineModeShowsAndReturnsTheTextsAsTyped)
{
    TfrmMovRecordarPwd d;
    EXPECT_FALSE(d.VerifyMode());
    d.SetVerifyMode(false);
    d.SetQuestion("¿Color?");
    d.SetAnswer("Azul");
    d.open();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "Recordar contraseña");
    EXPECT_TRUE(d.edPregunta->isEnabled());
    EXPECT_EQ(d.edRespuesta->text(), "Azul");  // the administrator sees the answer
    EXPECT_TRUE(d.cxButtonAceptar()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), d.edPregunta);
    EXPECT_FALSE(d.edPassword->isVisible());
    SaveScreenshots(&d, "TfrmMovRecordarPwd_Define");

    d.edRespuesta->clear();
    Aceptar(d);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().Content, Missing);

    d.edPregunta->setText(" ¿Mascota? ");
    d.edRespuesta->setText(" Fido ");
    Aceptar(d);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.Cancelled());
    EXPECT_EQ(d.Question(), " ¿Mascota? ");
    EXPECT_EQ(d.Answer(), " Fido ");
}

TEST_F(RecordarPwdTest, VerifyModeAnswerComparison)
{
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"azul Ñandú", true},  {"AZUL Ñandú", true}, {"Azul ñandú", false},
        {" Azul Ñandú", false}, {"Azul Ñandú ", false}, {"", false},
    };
    for (const auto& c : cases) {
        recorder.Clear();
        TfrmMovRecordarPwd d;
        OpenVerify(d);
        EXPECT_FALSE(d.edPregunta->isEnabled());
        EXPECT_TRUE(d.edRespuesta->text().isEmpty());  // the stored answer is never shown
        EXPECT_EQ(QApplication::focusWidget(), d.edRespuesta);
        d.edRespuesta->setText(QString::fromUtf8(c.typed));
        Aceptar(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.PasswordStep(), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(recorder.Count(), 0);
            EXPECT_FALSE(d.edRespuesta->isEnabled());
            EXPECT_TRUE(d.edPassword->isVisible());
            EXPECT_TRUE(d.edConfirmaPwd->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), d.edPassword);
        } else {
            ASSERT_EQ(recorder.Count(), 1) << c.typed;
            EXPECT_EQ(recorder.Last().Content, "Respuesta incorrecta, intente de nuevo");
            EXPECT_EQ(recorder.Last().Kind, 2);
        }
    }
    EXPECT_EQ(Passwords(), (QStringList{"vieja", "vieja"}));
}

TEST_F(RecordarPwdTest, PasswordStepChecksThenStoresInEveryLanguage)
{
    TfrmMovRecordarPwd d;
    OpenVerify(d);
    const int defineHeight = d.height();
    d.edRespuesta->setText("azul Ñandú");
    Aceptar(d);
    ASSERT_TRUE(d.PasswordStep());
    EXPECT_GT(d.height(), defineHeight);
    EXPECT_EQ(d.edPassword->maxLength(), 10);
    EXPECT_EQ(d.edPassword->echoMode(), QLineEdit::Password);

    d.edPassword->setText("nueva");
    Aceptar(d);
    EXPECT_EQ(recorder.Last().Content, Missing);
    d.edConfirmaPwd->setText("Nueva");  // case counts
    Aceptar(d);
    EXPECT_EQ(recorder.Last().Content, "La contraseña y la confirmación no son iguales. Trate de nuevo.");
    EXPECT_EQ(recorder.Last().Kind, 0);
    EXPECT_EQ(QApplication::focusWidget(), d.edConfirmaPwd);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Passwords(), (QStringList{"vieja", "vieja"}));
    d.edConfirmaPwd->setText("nueva");
    SaveScreenshots(&d, "TfrmMovRecordarPwd_Verify");
    Aceptar(d);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.PasswordChanged());
    EXPECT_EQ(Passwords(), (QStringList{"nueva", "nueva"}));
}

TEST_F(RecordarPwdTest, ANewPasswordLongerThanTheFieldIsCutWithAWordAndStoredAsShown)
{
    TfrmMovRecordarPwd d;
    OpenVerify(d);
    d.edRespuesta->setText("azul Ñandú");
    Aceptar(d);
    ASSERT_TRUE(d.PasswordStep());
    for (QLineEdit* edit : {d.edPassword, d.edConfirmaPwd}) {
        QTest::keyClicks(edit, "contrasena12");
        QApplication::processEvents();
        EXPECT_EQ(edit->text(), "contrasena");
    }
    ASSERT_EQ(recorder.Count(), 2);
    EXPECT_EQ(recorder.Last().Content, "Este campo admite a lo más 10 caracteres.");
    EXPECT_EQ(recorder.Last().Kind, 0);
    Aceptar(d);
    EXPECT_TRUE(d.PasswordChanged());
    EXPECT_EQ(Passwords(), (QStringList{"contrasena", "contrasena"}));
}

TEST_F(RecordarPwdTest, CancelAfterRightAnswerChangesNothing)
{
    TfrmMovRecordarPwd d;
    OpenVerify(d);
    d.edRespuesta->setText("Azul Ñandú");
    Aceptar(d);
    ASSERT_TRUE(d.PasswordStep());
    d.edPassword->setText("nueva");
    d.edConfirmaPwd->setText("nueva");
    QTest::keyClick(d.edConfirmaPwd, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.Cancelled());
    EXPECT_FALSE(d.PasswordChanged());
    EXPECT_EQ(Passwords(), (QStringList{"vieja", "vieja"}));
}

TEST_F(RecordarPwdTest, FailedStoreKeepsEveryRowAndReportsNoChange)
{
    // The second row written cannot take the password: the first keeps its old one too.
    folder.Execute("CREATE TRIGGER no_en BEFORE UPDATE ON Users "
                   "WHEN (SELECT COUNT(*) FROM Users WHERE [Password] = 'nueva') > 0 "
                   "BEGIN SELECT RAISE(ABORT, 'fila bloqueada'); END");
    TfrmMovRecordarPwd d;
    OpenVerify(d);
    d.edRespuesta->setText("Azul Ñandú");
    Aceptar(d);
    d.edPassword->setText("nueva");
    d.edConfirmaPwd->setText("nueva");
    Aceptar(d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.PasswordChanged());
    ASSERT_EQ(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().Kind, 1);
    EXPECT_TRUE(recorder.Last().Content.contains("fila bloqueada")) << recorder.Last().Content.toStdString();
    EXPECT_EQ(Passwords(), (QStringList{"vieja", "vieja"}));

    // A user that is gone is not reported as changed.
    folder.Execute("DROP TRIGGER no_en");
    folder.Execute("DELETE FROM Users");
    recorder.Clear();
    Aceptar(d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.PasswordChanged());
    ASSERT_EQ(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().Content, "El usuario ya no existe en la base de datos.");
}

TEST_F(RecordarPwdTest, ServiceGoneBeforeTheStoreIsAFailureNotAMissingUser)
{
    soapkx_test::SoapKxTestServer server;
    QString error;
    ASSERT_TRUE(server.start(folder.DatabaseFile(), &error)) << error.toStdString();
    ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(folder.Path(), server.baseUrl()));
    LoadRequestsConfig();
    ASSERT_EQ(cfgGenKX9.RequestsAccessMode, maSOAPAccess);
    TUsersAccessSOAP soap;
    QString message;
    ASSERT_TRUE(soap.Connect(message));
    EXPECT_EQ(server.stop(), 0);

    TfrmMovRecordarPwd d;
    d.SetVerifyMode(true);
    d.SetQuestion("¿Color?");
    d.SetAnswer("Azul Ñandú");
    d.SetUser(4, &soap);
    d.open();
    QApplication::processEvents();
    d.edRespuesta->setText("Azul Ñandú");
    Aceptar(d);
    ASSERT_TRUE(d.PasswordStep());
    d.edPassword->setText("nueva");
    d.edConfirmaPwd->setText("nueva");
    recorder.Clear();
    Aceptar(d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.PasswordChanged());
    ASSERT_EQ(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().Kind, 1);
    EXPECT_EQ(recorder.Last().Content, "No se pudo guardar la nueva contraseña.");
    EXPECT_EQ(Passwords(), (QStringList{"vieja", "vieja"}));
}

}  // namespace
