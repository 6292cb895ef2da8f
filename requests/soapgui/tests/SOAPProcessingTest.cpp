#include "frmSOAPProcessing.h"
#include "modDataBusinessSOAP.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

namespace {

int CountWindows()
{
    int N = 0;
    for (QWidget* W : QApplication::topLevelWidgets())
        N += qobject_cast<TfrmSOAPProcessing*>(W) != nullptr;
    return N;
}

class SOAPProcessingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kxtest::EnsureApplication("soapgui_tests"); }
    void TearDown() override { HideSOAPProcessing(); }
};

}  // namespace

TEST_F(SOAPProcessingTest, ShowsOneWindowAndOnlyChangesItsText)
{
    ShowSOAPProcessing("Inicializando interfaz...");
    TfrmSOAPProcessing* First = frmSOAPProcessing;
    ASSERT_NE(First, nullptr);
    EXPECT_TRUE(First->isVisible());
    ShowSOAPProcessing("Listando los usuarios...");
    EXPECT_EQ(frmSOAPProcessing, First);
    EXPECT_EQ(CountWindows(), 1);
    EXPECT_EQ(First->lblProcessing->text(), "Listando los usuarios...");
}

TEST_F(SOAPProcessingTest, HideFreesTheWindowAndIsHarmlessWithoutOne)
{
    HideSOAPProcessing();  // none yet
    ShowSOAPProcessing("x");
    HideSOAPProcessing();
    EXPECT_EQ(frmSOAPProcessing, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(CountWindows(), 0);
    HideSOAPProcessing();
    ShowSOAPProcessing("y");  // a new one after a hide
    EXPECT_EQ(CountWindows(), 1);
}

TEST_F(SOAPProcessingTest, LooksAsDescribed)
{
    ShowSOAPProcessing("Actualizando la base de datos de Solicitudes...");
    const TfrmSOAPProcessing* W = frmSOAPProcessing;
    EXPECT_EQ(W->windowTitle(), "Solicitudes - Conexión remota");
    EXPECT_TRUE(W->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(W->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(W->size(), QSize(323, 48));
    EXPECT_EQ(W->palette().color(QPalette::Window), QColor(177, 200, 226));
    EXPECT_EQ(W->imgIcon->geometry(), QRect(8, 8, 32, 32));
    EXPECT_FALSE(W->imgIcon->pixmap().isNull());
    EXPECT_EQ(W->lblProcessing->geometry(), QRect(48, 8, 265, 32));
    EXPECT_TRUE(W->lblProcessing->wordWrap());
    const QIcon Icon = SOAPProcessingIcon();
    EXPECT_EQ(Icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

TEST_F(SOAPProcessingTest, TheAccessObjectReachesTheWindowThroughTheSeam)
{
    InstallSOAPProcessingWindow();
    ShowSOAPProcessing("left over by a failed step");
    TDataBusinessSOAP Access(TSOAPProgram::Requsers, nullptr, "/nonexistent-folder");
    Access.UnInitialize(false);  // shows nothing, but its hide closes what was left
    EXPECT_EQ(frmSOAPProcessing, nullptr);
    SetSOAPProgressHandlers({}, {});
}
