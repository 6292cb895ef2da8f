#include "RecordingPresenter.h"
#include "RequsersTesting.h"
#include "SoapKxTestServer.h"
#include "modDataBusinessSOAP.h"
#include "modDatos.h"
#include "TUsersAccessSOAP.h"
#include "modLoginUser.h"
#include "RequestsConfig.h"
#include "modmovRecordarPwd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace requsers_test;

namespace {

const QString Wrong = QStringLiteral("La Contraseña es incorrecta...");
const QString Select = QStringLiteral("Primero seleccione el usuario");
const QString NoMore = QStringLiteral(
    "No se permiten probar con mas contraseñas póngase en contacto con el administrador del sistema.");

TfrmLoginUser* LoginWindow(QWidget* Modal)
{
    auto* w = qobject_cast<TfrmLoginUser*>(Modal);
    EXPECT_NE(w, nullptr) << "the modal window is not the login";
    return w;
}

// Chooses the user at Index (-1: none), types Password, presses Aceptar.
void Try(TfrmLoginUser* W, int Index, const QString& Password)
{
    if (Index >= -1) {
        W->edUser->setCurrentIndex(Index);
    }
    W->edPassword->setText(Password);
    QTest::mouseClick(W->btnAceptar, Qt::LeftButton);
}

QStringList Items(const QComboBox* Box)
{
    QStringList items;
    for (int i = 0; i < Box->count(); ++i) {
        items << Box->itemText(i);
    }
    return items;
}

QStringList Contents(const TRecordingPresenter& R)
{
    QStringList c;
    for (const TTaskDialogSpec& s : R.Dialogs()) {
        c << s.Content;
    }
    return c;
}

class LoginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(folder.MakeDatabase(&error)) << error.toStdString();
        folder.UseDirectAccess();
    }
    TDataFolder folder;
    TRecordingPresenter recorder;
};

TEST_F(LoginTest, SingleAdministratorIsPreselectedAndTrimmedCaseFreePasswordLogsIn)
{
    folder.AddUser(7, "Ana", "Clave1", true);
    folder.AddUser(8, "Berta", "x", false);          // not an administrator
    folder.AddUser(9, "Carlos", "x", true, "EN");    // another language
    folder.Execute("DELETE FROM kxservicepack WHERE spClave = 'PKG-007'");  // the login brings it back
    TModalAnswerer answer;
    QStringList offered;
    answer.Then([&](QWidget* m) {
        TfrmLoginUser* w = LoginWindow(m);
        offered = Items(w->edUser);
        EXPECT_EQ(w->edUser->currentIndex(), 0);
        EXPECT_EQ(w->windowTitle(), "Administrador de Usuarios de Solicitudes");
        EXPECT_EQ(w->lbDataBase->text(), folder.DatabaseFile());
        EXPECT_EQ(w->edPassword->echoMode(), QLineEdit::Password);
        w->edPassword->setText(" \tcLAVE1 ");
        SaveScreenshots(w, "TfrmLoginUser");
        Try(w, -2, " \tcLAVE1 ");
    });
    cfgGenKX9.Usuario.Administrator = false;
    ASSERT_TRUE(Login("Administrador de Usuarios de Solicitudes"));
    EXPECT_EQ(offered, QStringList{"Ana"});
    EXPECT_EQ(cfgGenKX9.Usuario.Id_User, 7);
    EXPECT_EQ(cfgGenKX9.Usuario.UserName, "Ana");
    EXPECT_TRUE(cfgGenKX9.Usuario.Administrator);
    EXPECT_EQ(recorder.Count(), 0);
    EXPECT_EQ(frmLoginUser, nullptr);
    EXPECT_GT(folder.Query("SELECT COUNT(*) FROM kxservicepack WHERE spClave = 'PKG-007'").rows.first().value(0).toInt(), 0);
    EXPECT_TRUE(Datos->CnSolicitud.connected());  // stays open for the users window
}

TEST_F(LoginTest, ThreeChecksPerWindowForAnyMixOfUsers)
{
    folder.AddUser(1, "Ana", "uno", true);
    folder.AddUser(2, "Beto", "dos", true);
    {
        // wrong, wrong, right: the third check still logs in
        TModalAnswerer answer;
        answer.Then([&](QWidget* m) {
            TfrmLoginUser* w = LoginWindow(m);
            EXPECT_EQ(w->edUser->currentIndex(), -1);  // two: none preselected
            Try(w, -1, "uno");                          // no user: not counted
            Try(w, 0, "dos");
            Try(w, 1, "uno");
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->Tries(), 2);
            EXPECT_EQ(w->edPassword->text(), "uno");   // the edit keeps its text
            Try(w, 1, "dos");
        });
        ASSERT_TRUE(Login("L"));
        EXPECT_EQ(cfgGenKX9.Usuario.Id_User, 2);
        EXPECT_EQ(Contents(recorder), (QStringList{Select, Wrong, Wrong}));
        for (const TTaskDialogSpec& s : recorder.Dialogs()) {
            EXPECT_EQ(s.Kind, 0);
        }
    }
    recorder.Clear();
    {
        TModalAnswerer answer;
        answer.Then([&](QWidget* m) {
            TfrmLoginUser* w = LoginWindow(m);
            Try(w, 0, "x");
            Try(w, 1, "y");
            Try(w, 0, "dos");
        });
        EXPECT_FALSE(Login("L"));
        EXPECT_EQ(answer.Unanswered(), 0);  // the window closed itself
        EXPECT_EQ(cfgGenKX9.Usuario.Id_User, 0);
        EXPECT_EQ(Contents(recorder), (QStringList{Wrong, Wrong, NoMore}));
    }
}

TEST_F(LoginTest, PasswordComparison)
{
    const struct {
        const char* stored;
        const char* typed;
        bool matches;
    } cases[] = {
        {"abc", "ABC", true},      {"ABC", "abc", true},  {"abc", "  abc\t", true},
        {" abc", "abc", false},    {" abc", " abc", false}, {"ñu", "Ñu", false},
        {"Ñu", "ñU", false},       {"Ñu", "ÑU", true},     {"", "", true},
        {nullptr, "", true},       {nullptr, "a", false},
    };
    int id = 1;
    for (const auto& c : cases) {
        folder.AddUser(id, QStringLiteral("U%1").arg(id), c.stored ? QString::fromUtf8(c.stored) : QString(), true);
        ++id;
    }
    TModalAnswerer answer;
    answer.Then([&](QWidget* m) {
        TfrmLoginUser* w = LoginWindow(m);
        for (int i = 0; i < int(std::size(cases)); ++i) {
            QString msg;
            w->edUser->setCurrentIndex(w->edUser->findText(QStringLiteral("U%1").arg(i + 1)));
            ASSERT_TRUE(w->DataSourceUsers->locate("UserName", w->edUser->currentText(), true));
            w->edPassword->setText(QString::fromUtf8(cases[i].typed));
            EXPECT_EQ(w->PasswordMatches(), cases[i].matches) << "stored '" << (cases[i].stored ? cases[i].stored : "(null)")
                                                              << "' typed '" << cases[i].typed << "'";
        }
        w->reject();
    });
    EXPECT_FALSE(Login("L"));
}

TEST_F(LoginTest, NamesThatDifferInCaseBothShowAndSelectTheFirst)
{
    folder.AddUser(1, "ana", "uno", true);
    folder.AddUser(2, "Ana", "dos", true);
    TModalAnswerer answer;
    answer.Then([&](QWidget* m) {
        TfrmLoginUser* w = LoginWindow(m);
        EXPECT_EQ(w->edUser->count(), 2);
        const int second = w->edUser->findText("Ana", Qt::MatchFixedString | Qt::MatchCaseSensitive);
        const int firstId = w->DataSourceUsers->rows().first().value(0).toInt();
        const QString firstPassword = firstId == 1 ? "uno" : "dos";
        Try(w, second == 0 ? 1 : 0, firstPassword == "uno" ? "dos" : "uno");  // the other row's password
        Try(w, second, firstPassword);  // either entry stands for the first row
    });
    ASSERT_TRUE(Login("L"));
    EXPECT_EQ(Contents(recorder), QStringList{Wrong});
}

TEST_F(LoginTest, NoAdministratorInTheLanguageOnlyCancelarLeadsOut)
{
    folder.AddUser(1, "Ana", "uno", true, "EN");
    TModalAnswerer answer;
    answer.Then([&](QWidget* m) {
        TfrmLoginUser* w = LoginWindow(m);
        EXPECT_EQ(w->edUser->count(), 0);
        Try(w, -1, "uno");
        Try(w, -1, "uno");
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(Login("L"));
    EXPECT_EQ(Contents(recorder), (QStringList{Select, Select}));
    EXPECT_EQ(answer.Unanswered(), 0);
}

TEST_F(LoginTest, DatabaseThatCannotBeOpenedShowsNoWindow)
{
    QFile::remove(folder.DatabaseFile());
    TModalAnswerer answer;
    EXPECT_FALSE(Login("L"));
    EXPECT_EQ(answer.Answered() + answer.Unanswered(), 0);
    ASSERT_EQ(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().Kind, 1);
    EXPECT_EQ(recorder.Last().Content, "Error abriendo la base:" + folder.DatabaseFile());
}

TEST_F(LoginTest, FailedSchemaUpdateStillLetsTheAdministratorIn)
{
    folder.AddUser(1, "Ana", "uno", true);
    // A package that is not recorded yet, and a table in its way.
    folder.Execute("DELETE FROM kxservicepack WHERE spClave = 'PKG-005'");
    folder.Execute("DELETE FROM kxservicepack WHERE spClave = 'PKG-006'");
    folder.Execute("DELETE FROM kxservicepack WHERE spClave = 'PKG-007'");
    folder.Execute("DROP TABLE kxsmtp");
    folder.Execute("CREATE VIEW kxsmtp AS SELECT 1 AS x");
    TModalAnswerer answer;
    answer.Then([&](QWidget* m) { Try(LoginWindow(m), 0, "uno"); });
    EXPECT_TRUE(Login("L"));
    ASSERT_GE(recorder.Count(), 1);
    EXPECT_EQ(recorder.Dialogs().first().Kind, 1);
    EXPECT_TRUE(recorder.Dialogs().first().Content.startsWith("Error al actualizar la base de datos de Solicitudes.\r\n\r\n"))
        << recorder.Dialogs().first().Content.toStdString();
}

TEST_F(LoginTest, RecoveryWithoutQuestionOrUser)
{
    folder.AddUser(1, "Ana", "uno", true, "ES", "  ", "x");
    folder.AddUser(2, "Beto", "dos", true);
    TModalAnswerer answer;
    answer.Then([&](QWidget* m) {
        TfrmLoginUser* w = LoginWindow(m);
        w->edUser->setCurrentIndex(-1);
        QTest::mouseClick(w->_btnRecordar, Qt::LeftButton);
        w->edUser->setCurrentIndex(w->edUser->findText("Ana"));
        QTest::mouseClick(w->_btnRecordar, Qt::LeftButton);
        EXPECT_EQ(w->Tries(), 0);
        w->reject();
    });
    EXPECT_FALSE(Login("L"));
    EXPECT_EQ(Contents(recorder),
              (QStringList{Select, "El usuario seleccionado no tiene pregunta para recordar la contraseña."}));
}

// The right answer, a new password, and the login accepts it at once; every language row has it.
void RecoverAndLogIn(TDataFolder& Folder, TRecordingPresenter& Recorder)
{
    TModalAnswerer answer;
    answer.Then([&](QWidget* m) {
        TfrmLoginUser* w = LoginWindow(m);
        w->edUser->setCurrentIndex(w->edUser->findText("Ana"));
        QTest::mouseClick(w->_btnRecordar, Qt::LeftButton);  // opens the reminder (next action)
        EXPECT_EQ(w->edUser->currentText(), "Ana");
        Try(w, -2, "nueva1");
    });
    answer.Then([&](QWidget* m) {
        auto* d = qobject_cast<TfrmMovRecordarPwd*>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->edPregunta->text(), "¿Mascota?");
        EXPECT_FALSE(d->edPregunta->isEnabled());
        EXPECT_TRUE(d->edRespuesta->text().isEmpty());
        d->edRespuesta->setText("FIDO");
        QTest::mouseClick(d->cxButtonAceptar(), Qt::LeftButton);
        ASSERT_TRUE(d->PasswordStep());
        d->edPassword->setText("nueva1");
        d->edConfirmaPwd->setText("nueva1");
        QTest::mouseClick(d->cxButtonAceptar(), Qt::LeftButton);
    });
    ASSERT_TRUE(Login("L"));
    EXPECT_EQ(answer.Unanswered(), 0);
    EXPECT_EQ(Recorder.Count(), 0) << Contents(Recorder).join('|').toStdString();
    EXPECT_EQ(cfgGenKX9.Usuario.Id_User, 1);
    const ado::ResultSet rs = Folder.Query("SELECT Id_Language, [Password], Question FROM Users WHERE Id_User = 1");
    ASSERT_EQ(rs.rows.size(), 3);
    for (const auto& row : rs.rows) {
        EXPECT_EQ(row.value(1).toString(), "nueva1") << row.value(0).toString().toStdString();
        EXPECT_EQ(row.value(2).toString(), "  ¿Mascota? ");  // no other column touched
    }
    EXPECT_EQ(Folder.Query("SELECT [Password] FROM Users WHERE Id_User = 2").rows.first().value(0).toString(), "dos");
}

TEST_F(LoginTest, RecoveredPasswordIsStoredInEveryLanguageAndAcceptedAtOnce)
{
    for (const char* language : {"ES", "EN", "PT"}) {
        folder.AddUser(1, "Ana", "vieja", true, language, "  ¿Mascota? ", " fido ");
    }
    folder.AddUser(2, "Beto", "dos", true);
    RecoverAndLogIn(folder, recorder);
}

TEST_F(LoginTest, SoapModeUpdatesListsLogsInAndRecovers)
{
    for (const char* language : {"ES", "EN", "PT"}) {
        folder.AddUser(1, "Ana", "vieja", true, language, "  ¿Mascota? ", " fido ");
    }
    folder.AddUser(2, "Beto", "dos", true);
    folder.AddUser(3, "Carla", "tres", false);
    folder.Execute("DELETE FROM kxservicepack WHERE spClave = 'PKG-007'");
    soapkx_test::SoapKxTestServer server;
    QString error;
    ASSERT_TRUE(server.start(folder.DatabaseFile(), &error)) << error.toStdString();
    ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(folder.Path(), server.baseUrl()));
    LoadRequestsConfig();
    ASSERT_EQ(cfgGenKX9.RequestsAccessMode, maSOAPAccess);

    TModalAnswerer answer;
    answer.Then([&](QWidget* m) {
        TfrmLoginUser* w = LoginWindow(m);
        EXPECT_EQ(Items(w->edUser), (QStringList{"Ana", "Beto"}));
        EXPECT_EQ(w->lbDataBase->text(), server.baseUrl());
        ASSERT_NE(dynamic_cast<TUsersAccessSOAP*>(w->Access()), nullptr);
        Try(w, 1, "DOS");
    });
    ASSERT_TRUE(Login("L"));
    EXPECT_EQ(cfgGenKX9.Usuario.Id_User, 2);
    EXPECT_EQ(cfgGenKX9.Usuario.UserName, "Beto");
    EXPECT_GT(folder.Query("SELECT COUNT(*) FROM kxservicepack WHERE spClave = 'PKG-007'").rows.first().value(0).toInt(), 0);

    RecoverAndLogIn(folder, recorder);
    EXPECT_EQ(server.stop(), 0);
}

TEST_F(LoginTest, UnreachableServiceShowsNoWindow)
{
    ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(folder.Path(), "http://127.0.0.1:9"));
    LoadRequestsConfig();
    TModalAnswerer answer;
    EXPECT_FALSE(Login("L"));
    EXPECT_EQ(answer.Answered() + answer.Unanswered(), 0);
    ASSERT_GE(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().Content, "Ocurrió un error al intentar conectar con el servicio web.");
    EXPECT_EQ(recorder.Last().Kind, 1);
}

}  // namespace
