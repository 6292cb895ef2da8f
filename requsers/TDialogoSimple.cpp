#include "TDialogoSimple.h"

#include "modBotAceptCancelSimple.h"
#include "modPublicDialogs.h"
#include "SetTabStops.h"
#include "ui_TDialogoSimple.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <array>

TTfrmDialogoSimple::TTfrmDialogoSimple(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TTfrmDialogoSimple>())
{
    ui->setupUi(this);
    fClient = ui->ClientArea;
    fraBotAceptCancelSimple = ui->fraBotAceptCancelSimple;
    connect(fraBotAceptCancelSimple->cxButtonCancelar, &QPushButton::clicked, this,
            [this] { GuardedCall([this] { cxButtonCancelarClick(); }); });
    FormCreate();
    TTfrmDialogoSimple::Retranslate();
}

TTfrmDialogoSimple::~TTfrmDialogoSimple() = default;

QPushButton* TTfrmDialogoSimple::cxButtonAceptar() const
{
    return fraBotAceptCancelSimple->cxButtonAceptar;
}

QPushButton* TTfrmDialogoSimple::cxButtonCancelar() const
{
    return fraBotAceptCancelSimple->cxButtonCancelar;
}

void TTfrmDialogoSimple::FormCreate()
{
    fCancelled = false;
    // Tab moves between the buttons and never stops on the strip itself.
    SetTabStops(std::array<QWidget*, 1>{fraBotAceptCancelSimple}, false);
}

void TTfrmDialogoSimple::FormActivate() {}

void TTfrmDialogoSimple::cxButtonCancelarClick()
{
    fCancelled = true;
}

void TTfrmDialogoSimple::EnableAceptar()
{
    cxButtonAceptar()->setEnabled(true);
}

void TTfrmDialogoSimple::SetCloseOnly()
{
    fCloseOnly = true;
    cxButtonAceptar()->hide();
    cxButtonCancelar()->setIcon(QIcon());
    Retranslate();
}

void TTfrmDialogoSimple::Retranslate()
{
    ui->retranslateUi(this);
    fraBotAceptCancelSimple->Retranslate();
    if (fCloseOnly) {
        cxButtonCancelar()->setText(tr("Cerrar"));
    }
}

void TTfrmDialogoSimple::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        // Esc is Cancelar while Cancelar can be pressed; it never closes the dialog by itself.
        if (cxButtonCancelar()->isEnabled()) {
            cxButtonCancelar()->click();
        }
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TTfrmDialogoSimple::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (!fActivated) {
        fActivated = true;
        GuardedCall([this] { FormActivate(); });
    }
}

void TTfrmDialogoSimple::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    QDialog::changeEvent(Event);
}
