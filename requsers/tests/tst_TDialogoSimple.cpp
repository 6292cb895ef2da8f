#include "RequsersTesting.h"
#include "TDialogoSimple.h"
#include "modBotAceptCancelSimple.h"
#include "KXIcons.h"
#include "modPublicStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

using namespace requsers_test;

namespace {

// A descendant as Requsers' dialogs are built: Aceptar enabled on activation, both buttons close.
class TSampleDialog : public TTfrmDialogoSimple {
public:
    explicit TSampleDialog(bool EnableOnActivate = true) : enable_(EnableOnActivate)
    {
        auto* layout = new QVBoxLayout(ClientArea());
        edit = new QLineEdit(ClientArea());
        layout->addWidget(edit);
        connect(cxButtonAceptar(), &QPushButton::clicked, this, [this] { accept(); });
    }
    QLineEdit* edit = nullptr;
    int cancelClicks = 0;

protected:
    void FormActivate() override
    {
        TTfrmDialogoSimple::FormActivate();
        if (enable_) {
            EnableAceptar();
        }
    }
    void cxButtonCancelarClick() override
    {
        TTfrmDialogoSimple::cxButtonCancelarClick();
        ++cancelClicks;
        reject();
    }

private:
    bool enable_;
};

class DialogoSimpleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
};

TEST_F(DialogoSimpleTest, ButtonsAndCaptionAsCreated)
{
    TSampleDialog d(false);
    EXPECT_EQ(d.windowTitle(), "Dialogo");
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(d.cxButtonAceptar()->text(), "Aceptar");
    EXPECT_EQ(d.cxButtonCancelar()->text(), "Cancelar");
    EXPECT_FALSE(d.cxButtonAceptar()->icon().isNull());
    EXPECT_FALSE(d.cxButtonCancelar()->icon().isNull());
    EXPECT_FALSE(d.fraBotAceptCancelSimple->focusPolicy() & Qt::TabFocus);
    d.open();
    QApplication::processEvents();
    EXPECT_FALSE(d.cxButtonAceptar()->isEnabled());  // nobody enabled it
    EXPECT_FALSE(d.Cancelled());
    EXPECT_EQ(d.fraBotAceptCancelSimple->height(), 42);
    // The strip sits at the foot, the buttons at its right edge, Aceptar before Cancelar.
    EXPECT_EQ(d.fraBotAceptCancelSimple->geometry().bottom(), d.rect().bottom());
    EXPECT_LT(d.cxButtonAceptar()->x(), d.cxButtonCancelar()->x());
    EXPECT_GT(d.cxButtonCancelar()->geometry().right(), d.fraBotAceptCancelSimple->width() - 20);
    EXPECT_GE(d.cxButtonAceptar()->width(), 78);
    EXPECT_GE(d.cxButtonAceptar()->height(), 31);
}

TEST_F(DialogoSimpleTest, AceptarLeavesCancelledFalse)
{
    TSampleDialog d;
    d.open();
    QApplication::processEvents();
    ASSERT_TRUE(d.cxButtonAceptar()->isEnabled());
    QTest::mouseClick(d.cxButtonAceptar(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.Cancelled());
}

TEST_F(DialogoSimpleTest, EscIsCancelarWhileCancelarIsEnabled)
{
    {
        TSampleDialog d;
        d.open();
        d.edit->setFocus();
        QApplication::processEvents();
        QTest::keyClick(d.edit, Qt::Key_Escape);  // from a control: the form sees it too
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(d.Cancelled());
        EXPECT_EQ(d.cancelClicks, 1);
    }
    {
        TSampleDialog d;
        d.open();
        QApplication::processEvents();
        d.cxButtonCancelar()->setEnabled(false);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());  // nothing happens, not even the dialog's own Esc
        EXPECT_FALSE(d.Cancelled());
        EXPECT_EQ(d.cancelClicks, 0);
        d.cxButtonCancelar()->setEnabled(true);
        QTest::mouseClick(d.cxButtonCancelar(), Qt::LeftButton);
        EXPECT_TRUE(d.Cancelled());
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(DialogoSimpleTest, CloseOnlyShowsOneCerrarButtonWithoutPicture)
{
    for (const bool byEsc : {false, true}) {
        TSampleDialog d;
        d.SetCloseOnly();
        d.open();
        QApplication::processEvents();
        EXPECT_FALSE(d.cxButtonAceptar()->isVisible());
        EXPECT_TRUE(d.cxButtonCancelar()->isVisible());
        EXPECT_EQ(d.cxButtonCancelar()->text(), "Cerrar");
        EXPECT_TRUE(d.cxButtonCancelar()->icon().isNull());
        if (byEsc) {
            QTest::keyClick(&d, Qt::Key_Escape);
        } else {
            QTest::mouseClick(d.cxButtonCancelar(), Qt::LeftButton);
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(d.Cancelled());
    }
}

TEST_F(DialogoSimpleTest, ClosedAnyOtherWayIsNotCancelled)
{
    TSampleDialog d;
    d.open();
    QApplication::processEvents();
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.Cancelled());
}

TEST_F(DialogoSimpleTest, Screenshot)
{
    TSampleDialog d;
    d.setWindowTitle("Dialogo");
    d.edit->setText("Texto de ejemplo");
    d.resize(360, 110);
    d.show();
    QApplication::processEvents();
    const QImage Shot(SaveScreenshot(&d, "TTfrmDialogoSimple"));
    EXPECT_EQ(Shot.size(), QSize(360, 110));
    // the edit's field at its empty right end, in the field's own colour
    const QRect Field = d.edit->geometry().translated(d.edit->parentWidget()->mapTo(&d, QPoint()));
    EXPECT_EQ(Shot.pixelColor(Field.right() - 6, Field.center().y()), d.edit->palette().color(QPalette::Base));
    TSampleDialog closeOnly;
    closeOnly.SetCloseOnly();
    closeOnly.resize(360, 110);
    closeOnly.show();
    const QImage CloseShot(SaveScreenshot(&closeOnly, "TTfrmDialogoSimple_CloseOnly"));
    EXPECT_EQ(CloseShot.size(), QSize(360, 110));
    EXPECT_FALSE(closeOnly.cxButtonAceptar()->isVisible());
    EXPECT_EQ(closeOnly.cxButtonCancelar()->text(), "Cerrar");
}

TEST(PublicStyleTest, ImagesAtTheUsersWindowIndexesAndOwnLook)
{
    EnsureApplication();
    ASSERT_NE(frmPublicStyle, nullptr);
    const TfrmPublicStyle& s = *frmPublicStyle;
    EXPECT_EQ(s.EditImages.Count(), 90);
    for (int index : {0, 1, 2, 6, 16, 49, 53, 54, 65}) {
        const QIcon icon = s.EditImages.Icon(index);
        ASSERT_FALSE(icon.isNull()) << index;
        const QImage image = icon.pixmap(16, 16).toImage();
        EXPECT_EQ(image.size(), QSize(16, 16)) << index;
        // Something drawn, on a transparent ground.
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(opaque, 12) << index;
        EXPECT_LT(opaque, 256) << index;
    }
    EXPECT_TRUE(s.EditImages.Icon(3).isNull());
    EXPECT_TRUE(s.EditImages.Icon(90).isNull());
    // The pictures differ from each other.
    EXPECT_NE(s.EditImages.Icon(0).pixmap(16).toImage(), s.EditImages.Icon(1).pixmap(16).toImage());

    // Every style of both edit style controllers follows our look, none the native one.
    for (const TEditStyleController* c : {&s.cxMdiEditStyleController, &s.cxEditStyleLabels}) {
        for (const TEditStyle* st : const_cast<TEditStyleController*>(c)->Styles()) {
            EXPECT_FALSE(st->NativeStyle);
            EXPECT_EQ(st->Kind, TLookAndFeelKind::KX);
        }
    }
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), TfrmPublicStyle::KXPalette().color(QPalette::Highlight));
}

TEST(PublicStyleTest, BooleanSiNoShowsCentredTextWithoutPicture)
{
    EnsureApplication();
    EXPECT_EQ(TBooleanSiNoDelegate::Text(true), "Sí");
    EXPECT_EQ(TBooleanSiNoDelegate::Text(false), "No");
    EXPECT_EQ(TBooleanSiNoDelegate::Text(-1), "Sí");  // Jet's true
    EXPECT_EQ(TBooleanSiNoDelegate::Text(0), "No");
    EXPECT_EQ(TBooleanSiNoDelegate::Text(QVariant()), "");

    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), true);
    model.setData(model.index(0, 0), QIcon(QPixmap(8, 8)), Qt::DecorationRole);
    QStyleOptionViewItem option;
    struct Probe : TBooleanSiNoDelegate {
        using TBooleanSiNoDelegate::initStyleOption;
    } probe;
    probe.initStyleOption(&option, model.index(0, 0));
    EXPECT_EQ(option.displayAlignment, Qt::AlignCenter);
    EXPECT_FALSE(option.features & QStyleOptionViewItem::HasDecoration);
    EXPECT_EQ(probe.displayText(model.data(model.index(0, 0)), QLocale()), "Sí");
}

TEST(PublicStyleTest, ScreenshotOfOurPictures)
{
    EnsureApplication();
    // Our drawings (what a bare machine shows) at 16 and 32 pixels.
    const int count = int(TKXPicture::Password) + 1;
    QPixmap sheet(count * 40 + 8, 64);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const QIcon icon = KXDrawnIcon(TKXPicture(i));
        painter.drawPixmap(8 + i * 40, 4, icon.pixmap(16, 16));
        painter.drawPixmap(8 + i * 40, 26, icon.pixmap(32, 32));
    }
    painter.end();
    QLabel label;
    label.setPixmap(sheet);
    label.resize(sheet.size());
    const QImage Shot(SaveScreenshot(&label, "KXPictures"));
    ASSERT_EQ(Shot.size(), sheet.size());
    EXPECT_EQ(Shot.pixelColor(2, 2), QColor(Qt::white));
    // every picture drawn at both sizes: not the white ground alone
    auto Drawn = [&](const QRect& Cell) {
        int N = 0;
        for (int y = Cell.top(); y <= Cell.bottom(); ++y)
            for (int x = Cell.left(); x <= Cell.right(); ++x)
                N += Shot.pixelColor(x, y) != QColor(Qt::white);
        return N;
    };
    for (int i = 0; i < count; ++i) {
        EXPECT_GT(Drawn(QRect(8 + i * 40, 4, 16, 16)), 12) << i;
        EXPECT_GT(Drawn(QRect(8 + i * 40, 26, 32, 32)), 48) << i;
    }
}

}  // namespace
