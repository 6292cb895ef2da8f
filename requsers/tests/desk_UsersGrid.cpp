// The users window on a real X desktop: a column header dragged with the real pointer into the
// group-by box groups the grid, and the box's item dragged back onto the header ungroups it.
#include "DesktopTesting.h"
#include "PrincipalForm.h"
#include "RecordingPresenter.h"
#include "RequsersTesting.h"
#include "TGroupByBox.h"
#include "TGroupingProxyModel.h"
#include "TGroupingTreeView.h"
#include "UsersFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QProcess>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace requsers_test;

namespace {

// Presses the left button at From, moves in steps to To and releases it there, through
// xdotool, while this program keeps processing its events (the drag runs its own loop).
bool Drag(const QPoint& From, const QPoint& To)
{
    QStringList Args = {"mousemove", QString::number(From.x()), QString::number(From.y()), "sleep", "0.2", "mousedown", "1"};
    for (int Step = 1; Step <= 8; ++Step) {
        const QPoint P = From + (To - From) * Step / 8;
        Args << "sleep" << "0.08" << "mousemove" << QString::number(P.x()) << QString::number(P.y());
    }
    Args << "sleep" << "0.3" << "mouseup" << "1";
    QProcess X;
    X.start("xdotool", Args);
    if (!X.waitForStarted(5000))
        return false;
    QElapsedTimer T;
    T.start();
    while (X.state() != QProcess::NotRunning && T.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    kxtest::Settle(200);
    return X.exitStatus() == QProcess::NormalExit && X.exitCode() == 0;
}

class UsersGridDesktopTest : public ::testing::Test, public TUsersFixture {
protected:
    void SetUp() override
    {
        EnsureApplication();
        Prepare(maDirectAccess);
        AddUser(1, "Ana", "ES", true, "Ventas");
        AddUser(2, "Luis", "ES", false, "Almacén");
        AddUser(3, "Rita", "ES", false, "Ventas");
    }
    void TearDown() override
    {
        Main.reset();
        frmMain = nullptr;
        Release();
    }
    TRecordingPresenter Presenter;
    std::unique_ptr<TfrmMain> Main;
};

TEST_F(UsersGridDesktopTest, AHeaderDraggedIntoTheBoxGroupsAndDraggedBackUngroups)
{
    Main = std::make_unique<TfrmMain>();
    frmMain = Main.get();
    TfrmMain& W = *frmMain;
    W.move(40, 40);
    W.show();
    W.raise();
    W.activateWindow();
    // On a loaded machine the window may reach the screen late; the pointer must not find
    // an empty desktop there.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W, 30000));
    kxtest::Settle(300);
    ASSERT_EQ(Presenter.Count(), 0);

    QHeaderView* Header = W.GridViewUsuarios->header();
    const int Column = TfrmMain::colDepartment;
    const QPoint HeaderPoint =
        Header->mapToGlobal(QPoint(Header->sectionViewportPosition(Column) + Header->sectionSize(Column) / 2, Header->height() / 2));
    const QPoint BoxPoint = W.GroupByBox->mapToGlobal(QPoint(60, W.GroupByBox->height() / 2));
    ASSERT_TRUE(Drag(HeaderPoint, BoxPoint));
    ASSERT_EQ(W.GridGroups->GroupColumns(), QList<int>({Column}));
    EXPECT_TRUE(W.GridViewUsuarios->isColumnHidden(Column));
    EXPECT_EQ(W.GridGroups->rowCount(), 2);  // Almacén, Ventas
    EXPECT_EQ(W.GridGroups->SortColumn(), TfrmMain::colUserName);  // the drag sorted nothing
    kxtest::SaveScreenshot(kxtest::GrabScreen().copy(W.frameGeometry()), "requsers_desktop_grouped");

    // The pointer picks a user, then Refrescar: the focus goes to the first row, a group row,
    // and Eliminar and Modificar from the toolbar act on no one.
    W.act_Grupos_ExpandeExecute();
    kxtest::Settle(100);
    const QModelIndex Rita = W.GridGroups->index(1, 0, W.GridGroups->index(1, 0));  // Ventas: Ana, Rita
    ASSERT_EQ(Rita.data().toString(), "Rita");
    const QRect RitaRect = W.GridViewUsuarios->visualRect(Rita);
    ASSERT_TRUE(kxtest::ClickAt(W.GridViewUsuarios->viewport()->mapToGlobal(RitaRect.center())));
    kxtest::Settle(200);
    ASSERT_NE(W.CurrentUser(), nullptr);
    EXPECT_EQ(W.CurrentUser()->asString("UserName"), "Rita");
    const auto ClickAction = [&W](QAction* Action) {
        QWidget* Button = W.ToolButtons->widgetForAction(Action);
        ASSERT_NE(Button, nullptr);
        ASSERT_TRUE(kxtest::ClickAt(Button->mapToGlobal(Button->rect().center())));
        kxtest::Settle(300);
    };
    ClickAction(W.act_Refresh);
    EXPECT_EQ(W.GridViewUsuarios->currentIndex(), W.GridGroups->index(0, 0));  // the group "Almacén"
    EXPECT_EQ(W.CurrentUser(), nullptr);
    {
        TModalAnswerer Answerer(500);
        ClickAction(W.act_Eliminar);
        ClickAction(W.act_Modificar);
        EXPECT_EQ(Answerer.Answered() + Answerer.Unanswered(), 0);  // no editor
    }
    EXPECT_EQ(Presenter.Count(), 0);  // no confirmation

    const QRect Item = W.GroupByBox->ItemRects().value(0);
    ASSERT_FALSE(Item.isEmpty());
    const QPoint ItemPoint = W.GroupByBox->mapToGlobal(Item.center());
    const QPoint Back = Header->mapToGlobal(QPoint(Header->sectionViewportPosition(TfrmMain::colGroup2) + 20, Header->height() / 2));
    ASSERT_TRUE(Drag(ItemPoint, Back));
    EXPECT_TRUE(W.GridGroups->GroupColumns().isEmpty());
    EXPECT_FALSE(W.GridViewUsuarios->isColumnHidden(Column));
    EXPECT_EQ(W.GridGroups->rowCount(), 3);
}

}  // namespace
