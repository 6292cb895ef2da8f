// The users window on a real database, directly and through the stand-in service: the grid of
// the current language, the photo, the status panels, grouping, the deletion and its checks,
// the editor's round trip and the reaction to a later start.
#include "InicializaAplicacion.h"
#include "PrincipalForm.h"
#include "RecordingPresenter.h"
#include "RequsersTesting.h"
#include "SingleInstance.h"
#include "TDataSetModel.h"
#include "TGroupByBox.h"
#include "TGroupingProxyModel.h"
#include "TGroupingTreeView.h"
#include "TUsersAccess.h"
#include "UsersFixture.h"
#include "modMovUsers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <memory>
#include <thread>

using namespace requsers_test;

namespace {

QByteArray Photo(QColor Colour, QSize Size = QSize(81, 113))
{
    QImage I(Size, QImage::Format_RGB32);
    I.fill(Colour);
    QByteArray Out;
    QBuffer B(&Out);
    B.open(QIODevice::WriteOnly);
    I.save(&B, "JPEG");
    return Out;
}

class FrmMainTest : public ::testing::TestWithParam<TRequestsAccessMode>, public TUsersFixture {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override
    {
        Prepare(GetParam());
        AddUser(1, "Óscar", "ES", true, "Ventas");
        AddUser(2, "ñandú", "ES", false, "Almacén");
        AddUser(3, "Nora", "ES", false, "Ventas");
        AddUser(4, "alba", "ES", false, "Almacén");
        AddUser(1, "Óscar", "EN", true);
        AddUser(9, "Eve", "EN", true);
        Exec("UPDATE Users SET Email = 'nora@kx.es', Group2 = 'Norte', Photo = :p WHERE Id_User = 3", {Photo(QColor(40, 90, 200))});
    }
    void TearDown() override
    {
        CloseWindow();
        Release();
    }
    TfrmMain& Window()
    {
        Main = std::make_unique<TfrmMain>();
        frmMain = Main.get();
        frmMain->show();
        QApplication::processEvents();
        return *frmMain;
    }
    void CloseWindow()
    {
        Main.reset();
        frmMain = nullptr;
    }
    // The names in the grid's order, group rows as their caption.
    QStringList Names(const QModelIndex& Parent = {}) const
    {
        QStringList Out;
        const QAbstractItemModel* M = frmMain->GridGroups;
        for (int R = 0; R < M->rowCount(Parent); ++R) {
            const QModelIndex I = M->index(R, 0, Parent);
            Out << I.data().toString();
            Out << Names(I);
        }
        return Out;
    }
    void Select(const QString& Name)
    {
        const QAbstractItemModel* M = frmMain->GridData;
        for (int R = 0; R < M->rowCount(); ++R)
            if (M->index(R, 0).data().toString() == Name) {
                frmMain->GridViewUsuarios->SelectSourceRow(R);
                return;
            }
        ADD_FAILURE() << "no user " << Name.toStdString();
    }
    // The names of the language as the database orders them.
    QStringList DatabaseOrder(const char* Language = "ES") const
    {
        QStringList Out;
        for (const ado::Row& R : Query(QStringLiteral("SELECT UserName FROM Users WHERE Id_Language = '%1' ORDER BY UserName")
                                           .arg(QLatin1String(Language))).rows)
            Out << R.value(0).toString();
        return Out;
    }
    QString Current() const { return frmMain->DataSourceUsers()->asString("UserName"); }

    TRecordingPresenter Presenter;
    std::unique_ptr<TfrmMain> Main;
};

TEST_P(FrmMainTest, ShowsTheCurrentLanguagesUsersSortedByNameWithPhotoAndStatus)
{
    TfrmMain& W = Window();
    EXPECT_EQ(Presenter.Count(), 0);
    // The database's text rules: case folded, accents only breaking ties.
    EXPECT_EQ(Names(), QStringList({"alba", "ñandú", "Nora", "Óscar"}));
    EXPECT_EQ(Names(), DatabaseOrder());
    const QHeaderView* H = W.GridViewUsuarios->header();
    const QStringList Headers = {"Nombre", "Administrador", "Grupo 1", "Grupo 2", "Correo electrónico"};
    const int Widths[] = {190, 74, 150, 150, 150};
    for (int C = 0; C < 5; ++C) {
        EXPECT_EQ(W.GridGroups->headerData(C, Qt::Horizontal).toString(), Headers[C]);
        // At least the given width, and room for the whole caption (none is elided).
        if (C == TfrmMain::colAdministrator)
            EXPECT_GE(H->sectionSize(C), Widths[C]);
        else
            EXPECT_EQ(H->sectionSize(C), Widths[C]);
        EXPECT_GE(H->sectionSize(C), H->fontMetrics().horizontalAdvance(Headers[C]) + 2 * H->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, H))
            << Headers[C].toStdString();
    }
    EXPECT_EQ(W.GridGroups->index(3, TfrmMain::colAdministrator).data().toString(), "Sí");
    EXPECT_EQ(W.GridGroups->index(0, TfrmMain::colAdministrator).data().toString(), "No");
    EXPECT_EQ(W.StatusPanels[0]->text(), " Total 4 Registros");
    EXPECT_EQ(W.StatusPanels[1]->text(), "Administrador");
    EXPECT_EQ(W.StatusPanels[2]->text(), cfgGenKX9.ArchivoSol);
    EXPECT_EQ(Current(), "alba");  // the first row has the focus
    EXPECT_TRUE(W.cxDBImage1->pixmap().isNull());

    Select("Nora");
    EXPECT_EQ(Current(), "Nora");
    ASSERT_FALSE(W.cxDBImage1->pixmap().isNull());
    EXPECT_EQ(W.cxDBImage1->size(), QSize(162, 227));
    // A landscape photo fills the width and keeps its proportions.
    Exec("UPDATE Users SET Photo = :p WHERE Id_User = 2", {Photo(QColor(200, 60, 40), QSize(200, 100))});
    W.act_Refresh->trigger();
    Select("ñandú");
    EXPECT_EQ(W.cxDBImage1->pixmap().size(), QSize(162, 81));
    Select("Nora");
    if (GetParam() == maDirectAccess)
        SaveScreenshots(&W, "requsers_users_window");

    // Idioma only tells how the main product changes the language.
    W.act_Idioma->trigger();
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Kind, 2);
    EXPECT_TRUE(Presenter.Last().Content.startsWith("Para realizar el cambio de idioma de los programas del KX: \r\n\r\n1. Abra el \"Centro de soporte\".\r\n"))
        << Presenter.Last().Content.toStdString();

    // Refrescar reads the database again.
    AddUser(5, "Berta", "ES");
    W.act_Refresh->trigger();
    EXPECT_EQ(W.StatusPanels[0]->text(), " Total 5 Registros");
}

TEST_P(FrmMainTest, ALanguageWithoutUsersCountsNone)
{
    cfgGenKX9.Idioma.IdIdioma = "IT";
    TfrmMain& W = Window();
    EXPECT_EQ(W.StatusPanels[0]->text(), " Total 0 Registros");
    EXPECT_TRUE(Names().isEmpty());
}

TEST_P(FrmMainTest, DeletionRefusesARequesterThenTheLastAdministratorThenAsks)
{
    Exec("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User) VALUES (1, 'Fuga', 0, 1)");
    TfrmMain& W = Window();
    Select("Óscar");  // a requester and the only administrator of ES (Eve is one in EN only)
    W.act_Eliminar->trigger();
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Content, "No se puede eliminar el usuario seleccionado porque está presente en alguna solicitud.");
    EXPECT_EQ(Presenter.Last().Kind, 0);

    Exec("DELETE FROM Request");
    W.act_Eliminar->trigger();
    ASSERT_EQ(Presenter.Count(), 2);
    EXPECT_EQ(Presenter.Last().Content, "Debe existir al menos un administrador...");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Id_User = 1"), 2);

    Select("Nora");
    Presenter.AnswerResult(idNo);
    W.act_Eliminar->trigger();
    ASSERT_EQ(Presenter.Count(), 3);
    const TTaskDialogSpec& Ask = Presenter.Last();
    EXPECT_EQ(Ask.Instruction, "¿Eliminar el usuario?");
    EXPECT_EQ(Ask.Content, "Será eliminado el usuario Nora de la base de datos.");
    EXPECT_EQ(Ask.Kind, 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Id_User = 3"), 1);

    Presenter.AnswerResult(idYes);
    W.act_Eliminar->trigger();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Id_User = 3"), 0);
    EXPECT_EQ(Names(), QStringList({"alba", "ñandú", "Óscar"}));
    EXPECT_EQ(W.StatusPanels[0]->text(), " Total 3 Registros");
}

TEST_P(FrmMainTest, GroupsByAColumnAndClearsThemShowingTheColumnAgain)
{
    TfrmMain& W = Window();
    W.dxBarPopupGrupos->popup(QPoint(0, 0));  // its opening sets the rule
    EXPECT_FALSE(W.act_Grupos_Expande->isEnabled());
    EXPECT_FALSE(W.act_Grupos_Contrae->isEnabled());
    W.dxBarPopupGrupos->hide();

    W.GroupByBox->DropColumn(TfrmMain::colDepartment, 0);
    EXPECT_TRUE(W.GridViewUsuarios->isColumnHidden(TfrmMain::colDepartment));
    EXPECT_EQ(Names(), QStringList({"Grupo 1 : Almacén", "alba", "ñandú", "Grupo 1 : Ventas", "Nora", "Óscar"}));
    W.dxBarPopupGrupos->popup(QPoint(0, 0));
    EXPECT_TRUE(W.act_Grupos_Expande->isEnabled());
    EXPECT_TRUE(W.act_Grupos_Contrae->isEnabled());
    W.dxBarPopupGrupos->hide();
    W.act_Grupos_Expande->trigger();
    Select("Nora");
    if (GetParam() == maDirectAccess)
        SaveScreenshots(&W, "requsers_users_window_grouped");

    // The groups stay open across a reload.
    W.act_Refresh->trigger();
    for (const QModelIndex& G : W.GridGroups->GroupRows())
        EXPECT_TRUE(W.GridViewUsuarios->isExpanded(G));

    W.mnuDesAgrupar->click();  // "Grupos" itself clears the grouping
    EXPECT_TRUE(W.GridGroups->GroupColumns().isEmpty());
    EXPECT_FALSE(W.GridViewUsuarios->isColumnHidden(TfrmMain::colDepartment));
    EXPECT_EQ(Names(), DatabaseOrder());
}

TEST_P(FrmMainTest, TheActionsHitTheFocusedRowAndAGroupRowHasNoUser)
{
    TfrmMain& W = Window();
    W.GroupByBox->DropColumn(TfrmMain::colDepartment, 0);
    W.act_Grupos_ExpandeExecute();
    Select("Nora");
    // Refrescar: the focus goes to the first row, the group "Almacén"; no user is current there.
    W.act_Refresh->trigger();
    const QModelIndex First = W.GridGroups->index(0, 0);
    ASSERT_TRUE(W.GridGroups->IsGroupRow(First));
    EXPECT_EQ(W.GridViewUsuarios->currentIndex(), First);
    EXPECT_EQ(W.CurrentUser(), nullptr);
    EXPECT_TRUE(W.cxDBImage1->pixmap().isNull());  // Nora's photo went with her row
    {
        TModalAnswerer Answerer(300);
        W.act_Eliminar->trigger();
        W.act_Modificar->trigger();
        EXPECT_EQ(Answerer.Answered() + Answerer.Unanswered(), 0);  // no editor opened
    }
    EXPECT_EQ(Presenter.Count(), 0);  // no confirmation, for no one
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Id_Language = 'ES'"), 4);

    // The keys move the focus, and the current user with it: down onto "alba", up onto the group.
    W.GridViewUsuarios->setFocus();
    QTest::keyClick(W.GridViewUsuarios, Qt::Key_Down);
    ASSERT_NE(W.CurrentUser(), nullptr);
    EXPECT_EQ(Current(), "alba");
    Presenter.AnswerResult(idNo);
    W.act_Eliminar->trigger();
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Content, "Será eliminado el usuario alba de la base de datos.");
    QTest::keyClick(W.GridViewUsuarios, Qt::Key_Up);
    EXPECT_EQ(W.CurrentUser(), nullptr);
    W.act_Eliminar->trigger();
    EXPECT_EQ(Presenter.Count(), 1);

    // Ungrouped, a reload focuses the first user by name, and she is the one named.
    W.mnuDesAgrupar->click();
    Select("Óscar");
    W.act_Refresh->trigger();
    EXPECT_EQ(W.GridViewUsuarios->currentIndex().data().toString(), "alba");
    W.act_Eliminar->trigger();
    ASSERT_EQ(Presenter.Count(), 2);
    EXPECT_EQ(Presenter.Last().Content, "Será eliminado el usuario alba de la base de datos.");
}

TEST_P(FrmMainTest, TheAddedUserIsSelectedAfterTheEditorAndACancelKeepsTheSelection)
{
    TfrmMain& W = Window();
    Select("Nora");
    {
        TModalAnswerer Answerer;
        Answerer.Then([](QWidget* D) {
            auto* E = qobject_cast<TfrmMovUsers*>(D);
            ASSERT_NE(E, nullptr);
            E->edUserName->setText("Zoe");
            E->edPassword->setText("pz");
            E->edConfirmaPwd->setText("pz");
            E->cxButtonAceptar()->click();
        });
        W.act_Agregar->trigger();
        EXPECT_EQ(Answerer.Answered(), 1);
    }
    EXPECT_EQ(Current(), "Zoe");
    EXPECT_EQ(W.GridViewUsuarios->currentIndex().data().toString(), "Zoe");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Id_User = 10"), 2);  // ES and EN
    EXPECT_EQ(W.StatusPanels[0]->text(), " Total 5 Registros");

    Select("ñandú");
    {
        TModalAnswerer Answerer;
        Answerer.Then([](QWidget* D) { qobject_cast<TfrmMovUsers*>(D)->cxButtonCancelar()->click(); });
        W.act_Agregar->trigger();
    }
    EXPECT_EQ(Current(), "ñandú");
    EXPECT_EQ(W.GridViewUsuarios->currentIndex().data().toString(), "ñandú");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users"), 8);
}

TEST_P(FrmMainTest, ALaterStartRestoresTheMinimisedWindow)
{
    if (GetParam() != maDirectAccess)
        GTEST_SKIP() << "the access mode plays no part";
    kx::SingleInstance Instance(QStringLiteral("ru2_Mutex"), QStringLiteral("ru2_Message"));
    ASSERT_TRUE(Instance.Acquire());
    ASSERT_TRUE(Instance.Listen());
    SetRequsersInstance(&Instance);
    TfrmMain& W = Window();
    W.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(W.isMinimized());
    // Generous deadlines: on a loaded machine the answer may take seconds; a quick one ends
    // the wait at once.
    std::atomic<bool> Told = false;
    std::atomic<bool> Done = false;
    std::thread Later([&] {
        Told = kx::SingleInstance::Tell(QStringLiteral("ru2_Message"), 60000);
        Done = true;
    });
    QElapsedTimer Waited;
    Waited.start();
    while ((!Done || W.isMinimized()) && Waited.elapsed() < 60000)
        Spin(10);
    Later.join();
    EXPECT_TRUE(Told);
    EXPECT_FALSE(W.isMinimized());
    EXPECT_TRUE(W.isVisible());
    CloseWindow();  // the handler goes with the window
    SetRequsersInstance(nullptr);
}

TEST_P(FrmMainTest, AnUnreachableDatabaseIsShownAndTheWindowOpensEmpty)
{
    if (GetParam() == maSOAPAccess) {
        Server.stop();  // the service no longer answers
    } else {
        cfgGenKX9.ArchivoSol = Path() + "/missing/Requests.mdb";
    }
    TfrmMain& W = Window();
    // SOAP: the access object's message and the window's; direct: the error of the load.
    ASSERT_EQ(Presenter.Count(), GetParam() == maSOAPAccess ? 2 : 1);
    for (const TTaskDialogSpec& D : Presenter.Dialogs())
        EXPECT_EQ(D.Kind, 1);
    if (GetParam() == maSOAPAccess) {
        EXPECT_EQ(Presenter.Last().Content, "Ocurrió un error al intentar conectar con el servicio web.");
    }
    EXPECT_TRUE(W.isVisible());
    EXPECT_EQ(W.GridGroups->rowCount(), 0);
    EXPECT_TRUE(W.StatusPanels[0]->text().isEmpty());
    // The actions stay usable and do nothing without users.
    W.act_Modificar->trigger();
    W.act_Eliminar->trigger();
    EXPECT_EQ(Presenter.Count(), GetParam() == maSOAPAccess ? 2 : 1);
}

TEST_P(FrmMainTest, AFailedReloadOrNextIdIsShownAndTheStatusBarCountsWhatIsLoaded)
{
    TfrmMain& W = Window();
    ASSERT_EQ(W.StatusPanels[0]->text(), " Total 4 Registros");
    // The next id can no longer be read: the editor does not open.
    // Direct: the table out of the way (the views left as they are).
    const auto Rename = [this](const char* From, const char* To) {
        auto Cn = Db();
        Cn->execute(QStringLiteral("PRAGMA legacy_alter_table = ON"));
        Cn->execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QLatin1String(From), QLatin1String(To)));
    };
    const auto Unreadable = [&] {
        if (GetParam() == maSOAPAccess)
            Server.stop();
        else
            Rename("Users", "UsersAside");
    };
    Unreadable();
    {
        TModalAnswerer Answerer(300);
        W.act_Agregar->trigger();
        EXPECT_EQ(Answerer.Answered() + Answerer.Unanswered(), 0);
    }
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Kind, 1);
    EXPECT_FALSE(Presenter.Last().Content.isEmpty());
    EXPECT_EQ(W.GridGroups->rowCount(), 4);  // nothing was reloaded

    // Refrescar: the error is shown, the grid is empty and the status bar says so.
    W.act_Refresh->trigger();
    ASSERT_EQ(Presenter.Count(), 2);
    EXPECT_EQ(Presenter.Last().Kind, 1);
    if (GetParam() == maSOAPAccess) {
        EXPECT_EQ(Presenter.Last().Content, "No se pudieron leer los usuarios desde el servicio web.");
    }
    EXPECT_EQ(W.GridGroups->rowCount(), 0);
    EXPECT_TRUE(W.StatusPanels[0]->text().isEmpty());
    EXPECT_EQ(W.CurrentUser(), nullptr);

    // Agregar on the empty grid tries the load again and says why it cannot add.
    {
        TModalAnswerer Answerer(300);
        W.act_Agregar->trigger();
        EXPECT_EQ(Answerer.Answered() + Answerer.Unanswered(), 0);
    }
    ASSERT_EQ(Presenter.Count(), 3);
    EXPECT_EQ(Presenter.Last().Kind, 1);

    // Back again: Refrescar loads and counts.
    if (GetParam() == maSOAPAccess) {
        QString Msg;
        ASSERT_TRUE(Server.start(DbFile, &Msg, {}, Path() + QStringLiteral("/soapKX2.log"))) << Msg.toStdString();
        ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(Path(), Server.baseUrl()));
        CloseWindow();  // the window's access object keeps the address it was opened with
        Window();
    } else {
        Rename("UsersAside", "Users");
        frmMain->act_Refresh->trigger();
    }
    EXPECT_EQ(frmMain->StatusPanels[0]->text(), " Total 4 Registros");
    EXPECT_EQ(frmMain->GridGroups->rowCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, FrmMainTest, ::testing::Values(maDirectAccess, maSOAPAccess),
                         [](const auto& Info) { return std::string(ModeName(Info.param)); });

}  // namespace
