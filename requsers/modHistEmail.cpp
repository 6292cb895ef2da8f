#include "modHistEmail.h"

#include "TDataSetModel.h"
#include "TGroupingProxyModel.h"
#include "TGroupingTreeView.h"
#include "TUsersAccess.h"
#include "ScopeGuard.h"
#include "modPublicDialogs.h"
#include "ui_modHistEmail.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

TfrmHistEmail::TfrmHistEmail(QWidget* Parent)
    : TTfrmDialogoSimple(Parent), ui(std::make_unique<Ui::TfrmHistEmail>())
{
    setObjectName(QStringLiteral("frmHistEmail"));
    ui->setupUi(ClientArea());
    lblTitulo = ui->lblTitulo;
    lbUsuario = ui->lbUsuario;
    GridEmail = ui->GridEmail;
    btnEliminar = ui->btnEliminar;
    btnEliminarTodo = ui->btnEliminarTodo;

    fModel = new TDataSetModel(this);
    fModel->SetColumns({{QStringLiteral("Email"), QString(), Qt::AlignLeft | Qt::AlignVCenter,
                         Qt::AlignLeft | Qt::AlignVCenter, {}}});
    fSorted = new TGroupingProxyModel(this);
    fSorted->SetCompare(CompareDataSetValues);
    fSorted->setSourceModel(fModel);
    fSorted->sort(0, Qt::AscendingOrder);
    GridEmail->SetGroupingModel(fSorted);
    GridEmail->setHeaderHidden(true);
    GridEmail->SetRowIndicator(false);
    GridEmail->header()->setSectionsClickable(false);
    GridEmail->header()->setStretchLastSection(true);

    connect(btnEliminar, &QPushButton::clicked, this, [this] { GuardedCall([this] { btnEliminarClick(); }); });
    connect(btnEliminarTodo, &QPushButton::clicked, this, [this] { GuardedCall([this] { btnEliminarTodoClick(); }); });

    // FormCreate
    lbUsuario->clear();
    SetCloseOnly();
    btnEliminar->setEnabled(false);
    btnEliminarTodo->setEnabled(false);
    Retranslate();
    resize(495, 270);
}

TfrmHistEmail::~TfrmHistEmail()
{
    fModel->SetDataSet(nullptr);
}

void TfrmHistEmail::Retranslate()
{
    TTfrmDialogoSimple::Retranslate();
    ui->retranslateUi(ClientArea());
    // The caption is the dialog's, outside the client area the form fills.
    setWindowTitle(tr("Historial de correos electrónicos"));
}

void TfrmHistEmail::SetUserName(const QString& UserName) { lbUsuario->setText(UserName); }

void TfrmHistEmail::SetAccess(TUsersAccess* Access)
{
    fAccess = Access;
    LoadHistory();
}

bool TfrmHistEmail::LoadHistory()
{
    bool Result = false;
    // The list is empty while the select runs, so a failure leaves no old rows behind.
    fModel->SetDataSet(nullptr);
    fDataSource = fAccess ? &fAccess->HistEmail() : nullptr;
    if (fAccess) {
        kx::ScopeGuard NothingToDelete([this] {
            btnEliminar->setEnabled(false);
            btnEliminarTodo->setEnabled(false);
        });
        Result = fAccess->SelectHistEmail(fIdUser);
        NothingToDelete.dismiss();
    }
    fModel->SetDataSet(fDataSource);
    if (Result)
        GridEmail->setCurrentIndex(fSorted->index(0, 0));
    btnEliminar->setEnabled(Result);
    btnEliminarTodo->setEnabled(Result);
    return Result;
}

bool TfrmHistEmail::Delete(const QString& Where) { return fAccess && fAccess->DeleteHistEmail(Where); }

bool TfrmHistEmail::DeleteSelected()
{
    const int Row = GridEmail->CurrentSourceRow();
    if (!fDataSource || !fDataSource->active() || Row < 0 || Row >= fDataSource->recordCount())
        return false;
    const int Field = fDataSource->fieldIndex(QStringLiteral("Id_HistEmail"));
    if (Field < 0)
        return false;
    const qint64 Id = fDataSource->rows()[Row].value(Field).toLongLong();
    return Delete(QStringLiteral(" WHERE Id_HistEmail = %1").arg(Id));
}

bool TfrmHistEmail::DeleteAll() { return Delete(QStringLiteral(" WHERE Id_User = %1").arg(fIdUser)); }

void TfrmHistEmail::btnEliminarClick()
{
    if (DeleteSelected())
        LoadHistory();
}

void TfrmHistEmail::btnEliminarTodoClick()
{
    if (DeleteAll())
        LoadHistory();
}

void TfrmHistEmail::cxButtonCancelarClick()
{
    TTfrmDialogoSimple::cxButtonCancelarClick();
    reject();
}
