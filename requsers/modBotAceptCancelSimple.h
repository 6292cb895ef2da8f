// The strip of two buttons at the foot of every dialog of Requsers.
#pragma once

#include <QFrame>

#include <memory>

class QPushButton;

namespace Ui {
class TfraBotAceptCancelSimple;
}

class TfraBotAceptCancelSimple : public QFrame {
    Q_OBJECT
public:
    explicit TfraBotAceptCancelSimple(QWidget* Parent = nullptr);
    ~TfraBotAceptCancelSimple() override;

    QPushButton* cxButtonAceptar = nullptr;   // disabled until the dialog enables it
    QPushButton* cxButtonCancelar = nullptr;

    // The dialog that embeds the strip calls it on a language change, before its own texts
    // (a close-only dialog's "Cerrar" must win over the strip's "Cancelar").
    void Retranslate();

private:
    std::unique_ptr<Ui::TfraBotAceptCancelSimple> ui;
};
