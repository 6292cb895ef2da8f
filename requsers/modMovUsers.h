// The user editor: adds a user or changes one, in the users window's own dataset (the row of
// the current language), with its photo and recovery question, then copies it into the other
// languages.
#pragma once

#include "Ado.h"
#include "TDialogoSimple.h"

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TUsersAccess;

namespace Ui {
class TfrmMovUsers;
}

// The picture view of the editor: the photo fitted into the view, keeping its proportions.
class TPhotoView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void SetJpeg(const QByteArray& Jpeg);
    void Clear() { SetJpeg({}); }
    const QImage& Picture() const { return fPicture; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage fPicture;
};

class TfrmMovUsers : public TTfrmDialogoSimple {
    Q_OBJECT
public:
    // Users: the users window's data, whose next id, other languages and store the editor uses.
    explicit TfrmMovUsers(QWidget* Parent, TUsersAccess* Users);
    ~TfrmMovUsers() override;

    void SetUsersDataSet(ado::DataSet* DataSet);
    // Mode 1 adds a user, 2 changes the current one.
    void Start(int Mode);

    // Where a picture file is chosen; the default runs the open-picture dialog. Empty: none.
    std::function<QString(QWidget*)> ChoosePictureFile;

    QLineEdit* edUserName = nullptr;
    QLineEdit* edDepartment = nullptr;
    QLineEdit* edGroup2 = nullptr;
    QLineEdit* edPhone = nullptr;
    QLineEdit* edEmail = nullptr;
    QLabel* lbRequerido1 = nullptr;
    QLabel* lbEmailInfo = nullptr;
    QLabel* lbRequiereEmail = nullptr;
    QGroupBox* gbFoto = nullptr;
    TPhotoView* ImageEnDBView1 = nullptr;
    QPushButton* btnAgregar = nullptr;
    QPushButton* btnEliminar = nullptr;
    QGroupBox* gbAcceso = nullptr;
    QRadioButton* rgUserAdmin = nullptr;
    QRadioButton* rgUserLim = nullptr;
    QLabel* lbAdminInfo = nullptr;
    QLabel* lbLimitInfo = nullptr;
    QLineEdit* edPassword = nullptr;
    QLineEdit* edConfirmaPwd = nullptr;
    QPushButton* btnRecordar = nullptr;
    QGroupBox* gbReportar = nullptr;
    QCheckBox* chbSendEmail = nullptr;

    int Mode() const { return fMode; }
    ado::DataSet* DataSourceUsers() const { return fUsers; }

    void cxButtonAceptarClick();
    void btnAgregarClick();
    void btnEliminarClick();
    void btnRecordarClick();
    bool Validate();
    void ReplicateToLanguages();
    void CancelEdit();

protected:
    void FormActivate() override;
    void cxButtonCancelarClick() override;
    void Retranslate() override;

private:
    void chbSendEmailPropertiesEditValueChanged();
    // What the bound controls hold, into the edited row.
    void WriteControls();
    QString Text(const char* Field) const;

    std::unique_ptr<Ui::TfrmMovUsers> ui;
    int fMode = 0;
    ado::DataSet* fUsers = nullptr;
    TUsersAccess* fAccess = nullptr;
};
