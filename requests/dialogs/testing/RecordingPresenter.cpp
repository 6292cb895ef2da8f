#include "RecordingPresenter.h"

#include <gtest/gtest.h>

TRecordingPresenter::TRecordingPresenter()
    : Previous_(SetTaskDialogPresenter(this))
{
}

TRecordingPresenter::~TRecordingPresenter()
{
    SetTaskDialogPresenter(Previous_);
}

void TRecordingPresenter::AnswerResult(int Result, bool Verified)
{
    Answers_.push_back({Result, {}, Verified});
}

void TRecordingPresenter::AnswerButton(const QString& Caption, bool Verified)
{
    Answers_.push_back({std::nullopt, Caption, Verified});
}

const TTaskDialogSpec& TRecordingPresenter::Last() const
{
    static const TTaskDialogSpec None;
    if (Dialogs_.isEmpty()) {
        ADD_FAILURE() << "no dialog was shown";
        return None;
    }
    return Dialogs_.last();
}

void TRecordingPresenter::Clear()
{
    Dialogs_.clear();
    Answers_.clear();
}

int TRecordingPresenter::Present(const TTaskDialogSpec& Spec, bool& Verified)
{
    Dialogs_.append(Spec);
    if (Answers_.empty()) {
        Verified = Spec.VerificationChecked;
        return Spec.EffectiveDefaultButton();
    }
    const TAnswer Answer = Answers_.front();
    Answers_.pop_front();
    Verified = Answer.Verified;
    if (Answer.Result)
        return *Answer.Result;
    for (const TTaskDialogButton& B : Spec.Buttons())
        if (B.Caption == Answer.Caption)
            return B.Result;
    ADD_FAILURE() << "dialog \"" << Spec.Title.toStdString() << "\" has no button \""
                  << Answer.Caption.toStdString() << "\"";
    return Spec.CloseResult();
}
