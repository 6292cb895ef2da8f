#include "modBotAceptCancelSimple.h"

#include "KXIcons.h"
#include "ui_modBotAceptCancelSimple.h"

#include <QPushButton>

TfraBotAceptCancelSimple::TfraBotAceptCancelSimple(QWidget* Parent)
    : QFrame(Parent), ui(std::make_unique<Ui::TfraBotAceptCancelSimple>())
{
    ui->setupUi(this);
    cxButtonAceptar = ui->cxButtonAceptar;
    cxButtonCancelar = ui->cxButtonCancelar;
    cxButtonAceptar->setIcon(KXIcon(TKXPicture::Ok));
    cxButtonCancelar->setIcon(KXIcon(TKXPicture::Cancel));
}

TfraBotAceptCancelSimple::~TfraBotAceptCancelSimple() = default;

void TfraBotAceptCancelSimple::Retranslate()
{
    ui->retranslateUi(this);
}
