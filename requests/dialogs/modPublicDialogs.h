// Message dialogs: every message that the programs show goes through ShowMessageDialog or
// ShowTaskDialog. They only build a description (TTaskDialogSpec) and hand it to the installed
// presenter; the widget presenter (requests/gui) runs a real dialog, tests install a recording one.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <utility>

// Windows dialog identifiers, the results of the standard buttons.
enum TDialogResult : int {
    idOK = 1,
    idCancel = 2,
    idRetry = 4,
    idYes = 6,
    idNo = 7,
    idClose = 8,
};

// Flags of ShowTaskDialog's CommonButtons.
enum TCommonButtonFlag : quint8 {
    cbYes = 1,
    cbNo = 2,
    cbOK = 4,
    cbCancel = 8,
    cbRetry = 16,
    cbClose = 32,
};

// Result of the first custom button; the next ones follow in list order.
constexpr int CustomButtonBase = 100;

enum class TDialogIcon { Warning, Error, Information, Question, Shield, Blank, None };

struct TTaskDialogButton {
    int Result = 0;
    QString Caption;
    bool operator==(const TTaskDialogButton&) const = default;
};

// What a task dialog shows; the results are those of the task dialog itself
// (custom buttons from CustomButtonBase), before ShowTaskDialog takes its offset off.
struct TTaskDialogSpec {
    QObject* Owner = nullptr;
    QString Title;  // empty: no title set (kinds 4 to 6 without one)
    QString Instruction;
    QString Content;
    quint8 Kind = 5;
    TDialogIcon Icon = TDialogIcon::Blank;
    QList<TTaskDialogButton> CommonButtons;  // in the task dialog's fixed order
    QList<TTaskDialogButton> CustomButtons;
    int DefaultButton = 0;
    QString ExpandedText;  // empty: no expand control
    QString ExpandControlText;
    QString CollapseControlText;
    QString VerificationText;  // empty: no check box
    bool VerificationChecked = false;

    // The buttons as shown: custom ones first, then the standard ones; OK alone when none is
    // set, as the Windows task dialog does.
    QList<TTaskDialogButton> Buttons() const;
    // The button that gets the focus first: DefaultButton when it names a shown button,
    // else the first button.
    int EffectiveDefaultButton() const;
    // What closing the dialog without a button (Esc, window close) gives.
    int CloseResult() const { return idCancel; }
};

// Receives every dialog; answers with the task dialog's result and the check box state.
class ITaskDialogPresenter {
public:
    virtual ~ITaskDialogPresenter() = default;
    virtual int Present(const TTaskDialogSpec& Spec, bool& Verified) = 0;
};

// Installs `Presenter` (not owned; nullptr removes it) and gives the one it replaces.
// Without a presenter a dialog is written to stderr and answered as closed (idCancel).
ITaskDialogPresenter* SetTaskDialogPresenter(ITaskDialogPresenter* Presenter);
ITaskDialogPresenter* TaskDialogPresenter();
// What a dialog that no one can see gets: written to stderr, answered as closed.
int AnswerUnseenDialog(const TTaskDialogSpec& Spec);

// State of the verification check box after the last ShowTaskDialog.
extern bool LastVerifyResult;

void ShowMessageDialog(QObject* Owner, const QString& Content, quint8 Kind);

qint32 ShowTaskDialog(QObject* Owner, const QString& Title, const QString& Instruction,
                      const QString& Content, quint8 Kind, quint8 CommonButtons,
                      const QStringList& CustomButtons = {}, int DefaultButton = 0,
                      const QString& ExpandedText = {}, const QString& VerificationText = {});

// Warning that a required field is empty (owner: the application object).
void ShowMissingData();

// Steps of building a dialog description.
void SetDialogTitle(TTaskDialogSpec& Spec, const QString& Title);
void SetDialogKind(TTaskDialogSpec& Spec, quint8 Kind);
void SetCommonButtons(TTaskDialogSpec& Spec, quint8 Flags);
void SetCustomButtons(TTaskDialogSpec& Spec, const QStringList& Captions);

// Caption of a standard button by its result (translated at call time).
QString CommonButtonCaption(int Result);

// An exception's message as the user reads it: for an error of the database layer that a user
// can meet, a text of its own in the program's language followed by the engine's text; never
// its class name.
QString UserErrorMessage(const std::exception& E);

// The application's standard error dialog for an exception caught at an edge: kind 1 with
// UserErrorMessage.
void ShowApplicationException(const std::exception& E);
// The same for an exception of no known type.
void ShowUnknownException();

namespace kx_detail {
// Shows the exception in flight; never throws.
void ShowCurrentException() noexcept;
}  // namespace kx_detail

// Runs a slot body: any exception is shown in the standard error dialog and goes no further.
template <class F>
void GuardedCall(F&& Body) noexcept
{
    try {
        std::forward<F>(Body)();
    } catch (...) {
        kx_detail::ShowCurrentException();
    }
}
