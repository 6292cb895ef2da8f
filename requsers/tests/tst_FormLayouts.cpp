// The forms laid out in .ui files: the order Tab walks through them, and what the program
// writes into them at run time surviving a switch of language.
#include "QtGTestPrinters.h"
#include "RequestsSettings.h"
#include "RequsersTesting.h"
#include "TDialogoSimple.h"
#include "modHistEmail.h"
#include "modLoginUser.h"
#include "modMovUsers.h"
#include "modPublicIdioma.h"
#include "modSolicitudesConexion.h"
#include "modmovRecordarPwd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

using namespace requsers_test;

namespace {

// The controls Tab can reach, in the order of the focus chain from the window.
QStringList TabChain(QWidget* Window)
{
    QStringList names;
    for (QWidget* w = Window->nextInFocusChain(); w && w != Window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            names << w->objectName();
    }
    return names;
}

QString Exe()
{
    return qEnvironmentVariable("KX_BIN_DIR") + QStringLiteral("/Requsers");
}

class FormLayoutsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override
    {
        saved = cfgGenKX9;
        cfgGenKX9.PathBasesDefault = QStringLiteral("/data/bases");
    }
    void TearDown() override
    {
        SwitchLanguage(Exe(), QStringLiteral("ES"));
        cfgGenKX9 = saved;
    }
    decltype(cfgGenKX9) saved;
};

TEST_F(FormLayoutsTest, TabWalksEachFormInItsOrder)
{
    const QStringList strip = {"cxButtonAceptar", "cxButtonCancelar"};
    const struct {
        const char* form;
        std::function<std::unique_ptr<QWidget>()> make;
        QStringList chain;
    } cases[] = {
        {"login", [] { return std::make_unique<TfrmLoginUser>(); },
         {"edUser", "edPassword", "_btnRecordar", "btnAceptar", "btnCancelar"}},
        {"user editor", [] { return std::make_unique<TfrmMovUsers>(nullptr, nullptr); },
         strip + QStringList{"edUserName", "edDepartment", "edGroup2", "edPhone", "edEmail", "btnAgregar",
                             "btnEliminar", "rgUserAdmin", "rgUserLim", "edPassword", "edConfirmaPwd",
                             "btnRecordar", "chbSendEmail"}},
        {"reminder, define", [] { return std::make_unique<TfrmMovRecordarPwd>(); },
         strip + QStringList{"edPregunta", "edRespuesta"}},
        {"reminder, verify",
         [] {
             auto d = std::make_unique<TfrmMovRecordarPwd>();
             d->SetVerifyMode(true);
             return d;
         },
         strip + QStringList{"edRespuesta"}},
        {"history", [] { return std::make_unique<TfrmHistEmail>(); }, {"cxButtonCancelar", "GridEmail"}},
        {"connection, SOAP",
         [] {
             cfgGenKX9.RequestsAccessMode = maSOAPAccess;
             return std::make_unique<TfrmSolicitudesConexion>();
         },
         strip + QStringList{"rbDirectAccess", "rbSOAPAccess", "teRequestURL"}},
        {"connection, direct",
         [] {
             cfgGenKX9.RequestsAccessMode = maDirectAccess;
             return std::make_unique<TfrmSolicitudesConexion>();
         },
         strip + QStringList{"rbDirectAccess", "rbSOAPAccess", "teRequestPath"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> w = c.make();
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(TabChain(w.get()), c.chain) << c.form;
    }
}

TEST_F(FormLayoutsTest, ASwitchOfLanguageKeepsWhatTheProgramWroteIntoTheForms)
{
    TfrmLoginUser login;
    login.setWindowTitle("Administrador de Usuarios de Solicitudes");
    login.lbDataBase->setText("/data/Requests.mdb");
    TfrmHistEmail history;
    history.SetUserName("Luis");
    cfgGenKX9.RequestsAccessMode = maSOAPAccess;
    cfgGenKX9.PathDataBase = "http://servidor:8080/kx";
    TfrmSolicitudesConexion connection;
    connection.teRequestURL->setText("http://otro:9090/kx");
    TfrmMovUsers editor(nullptr, nullptr);

    ASSERT_TRUE(SwitchLanguage(Exe(), "EN"));
    QApplication::processEvents();
    EXPECT_EQ(login.windowTitle(), "Administrador de Usuarios de Solicitudes");  // the caller's caption
    EXPECT_EQ(login.lbDataBase->text(), "/data/Requests.mdb");
    EXPECT_EQ(login._btnRecordar->text(), "Recover password...");
    EXPECT_EQ(history.lbUsuario->text(), "Luis");
    EXPECT_EQ(history.cxButtonCancelar()->text(), "Close");
    EXPECT_FALSE(history.cxButtonAceptar()->isVisibleTo(&history));
    EXPECT_EQ(connection.teRequestURL->text(), "http://otro:9090/kx");
    EXPECT_EQ(connection.lbSOAPAccess->text(), connection.rbSOAPAccess->accessibleName());
    EXPECT_NE(connection.lbSOAPAccess->text().left(6), "Remoto");
    EXPECT_TRUE(connection.lblRequestsHint->text().startsWith("Examples:")) << connection.lblRequestsHint->text().toStdString();
    EXPECT_TRUE(editor.lbAdminInfo->text().startsWith("Has access to")) << editor.lbAdminInfo->text().toStdString();
    EXPECT_EQ(editor.windowTitle(), QCoreApplication::translate("TfrmMovUsers", "Usuario de Solicitudes"));
}

}  // namespace
