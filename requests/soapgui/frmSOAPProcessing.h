// Requsers' small progress window for its slower SOAP steps: one instance at most,
// shown and changed by ShowSOAPProcessing, gone after HideSOAPProcessing.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class QLabel;

class TfrmSOAPProcessing : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSOAPProcessing(QWidget* Parent = nullptr);

    QLabel* imgIcon = nullptr;
    QLabel* lblProcessing = nullptr;
};

// The one window, none while nothing is shown.
extern TfrmSOAPProcessing* frmSOAPProcessing;

// Creates the window when there is none, shows Text and paints it at once (the blocking
// call that follows processes no events).
void ShowSOAPProcessing(const QString& Text);
// Closes and frees the window; nothing without one.
void HideSOAPProcessing();

// Makes the SOAP access object show its steps in this window.
void InstallSOAPProcessingWindow();

// A globe with a network cable plugged into it, in 16, 32 and 48 pixels.
QIcon SOAPProcessingIcon();
