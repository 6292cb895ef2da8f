#include "modPublicStyle.h"

#include "KXIcons.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

TfrmPublicStyle* frmPublicStyle = nullptr;

QString TBooleanSiNoDelegate::Text(const QVariant& Value)
{
    if (!Value.isValid() || Value.isNull()) {
        return {};
    }
    return Value.toBool() ? tr("Sí") : tr("No");
}

QString TBooleanSiNoDelegate::displayText(const QVariant& Value, const QLocale&) const
{
    return Text(Value);
}

void TBooleanSiNoDelegate::initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const
{
    QStyledItemDelegate::initStyleOption(Option, Index);
    Option->displayAlignment = Qt::AlignCenter;
    Option->features &= ~QStyleOptionViewItem::HasDecoration;
    Option->icon = QIcon();
}

TfrmPublicStyle::TfrmPublicStyle(QObject* Owner) : QObject(Owner)
{
    setObjectName(QStringLiteral("frmPublicStyle"));
    cxBooleanSiNo = new TBooleanSiNoDelegate(this);
    const std::pair<int, TKXPicture> pictures[] = {
        {imgAgregar, TKXPicture::Add},          {imgEliminar, TKXPicture::Delete},
        {imgModificar, TKXPicture::Edit},       {imgHistEmail, TKXPicture::Mail},
        {imgRefresh, TKXPicture::Refresh},      {imgGrupos, TKXPicture::ClearGroups},
        {imgGruposExpande, TKXPicture::ExpandGroups}, {imgGruposContrae, TKXPicture::CollapseGroups},
        {imgCerrar, TKXPicture::Close},
    };
    for (const auto& [index, picture] : pictures) {
        EditImages.SetIcon(index, KXIcon(picture));
    }
    DataModuleCreate();
}

TfrmPublicStyle::~TfrmPublicStyle()
{
    if (frmPublicStyle == this) {
        frmPublicStyle = nullptr;
    }
}

void TfrmPublicStyle::DataModuleCreate()
{
    fLookAndFeelKind = LookAndFeelController;
    for (TEditStyleController* controller : {&cxMdiEditStyleController, &cxEditStyleLabels}) {
        for (TEditStyle* style : controller->Styles()) {
            style->Kind = fLookAndFeelKind;
            style->NativeStyle = false;
        }
    }
    ApplyLook();
}

QPalette TfrmPublicStyle::KXPalette()
{
    QPalette p;
    const QColor window(0xef, 0xf2, 0xf7);
    const QColor button(0xe3, 0xe9, 0xf2);
    const QColor text(0x1e, 0x26, 0x33);
    const QColor highlight(0x2f, 0x6d, 0xb5);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf4, 0xf7, 0xfb));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xd5, 0xdd, 0xea));
    p.setColor(QPalette::Mid, QColor(0xa8, 0xb6, 0xcc));
    p.setColor(QPalette::Dark, QColor(0x7d, 0x8d, 0xa8));
    p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x88, 0x94));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(0x8a, 0x92, 0x9e));
    }
    return p;
}

void TfrmPublicStyle::ApplyLook()
{
    if (fLookAndFeelKind != TLookAndFeelKind::KX || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return;
    }
    // One look of our own on every desktop: not the platform's native widget style.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    QApplication::setPalette(KXPalette());
}

void TfrmPublicStyle::PanelStyler_Office(QWidget* Panel) const
{
    if (!Panel) {
        return;
    }
    if (auto* frame = qobject_cast<QFrame*>(Panel)) {
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Plain);
    }
    QPalette p = Panel->palette();
    p.setColor(QPalette::Window, QColor(0xd6, 0xe4, 0xf5));
    Panel->setPalette(p);
    Panel->setAutoFillBackground(true);
}

void TfrmPublicStyle::StyleLabel(QWidget* Label) const
{
    if (!Label) {
        return;
    }
    if (auto* frame = qobject_cast<QFrame*>(Label)) {
        frame->setFrameShape(QFrame::NoFrame);
    }
    QPalette p = Label->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    p.setColor(QPalette::Disabled, QPalette::WindowText, p.color(QPalette::ButtonText));
    Label->setPalette(p);
    Label->setAutoFillBackground(true);
    QFont f = Label->font();
    f.setBold(true);
    Label->setFont(f);
}
