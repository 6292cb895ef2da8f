#include "TUsersAccessDirect.h"

#include "RequestsSettings.h"
#include "ScopeGuard.h"
#include "TRequestsAccessStart.h"
#include "modDataBusinessSolicitudes.h"
#include "modDatos.h"

#include <QCoreApplication>

TUsersAccessDirect::TUsersAccessDirect(QObject* Owner)
    : TUsersAccess(Owner), fDataSolicitudes(new TDataBusinessSolicitudes(this))
{
}

TUsersAccessDirect::~TUsersAccessDirect() = default;

bool TUsersAccessDirect::Open()
{
    if (Datos)
        Datos->OpenRequestsDatabase();  // a failure shows in the load that follows
    LoadUsers();
    return true;
}

bool TUsersAccessDirect::Connect(QString& Message)
{
    const TRequestsAccessStart Start(maDirectAccess, Datos ? &Datos->CnSolicitud : nullptr, nullptr);
    if (Start.Open([] { return Datos->OpenRequestsDatabase(); }))
        return true;
    // The login's words, as its catalogue holds them.
    Message = QCoreApplication::translate("TfrmLoginUser", "Error abriendo la base:") + Source();
    return false;
}

bool TUsersAccessDirect::UpdateSchema(QString& MsgError)
{
    return TRequestsAccessStart(maDirectAccess, Datos ? &Datos->CnSolicitud : nullptr, nullptr).UpdateSchema(MsgError);
}

QString TUsersAccessDirect::Source() const { return cfgGenKX9.ArchivoSol; }

void TUsersAccessDirect::Close()
{
    DataSourceUsers_ = nullptr;
    dsUsers.close();
    emit UsersReloaded();
}

void TUsersAccessDirect::LoadUsers()
{
    dsUsers.close();
    DataSourceUsers_ = nullptr;
    // A failed load also empties the grid.
    kx::ScopeGuard ReloadedEmpty([this] { emit UsersReloaded(); });
    Datos->OpenTable(QStringLiteral("Users"), LanguageFilter(cfgGenKX9.Idioma.IdIdioma), QString(), &dsUsers,
                     &Datos->CnSolicitud);
    ReloadedEmpty.dismiss();
    DataSourceUsers_ = &dsUsers;
    emit UsersReloaded();
}

void TUsersAccessDirect::LoadAdministrators()
{
    DataSourceUsers_ = nullptr;
    dsUsers.close();
    Datos->OpenTable(QStringLiteral("Users"), AdministratorsFilter(), QStringLiteral(" ORDER BY UserName "), &dsUsers,
                     &Datos->CnSolicitud);
    DataSourceUsers_ = &dsUsers;
}

int TUsersAccessDirect::NextUserId()
{
    int Id = 1;
    dsMax.setConnection(&Datos->CnSolicitud);
    const kx::ScopeGuard CloseMax([this] { dsMax.close(); });
    if (fDataSolicitudes->SelectUsers(dsMax, QString(), QStringLiteral(" ORDER BY Id_User DESC ")))
        Id = int(dsMax.asInteger(QStringLiteral("Id_User"))) + 1;
    return Id;
}

bool TUsersAccessDirect::UsersOfLanguage(const QString& Code, ado::DataSet*& DataSource)
{
    dsTempUsers.close();
    const bool Found =
        Datos->OpenTable(QStringLiteral("Users"), LanguageFilter(Code), QString(), &dsTempUsers, &Datos->CnSolicitud);
    DataSource = &dsTempUsers;
    return Found;
}

bool TUsersAccessDirect::UserWithoutRequests(int IdUser)
{
    const kx::ScopeGuard CloseSOL([this] { dsSOL.close(); });
    return !fDataSolicitudes->SelectRequest(dsSOL, UserFilter(IdUser), QString());
}

bool TUsersAccessDirect::RemoveUser(int IdUser) { return fDataSolicitudes->DeleteUser(IdUser); }

bool TUsersAccessDirect::StoreUser(int Mode)
{
    ado::DataSet& U = dsUsers;
    // The row and its copies are written together or not at all; the id is read inside the
    // write transaction, so two programs adding users at once cannot take the same one.
    QVariantList Entered;
    ado::Transaction Tx(Datos->CnSolicitud);
    try {
        if (Mode == 1)
            U.setValue(QStringLiteral("Id_User"), NextUserId());
        U.setValue(QStringLiteral("Id_Language"), cfgGenKX9.Idioma.IdIdioma);
        Entered = EnteredValues(U);
        U.post();
        ReplicateToLanguages(Mode);
        Tx.commit();
    } catch (...) {
        Tx.rollback();
        if (U.state() == ado::DataSetState::Browse && !Entered.isEmpty()) {
            // The row was posted before a copy failed: read the users as the database holds
            // them again and put the entered values back into an edited row.
            LoadUsers();
            ReenterRow(Mode, Entered);
        }
        throw;
    }
    return true;
}

bool TUsersAccessDirect::StorePassword(int IdUser, const QString& Password, int& Rows, QString& Reason)
{
    Rows = 0;
    Reason.clear();
    if (!Datos)
        return false;
    // Made before the transaction, so that a failure closes the dataset after the rollback.
    kx::ScopeGuard ClosePassword([this] { dsPassword.close(); });
    // Every language row of the user gets the password, or none does.
    ado::Transaction Tx(Datos->CnSolicitud);
    Datos->OpenTable(QStringLiteral("Users"), UserFilter(IdUser), QString(),
                     &dsPassword, &Datos->CnSolicitud);
    Rows = SetPasswordOfEveryRow(dsPassword, Password);
    dsPassword.close();
    ClosePassword.dismiss();
    if (Rows > 0)
        Tx.commit();
    return true;
}

bool TUsersAccessDirect::SelectHistEmail(int IdUser)
{
    return fDataSolicitudes->SelectHistEmail(dsHistEmail, UserFilter(IdUser),
                                             QStringLiteral(" ORDER BY Email "));
}

bool TUsersAccessDirect::DeleteHistEmail(const QString& Where) { return fDataSolicitudes->DeleteHistEmail(Where); }
