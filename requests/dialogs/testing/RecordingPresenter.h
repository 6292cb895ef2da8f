// A dialog presenter for tests: records every dialog and answers it from a queue.
// While it lives it is the installed presenter; the one before comes back when it goes.
#pragma once

#include "QtGTestPrinters.h"
#include "modPublicDialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

class TRecordingPresenter : public ITaskDialogPresenter {
public:
    TRecordingPresenter();
    ~TRecordingPresenter() override;
    TRecordingPresenter(const TRecordingPresenter&) = delete;
    TRecordingPresenter& operator=(const TRecordingPresenter&) = delete;

    // The next dialog is answered with the task dialog's own result (a standard button's
    // result, CustomButtonBase + position for a custom one, idCancel for a close).
    void AnswerResult(int Result, bool Verified = false);
    // The next dialog is answered by pressing the shown button with this caption; a test
    // fails when the dialog has no such button.
    void AnswerButton(const QString& Caption, bool Verified = false);
    // A dialog with no queued answer gets its default button (as if Enter was pressed).

    const QList<TTaskDialogSpec>& Dialogs() const { return Dialogs_; }
    qsizetype Count() const { return Dialogs_.size(); }
    const TTaskDialogSpec& Last() const;  // a test fails when there was none
    qsizetype PendingAnswers() const { return static_cast<qsizetype>(Answers_.size()); }
    void Clear();

    int Present(const TTaskDialogSpec& Spec, bool& Verified) override;

private:
    struct TAnswer {
        std::optional<int> Result;
        QString Caption;
        bool Verified = false;
    };
    ITaskDialogPresenter* Previous_ = nullptr;
    QList<TTaskDialogSpec> Dialogs_;
    std::deque<TAnswer> Answers_;
};
