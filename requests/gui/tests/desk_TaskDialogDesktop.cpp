// The task dialog on a real X desktop: the proportions of a desktop message box for short,
// medium and long texts, and its place over its parent or, without one, on the screen.
#include "DesktopTesting.h"
#include "TAdvTaskDialogEx.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace {

class WidgetEnvironment : public kxtest::ApplicationEnvironment {
public:
    WidgetEnvironment() : ApplicationEnvironment("desk_TaskDialogDesktop") {}
    void SetUp() override
    {
        ApplicationEnvironment::SetUp();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }
};
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

QString Text(const char* Source) { return QCoreApplication::translate("TDataBusinessSOAP", Source); }

// Three messages of the system, short, medium and long.
QStringList Messages()
{
    const QString Engine = "The database 'Requests.mdb' is locked by another process (waited 5 s): database is locked";
    return {QCoreApplication::translate("modPublicDialogs", "Falta algún dato requerido.") + "\n"
                + QCoreApplication::translate("modPublicDialogs", "Verifique los campos marcados con el signo *"),
            Text("Ocurrió un error al intentar conectar con el servicio web."),
            QCoreApplication::translate("modPublicDialogs", "Ocurrió un error inesperado.") + "\r\n\r\n"
                + (Engine + " ").repeated(6).trimmed()};
}

TTaskDialogSpec MessageSpec(const QString& Content)
{
    TTaskDialogSpec S;
    S.Content = Content;
    SetDialogKind(S, 1);
    SetCommonButtons(S, cbOK);
    S.DefaultButton = idOK;
    return S;
}

class TaskDialogDesktop : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const QString Code = GetParam();
        if (Code != "es") {
            ASSERT_TRUE(Translator.load(qEnvironmentVariable("KX_BIN_DIR") + "/requests_" + Code + ".qm"));
            QCoreApplication::installTranslator(&Translator);
        }
    }
    void TearDown() override { QCoreApplication::removeTranslator(&Translator); }
    QTranslator Translator;
};

TEST_P(TaskDialogDesktop, MessagesHaveTheProportionsOfAMessageBoxAndAreCentred)
{
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget Parent;
    Parent.setWindowTitle("Parent");
    Parent.setGeometry(Screen.x() + 60, Screen.y() + 80, 640, 400);
    Parent.show();
    kxtest::Settle(200);

    const QStringList Texts = Messages();
    int Index = 0;
    for (const QString& Content : Texts) {
        SCOPED_TRACE(Content.toStdString());
        const bool WithParent = Index != 1;  // the medium one is shown before any window
        TAdvTaskDialogEx D(MessageSpec(Content), WithParent ? &Parent : nullptr);
        D.show();
        kxtest::Settle(300);
        const QFontMetrics Metrics = D.ContentLabel()->fontMetrics();
        const int Lines = D.ContentLabel()->height() / Metrics.lineSpacing();
        // at least about 40 average characters wide, two thirds of the screen at most
        EXPECT_GE(D.ContentLabel()->width(), 38 * Metrics.averageCharWidth());
        EXPECT_LE(D.frameGeometry().width(), Screen.width() * 2 / 3 + 1);
        if (Index < 2)
            EXPECT_LE(Lines, 3);
        else
            EXPECT_GT(D.ContentLabel()->width(), 60 * Metrics.averageCharWidth());  // grows with the text
        // every line of the text is inside the dialog
        EXPECT_TRUE(D.rect().contains(D.ContentLabel()->geometry()));
        const QRect Over = WithParent ? Parent.frameGeometry() : Screen;
        EXPECT_LE((D.frameGeometry().center() - Over.center()).manhattanLength(), 4);
        kxtest::SaveScreenshot(kxtest::GrabScreen(), QString("TaskDialog_%1_%2").arg(Index).arg(GetParam()));
        D.accept();
        ++Index;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskDialogDesktop, ::testing::Values("es", "en"),
                         [](const auto& Info) { return std::string(Info.param); });

}  // namespace
