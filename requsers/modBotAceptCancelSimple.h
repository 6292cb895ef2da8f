// The strip of two buttons at the foot of every dialog of Requsers.
#pragma once

#include <QFrame>

class QPushButton;

class TfraBotAceptCancelSimple : public QFrame {
    Q_OBJECT
public:
    explicit TfraBotAceptCancelSimple(QWidget* Parent = nullptr);

    QPushButton* cxButtonAceptar = nullptr;   // disabled until the dialog enables it
    QPushButton* cxButtonCancelar = nullptr;

    // The dialog that embeds the strip calls it on a language change.
    void Retranslate();
};
