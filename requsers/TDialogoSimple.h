// The base of Requsers' modal dialogs: a client area over the Aceptar/Cancelar strip, Esc as
// Cancelar, and the Cancelled flag that callers read after the modal run.
#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class TfraBotAceptCancelSimple;

namespace Ui {
class TTfrmDialogoSimple;
}

class TTfrmDialogoSimple : public QDialog {
    Q_OBJECT
public:
    explicit TTfrmDialogoSimple(QWidget* Parent = nullptr);
    ~TTfrmDialogoSimple() override;

    // False from creation; True once the Cancelar handler has run.
    bool Cancelled() const { return fCancelled; }
    void EnableAceptar();
    // Only a "Cerrar" button, without picture; for dialogs that only show data.
    void SetCloseOnly();
    bool CloseOnly() const { return fCloseOnly; }

    TfraBotAceptCancelSimple* fraBotAceptCancelSimple = nullptr;
    QPushButton* cxButtonAceptar() const;
    QPushButton* cxButtonCancelar() const;
    // Where a descendant lays out its own controls.
    QWidget* ClientArea() const { return fClient; }

protected:
    // Descendants extend these by calling the base first.
    virtual void FormCreate();
    // Run once, when the dialog is first shown.
    virtual void FormActivate();
    virtual void cxButtonCancelarClick();
    // Texts of the dialog in the current language, called again on a language change; the base
    // sets the caption "Dialogo", which a descendant then replaces with its own.
    virtual void Retranslate();

    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    std::unique_ptr<Ui::TTfrmDialogoSimple> ui;
    QWidget* fClient = nullptr;
    bool fCancelled = false;
    bool fCloseOnly = false;
    bool fActivated = false;
};
