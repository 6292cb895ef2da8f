// The e-mail addresses recorded for one user, with the deletion of one or all of them. The
// data access is the users window's, borrowed.
#pragma once

#include "Ado.h"
#include "TDialogoSimple.h"

#include <memory>

class QLabel;
class QPushButton;
class TDataSetModel;
class TGroupingProxyModel;
class TGroupingTreeView;
class TUsersAccess;

namespace Ui {
class TfrmHistEmail;
}

class TfrmHistEmail : public TTfrmDialogoSimple {
    Q_OBJECT
public:
    explicit TfrmHistEmail(QWidget* Parent = nullptr);
    ~TfrmHistEmail() override;

    void SetUserName(const QString& UserName);
    // Stores the data access and loads the list.
    void SetAccess(TUsersAccess* Access);

    qint32 fIdUser = 0;

    QLabel* lblTitulo = nullptr;
    QLabel* lbUsuario = nullptr;
    TGroupingTreeView* GridEmail = nullptr;
    QPushButton* btnEliminar = nullptr;
    QPushButton* btnEliminarTodo = nullptr;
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
    TUsersAccess* fAccess = nullptr;
    ado::DataSet* fDataSource = nullptr;
    TDataSetModel* fModel = nullptr;
    TGroupingProxyModel* fSorted = nullptr;
};
