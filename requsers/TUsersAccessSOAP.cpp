#include "TUsersAccessSOAP.h"

#include "RequestsSettings.h"
#include "ScopeGuard.h"
#include "TRequestsAccessStart.h"
#include "modDataBusinessSOAP.h"
#include "modPublicDialogs.h"

#include <QCoreApplication>

// The texts name the context of the class that first showed them, so that each keeps its
// entry in Requsers' catalogue.

namespace {

const QString UsersProvider = QStringLiteral("dspKXUsers");

}  // namespace

TUsersAccessSOAP::TUsersAccessSOAP(QObject* Owner) : TUsersAccess(Owner)
{
    auto Reconcile = [this](const ado::UpdateError& E) { ShowMessageDialog(parent(), E.message, 1); };
    cdsUsers.setReconcileHandler(Reconcile);
    cdsMax.setReconcileHandler(Reconcile);
}

TUsersAccessSOAP::~TUsersAccessSOAP() = default;

bool TUsersAccessSOAP::Initialize()
{
    if (!fDataSOAP)
        fDataSOAP = std::make_unique<TDataBusinessSOAP>(TSOAPProgram::Requsers, nullptr);
    return TRequestsAccessStart(maSOAPAccess, nullptr, fDataSOAP.get()).Open({});
}

bool TUsersAccessSOAP::Open()
{
    if (!Initialize()) {
        // The access object has shown its own message; the window says it once more.
        ShowMessageDialog(
            Owner(), QCoreApplication::translate("TUsersAccess", "Ocurrió un error al intentar conectar con el servicio web."), 1);
        return false;
    }
    LoadUsers();
    return true;
}

bool TUsersAccessSOAP::Connect(QString& Message)
{
    if (Initialize())
        return true;
    Message = QCoreApplication::translate("TfrmLoginUser", "Ocurrió un error al intentar conectar con el servicio web.");
    return false;
}

bool TUsersAccessSOAP::UpdateSchema(QString& MsgError)
{
    return TRequestsAccessStart(maSOAPAccess, nullptr, fDataSOAP.get()).UpdateSchema(MsgError);
}

QString TUsersAccessSOAP::Source() const { return fDataSOAP ? fDataSOAP->CustomURL() : QString(); }

void TUsersAccessSOAP::Close()
{
    DataSourceUsers_ = nullptr;
    if (fDataSOAP) {
        cdsUsers.close();
        fDataSOAP->UnInitialize(true);
        fDataSOAP.reset();
    }
    emit UsersReloaded();
}

ado::Error TUsersAccessSOAP::ServiceReadError(const QString& Message)
{
    return ado::Error(QStringLiteral("ESOAPHTTPException"), Message);
}

void TUsersAccessSOAP::Bind(ado::ClientDataSet& DataSet, const QString& Provider) const
{
    DataSet.setRemoteServer(fDataSOAP ? &fDataSOAP->SOAPDataConnection : nullptr);
    DataSet.setProviderName(Provider);
}

void TUsersAccessSOAP::LoadUsers()
{
    Bind(cdsUsers, UsersProvider);
    const bool Ran = fDataSOAP && fDataSOAP->SelectUsers(cdsUsers, LanguageFilter(cfgGenKX9.Idioma.IdIdioma), QString());
    DataSourceUsers_ = &cdsUsers;
    emit UsersReloaded();
    // The select says only that it failed: the grid has emptied, and the user is told.
    if (!Ran)
        throw ServiceReadError(
            QCoreApplication::translate("TUsersAccess", "No se pudieron leer los usuarios desde el servicio web."));
}

void TUsersAccessSOAP::LoadAdministrators()
{
    DataSourceUsers_ = nullptr;
    fDataSOAP->SOAPDataConnection.Close();
    Bind(cdsUsers, UsersProvider);
    // As in direct mode, a select that fails is raised: an empty list would hide it.
    if (!fDataSOAP->SelectUsers(cdsUsers, AdministratorsFilter(), QStringLiteral(" ORDER BY UserName ")))
        throw ServiceReadError(
            QCoreApplication::translate("TUsersAccess", "No se pudieron leer los usuarios desde el servicio web."));
    DataSourceUsers_ = &cdsUsers;
}

int TUsersAccessSOAP::NextUserId()
{
    Bind(cdsMax, UsersProvider);
    const bool Ran = fDataSOAP && fDataSOAP->SelectUsers(cdsMax, QString(), QStringLiteral(" ORDER BY Id_User DESC "));
    const int Id = Ran && !cdsMax.isEmpty() ? int(cdsMax.asInteger(QStringLiteral("Id_User"))) + 1 : 1;
    if (fDataSOAP)
        fDataSOAP->CloseClientDataSet(cdsMax);
    // Taking 1 when the read failed would give the new user the id of another one.
    if (!Ran)
        throw ServiceReadError(
            QCoreApplication::translate("TUsersAccess", "No se pudo leer el número del nuevo usuario desde el servicio web."));
    return Id;
}

bool TUsersAccessSOAP::UsersOfLanguage(const QString& Code, ado::DataSet*& DataSource)
{
    cdsTempUsers.close();
    Bind(cdsTempUsers, UsersProvider);
    if (fDataSOAP)
        fDataSOAP->SelectUsers(cdsTempUsers, LanguageFilter(Code), QString());
    DataSource = &cdsTempUsers;
    return cdsTempUsers.active() && !cdsTempUsers.isEmpty();
}

bool TUsersAccessSOAP::UserWithoutRequests(int IdUser)
{
    Bind(cdsSol, QStringLiteral("dspKXRequest"));
    // A select that failed counts as a user with requests.
    const bool Without = fDataSOAP
                         && fDataSOAP->SelectRequest(cdsSol, UserFilter(IdUser), QString())
                         && cdsSol.isEmpty();
    cdsSol.close();
    return Without;
}

bool TUsersAccessSOAP::RemoveUser(int IdUser) { return fDataSOAP && fDataSOAP->DeleteUser(IdUser); }

bool TUsersAccessSOAP::StoreUser(int Mode)
{
    ado::DataSet& U = cdsUsers;
    if (Mode == 1)
        U.setValue(QStringLiteral("Id_User"), NextUserId());
    U.setValue(QStringLiteral("Id_Language"), cfgGenKX9.Idioma.IdIdioma);
    const QVariantList Entered = EnteredValues(U);
    int Errors = 0;
    try {
        Errors = cdsUsers.applyUpdates(-1);
    } catch (...) {
        // The service was not reached: the row, posted into the change log, would stay
        // there unsent and could be neither edited nor cancelled from the dialog. The log
        // is dropped and the entered values wait in an edited row for another try.
        cdsUsers.cancelUpdates();
        ReenterRow(Mode, Entered);
        throw;
    }
    // Each refused change has been shown by the reconcile handler.
    if (Errors > 0) {
        cdsUsers.cancelUpdates();
        return false;
    }
    ReplicateToLanguages(Mode);
    return true;
}

void TUsersAccessSOAP::StoreCopy(ado::DataSet& Temp)
{
    auto& Cds = static_cast<ado::ClientDataSet&>(Temp);
    if (Cds.active() && Cds.applyUpdates(-1) > 0)
        Cds.cancelUpdates();  // that language goes without; the others go on
}

bool TUsersAccessSOAP::StorePassword(int IdUser, const QString& Password, int& Rows, QString& Reason)
{
    Rows = 0;
    Reason.clear();
    if (!fDataSOAP)
        return false;
    // The dataset is closed however the store ends.
    const kx::ScopeGuard ClosePassword([this] { cdsPassword.close(); });
    Bind(cdsPassword, UsersProvider);
    // A select that fails (the service gone) is no sign of a deleted user.
    if (!fDataSOAP->SelectUsers(cdsPassword, UserFilter(IdUser), QString()))
        return false;
    Rows = SetPasswordOfEveryRow(cdsPassword, Password);
    // Limit 0: one failed row and the service stores none of them.
    if (Rows > 0 && cdsPassword.applyUpdates(0) > 0) {
        if (!cdsPassword.updateErrors().isEmpty())
            Reason = cdsPassword.updateErrors().first().message;
        cdsPassword.cancelUpdates();
        return false;
    }
    return true;
}

bool TUsersAccessSOAP::SelectHistEmail(int IdUser)
{
    if (!fDataSOAP)
        return false;
    Bind(cdsHistEmail, QStringLiteral("dspKXHistEmail"));
    return fDataSOAP->SelectHistEmail(cdsHistEmail, UserFilter(IdUser),
                                      QStringLiteral(" ORDER BY Email ")) &&
           !cdsHistEmail.isEmpty();
}

bool TUsersAccessSOAP::DeleteHistEmail(const QString& Where) { return fDataSOAP && fDataSOAP->DeleteHistEmail(Where); }
