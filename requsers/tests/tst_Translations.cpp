#include "InicializaAplicacion.h"
#include "QtGTestPrinters.h"
#include "RequsersTesting.h"
#include "modLoginUser.h"
#include "modPublicIdioma.h"
#include "PrincipalForm.h"
#include "modHistEmail.h"
#include "modMovUsers.h"
#include "modPublicStyle.h"
#include "modSolicitudesConexion.h"
#include "modmovRecordarPwd.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace requsers_test;

namespace {

TEST(TranslationsTest, EveryLanguageTranslatesTheWindowsAndSwitchesBack)
{
    EnsureApplication();
    const QString exe = qEnvironmentVariable("KX_BIN_DIR") + "/Requsers";
    const struct {
        const char* code;
        const char* title;
        const char* yes;
        const char* dialog;
    } cases[] = {
        {"EN", "Request Users Administrator", "Yes", "Connection to the Requests database"},
        {"PT", "Administrador de Usuários de Solicitações", "Sim", "Conexão com o banco de dados de Solicitações"},
        {"FR", "Administrateur des utilisateurs des demandes", "Oui", "Connexion à la base de données des demandes"},
        {"IT", "Amministratore degli utenti delle richieste", "Sì", "Connessione al database delle richieste"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SwitchLanguage(exe, c.code)) << c.code;
        EXPECT_EQ(RequsersTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(TBooleanSiNoDelegate::Text(true), QString::fromUtf8(c.yes));
        TfrmSolicitudesConexion d;
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.dialog));
        EXPECT_NE(d.gbRequestConfig->title(), "Modo de conexión");
        TfrmLoginUser login;
        EXPECT_NE(login._btnRecordar->text(), "Recordar contraseña...");
        TfrmMovRecordarPwd reminder;
        EXPECT_NE(reminder.windowTitle(), "Recordar contraseña");
        TfrmMain users;  // no access mode configured: no database is opened
        EXPECT_NE(users.act_Agregar->text(), "Agregar");
        EXPECT_NE(users.act_Grupos_Limpia->toolTip(), "Quita los grupos de la malla de datos");
        EXPECT_NE(TfrmMovUsers(nullptr, nullptr).windowTitle(), "Usuario de Solicitudes");
        EXPECT_NE(TfrmHistEmail().windowTitle(), "Historial de correos electrónicos");
    }
    // An open window follows a switch at once.
    TfrmMovRecordarPwd open;
    open.SetCloseOnly();
    ASSERT_TRUE(SwitchLanguage(exe, "ES"));
    QApplication::processEvents();
    EXPECT_EQ(open.windowTitle(), "Recordar contraseña");
    EXPECT_EQ(open.cxButtonCancelar()->text(), "Cerrar");
    EXPECT_EQ(RequsersTitle(), "Administrador de Usuarios de Solicitudes");
}

}  // namespace
