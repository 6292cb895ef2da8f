#include "RecordingPresenter.h"
#include "modPublicDialogs.h"

#include <gtest/gtest.h>

#include "AdoError.h"

#include <QCoreApplication>
#include <QTranslator>

#include <stdexcept>
#include <string>

namespace {

QList<int> Results(const QList<TTaskDialogButton>& Buttons)
{
    QList<int> R;
    for (const TTaskDialogButton& B : Buttons)
        R.append(B.Result);
    return R;
}

struct TKindCase {
    quint8 Kind;
    TDialogIcon Icon;
    const char* Title;
};

class KindTest : public ::testing::TestWithParam<TKindCase> {};

TEST_P(KindTest, MessageDialogHasIconDefaultTitleAndOkAlone)
{
    const TKindCase C = GetParam();
    TRecordingPresenter Presenter;
    QObject Form;
    ShowMessageDialog(&Form, "x", C.Kind);

    ASSERT_EQ(Presenter.Count(), 1);
    const TTaskDialogSpec& D = Presenter.Last();
    EXPECT_EQ(D.Owner, &Form);
    EXPECT_EQ(D.Icon, C.Icon);
    EXPECT_EQ(D.Title, QString::fromUtf8(C.Title));
    EXPECT_EQ(D.Content, "x");
    EXPECT_TRUE(D.Instruction.isEmpty());
    EXPECT_EQ(Results(D.Buttons()), QList<int>{idOK});
    EXPECT_TRUE(D.ExpandedText.isEmpty());
    EXPECT_TRUE(D.VerificationText.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KindTest,
                         ::testing::Values(TKindCase{0, TDialogIcon::Warning, "Advertencia"},
                                           TKindCase{1, TDialogIcon::Error, "Error"},
                                           TKindCase{2, TDialogIcon::Information, "Información"},
                                           TKindCase{3, TDialogIcon::Question, "Confirmar"},
                                           TKindCase{4, TDialogIcon::Shield, ""},
                                           TKindCase{5, TDialogIcon::Blank, ""},
                                           TKindCase{6, TDialogIcon::None, ""},
                                           TKindCase{7, TDialogIcon::Blank, ""},
                                           TKindCase{255, TDialogIcon::Blank, ""}),
                         [](const auto& Info) { return "Kind" + std::to_string(Info.param.Kind); });

TEST(TaskDialog, GivenTitleWinsOverTheDefaultOne)
{
    TRecordingPresenter Presenter;
    ShowTaskDialog(nullptr, "Mi título", "¿Seguro?", "Texto", 3, cbYes | cbNo);
    const TTaskDialogSpec& D = Presenter.Last();
    EXPECT_EQ(D.Title, "Mi título");
    EXPECT_EQ(D.Icon, TDialogIcon::Question);
    EXPECT_EQ(D.Instruction, "¿Seguro?");
    EXPECT_EQ(D.Content, "Texto");
}

struct TButtonsCase {
    quint8 Flags;
    int Default;
    QList<int> Shown;
    int EffectiveDefault;
};

class CommonButtonsTest : public ::testing::TestWithParam<TButtonsCase> {};

TEST_P(CommonButtonsTest, FixedOrderAndDefault)
{
    const TButtonsCase C = GetParam();
    TRecordingPresenter Presenter;
    ShowTaskDialog(nullptr, {}, "i", "c", 0, C.Flags, {}, C.Default);
    const TTaskDialogSpec& D = Presenter.Last();
    EXPECT_EQ(Results(D.Buttons()), C.Shown);
    EXPECT_EQ(D.DefaultButton, C.Default);
    EXPECT_EQ(D.EffectiveDefaultButton(), C.EffectiveDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, CommonButtonsTest,
    ::testing::Values(
        // 2 names no shown button: the first one is the default, as in the Windows dialog.
        TButtonsCase{cbYes | cbNo, 2, {idYes, idNo}, idYes},
        TButtonsCase{cbYes | cbNo, idNo, {idYes, idNo}, idNo},
        TButtonsCase{cbClose | cbRetry | cbCancel | cbOK | cbNo | cbYes, idClose,
                     {idOK, idYes, idNo, idRetry, idCancel, idClose}, idClose},
        TButtonsCase{cbCancel | cbOK, 0, {idOK, idCancel}, idOK},
        // The Windows order, not the order of the bits: OK before Yes, Retry before Cancel.
        TButtonsCase{cbYes | cbNo | cbOK, 0, {idOK, idYes, idNo}, idOK},
        TButtonsCase{cbCancel | cbRetry, 0, {idRetry, idCancel}, idRetry},
        // No button at all: the task dialog shows OK alone; unknown bits are ignored.
        TButtonsCase{0, 0, {idOK}, idOK}, TButtonsCase{64 | 128, 0, {idOK}, idOK}));

TEST(TaskDialog, ResultOfStandardButtonIsItsWindowsIdentifier)
{
    TRecordingPresenter Presenter;
    Presenter.AnswerButton("No");
    Presenter.AnswerResult(idRetry);
    EXPECT_EQ(ShowTaskDialog(nullptr, {}, "i", "c", 3, cbYes | cbNo, {}, idNo), idNo);
    EXPECT_EQ(ShowTaskDialog(nullptr, {}, "i", "c", 0, cbRetry | cbCancel), idRetry);
    EXPECT_EQ(Presenter.Last().CommonButtons, (QList<TTaskDialogButton>{{idRetry, "Reintentar"}, {idCancel, "Cancelar"}}));
}

TEST(TaskDialog, CustomButtonsReplaceStandardOnesAndGivePosition)
{
    TRecordingPresenter Presenter;
    Presenter.AnswerButton("B");
    EXPECT_EQ(ShowTaskDialog(nullptr, {}, "i", "c", 3, cbYes | cbNo, {"A", "B"}, 0), 1);
    const TTaskDialogSpec& D = Presenter.Last();
    EXPECT_TRUE(D.CommonButtons.isEmpty());
    EXPECT_EQ(D.Buttons(), (QList<TTaskDialogButton>{{100, "A"}, {101, "B"}}));
    EXPECT_EQ(D.DefaultButton, 100);
    EXPECT_EQ(D.EffectiveDefaultButton(), 100);

    // Closed without a button: the task dialog's close result, offset taken off as for any result.
    Presenter.AnswerResult(idCancel);
    EXPECT_EQ(ShowTaskDialog(nullptr, {}, "i", "c", 3, 0, {"A", "B"}, 1), idCancel - CustomButtonBase);
    EXPECT_EQ(Presenter.Last().EffectiveDefaultButton(), 101);
}

TEST(TaskDialog, ExpanderAndVerificationBox)
{
    TRecordingPresenter Presenter;
    Presenter.AnswerResult(idOK, true);
    ShowTaskDialog(nullptr, {}, "i", "c", 2, cbOK, {}, idOK, "Detalle", "No volver a mostrar");
    const TTaskDialogSpec& D = Presenter.Last();
    EXPECT_EQ(D.ExpandedText, "Detalle");
    EXPECT_EQ(D.ExpandControlText, "Ver más...");
    EXPECT_EQ(D.CollapseControlText, "Ocultar");
    EXPECT_EQ(D.VerificationText, "No volver a mostrar");
    EXPECT_FALSE(D.VerificationChecked);
    EXPECT_TRUE(LastVerifyResult);

    // Both routines clear it before they build their dialog.
    ShowMessageDialog(nullptr, "x", 2);
    EXPECT_FALSE(LastVerifyResult);
    Presenter.AnswerResult(idOK, true);
    ShowTaskDialog(nullptr, {}, "i", "c", 2, cbOK, {}, idOK, {}, "v");
    EXPECT_TRUE(LastVerifyResult);
    ShowTaskDialog(nullptr, {}, "i", "c", 2, cbOK);
    EXPECT_FALSE(LastVerifyResult);
}

TEST(TaskDialog, WithoutPresenterAnswersAsClosed)
{
    ASSERT_EQ(TaskDialogPresenter(), nullptr);
    LastVerifyResult = true;
    EXPECT_EQ(ShowTaskDialog(nullptr, {}, "¿Eliminar el usuario?", "c", 3, cbYes | cbNo, {}, 2, {}, "v"),
              idCancel);
    EXPECT_FALSE(LastVerifyResult);
    ShowMessageDialog(nullptr, "x", 1);  // returns, does not hang
}

TEST(TaskDialog, RecordingPresenterRestoresThePreviousOne)
{
    TRecordingPresenter Outer;
    {
        TRecordingPresenter Inner;
        ShowMessageDialog(nullptr, "inner", 0);
        EXPECT_EQ(Inner.Count(), 1);
    }
    ShowMessageDialog(nullptr, "outer", 0);
    EXPECT_EQ(Outer.Count(), 1);
    EXPECT_EQ(Outer.Last().Content, "outer");
}

TEST(MissingData, WarningWithTwoLinesOwnedByTheApplication)
{
    int Argc = 1;
    char Name[] = "test";
    char* Argv[] = {Name, nullptr};
    QCoreApplication App(Argc, Argv);
    TRecordingPresenter Presenter;
    ShowMissingData();
    const TTaskDialogSpec& D = Presenter.Last();
    EXPECT_EQ(D.Owner, &App);
    EXPECT_EQ(D.Icon, TDialogIcon::Warning);
    EXPECT_EQ(D.Title, "Advertencia");
    EXPECT_EQ(D.Content, "Falta algún dato requerido.\nVerifique los campos marcados con el signo *");
}

class ThrowingPresenter : public ITaskDialogPresenter {
public:
    int Present(const TTaskDialogSpec& Spec, bool&) override
    {
        Shown << Spec.Content;
        throw std::runtime_error("presenter broke");
    }
    QStringList Shown;
};

TEST(GuardedCall, ShowsTheExceptionAndStopsIt)
{
    TRecordingPresenter Presenter;
    bool After = false;
    GuardedCall([] { throw std::runtime_error("Tabla bloqueada"); });
    GuardedCall([] { throw 42; });
    GuardedCall([&] { After = true; });

    ASSERT_EQ(Presenter.Count(), 2);
    EXPECT_EQ(Presenter.Dialogs()[0].Icon, TDialogIcon::Error);
    EXPECT_EQ(Presenter.Dialogs()[0].Title, "Error");
    EXPECT_EQ(Presenter.Dialogs()[0].Content, "Tabla bloqueada");
    EXPECT_EQ(Results(Presenter.Dialogs()[0].Buttons()), QList<int>{idOK});
    EXPECT_EQ(Presenter.Dialogs()[1].Content, "Ocurrió un error inesperado.");
    EXPECT_TRUE(After);
}

TEST(GuardedCall, ErrorsOfTheDatabaseLayerAreWordedInEveryLanguage)
{
    const ado::ErrorKind Kinds[] = {ado::ErrorKind::ReadOnly, ado::ErrorKind::Locked, ado::ErrorKind::RowGone,
                                    ado::ErrorKind::WidthExceeded, ado::ErrorKind::NotDatabase,
                                    ado::ErrorKind::ServiceUnreachable, ado::ErrorKind::ServiceStatus,
                                    ado::ErrorKind::Timeout};
    const QString Engine = "attempt to write a readonly database";
    if (!QCoreApplication::instance()) {  // translators need one
        static int Argc = 1;
        static char Name[] = "requests_dialogs_tests";
        static char* Argv[] = {Name, nullptr};
        new QCoreApplication(Argc, Argv);
    }
    QStringList Spanish;
    for (ado::ErrorKind Kind : Kinds)
        Spanish << ado::kindText(Kind);
    EXPECT_EQ(QSet<QString>(Spanish.begin(), Spanish.end()).size(), Spanish.size());  // one text each

    for (const char* Code : {"es", "en", "pt", "fr", "it"}) {
        SCOPED_TRACE(Code);
        QTranslator Catalogue;
        if (QString(Code) != "es") {
            ASSERT_TRUE(Catalogue.load(QString(KX_TEST_BIN_DIR "/requests_%1.qm").arg(Code)));
            QCoreApplication::installTranslator(&Catalogue);
        }
        int Index = 0;
        for (ado::ErrorKind Kind : Kinds) {
            TRecordingPresenter Presenter;
            GuardedCall([&] { throw ado::Error("EOleException", Engine, Kind); });
            ASSERT_EQ(Presenter.Count(), 1);
            const QString Text = ado::kindText(Kind);
            EXPECT_FALSE(Text.isEmpty());
            if (QString(Code) != "es") {
                EXPECT_NE(Text, Spanish[Index]) << "untranslated: " << Spanish[Index].toStdString();
            }
            EXPECT_EQ(Presenter.Last().Content, Text + "\n\n" + Engine);  // never the class name
            ++Index;
        }
        QCoreApplication::removeTranslator(&Catalogue);
    }
    // An error of no kind of its own shows the engine's text alone.
    TRecordingPresenter Presenter;
    GuardedCall([&] { throw ado::Error("EOleException", "near \"FROM\": syntax error"); });
    EXPECT_EQ(Presenter.Last().Content, "near \"FROM\": syntax error");
}

TEST(GuardedCall, AFailingDialogDoesNotEscapeEither)
{
    // GuardedCall is noexcept (an escaping error would end the program): what shows the
    // dialog's error stopped there is the dialog tried and the line on standard error.
    ThrowingPresenter Broken;
    ITaskDialogPresenter* Previous = SetTaskDialogPresenter(&Broken);
    testing::internal::CaptureStderr();
    GuardedCall([] { throw std::runtime_error("x"); });
    const std::string Err = testing::internal::GetCapturedStderr();
    SetTaskDialogPresenter(Previous);
    ASSERT_EQ(Broken.Shown.size(), 1);
    EXPECT_EQ(Broken.Shown.first(), "x");
    EXPECT_NE(Err.find("[dialog] error while showing an error: presenter broke"), std::string::npos) << Err;
}

}  // namespace
