// The e-mail addresses recorded for one user, with the deletion of one or all of them. The
// access objects are the users window's, borrowed.
#pragma once

#include "ClientDataSet.h"
#include "TDialogoSimple.h"

#include <memory>

class QLabel;
class QPushButton;
class TDataBusinessSOAP;
class TDataBusinessSolicitudes;
class TDataSetModel;
class TGroupingProxyModel;
class TGroupingTreeView;

namespace Ui {
class TfrmHistEmail;
}

class TfrmHistEmail : public TTfrmDialogoSimple {
    Q_OBJECT
public:
    explicit TfrmHistEmail(QWidget* Parent = nullptr);
    ~TfrmHistEmail() override;

    void SetUserName(const QString& UserName);
    // Stores the mode (1 direct, 2 SOAP) and loads the list.
    void SetAccessMode(quint8 Mode);

    TDataBusinessSolicitudes* fDataSolicitudes = nullptr;
    TDataBusinessSOAP* fDataSOAP = nullptr;
    qint32 fIdUser = 0;

    QLabel* lblTitulo = nullptr;
    QLabel* lbUsuario = nullptr;
    TGroupingTreeView* GridEmail = nullptr;
    QPushButton* btnEliminar = nullptr;
    QPushButton* btnEliminarTodo = nullptr;
    ado::DataSet adodsHistEmail;
    ado::ClientDataSet cdsHistEmail;
    // The dataset the grid shows.
    ado::DataSet* DataSourceHistEmail() const { return fDataSource; }

    bool LoadHistory();
    bool DeleteSelected();
    bool DeleteAll();
    void btnEliminarClick();
    void btnEliminarTodoClick();

protected:
    void cxButtonCancelarClick() override;
    void Retranslate() override;

private:
    bool Delete(const QString& Where);

    std::unique_ptr<Ui::TfrmHistEmail> ui;
    quint8 fAccessMode = 0;
    ado::DataSet* fDataSource = nullptr;
    TDataSetModel* fModel = nullptr;
    TGroupingProxyModel* fSorted = nullptr;
};
