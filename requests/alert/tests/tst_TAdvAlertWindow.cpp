#include "DesktopTesting.h"
#include "QtGTestPrinters.h"
#include "TAdvAlertWindow.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QToolButton>

#include <memory>

namespace {

const auto* const Environment =
    ::testing::AddGlobalTestEnvironment(new kxtest::ApplicationEnvironment("tst_TAdvAlertWindow"));

TAlertMessage Msg(const QString& Text, qint64 Tag = 0, int Image = 0, quint32 Color = 0xA8FFFF,
                  quint32 ColorTo = 0xFFFFFF)
{
    TAlertMessage M;
    M.Text = QStringList{Text};
    M.Tag = Tag;
    M.ImageIndex = Image;
    M.Color = Color;
    M.ColorTo = ColorTo;
    return M;
}

// The lines a request alert is made of, values escaped.
TAlertMessage RequestMsg(int Id, bool Urgent, bool Reminder, const QString& Date, const QString& Status,
                         const QString& User, const QString& Description)
{
    TAlertMessage M;
    M.Text << "<b>KX - Solicitudes sin leer</b><hr><br>"
           << (Urgent ? "Solicitud:   " + QString::number(Id) + " <b>              ¡URGENTE!</b><br>"
                      : "Solicitud:   " + QString::number(Id) + "<br>")
           << "Fecha:       " + AlertHtmlEscape(Date) + "<br>"
           << "Estado:      " + AlertHtmlEscape(Status) + "<br>"
           << "Solicitante: " + AlertHtmlEscape(User) + "<br>"
           << "<br>" + AlertHtmlEscape(Description);
    M.Tag = Id;
    M.ImageIndex = Reminder ? 1 : 0;
    M.Color = Urgent ? 0x6CCFFF : 0xA8FFFF;
    M.ColorTo = 0xFFFFFF;
    return M;
}

QString ShownPlainText(const TAdvAlertWindow& W)
{
    QTextDocument Doc;
    Doc.setHtml(W.TextLabel()->text());
    return Doc.toPlainText();
}

// Moves the fade on by Ms, as the event loop would.
void AdvanceFade(TAdvAlertWindow& W, int Ms = 5)
{
    QPropertyAnimation* A = W.FadeAnimation();
    A->setCurrentTime(A->currentTime() + Ms);
}

// Moves the fade on 5 ms at a time until it ends; the number of steps.
int RunFade(TAdvAlertWindow& W)
{
    int Steps = 0;
    while ((W.IsFadingIn() || W.IsFadingOut()) && Steps < 10000) {
        AdvanceFade(W);
        ++Steps;
    }
    return Steps;
}

bool Near(QColor A, QColor B)
{
    return std::abs(A.red() - B.red()) <= 6 && std::abs(A.green() - B.green()) <= 6 &&
           std::abs(A.blue() - B.blue()) <= 6;
}

TEST(AlertColor, ReadsTheProgramsBlueGreenRedOrder)
{
    const struct {
        quint32 BGR;
        QColor Rgb;
    } Cases[] = {
        {0x6CCFFF, QColor(255, 207, 108)},  // urgent request
        {0xA8FFFF, QColor(255, 255, 168)},  // request
        {0x80FF80, QColor(128, 255, 128)},  // cloud requests
        {0x947C7C, QColor(124, 124, 148)},  // border
        {0xFFFFFF, QColor(255, 255, 255)},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(AlertColor(C.BGR), C.Rgb) << std::hex << C.BGR;
}

TEST(AlertPaging, PagesThroughMessagesWithPositionTextAndButtons)
{
    TAdvAlertWindow W;
    for (int i = 1; i <= 3; ++i)
        W.AddMessage(Msg(QString("Mensaje %1").arg(i), i));
    W.Show();

    EXPECT_EQ(W.ActiveMessage(), 0);
    EXPECT_EQ(W.PositionText(), "1 de 3");
    EXPECT_EQ(W.PositionLabel()->text(), "1 de 3");
    EXPECT_FALSE(W.PreviousButton()->isEnabled());
    EXPECT_TRUE(W.NextButton()->isEnabled());
    EXPECT_EQ(ShownPlainText(W), "Mensaje 1");

    QTest::mouseClick(W.NextButton(), Qt::LeftButton);
    EXPECT_EQ(W.PositionText(), "2 de 3");
    EXPECT_EQ(ShownPlainText(W), "Mensaje 2");
    W.Next();
    W.Next();  // stays on the last one
    EXPECT_EQ(W.PositionText(), "3 de 3");
    EXPECT_FALSE(W.NextButton()->isEnabled());
    QTest::mouseClick(W.PreviousButton(), Qt::LeftButton);
    EXPECT_EQ(W.ActiveMessage(), 1);

    W.DeleteMessage(1);
    EXPECT_EQ(W.MessageCount(), 2);
    EXPECT_EQ(W.PositionText(), "2 de 2");
    EXPECT_EQ(W.Message(1).Tag, 3);
    W.First();
    EXPECT_EQ(ShownPlainText(W), "Mensaje 1");

    W.DeleteMessage(5);  // out of range: nothing
    EXPECT_EQ(W.MessageCount(), 2);
    EXPECT_TRUE(W.isVisible());
    W.ClearMessages();
    EXPECT_FALSE(W.isVisible());
    EXPECT_EQ(W.ActiveMessage(), -1);
    EXPECT_EQ(W.PositionText(), "0 de 0");
}

TEST(AlertPaging, DeletingTheLastMessageHidesTheWindow)
{
    TAdvAlertWindow W;
    W.SetShowDelete(true);
    W.AddMessage(Msg("Uno"));
    W.Show();
    ASSERT_TRUE(W.isVisible());
    QTest::mouseClick(W.DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(W.MessageCount(), 0);
    EXPECT_FALSE(W.isVisible());
}

TEST(AlertPaging, PositionFormatFilledInOrderWhateverItHolds)
{
    const struct {
        QString Format, Expected;
    } Cases[] = {
        {"%d de %d", "2 de 3"},
        {"%d of %d", "2 of 3"},
        {"%d/%d", "2/3"},
        {"página %d", "página 2"},
        {"", ""},
        {"%d de %d (%d)", "2 de 3 (%d)"},
        {"%s %n %d de %d", "%s %n 2 de 3"},
    };
    TAdvAlertWindow W;
    for (int i = 0; i < 3; ++i)
        W.AddMessage(Msg("x"));
    W.Next();
    for (const auto& C : Cases) {
        W.SetPositionFormat(C.Format);
        EXPECT_EQ(W.PositionText(), C.Expected) << C.Format.toStdString();
    }
}

TEST(AlertWindowSettings, ButtonHintsAndWhichButtonsShow)
{
    TAdvAlertWindow W;
    EXPECT_EQ(W.NextButton()->toolTip(), "Siguiente");
    EXPECT_EQ(W.PreviousButton()->toolTip(), "Anterior");
    EXPECT_EQ(W.CloseButton()->toolTip(), "Cerrar");
    EXPECT_EQ(W.DeleteButton()->toolTip(), "Eliminar");
    EXPECT_EQ(W.PopupButton()->toolTip(), "Popup");

    W.AddMessage(Msg("x"));
    W.SetShowScrollers(true);
    W.SetShowDelete(false);
    W.SetShowPopup(true);
    W.Show();
    EXPECT_TRUE(W.NextButton()->isVisible());
    EXPECT_TRUE(W.PositionLabel()->isVisible());
    EXPECT_FALSE(W.DeleteButton()->isVisible());
    EXPECT_TRUE(W.PopupButton()->isVisible());
    for (QToolButton* B : {W.NextButton(), W.PreviousButton(), W.CloseButton(), W.PopupButton()})
        EXPECT_EQ(B->focusPolicy(), Qt::NoFocus);
}

TEST(AlertWindowSettings, FooterFitsEvenWithManyMessagesInANarrowWindow)
{
    TAdvAlertWindow W;
    W.SetShowPopup(true);
    W.SetShowDelete(true);
    W.SetPopupSize(QSize(200, 120));
    for (int i = 0; i < 120; ++i)
        W.AddMessage(Msg("x"));
    W.SetActiveMessage(117);
    W.Show();
    EXPECT_EQ(W.PositionLabel()->text(), "118 de 120");
    EXPECT_GE(W.PositionLabel()->width(), W.PositionLabel()->fontMetrics().horizontalAdvance("118 de 120"));
    const QList<QWidget*> Parts = {W.PreviousButton(), W.PositionLabel(), W.NextButton(), W.DeleteButton(),
                                   W.PopupButton()};
    for (int i = 0; i < Parts.size(); ++i) {
        EXPECT_TRUE(W.rect().contains(Parts[i]->geometry())) << i;
        for (int j = i + 1; j < Parts.size(); ++j)
            EXPECT_FALSE(Parts[i]->geometry().intersects(Parts[j]->geometry())) << i << " " << j;
    }
}

TEST(AlertWindowSettings, PopupButtonOpensThePopupMenu)
{
    TAdvAlertWindow W;
    QMenu Menu;
    bool Started = false;
    QObject::connect(Menu.addAction("Abrir"), &QAction::triggered, [&] { Started = true; });
    W.SetPopupMenu(&Menu);
    W.SetShowPopup(true);
    W.AddMessage(Msg("x"));
    W.Show();
    QTest::mouseClick(W.PopupButton(), Qt::LeftButton);
    ASSERT_TRUE(Menu.isVisible());
    Menu.actions().first()->trigger();
    EXPECT_TRUE(Started);
}

TEST(AlertWindowPlace, StaysHiddenWithoutMessages)
{
    TAdvAlertWindow W;
    W.Show();
    EXPECT_FALSE(W.isVisible());
    EXPECT_FALSE(W.IsFadingIn());
}

TEST(AlertWindowPlace, BottomRightOfTheAvailableAreaOnTopWithoutFocus)
{
    TAdvAlertWindow W;
    W.AddMessage(Msg("Una solicitud"));
    W.Show();
    const QRect Avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(W.geometry().bottomRight(), Avail.bottomRight());
    EXPECT_EQ(W.size(), QSize(300, 200));

    const Qt::WindowFlags F = W.windowFlags();
    EXPECT_TRUE(F.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(F.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(F.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(F & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(W.testAttribute(Qt::WA_ShowWithoutActivating));

    W.SetAlwaysOnTop(false);
    EXPECT_FALSE(W.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(W.isVisible());  // changing the flag keeps it shown

    // A message longer than the fixed size is not cut off: the window grows, keeping its corner.
    W.AddMessage(Msg(QString("Una descripción muy larga. ").repeated(30)));
    W.Next();
    EXPECT_EQ(W.width(), 300);
    EXPECT_GT(W.height(), 200);
    EXPECT_LE(W.height(), Avail.height() / 2);
    EXPECT_GE(W.TextLabel()->height(), W.TextLabel()->heightForWidth(W.TextLabel()->width()) - 2);
    EXPECT_EQ(W.geometry().bottomRight(), Avail.bottomRight());
    W.Previous();
    EXPECT_EQ(W.size(), QSize(300, 200));

    // A new size keeps the corner.
    W.SetPopupSize(QSize(250, 120));
    EXPECT_EQ(W.geometry().bottomRight(), Avail.bottomRight());
}

TEST(AlertWindowPlace, AutoSizeFollowsTheMessage)
{
    TAdvAlertWindow W;
    W.SetImages(RequestAlertImages());
    W.SetAutoSize(true);
    W.AddMessage(Msg("<b>KX</b><br>Corto"));
    const QSize Short = W.size();
    W.AddMessage(Msg("<b>KX - Solicitudes de la nube</b><hr><br><B><FONT size=\"10\"> 12</FONT></B> solicitudes "
                     "nuevas de KXmobile fueron agregadas a su base de datos de solicitudes.<br>"));
    W.Next();
    const QSize Long = W.size();
    EXPECT_LT(Short.width(), Long.width());
    EXPECT_LE(Long.width(), 420);  // wrapped, not one endless line
    EXPECT_GT(Long.height(), Short.height());
    // The whole text fits: the label is as tall as the text it holds.
    EXPECT_GE(W.TextLabel()->height(), W.TextLabel()->heightForWidth(W.TextLabel()->width()) - 2);
    EXPECT_EQ(W.geometry().bottomRight(), QGuiApplication::primaryScreen()->availableGeometry().bottomRight());
}

TEST(AlertFade, FadesInStaysItsDisplayTimeAndFadesOut)
{
    TAdvAlertWindow W;
    W.SetFade(0, 220, 5, 2);
    W.SetDisplayTime(275000);
    W.AddMessage(Msg("x"));
    W.Show();

    EXPECT_TRUE(W.isVisible());
    EXPECT_TRUE(W.IsFadingIn());
    EXPECT_EQ(W.Alpha(), 0);
    EXPECT_EQ(W.FadeAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(W.FadeAnimation()->duration(), 550);  // 110 steps of 2 every 5 ms
    EXPECT_FALSE(W.HideTimer()->isActive());  // the display time starts once fully shown

    EXPECT_EQ(RunFade(W), 110);
    EXPECT_EQ(W.Alpha(), 220);
    EXPECT_TRUE(W.HideTimer()->isActive());
    EXPECT_EQ(W.HideTimer()->interval(), 275000);

    QMetaObject::invokeMethod(W.HideTimer(), "timeout");
    EXPECT_TRUE(W.IsFadingOut());
    EXPECT_TRUE(W.isVisible());
    EXPECT_EQ(RunFade(W), 110);
    EXPECT_FALSE(W.isVisible());
    EXPECT_EQ(W.Alpha(), 0);
    EXPECT_EQ(W.MessageCount(), 1);  // messages stay after display
}

TEST(AlertFade, InterruptionsOfAFade)
{
    TAdvAlertWindow W;
    W.SetFade(0, 220, 5, 2);
    W.AddMessage(Msg("x"));

    // Closed at once in the middle of fading in.
    W.Show();
    for (int i = 0; i < 10; ++i)
        AdvanceFade(W);
    EXPECT_EQ(W.Alpha(), 20);  // 10 of the 110 steps
    EXPECT_NEAR(W.windowOpacity(), 20 / 255.0, 1 / 255.0);
    W.CloseNow();
    EXPECT_FALSE(W.isVisible());
    EXPECT_NE(W.FadeAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_FALSE(W.HideTimer()->isActive());

    // Shown again while fading out: it comes back.
    W.Show();
    RunFade(W);
    W.Hide();
    for (int i = 0; i < 30; ++i)
        AdvanceFade(W);
    ASSERT_TRUE(W.IsFadingOut());
    W.Show();
    EXPECT_TRUE(W.IsFadingIn());
    RunFade(W);
    EXPECT_EQ(W.Alpha(), 220);
    EXPECT_TRUE(W.isVisible());

    // Without auto-hide the window stays.
    W.CloseNow();
    W.SetAutoHide(false);
    W.Show();
    RunFade(W);
    EXPECT_FALSE(W.HideTimer()->isActive());

    // The close button fades it out.
    QTest::mouseClick(W.CloseButton(), Qt::LeftButton);
    EXPECT_TRUE(W.IsFadingOut());
    RunFade(W);
    EXPECT_FALSE(W.isVisible());

    // The pointer coming in during a fade-out brings it back from where it was.
    W.Show();
    RunFade(W);
    W.Hide();
    for (int i = 0; i < 30; ++i)
        AdvanceFade(W);
    QEnterEvent Enter(QPointF(5, 5), QPointF(5, 5), W.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&W, &Enter);
    EXPECT_TRUE(W.IsFadingIn());
    EXPECT_EQ(W.Alpha(), 160);
    EXPECT_EQ(RunFade(W), 30);
    EXPECT_EQ(W.Alpha(), 220);
    EXPECT_TRUE(W.isVisible());
}

TEST(AlertFade, PointerOverTheWindowHoldsIt)
{
    TAdvAlertWindow W;
    W.SetFade(0, 220, 0, 2);  // no fade steps
    W.AddMessage(Msg("x"));
    W.Show();
    ASSERT_TRUE(W.HideTimer()->isActive());

    QEnterEvent Enter(QPointF(5, 5), QPointF(5, 5), W.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&W, &Enter);
    QMetaObject::invokeMethod(W.HideTimer(), "timeout");
    EXPECT_TRUE(W.isVisible());
    EXPECT_FALSE(W.IsFadingOut());

    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(&W, &Leave);
    EXPECT_TRUE(W.HideTimer()->isActive());
    QMetaObject::invokeMethod(W.HideTimer(), "timeout");
    EXPECT_FALSE(W.isVisible());
}

TEST(AlertText, BlanksKeptAndDataShownAsWritten)
{
    TAdvAlertWindow W;
    W.AddMessage(RequestMsg(7, true, false, "01/01/2027 09:30:00", "Reportada", "Ana <Admin> & co",
                            "Fuga en <b>baño</b>   dos"));
    const QString Plain = ShownPlainText(W);
    EXPECT_TRUE(Plain.contains("Solicitud:   7               ¡URGENTE!")) << Plain.toStdString();
    EXPECT_TRUE(Plain.contains("Fecha:       01/01/2027 09:30:00"));
    EXPECT_TRUE(Plain.contains("Solicitante: Ana <Admin> & co"));
    EXPECT_TRUE(Plain.contains("Fuga en <b>baño</b>   dos"));
    EXPECT_FALSE(W.TextLabel()->text().contains("<Admin>"));
    EXPECT_EQ(W.TextLabel()->textFormat(), Qt::RichText);

    // Line breaks inside a value, as a mobile user types them, count once each.
    W.AddMessage(Msg("<br>" + AlertHtmlEscape("uno\r\ndos\rtres\ncuatro")));
    W.Next();
    EXPECT_EQ(ShownPlainText(W), "\nuno\ndos\ntres\ncuatro");
}

TEST(AlertText, HintsAndPositionFollowTheProgramsLanguage)
{
    TAdvAlertWindow W;
    W.AddMessage(Msg("a"));
    W.AddMessage(Msg("b"));
    QTranslator English;
    ASSERT_TRUE(English.load(qEnvironmentVariable("KX_BIN_DIR") + "/requests_en.qm"));
    QCoreApplication::installTranslator(&English);
    QCoreApplication::processEvents();
    EXPECT_EQ(W.NextButton()->toolTip(), "Next");
    EXPECT_EQ(W.CloseButton()->toolTip(), "Close");
    EXPECT_EQ(W.PositionLabel()->text(), "1 of 2");
    QCoreApplication::removeTranslator(&English);
    QCoreApplication::processEvents();
    EXPECT_EQ(W.PreviousButton()->toolTip(), "Anterior");
    EXPECT_EQ(W.PositionLabel()->text(), "1 de 2");
}

TEST(AlertLook, EachMessageHasItsGradientAndPicture)
{
    TAdvAlertWindow W;
    W.SetImages(RequestAlertImages());
    W.AddMessage(Msg("Urgente", 1, 0, 0x6CCFFF, 0xFFFFFF));
    W.AddMessage(Msg("Nube", 2, 1, 0x80FF80, 0x0000FF));
    W.AddMessage(Msg("Sin imagen", 3, 7));
    W.Show();

    QImage Shot = W.grab().toImage();
    QRect Area = W.MessageRect();
    EXPECT_TRUE(Near(Shot.pixelColor(Area.right() - 3, Area.top() + 2), QColor(255, 207, 108)));
    EXPECT_TRUE(Near(Shot.pixelColor(Area.right() - 3, Area.bottom() - 2), QColor(255, 255, 255)));
    EXPECT_TRUE(Near(Shot.pixelColor(1, 1 + 18 + 10), AlertColor(0xF7F3F3)));  // window gradient in the margin
    EXPECT_TRUE(Near(Shot.pixelColor(0, 50), AlertColor(0x947C7C)));               // border
    EXPECT_TRUE(W.ImageLabel()->isVisible());
    EXPECT_EQ(W.ImageLabel()->pixmap().toImage(), W.Images().at(0).toImage());

    W.Next();
    Shot = W.grab().toImage();
    EXPECT_TRUE(Near(Shot.pixelColor(Area.right() - 3, Area.top() + 2), QColor(128, 255, 128)));
    EXPECT_TRUE(Near(Shot.pixelColor(Area.right() - 3, Area.bottom() - 2), QColor(255, 0, 0)));
    EXPECT_EQ(W.ImageLabel()->pixmap().toImage(), W.Images().at(1).toImage());

    W.Next();  // an image index outside the list shows no picture
    EXPECT_FALSE(W.ImageLabel()->isVisible());
}

TEST(AlertImages, StripCutIntoPicturesWithFuchsiaTransparent)
{
    QImage Strip(48, 24, QImage::Format_RGB32);
    Strip.fill(QColor(255, 0, 255));
    Strip.setPixelColor(3, 4, Qt::red);
    Strip.setPixelColor(24 + 5, 6, Qt::blue);
    const QList<QPixmap> Images = ImageListFromStrip(Strip);
    ASSERT_EQ(Images.size(), 2);
    const QImage A = Images[0].toImage(), B = Images[1].toImage();
    EXPECT_EQ(A.size(), QSize(24, 24));
    EXPECT_EQ(qAlpha(A.pixel(0, 0)), 0);
    EXPECT_EQ(A.pixelColor(3, 4), QColor(Qt::red));
    EXPECT_EQ(B.pixelColor(5, 6), QColor(Qt::blue));
    EXPECT_EQ(qAlpha(B.pixel(3, 4)), 0);

    const QList<QPixmap> Requests = RequestAlertImages();
    ASSERT_EQ(Requests.size(), 2);
    for (const QPixmap& P : Requests) {
        EXPECT_EQ(P.size(), QSize(24, 24));
        EXPECT_TRUE(P.toImage().hasAlphaChannel());
        EXPECT_EQ(qAlpha(P.toImage().pixel(0, 0)), 0);
    }
    EXPECT_TRUE(ImageListFromStrip(QImage()).isEmpty());
}

// The picture written is the window as shown: its size, the message's gradient at the top of
// its area, and its text.
void ExpectScreenshot(TAdvAlertWindow& W, const char* Name, quint32 Color, const QString& Text)
{
    const QString File = kxtest::SaveScreenshot(W, Name);
    ASSERT_FALSE(File.isEmpty()) << Name;
    const QImage Shot(File);
    EXPECT_EQ(Shot.size(), W.size()) << Name;
    const QRect Area = W.MessageRect();
    EXPECT_TRUE(Near(Shot.pixelColor(Area.right() - 3, Area.top() + 2), AlertColor(Color)))
        << Name << ": " << Shot.pixelColor(Area.right() - 3, Area.top() + 2).name().toStdString();
    EXPECT_TRUE(ShownPlainText(W).contains(Text)) << Name << ": " << ShownPlainText(W).toStdString();
}

TEST(AlertScreenshots, RequestsAndCloudMessages)
{
    {
        TAdvAlertWindow W;
        W.SetImages(RequestAlertImages());
        W.SetShowPopup(true);
        W.AddMessage(RequestMsg(12, true, false, "01/01/2027 09:30:00", "Reportada", "Ana Pérez",
                                "No enciende el compresor de la cámara fría del almacén 3."));
        W.AddMessage(RequestMsg(15, false, true, "31/12/2026", "Recordatorio", "Luis Ortega", "Cambio de filtros"));
        W.Show();
        ExpectScreenshot(W, "alert_requests", 0x6CCFFF, "Solicitante: Ana Pérez");
        W.Next();
        ExpectScreenshot(W, "alert_requests_reminder", 0xA8FFFF, "Solicitante: Luis Ortega");
        W.AddMessage(RequestMsg(16, true, true, "02/01/2027 18:05:00", "Recordatorio",
                                "María de los Ángeles Fernández-Villaverde y Castañeda",
                                QString("Descripción larga que no cabe en la ventana. ").repeated(6)));
        W.Next();
        ExpectScreenshot(W, "alert_requests_long", 0x6CCFFF, "Fernández-Villaverde y Castañeda");
    }
    {
        TAdvAlertWindow W;
        W.SetImages(RequestAlertImages());
        W.SetAutoSize(true);
        TAlertMessage M;
        M.Text << "<b>KX - Solicitudes de la nube</b><hr><br>"
               << "<B><FONT size=\"10\"> 3</FONT></B> solicitudes nuevas de KXmobile fueron agregadas a su base de "
                  "datos de solicitudes.<br>";
        M.Color = 0x80FF80;
        M.ColorTo = 0xFFFFFF;
        W.AddMessage(M);
        W.Show();
        ExpectScreenshot(W, "alert_cloud", 0x80FF80, "3 solicitudes nuevas de KXmobile");
    }
}

}  // namespace
