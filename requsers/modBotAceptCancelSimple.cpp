#include "modBotAceptCancelSimple.h"

#include "KXIcons.h"

#include <QHBoxLayout>
#include <QPushButton>

TfraBotAceptCancelSimple::TfraBotAceptCancelSimple(QWidget* Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("fraBotAceptCancelSimple"));
    setFixedHeight(42);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 5, 8, 6);
    layout->setSpacing(8);
    layout->addStretch(1);  // the buttons keep to the right edge

    cxButtonAceptar = new QPushButton(this);
    cxButtonAceptar->setObjectName(QStringLiteral("cxButtonAceptar"));
    cxButtonAceptar->setIcon(KXIcon(TKXPicture::Ok));
    cxButtonAceptar->setEnabled(false);
    cxButtonCancelar = new QPushButton(this);
    cxButtonCancelar->setObjectName(QStringLiteral("cxButtonCancelar"));
    cxButtonCancelar->setIcon(KXIcon(TKXPicture::Cancel));
    for (QPushButton* button : {cxButtonAceptar, cxButtonCancelar}) {
        button->setMinimumSize(78, 31);
        button->setCursor(Qt::PointingHandCursor);
        layout->addWidget(button);
    }
    Retranslate();
}

void TfraBotAceptCancelSimple::Retranslate()
{
    cxButtonAceptar->setText(tr("Aceptar"));
    cxButtonCancelar->setText(tr("Cancelar"));
}
