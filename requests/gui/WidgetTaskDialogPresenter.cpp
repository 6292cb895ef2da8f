#include "WidgetTaskDialogPresenter.h"

#include "TAdvTaskDialogEx.h"

#include <QApplication>
#include <QPointer>

#include <memory>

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
    // On the heap and watched: a parent window deleted while the dialog runs deletes it too.
    auto Dialog = std::make_unique<TAdvTaskDialogEx>(Spec, TaskDialogParentWindow(Spec.Owner));
    const QPointer<TAdvTaskDialogEx> Alive = Dialog.get();
    const int Result = Dialog->exec();
    if (!Alive) {
        (void)Dialog.release();  // gone with its parent
        return Spec.CloseResult();
    }
    Verified = Dialog->IsVerified();
    return Result;
}

void InstallWidgetTaskDialogPresenter()
{
    static TWidgetTaskDialogPresenter Presenter;
    SetTaskDialogPresenter(&Presenter);
}
