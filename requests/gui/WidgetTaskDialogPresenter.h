// The presenter that runs every task dialog as a real modal window.
#pragma once

#include "modPublicDialogs.h"

class QWidget;

class TWidgetTaskDialogPresenter : public ITaskDialogPresenter {
public:
    // Modal, over the owner's window; without a widget application the dialog is answered as
    // closed, since no one could see it.
    int Present(const TTaskDialogSpec& Spec, bool& Verified) override;
};

// Installs one presenter for the program's whole run (called once the QApplication exists).
void InstallWidgetTaskDialogPresenter();

// The window of the owner, or of its nearest widget ancestor; nullptr for the application object.
QWidget* TaskDialogParentWindow(QObject* Owner);
