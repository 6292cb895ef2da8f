#include "TAdvAlertWindow.h"

#include <QEnterEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int CaptionHeight = 18;
constexpr int FooterHeight = 22;
constexpr int Border = 1;
constexpr int ImageSize = 24;
constexpr int Spacing = 4;
constexpr int MinAutoTextWidth = 160;
constexpr int MaxAutoTextWidth = 360;

QString MessageHtml(const TAlertMessage& Message)
{
    // The lines carry their own <br>; blanks stay as written.
    return QStringLiteral("<div style=\"white-space:pre-wrap\">") + Message.Text.join(QString()) +
           QStringLiteral("</div>");
}

QToolButton* MakeButton(QWidget* Parent)
{
    auto* B = new QToolButton(Parent);
    B->setAutoRaise(true);
    B->setFocusPolicy(Qt::NoFocus);
    B->setFixedSize(18, 18);
    return B;
}

}  // namespace

QColor AlertColor(quint32 BGR)
{
    return QColor(int(BGR & 0xFF), int((BGR >> 8) & 0xFF), int((BGR >> 16) & 0xFF));
}

QList<QPixmap> ImageListFromStrip(const QImage& Strip, int Size, QColor Transparent)
{
    QList<QPixmap> Images;
    if (Strip.isNull() || Size <= 0)
        return Images;
    QImage Source = Strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb Key = Transparent.rgb();
    for (int y = 0; y < Source.height(); ++y) {
        auto* Line = reinterpret_cast<QRgb*>(Source.scanLine(y));
        for (int x = 0; x < Source.width(); ++x)
            if ((Line[x] | 0xFF000000u) == (Key | 0xFF000000u))
                Line[x] = qRgba(0, 0, 0, 0);
    }
    for (int x = 0; x + Size <= Source.width(); x += Size)
        Images.append(QPixmap::fromImage(Source.copy(x, 0, Size, std::min(Size, Source.height()))));
    return Images;
}

QList<QPixmap> RequestAlertImages()
{
    return ImageListFromStrip(QImage(QStringLiteral(":/alert/request_images.png")), ImageSize);
}

TAdvAlertWindow::TAdvAlertWindow(QWidget* Parent)
    : QWidget(Parent)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    ApplyFlags();

    QFont F;
    F.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    F.setPointSize(8);
    setFont(F);

    SetWindowColors(0xF7F3F3, 0xE6D8D8);
    SetCaptionColors(0xBFA7A8, 0x947C7C);
    SetBorderColor(0x947C7C);

    ImageLabel_ = new QLabel(this);
    ImageLabel_->setFixedSize(ImageSize, ImageSize);
    TextLabel_ = new QLabel(this);
    TextLabel_->setTextFormat(Qt::RichText);
    TextLabel_->setWordWrap(true);
    TextLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TextLabel_->setTextInteractionFlags(Qt::NoTextInteraction);
    PositionLabel_ = new QLabel(this);
    PositionLabel_->setAlignment(Qt::AlignCenter);

    PreviousButton_ = MakeButton(this);
    PreviousButton_->setArrowType(Qt::LeftArrow);
    NextButton_ = MakeButton(this);
    NextButton_->setArrowType(Qt::RightArrow);
    CloseButton_ = MakeButton(this);
    CloseButton_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    DeleteButton_ = MakeButton(this);
    DeleteButton_->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    DeleteButton_->hide();
    PopupButton_ = MakeButton(this);
    PopupButton_->setArrowType(Qt::DownArrow);
    PopupButton_->hide();

    connect(PreviousButton_, &QToolButton::clicked, this, [this] { Previous(); RestartHideTimer(); });
    connect(NextButton_, &QToolButton::clicked, this, [this] { Next(); RestartHideTimer(); });
    connect(CloseButton_, &QToolButton::clicked, this, [this] { Hide(); });
    connect(DeleteButton_, &QToolButton::clicked, this, [this] {
        if (Active_ >= 0)
            DeleteMessage(Active_);
        RestartHideTimer();
    });
    connect(PopupButton_, &QToolButton::clicked, this, [this] {
        if (PopupMenu_)
            PopupMenu_->popup(PopupButton_->mapToGlobal(QPoint(0, PopupButton_->height())));
    });

    HideTimer_ = new QTimer(this);
    HideTimer_->setSingleShot(true);
    HideTimer_->setInterval(60000);
    connect(HideTimer_, &QTimer::timeout, this, [this] {
        if (Hovered_)
            return;  // the pointer is over the window: it stays until the pointer leaves
        Hide();
    });
    FadeAnimation_ = new QPropertyAnimation(this, "windowOpacity", this);
    connect(FadeAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& Opacity) { Alpha_ = std::clamp(qRound(Opacity.toReal() * 255), 0, 255); });
    connect(FadeAnimation_, &QAbstractAnimation::finished, this, [this] { FadeEnded(); });

    Retranslate();
}

TAdvAlertWindow::~TAdvAlertWindow() = default;

void TAdvAlertWindow::Retranslate()
{
    if (!CustomHints_)
        Hints_ = {tr("Siguiente"), tr("Anterior"), tr("Cerrar"), tr("Eliminar"), tr("Popup")};
    if (!CustomFormat_)
        PositionFormat_ = tr("%d de %d");
    NextButton_->setToolTip(Hints_.Next);
    PreviousButton_->setToolTip(Hints_.Previous);
    CloseButton_->setToolTip(Hints_.Close);
    DeleteButton_->setToolTip(Hints_.Delete);
    PopupButton_->setToolTip(Hints_.Popup);
    Refresh();  // the position text and its width
}

void TAdvAlertWindow::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(Event);
}

void TAdvAlertWindow::ApplyFlags()
{
    const bool WasVisible = isVisible();
    Qt::WindowFlags Flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    if (OnTop_)
        Flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(Flags);
    if (WasVisible)
        show();  // changing the flags hides a window
}

int TAdvAlertWindow::AddMessage(const TAlertMessage& Message)
{
    Messages_.append(Message);
    if (Active_ < 0)
        Active_ = 0;
    Refresh();
    return Messages_.size() - 1;
}

void TAdvAlertWindow::AddMessages(const QList<TAlertMessage>& List)
{
    if (List.isEmpty())
        return;
    Messages_.append(List);
    if (Active_ < 0)
        Active_ = 0;
    Refresh();
}

void TAdvAlertWindow::DeleteMessage(int Index)
{
    if (Index < 0 || Index >= Messages_.size())
        return;
    Messages_.removeAt(Index);
    if (Messages_.isEmpty()) {
        Active_ = -1;
        CloseNow();
    } else if (Active_ >= Messages_.size()) {
        Active_ = Messages_.size() - 1;
    }
    Refresh();
}

void TAdvAlertWindow::ClearMessages()
{
    Messages_.clear();
    Active_ = -1;
    CloseNow();
    Refresh();
}

void TAdvAlertWindow::SetActiveMessage(int Index)
{
    if (Messages_.isEmpty())
        return;
    Active_ = std::clamp(Index, 0, int(Messages_.size()) - 1);
    Refresh();
}

void TAdvAlertWindow::First()
{
    SetActiveMessage(0);
}

void TAdvAlertWindow::Next()
{
    SetActiveMessage(Active_ + 1);
}

void TAdvAlertWindow::Previous()
{
    SetActiveMessage(Active_ - 1);
}

QString TAdvAlertWindow::PositionText() const
{
    // Filled by hand rather than by a printf-style call: the format is a translatable text.
    QString Text = PositionFormat_;
    const QString Values[2] = {QString::number(Messages_.isEmpty() ? 0 : Active_ + 1),
                               QString::number(Messages_.size())};
    int From = 0;
    for (const QString& V : Values) {
        const int At = Text.indexOf(QLatin1String("%d"), From);
        if (At < 0)
            break;
        Text.replace(At, 2, V);
        From = At + V.size();
    }
    return Text;
}

QRect TAdvAlertWindow::MessageRect() const
{
    return QRect(Border + Margin_, Border + CaptionHeight + Margin_, width() - 2 * (Border + Margin_),
                 height() - 2 * Border - CaptionHeight - FooterHeight - 2 * Margin_);
}

void TAdvAlertWindow::Refresh()
{
    const bool Has = Active_ >= 0 && Active_ < Messages_.size();
    const TAlertMessage* M = Has ? &Messages_[Active_] : nullptr;
    TextLabel_->setText(M ? MessageHtml(*M) : QString());
    const bool HasImage = M && M->ImageIndex >= 0 && M->ImageIndex < Images_.size();
    ImageLabel_->setPixmap(HasImage ? Images_[M->ImageIndex] : QPixmap());
    ImageLabel_->setVisible(HasImage);

    PositionLabel_->setText(PositionText());
    PreviousButton_->setEnabled(Has && Active_ > 0);
    NextButton_->setEnabled(Has && Active_ < Messages_.size() - 1);
    DeleteButton_->setEnabled(Has);

    // Size: fixed, or the message's own (its text wrapped at a readable width).
    const int TextLeftInset = Spacing + (HasImage ? ImageSize + Spacing : 0);
    const int Frame = 2 * Border + CaptionHeight + FooterHeight + 2 * Margin_ + 2 * Spacing;
    QSize Size = PopupSize_;
    QTextDocument Doc;
    Doc.setDefaultFont(font());
    Doc.setDocumentMargin(0);
    Doc.setHtml(TextLabel_->text());
    if (AutoSize_) {
        const int TextWidth = std::clamp(int(Doc.idealWidth()) + 2, MinAutoTextWidth, MaxAutoTextWidth);
        Doc.setTextWidth(TextWidth);
        const int TextHeight = std::max(int(Doc.size().height()) + 2, HasImage ? ImageSize : 0);
        Size = QSize(2 * (Border + Margin_) + TextLeftInset + TextWidth + Spacing, Frame + TextHeight);
    } else if (M) {
        // A message longer than the fixed size makes the window taller rather than losing its end,
        // up to half the screen.
        Doc.setTextWidth(std::max(1, Size.width() - 2 * (Border + Margin_) - TextLeftInset - Spacing));
        const int Needed = Frame + int(Doc.size().height()) + 2;
        QScreen* S = screen() ? screen() : QGuiApplication::primaryScreen();
        const int Cap = S ? S->availableGeometry().height() / 2 : Needed;
        if (Needed > Size.height())
            Size.setHeight(std::max(Size.height(), std::min(Needed, Cap)));
    }
    resize(Size);

    const QRect Area = MessageRect();
    ImageLabel_->move(Area.left() + Spacing, Area.top() + Spacing);
    TextLabel_->setGeometry(Area.left() + TextLeftInset, Area.top() + Spacing,
                            std::max(0, Area.width() - TextLeftInset - Spacing), std::max(0, Area.height() - 2 * Spacing));

    const int Y = height() - Border - FooterHeight + (FooterHeight - 18) / 2;
    int X = Border + Margin_;
    const bool Scrollers = !PreviousButton_->isHidden();
    if (Scrollers) {
        PreviousButton_->move(X, Y);
        const int PosWidth = PositionLabel_->fontMetrics().horizontalAdvance(PositionLabel_->text()) + 12;
        PositionLabel_->setGeometry(X + 18, Y, PosWidth, 18);
        NextButton_->move(X + 18 + PosWidth, Y);
    }
    int Right = width() - Border - Margin_;
    for (QToolButton* B : {PopupButton_, DeleteButton_}) {
        if (!B->isHidden()) {
            Right -= 18;
            B->move(Right, Y);
        }
    }
    CloseButton_->move(width() - Border - 2 - 18, Border);
    PlaceOnScreen();
    update();
}

void TAdvAlertWindow::PlaceOnScreen()
{
    QScreen* S = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!S)
        return;
    const QRect Avail = S->availableGeometry();
    move(Avail.right() - width() + 1, Avail.bottom() - height() + 1);
}

void TAdvAlertWindow::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    P.fillRect(rect(), BorderColor_);
    const QRect Inner = rect().adjusted(Border, Border, -Border, -Border);
    QLinearGradient Back(Inner.topLeft(), Inner.bottomLeft());
    Back.setColorAt(0, WindowColor_);
    Back.setColorAt(1, WindowColorTo_);
    P.fillRect(Inner, Back);

    const QRect Caption(Inner.left(), Inner.top(), Inner.width(), CaptionHeight);
    QLinearGradient Cap(Caption.topLeft(), Caption.bottomLeft());
    Cap.setColorAt(0, CaptionColor_);
    Cap.setColorAt(1, CaptionColorTo_);
    P.fillRect(Caption, Cap);

    if (Active_ >= 0 && Active_ < Messages_.size()) {
        const TAlertMessage& M = Messages_[Active_];
        const QRect Area = MessageRect();
        QLinearGradient G(Area.topLeft(), Area.bottomLeft());
        G.setColorAt(0, AlertColor(M.Color));
        G.setColorAt(1, AlertColor(M.ColorTo));
        P.fillRect(Area, G);
        P.setPen(BorderColor_);
        P.drawRect(Area.adjusted(0, 0, -1, -1));
    }
}

void TAdvAlertWindow::Show()
{
    if (Messages_.isEmpty())
        return;
    if (Active_ < 0)
        Active_ = 0;
    Refresh();
    if (!isVisible()) {
        SetAlpha(AlphaStart_);
        show();
        raise();
        StartFade(Fade::In);
    } else if (Fading_ == Fade::Out) {
        StartFade(Fade::In);
    } else if (Fading_ == Fade::None) {
        raise();
        RestartHideTimer();
    }
}

void TAdvAlertWindow::Hide()
{
    HideTimer_->stop();
    if (!isVisible() || Fading_ == Fade::Out)
        return;
    StartFade(Fade::Out);
}

void TAdvAlertWindow::CloseNow()
{
    HideTimer_->stop();
    FadeAnimation_->stop();
    Fading_ = Fade::None;
    hide();
    SetAlpha(AlphaStart_);
}

bool TAdvAlertWindow::IsFadingIn() const
{
    return Fading_ == Fade::In;
}

bool TAdvAlertWindow::IsFadingOut() const
{
    return Fading_ == Fade::Out;
}

void TAdvAlertWindow::StartFade(Fade Direction)
{
    HideTimer_->stop();
    FadeAnimation_->stop();
    Fading_ = Direction;
    const int Target = Direction == Fade::In ? AlphaEnd_ : AlphaStart_;
    if (AlphaStep_ <= 0 || FadeTime_ <= 0) {
        // No fade: jump to the end at once.
        SetAlpha(Target);
        FadeEnded();
        return;
    }
    // As long as the steps of AlphaStep every FadeTime ms that the way takes; one at the least.
    const int Distance = std::abs(Target - Alpha_);
    const int Steps = std::max(1, (Distance + AlphaStep_ - 1) / AlphaStep_);
    FadeAnimation_->setStartValue(Alpha_ / 255.0);
    FadeAnimation_->setEndValue(Target / 255.0);
    FadeAnimation_->setDuration(Steps * FadeTime_);
    FadeAnimation_->start();
}

void TAdvAlertWindow::FadeEnded()
{
    const Fade Ended = Fading_;
    Fading_ = Fade::None;
    if (Ended == Fade::In)
        RestartHideTimer();
    else if (Ended == Fade::Out)
        hide();
}

void TAdvAlertWindow::SetAlpha(int Alpha)
{
    Alpha_ = std::clamp(Alpha, 0, 255);
    setWindowOpacity(Alpha_ / 255.0);
}

void TAdvAlertWindow::RestartHideTimer()
{
    if (AutoHide_ && isVisible() && Fading_ == Fade::None)
        HideTimer_->start();
    else if (!AutoHide_)
        HideTimer_->stop();
}

void TAdvAlertWindow::enterEvent(QEnterEvent* Event)
{
    Hovered_ = true;
    if (Fading_ == Fade::Out)
        StartFade(Fade::In);
    QWidget::enterEvent(Event);
}

void TAdvAlertWindow::leaveEvent(QEvent* Event)
{
    Hovered_ = false;
    RestartHideTimer();
    QWidget::leaveEvent(Event);
}

void TAdvAlertWindow::SetAlwaysOnTop(bool OnTop)
{
    if (OnTop == OnTop_)
        return;
    OnTop_ = OnTop;
    ApplyFlags();
}

void TAdvAlertWindow::SetAutoHide(bool AutoHide)
{
    AutoHide_ = AutoHide;
    RestartHideTimer();
}

void TAdvAlertWindow::SetDisplayTime(int Ms)
{
    HideTimer_->setInterval(std::max(Ms, 0));
    if (HideTimer_->isActive())
        HideTimer_->start();
}

int TAdvAlertWindow::DisplayTime() const
{
    return HideTimer_->interval();
}

void TAdvAlertWindow::SetAutoSize(bool AutoSize)
{
    AutoSize_ = AutoSize;
    Refresh();
}

void TAdvAlertWindow::SetPopupSize(const QSize& Size)
{
    PopupSize_ = Size;
    Refresh();
}

void TAdvAlertWindow::SetMarginSize(int Margin)
{
    Margin_ = std::max(Margin, 0);
    Refresh();
}

void TAdvAlertWindow::SetFade(int AlphaStart, int AlphaEnd, int FadeTime, int FadeStep)
{
    AlphaStart_ = std::clamp(AlphaStart, 0, 255);
    AlphaEnd_ = std::clamp(AlphaEnd, AlphaStart_, 255);
    FadeTime_ = std::max(FadeTime, 0);
    AlphaStep_ = FadeStep;
    if (!isVisible())
        SetAlpha(AlphaStart_);
}

void TAdvAlertWindow::SetShowScrollers(bool Show)
{
    PreviousButton_->setVisible(Show);
    NextButton_->setVisible(Show);
    PositionLabel_->setVisible(Show);
    Refresh();
}

void TAdvAlertWindow::SetShowDelete(bool Show)
{
    DeleteButton_->setVisible(Show);
    Refresh();
}

void TAdvAlertWindow::SetShowPopup(bool Show)
{
    PopupButton_->setVisible(Show);
    Refresh();
}

void TAdvAlertWindow::SetPopupMenu(QMenu* Menu)
{
    PopupMenu_ = Menu;
}

void TAdvAlertWindow::SetPositionFormat(const QString& Format)
{
    CustomFormat_ = true;
    PositionFormat_ = Format;
    Refresh();
}

void TAdvAlertWindow::SetHints(const THints& Hints)
{
    CustomHints_ = true;
    Hints_ = Hints;
    Retranslate();
}

void TAdvAlertWindow::SetImages(const QList<QPixmap>& Images)
{
    Images_ = Images;
    Refresh();
}

void TAdvAlertWindow::SetWindowColors(quint32 Color, quint32 ColorTo)
{
    WindowColor_ = AlertColor(Color);
    WindowColorTo_ = AlertColor(ColorTo);
    update();
}

void TAdvAlertWindow::SetCaptionColors(quint32 Color, quint32 ColorTo)
{
    CaptionColor_ = AlertColor(Color);
    CaptionColorTo_ = AlertColor(ColorTo);
    update();
}

void TAdvAlertWindow::SetBorderColor(quint32 Color)
{
    BorderColor_ = AlertColor(Color);
    update();
}
