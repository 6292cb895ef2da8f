#include "ProgramTitle.h"
#include "RecordingPresenter.h"
#include "TAdvTaskDialogEx.h"
#include "TestApplication.h"
#include "WidgetTaskDialogPresenter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

class WidgetEnvironment : public kxtest::ApplicationEnvironment {
public:
    WidgetEnvironment() : ApplicationEnvironment("tst_TAdvTaskDialogEx") {}
    void SetUp() override
    {
        ApplicationEnvironment::SetUp();
        SetProgramTitle("Zudedavo");
    }
};
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

TTaskDialogSpec Spec(quint8 Kind, quint8 Flags, int Default, const QString& Title = {})
{
    TTaskDialogSpec S;
    SetDialogTitle(S, Title);
    S.Instruction = "¿Eliminar el usuario?";
    S.Content = "Será eliminado el usuario Ana de la base de datos.";
    SetDialogKind(S, Kind);
    SetCommonButtons(S, Flags);
    S.DefaultButton = Default;
    return S;
}

QStringList Captions(const TAdvTaskDialogEx& D)
{
    QStringList C;
    for (QPushButton* B : D.Buttons())
        C.append(B->text());
    return C;
}

TEST(TaskDialogWidget, ShowsTitleIconTextsAndButtonsInFixedOrder)
{
    TAdvTaskDialogEx D(Spec(3, cbClose | cbRetry | cbCancel | cbOK | cbNo | cbYes, idNo));
    D.open();
    QApplication::processEvents();

    EXPECT_EQ(D.windowTitle(), "Confirmar");
    EXPECT_EQ(D.IconKind(), TDialogIcon::Question);
    EXPECT_FALSE(D.IconLabel()->pixmap().isNull());
    EXPECT_EQ(D.InstructionLabel()->text(), "¿Eliminar el usuario?");
    EXPECT_TRUE(D.InstructionLabel()->font().bold());
    EXPECT_GT(D.InstructionLabel()->font().pointSizeF(), D.ContentLabel()->font().pointSizeF());
    EXPECT_EQ(D.ContentLabel()->text(), "Será eliminado el usuario Ana de la base de datos.");
    EXPECT_EQ(Captions(D), (QStringList{"Aceptar", "Sí", "No", "Reintentar", "Cancelar", "Cerrar"}));
    EXPECT_EQ(D.ExpandButton(), nullptr);
    EXPECT_EQ(D.VerificationBox(), nullptr);
    EXPECT_TRUE(D.ButtonFor(idNo)->isDefault());
    EXPECT_EQ(D.focusWidget(), D.ButtonFor(idNo));

    QTest::mouseClick(D.ButtonFor(idRetry), Qt::LeftButton);
    EXPECT_FALSE(D.isVisible());
    EXPECT_EQ(D.result(), idRetry);
}

TEST(TaskDialogWidget, ErrorMessageHasOneOkButton)
{
    TRecordingPresenter Recorder;
    ShowMessageDialog(nullptr, "x", 1);
    TAdvTaskDialogEx D(Recorder.Last());
    D.open();
    EXPECT_EQ(D.windowTitle(), "Error");
    EXPECT_EQ(D.IconKind(), TDialogIcon::Error);
    EXPECT_FALSE(D.InstructionLabel()->isVisible());
    EXPECT_EQ(D.ContentLabel()->text(), "x");
    EXPECT_EQ(Captions(D), QStringList{"Aceptar"});
    QTest::keyClick(&D, Qt::Key_Return);
    EXPECT_EQ(D.result(), idOK);
}

TEST(TaskDialogWidget, UnmatchedDefaultFocusesTheFirstButton)
{
    TAdvTaskDialogEx D(Spec(3, cbYes | cbNo, 2));
    D.open();
    QApplication::processEvents();
    EXPECT_EQ(Captions(D), (QStringList{"Sí", "No"}));
    EXPECT_TRUE(D.ButtonFor(idYes)->isDefault());
    EXPECT_FALSE(D.ButtonFor(idNo)->isDefault());
    EXPECT_EQ(D.focusWidget(), D.ButtonFor(idYes));
}

TEST(TaskDialogWidget, IconOnlyKindsUseTheProgramNameAsCaption)
{
    const struct {
        quint8 Kind;
        TDialogIcon Icon;
        bool IconShown;
    } Cases[] = {{4, TDialogIcon::Shield, true}, {5, TDialogIcon::Blank, true}, {6, TDialogIcon::None, false}};
    for (const auto& C : Cases) {
        const TTaskDialogSpec S = Spec(C.Kind, cbOK, idOK);
        EXPECT_TRUE(S.Title.isEmpty());
        TAdvTaskDialogEx D(S);
        D.open();
        EXPECT_EQ(D.windowTitle(), "Zudedavo") << int(C.Kind);
        EXPECT_EQ(D.IconKind(), C.Icon);
        EXPECT_EQ(D.IconLabel()->isVisible(), C.IconShown) << int(C.Kind);
        if (C.IconShown) {
            EXPECT_FALSE(D.IconLabel()->pixmap().isNull());
        }
        D.reject();
    }
    TAdvTaskDialogEx Titled(Spec(4, cbOK, idOK, "Permisos"));
    EXPECT_EQ(Titled.windowTitle(), "Permisos");
}

TEST(TaskDialogWidget, ShieldIsDrawn)
{
    const QImage Shield = TaskDialogIconPixmap(TDialogIcon::Shield, 32).toImage();
    EXPECT_GT(qAlpha(Shield.pixel(16, 16)), 0);
    EXPECT_EQ(qAlpha(Shield.pixel(0, 31)), 0);  // outside the shield's outline
    const QImage Blank = TaskDialogIconPixmap(TDialogIcon::Blank, 32).toImage();
    EXPECT_EQ(qAlpha(Blank.pixel(16, 16)), 0);
}

TEST(TaskDialogWidget, ExpanderTogglesTextAndCaption)
{
    TRecordingPresenter Recorder;
    ShowTaskDialog(nullptr, {}, "i", "c", 2, cbOK, {}, idOK, "Detalle técnico", "No volver a mostrar");
    TAdvTaskDialogEx D(Recorder.Last());
    D.open();
    ASSERT_NE(D.ExpandButton(), nullptr);
    EXPECT_EQ(D.ExpandButton()->text(), "Ver más...");
    EXPECT_FALSE(D.ExpandedLabel()->isVisible());
    EXPECT_EQ(D.ExpandedLabel()->text(), "Detalle técnico");

    QTest::mouseClick(D.ExpandButton(), Qt::LeftButton);
    EXPECT_TRUE(D.IsExpanded());
    EXPECT_TRUE(D.ExpandedLabel()->isVisible());
    EXPECT_EQ(D.ExpandButton()->text(), "Ocultar");
    EXPECT_TRUE(D.isVisible());  // the expander does not close the dialog

    QTest::mouseClick(D.ExpandButton(), Qt::LeftButton);
    EXPECT_FALSE(D.ExpandedLabel()->isVisible());
    EXPECT_EQ(D.ExpandButton()->text(), "Ver más...");

    ASSERT_NE(D.VerificationBox(), nullptr);
    EXPECT_EQ(D.VerificationBox()->text(), "No volver a mostrar");
    EXPECT_FALSE(D.IsVerified());
    D.VerificationBox()->click();
    EXPECT_TRUE(D.IsVerified());
}

TEST(TaskDialogWidget, CustomButtonsCarryResultsFromOneHundred)
{
    TRecordingPresenter Recorder;
    ShowTaskDialog(nullptr, {}, "i", "c", 3, cbYes | cbNo, {"A", "B"}, 0);
    TAdvTaskDialogEx D(Recorder.Last());
    D.open();
    QApplication::processEvents();
    EXPECT_EQ(Captions(D), (QStringList{"A", "B"}));
    EXPECT_EQ(D.focusWidget(), D.ButtonFor(100));
    QTest::mouseClick(D.ButtonFor(101), Qt::LeftButton);
    EXPECT_EQ(D.result(), 101);
}

TEST(TaskDialogWidget, CloseWithoutButtonGivesCancelResult)
{
    for (quint8 Flags : {quint8(cbOK | cbCancel), quint8(cbYes | cbNo)}) {
        TAdvTaskDialogEx Esc(Spec(0, Flags, idOK));
        Esc.open();
        QTest::keyClick(&Esc, Qt::Key_Escape);
        EXPECT_FALSE(Esc.isVisible());
        EXPECT_EQ(Esc.result(), idCancel);

        TAdvTaskDialogEx Closed(Spec(0, Flags, idOK));
        Closed.open();
        EXPECT_TRUE(Closed.close());
        EXPECT_EQ(Closed.result(), idCancel);
    }
}

// Presses a button of the modal dialog that the code under test runs.
void PressWhenShown(std::function<void(TAdvTaskDialogEx&)> Press)
{
    QTimer::singleShot(0, [Press] {
        auto* D = qobject_cast<TAdvTaskDialogEx*>(QApplication::activeModalWidget());
        if (!D) {
            ADD_FAILURE() << "no task dialog is open";
            return;
        }
        Press(*D);
        // A press that did not close the dialog must not leave the test hanging in exec().
        QTimer::singleShot(3000, D, [D] {
            if (D->isVisible()) {
                ADD_FAILURE() << "the task dialog stayed open";
                D->done(-1);
            }
        });
    });
}

TEST(WidgetPresenter, RunsTheDialogModallyOverTheOwnersWindow)
{
    InstallWidgetTaskDialogPresenter();
    QWidget Window;
    auto* Child = new QObject(&Window);
    QPointer<QWidget> SeenParent;
    PressWhenShown([&](TAdvTaskDialogEx& D) {
        SeenParent = D.parentWidget();
        EXPECT_TRUE(D.isModal());
        D.VerificationBox()->setChecked(true);
        D.ButtonFor(101)->click();
    });
    EXPECT_EQ(ShowTaskDialog(Child, "t", "i", "c", 3, 0, {"A", "B"}, 0, {}, "v"), 1);
    EXPECT_TRUE(LastVerifyResult);
    EXPECT_EQ(SeenParent, &Window);

    PressWhenShown([](TAdvTaskDialogEx& D) { D.reject(); });
    EXPECT_EQ(ShowTaskDialog(&Window, {}, "i", "c", 3, cbYes | cbNo, {}, idNo), idCancel);
    SetTaskDialogPresenter(nullptr);

    EXPECT_EQ(TaskDialogParentWindow(nullptr), nullptr);
    EXPECT_EQ(TaskDialogParentWindow(QCoreApplication::instance()), nullptr);
}

// The owner's window can go while its dialog is open (its timers still run): the dialog goes
// with it and the call answers as closed.
TEST(WidgetPresenter, OwnerDeletedWhileTheDialogIsOpen)
{
    InstallWidgetTaskDialogPresenter();
    auto Window = std::make_unique<QWidget>();
    QTimer::singleShot(0, [&] {
        EXPECT_NE(qobject_cast<TAdvTaskDialogEx*>(QApplication::activeModalWidget()), nullptr);
        Window.reset();
    });
    EXPECT_EQ(ShowTaskDialog(Window.get(), {}, "i", "c", 3, cbYes | cbNo, {}, cbYes, {}, "v"), idCancel);
    EXPECT_FALSE(LastVerifyResult);
    SetTaskDialogPresenter(nullptr);
}

}  // namespace
