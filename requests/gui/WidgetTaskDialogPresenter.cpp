#include "WidgetTaskDialogPresenter.h"

#include "TAdvTaskDialogEx.h"

#include <QApplication>

QWidget* TaskDialogParentWindow(QObject* Owner)
{
    for (QObject* O = Owner; O; O = O->parent())
        if (auto* W = qobject_cast<QWidget*>(O))
            return W->window();
    return nullptr;
}

int TWidgetTaskDialogPresenter::Present(const TTaskDialogSpec& Spec, bool& Verified)
{
    Verified = false;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return AnswerUnseenDialog(Spec);
    TAdvTaskDialogEx Dialog(Spec, TaskDialogParentWindow(Spec.Owner));
    const int Result = Dialog.exec();
    Verified = Dialog.IsVerified();
    return Result;
}

void InstallWidgetTaskDialogPresenter()
{
    static TWidgetTaskDialogPresenter Presenter;
    SetTaskDialogPresenter(&Presenter);
}
