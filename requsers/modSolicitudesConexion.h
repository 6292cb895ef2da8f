// The dialog that sets how the programs reach the request database: the folder of the
// database file (direct access) or the address of the service (SOAP access). It writes
// Requests.cfg and tests the access before it lets the user go on.
#pragma once

#include "TDialogoSimple.h"

#include <QPixmap>

#include <memory>

class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace Ui {
class TfrmSolicitudesConexion;
}

class TfrmSolicitudesConexion : public TTfrmDialogoSimple {
    Q_OBJECT
public:
    explicit TfrmSolicitudesConexion(QWidget* Parent = nullptr);
    ~TfrmSolicitudesConexion() override;

    QGroupBox* gbRequestConfig = nullptr;
    QRadioButton* rbDirectAccess = nullptr;
    QRadioButton* rbSOAPAccess = nullptr;
    QLabel* lbDirectAccess = nullptr;  // the options' wrapped texts; a click selects the option
    QLabel* lbSOAPAccess = nullptr;
    QLabel* imgRequestsOption = nullptr;
    QLabel* lblRequestsPathCaption = nullptr;
    QLineEdit* teRequestPath = nullptr;
    QLineEdit* teRequestURL = nullptr;
    QLabel* lblRequestsHint = nullptr;
    QPixmap ilRequests[2];  // 0 direct access, 1 SOAP access
    // The file chooser, set up as it opens ("Base de datos de Solicitudes (*.mdb)").
    QFileDialog* CDialog = nullptr;
    QString InitialDir() const { return fInitialDir; }

    // The file chooser's filter, in the current language.
    static QString FileFilter();

protected:
    void FormCreate() override;
    void Retranslate() override;
    void cxButtonCancelarClick() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void rbDirectAccessClick();
    void rbSOAPAccessClick();
    void teRequestPathClick();
    void cxButtonAceptarClick();
    void ShowMode(bool Direct);
    void SaveSettings();

    std::unique_ptr<Ui::TfrmSolicitudesConexion> ui;
    QString fInitialDir;
    int fShownMode = -1;  // -1 none, 0 direct, 1 SOAP: the texts to show again on a language change
};
