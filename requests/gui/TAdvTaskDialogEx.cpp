#include "TAdvTaskDialogEx.h"

#include "ProgramTitle.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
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
