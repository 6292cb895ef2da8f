#include "TAdvTaskDialogEx.h"

#include "ProgramTitle.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Qt has no shield outside Windows: a blue and yellow quartered shield.
QPixmap ShieldPixmap(int Size)
{
    QPixmap Pixmap(Size, Size);
    Pixmap.fill(Qt::transparent);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    const qreal S = Size;
    QPainterPath Shield;
    Shield.moveTo(S * 0.5, S * 0.04);
    Shield.cubicTo(S * 0.66, S * 0.14, S * 0.80, S * 0.16, S * 0.92, S * 0.16);
    Shield.cubicTo(S * 0.92, S * 0.60, S * 0.80, S * 0.82, S * 0.5, S * 0.96);
    Shield.cubicTo(S * 0.20, S * 0.82, S * 0.08, S * 0.60, S * 0.08, S * 0.16);
    Shield.cubicTo(S * 0.20, S * 0.16, S * 0.34, S * 0.14, S * 0.5, S * 0.04);
    Shield.closeSubpath();
    P.setClipPath(Shield);
    const QColor Blue(0x1f, 0x5f, 0xbf);
    const QColor Yellow(0xf2, 0xc2, 0x00);
    const qreal H = S * 0.5;
    P.fillRect(QRectF(0, 0, H, H), Blue);
    P.fillRect(QRectF(H, 0, S - H, H), Yellow);
    P.fillRect(QRectF(0, H, H, S - H), Yellow);
    P.fillRect(QRectF(H, H, S - H, S - H), Blue);
    P.setClipping(false);
    P.setPen(QPen(QColor(0x20, 0x20, 0x40), qMax(1.0, S / 24)));
    P.drawPath(Shield);
    return Pixmap;
}

int WrappedHeight(const QLabel* Label, int Width)
{
    if (!Label || Label->isHidden() || Label->text().isEmpty())
        return 0;
    return Label->fontMetrics().boundingRect(QRect(0, 0, Width, 1 << 20), Qt::TextWordWrap | Qt::TextExpandTabs, Label->text()).height();
}

int NaturalWidth(const QLabel* Label)
{
    if (!Label || Label->isHidden() || Label->text().isEmpty())
        return 0;
    return Label->fontMetrics().boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextExpandTabs, Label->text()).width() + 1;
}

// The screen a dialog of this parent appears on.
QScreen* DialogScreen(const QWidget* Parent)
{
    if (Parent && Parent->screen())
        return Parent->screen();
    return QGuiApplication::primaryScreen();
}

// The width of the text column: about 40 average characters at least, more as the texts grow,
// `AvailableWidth` at most.
int TaskDialogTextWidth(const QLabel* Instruction, const QLabel* Content, int AvailableWidth)
{
    const QFontMetrics Metrics = Content->fontMetrics();
    const int MinWidth = 40 * Metrics.averageCharWidth();
    const int MaxWidth = qMax(MinWidth, AvailableWidth);
    const int Natural = qMax(NaturalWidth(Instruction), NaturalWidth(Content));
    // Lines of up to about 60 characters are not wrapped; a longer text keeps a few lines high:
    // wider as it grows, until the block is about six times as wide as it is tall.
    if (Natural <= 60 * Metrics.averageCharWidth())
        return qBound(MinWidth, Natural, MaxWidth);
    int Width = MinWidth;
    const int Step = 4 * Metrics.averageCharWidth();
    while (Width < MaxWidth && Width < Natural
           && 6 * (WrappedHeight(Instruction, Width) + WrappedHeight(Content, Width)) > Width)
        Width = qMin(MaxWidth, Width + Step);
    return Width;
}

}  // namespace

QPixmap TaskDialogIconPixmap(TDialogIcon Icon, int Size)
{
    QStyle* Style = QApplication::style();
    switch (Icon) {
    case TDialogIcon::Warning: return Style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(Size, Size);
    case TDialogIcon::Error: return Style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(Size, Size);
    case TDialogIcon::Information:
        return Style->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(Size, Size);
    case TDialogIcon::Question: return Style->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(Size, Size);
    case TDialogIcon::Shield: return ShieldPixmap(Size);
    case TDialogIcon::Blank: {
        QPixmap Blank(Size, Size);
        Blank.fill(Qt::transparent);
        return Blank;
    }
    case TDialogIcon::None: break;
    }
    return {};
}

TAdvTaskDialogEx::TAdvTaskDialogEx(const TTaskDialogSpec& Spec, QWidget* Parent)
    : QDialog(Parent)
    , Spec_(Spec)
{
    setObjectName(QStringLiteral("TAdvTaskDialogEx"));
    // Without a title of its own the dialog carries the program's name, as Windows does.
    setWindowTitle(Spec_.Title.isEmpty() ? ProgramTitle() : Spec_.Title);

    auto* Main = new QVBoxLayout(this);
    auto* Top = new QHBoxLayout;
    Main->addLayout(Top);

    IconLabel_ = new QLabel(this);
    IconLabel_->setObjectName(QStringLiteral("IconLabel"));
    const int IconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const QPixmap Icon = TaskDialogIconPixmap(Spec_.Icon, IconSize);
    IconLabel_->setPixmap(Icon);
    IconLabel_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    IconLabel_->setVisible(!Icon.isNull());
    Top->addWidget(IconLabel_, 0, Qt::AlignTop);

    auto* Texts = new QVBoxLayout;
    Top->addLayout(Texts, 1);

    InstructionLabel_ = new QLabel(Spec_.Instruction, this);
    InstructionLabel_->setObjectName(QStringLiteral("InstructionLabel"));
    InstructionLabel_->setTextFormat(Qt::PlainText);
    InstructionLabel_->setWordWrap(true);
    QFont Large = InstructionLabel_->font();
    Large.setBold(true);
    if (Large.pointSizeF() > 0)
        Large.setPointSizeF(Large.pointSizeF() * 1.35);
    else
        Large.setPixelSize(Large.pixelSize() * 4 / 3);
    InstructionLabel_->setFont(Large);
    InstructionLabel_->setVisible(!Spec_.Instruction.isEmpty());
    Texts->addWidget(InstructionLabel_);

    ContentLabel_ = new QLabel(Spec_.Content, this);
    ContentLabel_->setObjectName(QStringLiteral("ContentLabel"));
    ContentLabel_->setTextFormat(Qt::PlainText);
    ContentLabel_->setWordWrap(true);
    ContentLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ContentLabel_->setVisible(!Spec_.Content.isEmpty());
    Texts->addWidget(ContentLabel_);
    Texts->addStretch();

    if (!Spec_.ExpandedText.isEmpty()) {
        ExpandButton_ = new QPushButton(Spec_.ExpandControlText, this);
        ExpandButton_->setObjectName(QStringLiteral("ExpandButton"));
        ExpandButton_->setFlat(true);
        ExpandButton_->setAutoDefault(false);
        connect(ExpandButton_, &QPushButton::clicked, this, [this] { SetExpanded(!Expanded_); });
        Main->addWidget(ExpandButton_, 0, Qt::AlignLeft);

        ExpandedLabel_ = new QLabel(Spec_.ExpandedText, this);
        ExpandedLabel_->setObjectName(QStringLiteral("ExpandedLabel"));
        ExpandedLabel_->setTextFormat(Qt::PlainText);
        ExpandedLabel_->setWordWrap(true);
        ExpandedLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ExpandedLabel_->setVisible(false);
        Main->addWidget(ExpandedLabel_);
    }

    auto* Foot = new QHBoxLayout;
    Main->addLayout(Foot);
    if (!Spec_.VerificationText.isEmpty()) {
        VerificationBox_ = new QCheckBox(Spec_.VerificationText, this);
        VerificationBox_->setObjectName(QStringLiteral("VerificationBox"));
        VerificationBox_->setChecked(Spec_.VerificationChecked);
        Foot->addWidget(VerificationBox_);
    }
    Foot->addStretch();

    const int DefaultResult = Spec_.EffectiveDefaultButton();
    QPushButton* DefaultFocus = nullptr;
    for (const TTaskDialogButton& B : Spec_.Buttons()) {
        auto* Button = new QPushButton(B.Caption, this);
        Button->setProperty("taskDialogResult", B.Result);
        Button->setAutoDefault(false);
        if (B.Result == DefaultResult) {
            Button->setDefault(true);
            DefaultFocus = Button;
        }
        const int Result = B.Result;
        connect(Button, &QPushButton::clicked, this, [this, Result] { done(Result); });
        Foot->addWidget(Button);
        Buttons_.append(Button);
    }
    // The text column's width, from the texts and the screen: two thirds of the screen at most,
    // less the icon and the margins.
    const QScreen* Screen = DialogScreen(Parent);
    const int Frame = Main->contentsMargins().left() + Main->contentsMargins().right() + Top->spacing()
                      + (IconLabel_->isHidden() ? 0 : Icon.width() / Icon.devicePixelRatio());
    const int Available = (Screen ? Screen->availableGeometry().width() * 2 / 3 : 800) - Frame;
    const int TextWidth = TaskDialogTextWidth(InstructionLabel_, ContentLabel_, Available);
    for (QLabel* Label : {InstructionLabel_, ContentLabel_})
        Label->setFixedWidth(TextWidth);
    if (ExpandedLabel_)
        ExpandedLabel_->setMaximumWidth(TextWidth + Frame);
    Main->setSizeConstraint(QLayout::SetFixedSize);
    // Hidden still, so this only makes it the focus widget that showing the dialog activates.
    if (DefaultFocus)
        DefaultFocus->setFocus();
}

bool TAdvTaskDialogEx::IsVerified() const
{
    return VerificationBox_ && VerificationBox_->isChecked();
}

QPushButton* TAdvTaskDialogEx::ButtonFor(int Result) const
{
    for (QPushButton* B : Buttons_)
        if (B->property("taskDialogResult").toInt() == Result)
            return B;
    return nullptr;
}

void TAdvTaskDialogEx::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (Event->spontaneous())
        return;
    // Centred on the parent's window while that one is on screen, else on the screen.
    adjustSize();
    const QWidget* Over = parentWidget() ? parentWidget()->window() : nullptr;
    QRect Area;
    if (Over && Over->isVisible())
        Area = Over->frameGeometry();
    else if (const QScreen* Screen = DialogScreen(Over))
        Area = Screen->availableGeometry();
    if (Area.isEmpty())
        return;
    QRect Place(QPoint(0, 0), frameGeometry().size());
    Place.moveCenter(Area.center());
    if (const QScreen* Screen = DialogScreen(Over)) {
        // Never off the screen, also for a parent near its edge.
        const QRect Desk = Screen->availableGeometry();
        Place.moveLeft(qBound(Desk.left(), Place.left(), qMax(Desk.left(), Desk.right() - Place.width() + 1)));
        Place.moveTop(qBound(Desk.top(), Place.top(), qMax(Desk.top(), Desk.bottom() - Place.height() + 1)));
    }
    move(Place.topLeft());
}

void TAdvTaskDialogEx::reject()
{
    done(Spec_.CloseResult());
}

void TAdvTaskDialogEx::SetExpanded(bool Expanded)
{
    if (!ExpandedLabel_)
        return;
    Expanded_ = Expanded;
    ExpandedLabel_->setVisible(Expanded);
    ExpandButton_->setText(Expanded ? Spec_.CollapseControlText : Spec_.ExpandControlText);
}
