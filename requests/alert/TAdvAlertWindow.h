// The alert window: a small notification window at the bottom right of the screen's available
// area, always on top and never taking the focus, that pages through messages written in a
// simple HTML (<b>, <i>, <u>, <br>, <hr>, <font size=.. color=..>). It fades in when shown,
// hides by itself after its display time and fades out. Each message has its picture from the
// window's image list and its own colour gradient.
//
// Message lines are HTML: values taken from data must go through AlertHtmlEscape. Blanks are
// kept as written, so labels padded with blanks line their values up.
#pragma once

#include "TAlertMessage.h"

#include <QList>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QTimer;
class QToolButton;

// A colour as the programs write it, $BBGGRR.
QColor AlertColor(quint32 BGR);

// Pictures of `Size` x `Size` cut from a strip laid out left to right; pixels of
// `Transparent` (fuchsia by default) become transparent.
QList<QPixmap> ImageListFromStrip(const QImage& Strip, int Size = 24, QColor Transparent = QColor(255, 0, 255));

// The request pictures, 24 x 24: 0 a reported request, 1 a reminder.
QList<QPixmap> RequestAlertImages();

class TAdvAlertWindow : public QWidget {
    Q_OBJECT
public:
    struct THints {
        QString Next, Previous, Close, Delete, Popup;
    };

    explicit TAdvAlertWindow(QWidget* Parent = nullptr);
    ~TAdvAlertWindow() override;

    // Messages. The active message is the one on screen (-1 while there is none).
    int AddMessage(const TAlertMessage& Message);  // appended at the end; its index
    // Many messages appended at once: the window is laid out once, not once per message.
    void AddMessages(const QList<TAlertMessage>& List);
    void DeleteMessage(int Index);                 // a window left without messages hides
    void ClearMessages();                          // likewise
    int MessageCount() const { return Messages_.size(); }
    const TAlertMessage& Message(int Index) const { return Messages_.at(Index); }
    const QList<TAlertMessage>& Messages() const { return Messages_; }
    int ActiveMessage() const { return Active_; }
    void SetActiveMessage(int Index);
    void First();
    void Next();
    void Previous();

    // Showing. Show() fades a hidden window in (a window without messages stays hidden) and
    // restarts the display time of a shown one; Hide() fades it out; CloseNow() hides it at
    // once, stopping any fade. isVisible() stays true until a fade-out has ended.
    void Show();
    void Hide();
    void CloseNow();
    bool IsFadingIn() const;
    bool IsFadingOut() const;
    int Alpha() const { return Alpha_; }  // current opacity, 0 to 255

    // Settings.
    void SetAlwaysOnTop(bool OnTop);
    bool AlwaysOnTop() const { return OnTop_; }
    void SetAutoHide(bool AutoHide);
    bool AutoHide() const { return AutoHide_; }
    void SetDisplayTime(int Ms);
    int DisplayTime() const;
    void SetAutoSize(bool AutoSize);  // sized to the message, else PopupSize
    void SetPopupSize(const QSize& Size);
    QSize PopupSize() const { return PopupSize_; }
    void SetMarginSize(int Margin);
    // Opacity from AlphaStart to AlphaEnd (and back) in as many FadeTime ms as steps of AlphaStep
    // the way takes; FadeTime or AlphaStep 0 shows and hides at once.
    void SetFade(int AlphaStart, int AlphaEnd, int FadeTime, int FadeStep);
    void SetShowScrollers(bool Show);
    void SetShowDelete(bool Show);
    void SetShowPopup(bool Show);
    void SetPopupMenu(QMenu* Menu);  // shown by the popup button; not owned
    QMenu* PopupMenu() const { return PopupMenu_; }
    void SetPositionFormat(const QString& Format);  // two %d: the message's number, the count
    void SetHints(const THints& Hints);
    void SetImages(const QList<QPixmap>& Images);
    const QList<QPixmap>& Images() const { return Images_; }
    void SetWindowColors(quint32 Color, quint32 ColorTo);  // vertical gradient, $BBGGRR
    void SetCaptionColors(quint32 Color, quint32 ColorTo);
    void SetBorderColor(quint32 Color);

    // Parts, for tests and the programs' own wiring.
    QString PositionText() const;
    QLabel* TextLabel() const { return TextLabel_; }
    QLabel* ImageLabel() const { return ImageLabel_; }
    QLabel* PositionLabel() const { return PositionLabel_; }
    QToolButton* PreviousButton() const { return PreviousButton_; }
    QToolButton* NextButton() const { return NextButton_; }
    QToolButton* CloseButton() const { return CloseButton_; }
    QToolButton* DeleteButton() const { return DeleteButton_; }
    QToolButton* PopupButton() const { return PopupButton_; }
    QTimer* HideTimer() const { return HideTimer_; }
    QPropertyAnimation* FadeAnimation() const { return FadeAnimation_; }  // on windowOpacity
    // The area that the active message's gradient fills, in window coordinates.
    QRect MessageRect() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    enum class Fade { None, In, Out };
    void ApplyFlags();
    void Refresh();  // the active message, buttons, size and place
    void PlaceOnScreen();
    void FadeEnded();
    void StartFade(Fade Direction);
    void SetAlpha(int Alpha);
    void RestartHideTimer();
    void Retranslate();

    QList<TAlertMessage> Messages_;
    int Active_ = -1;
    QList<QPixmap> Images_;
    bool OnTop_ = true;
    bool AutoHide_ = true;
    bool AutoSize_ = false;
    bool Hovered_ = false;
    QSize PopupSize_{300, 200};
    int Margin_ = 4;
    int AlphaStart_ = 0;
    int AlphaEnd_ = 220;
    int AlphaStep_ = 2;
    int FadeTime_ = 5;
    int Alpha_ = 0;
    Fade Fading_ = Fade::None;
    bool CustomHints_ = false;
    bool CustomFormat_ = false;
    THints Hints_;
    QString PositionFormat_;
    QColor WindowColor_, WindowColorTo_, CaptionColor_, CaptionColorTo_, BorderColor_;
    QPointer<QMenu> PopupMenu_;

    QLabel* TextLabel_ = nullptr;
    QLabel* ImageLabel_ = nullptr;
    QLabel* PositionLabel_ = nullptr;
    QToolButton* PreviousButton_ = nullptr;
    QToolButton* NextButton_ = nullptr;
    QToolButton* CloseButton_ = nullptr;
    QToolButton* DeleteButton_ = nullptr;
    QToolButton* PopupButton_ = nullptr;
    QTimer* HideTimer_ = nullptr;
    QPropertyAnimation* FadeAnimation_ = nullptr;
};
