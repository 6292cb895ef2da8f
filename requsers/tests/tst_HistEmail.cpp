// The e-mail history dialog on a real database, directly and through the stand-in service.
#include "RecordingPresenter.h"
#include "RequsersTesting.h"
#include "TGroupingProxyModel.h"
#include "TGroupingTreeView.h"
#include "TUsersAccess.h"
#include "UsersAccessFactory.h"
#include "UsersFixture.h"
#include "modHistEmail.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

using namespace requsers_test;

namespace {

class HistEmailTest : public ::testing::TestWithParam<TRequestsAccessMode>, public TUsersFixture {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override
    {
        Prepare(GetParam());
        AddUser(3, "Luis", "ES");
        AddUser(4, "Rita", "ES");
        int Id = 1;
        for (const char* Mail : {"zeta@kx.es", "Alba@kx.es", "mario@kx.es", "beto@kx.es"})
            Exec("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (:id, 3, :mail)", {Id++, Mail});
        Exec("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (9, 4, 'rita@kx.es')");
        Access = std::unique_ptr<TUsersAccess>(CreateUsersAccess(GetParam()));
        ASSERT_TRUE(Access->Open());
    }
    void TearDown() override
    {
        Dialog.reset();
        Access->Close();
        Access.reset();
        Release();
    }
    TfrmHistEmail& Show(int IdUser, const QString& Name)
    {
        Dialog = std::make_unique<TfrmHistEmail>();
        Dialog->fIdUser = IdUser;
        Dialog->SetUserName(Name);
        Dialog->SetAccess(Access.get());
        Dialog->open();
        return *Dialog;
    }
    QStringList Shown() const
    {
        QStringList Out;
        const QAbstractItemModel* M = Dialog->GridEmail->model();
        for (int R = 0; R < M->rowCount(); ++R)
            Out << M->index(R, 0).data().toString();
        return Out;
    }

    TRecordingPresenter Presenter;
    std::unique_ptr<TUsersAccess> Access;
    std::unique_ptr<TfrmHistEmail> Dialog;
};

TEST_P(HistEmailTest, ListsTheUsersAddressesSortedAndDeletesOneThenAll)
{
    TfrmHistEmail& D = Show(3, "Luis");
    EXPECT_EQ(D.windowTitle(), "Historial de correos electrónicos");
    EXPECT_EQ(D.lbUsuario->text(), "Luis");
    EXPECT_FALSE(D.cxButtonAceptar()->isVisible());
    EXPECT_EQ(D.cxButtonCancelar()->text(), "Cerrar");
    EXPECT_EQ(Shown(), QStringList({"Alba@kx.es", "beto@kx.es", "mario@kx.es", "zeta@kx.es"}));
    EXPECT_TRUE(D.btnEliminar->isEnabled());
    EXPECT_TRUE(D.btnEliminarTodo->isEnabled());
    if (GetParam() == maDirectAccess)
        SaveScreenshot(&D, "requsers_history");

    // The focus is on the first row; the second one is chosen and deleted.
    EXPECT_EQ(D.GridEmail->currentIndex().data().toString(), "Alba@kx.es");
    D.GridEmail->setCurrentIndex(D.GridEmail->model()->index(1, 0));
    D.btnEliminar->click();
    EXPECT_EQ(Shown(), QStringList({"Alba@kx.es", "mario@kx.es", "zeta@kx.es"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HistEmail WHERE Email = 'beto@kx.es'"), 0);

    D.btnEliminarTodo->click();
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(D.btnEliminar->isEnabled());
    EXPECT_FALSE(D.btnEliminarTodo->isEnabled());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HistEmail WHERE Id_User = 3"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HistEmail WHERE Id_User = 4"), 1);  // another user's row stays
    EXPECT_EQ(Presenter.Count(), 0);  // no confirmation, no message
}

TEST_P(HistEmailTest, DeletingTheOnlyAddressEmptiesTheListAndAUserWithoutAnyShowsNone)
{
    TfrmHistEmail& D = Show(4, "Rita");
    EXPECT_EQ(Shown(), QStringList({"rita@kx.es"}));
    D.btnEliminar->click();
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(D.btnEliminar->isEnabled());
    EXPECT_FALSE(D.btnEliminarTodo->isEnabled());

    TfrmHistEmail& None = Show(77, "Nadie");
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(None.btnEliminar->isEnabled());
    EXPECT_FALSE(None.btnEliminarTodo->isEnabled());
    None.cxButtonCancelar()->click();
    EXPECT_TRUE(None.Cancelled());
    EXPECT_FALSE(None.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Modes, HistEmailTest, ::testing::Values(maDirectAccess, maSOAPAccess),
                         [](const auto& Info) { return std::string(ModeName(Info.param)); });

}  // namespace
