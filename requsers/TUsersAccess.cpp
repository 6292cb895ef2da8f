#include "TUsersAccess.h"

#include "modDataBusinessSOAP.h"
#include "modDataBusinessSolicitudes.h"
#include "modDatos.h"
#include "modPublicDialogs.h"

#include <QCoreApplication>

const QStringList TUsersAccess::UserFields = {
    QStringLiteral("Id_User"),  QStringLiteral("UserName"),   QStringLiteral("Password"), QStringLiteral("Administrator"),
    QStringLiteral("Email"),    QStringLiteral("Phone"),      QStringLiteral("Department"), QStringLiteral("Photo"),
    QStringLiteral("Question"), QStringLiteral("Answer"),     QStringLiteral("Group2"),   QStringLiteral("PhoneCode"),
    QStringLiteral("Movil"),    QStringLiteral("SendEmail"),  QStringLiteral("Id_Language"),
};

const QStringList TUsersAccess::Languages = {
    QStringLiteral("ES"), QStringLiteral("EN"), QStringLiteral("FR"), QStringLiteral("IT"), QStringLiteral("PT"),
};

int TUsersAccess::FieldSize(const QString& Field)
{
    static const QHash<QString, int> Sizes = {
        {QStringLiteral("username"), 60}, {QStringLiteral("password"), 10}, {QStringLiteral("email"), 50},
        {QStringLiteral("phone"), 50},    {QStringLiteral("department"), 50}, {QStringLiteral("question"), 100},
        {QStringLiteral("answer"), 100},  {QStringLiteral("group2"), 50},   {QStringLiteral("phonecode"), 5},
        {QStringLiteral("movil"), 50},    {QStringLiteral("id_language"), 4},
    };
    return Sizes.value(Field.toLower(), 0);
}

TUsersAccess::TUsersAccess(TRequestsAccessMode Mode, QObject* Owner) : QObject(Owner), Mode_(Mode)
{
    auto Reconcile = [this](const ado::UpdateError& E) { ShowMessageDialog(parent(), E.message, 1); };
    cdsUsers.setReconcileHandler(Reconcile);
    cdsMax.setReconcileHandler(Reconcile);
}

TUsersAccess::~TUsersAccess() = default;

bool TUsersAccess::Open()
{
    if (Mode_ == maNone)
        return false;
    if (Direct()) {
        fDataSolicitudes = new TDataBusinessSolicitudes(this);
        Datos->OpenRequestsDatabase();  // a failure shows in the load that follows
        LoadUsers();
        return true;
    }
    fDataSOAP = new TDataBusinessSOAP(TSOAPProgram::Requsers, this);
    if (!fDataSOAP->Initialize()) {
        // The access object has shown its own message; the window says it once more.
        ShowMessageDialog(Owner(), tr("Ocurrió un error al intentar conectar con el servicio web."), 1);
        return false;
    }
    LoadUsers();
    return true;
}

void TUsersAccess::Close()
{
    DataSourceUsers_ = nullptr;
    if (fDataSolicitudes) {
        if (Datos)
            Datos->CloseDataSet(&dsUsers);
        delete fDataSolicitudes;
        fDataSolicitudes = nullptr;
    }
    if (fDataSOAP) {
        cdsUsers.close();
        fDataSOAP->UnInitialize(true);
        delete fDataSOAP;
        fDataSOAP = nullptr;
    }
    emit UsersReloaded();
}

ado::Error TUsersAccess::ServiceReadError(const QString& Message)
{
    return ado::Error(QStringLiteral("ESOAPHTTPException"), Message);
}

QString TUsersAccess::LanguageFilter(const QString& Code) const
{
    // The code comes from the settings: a quote in it stays inside the literal.
    return QStringLiteral("Where Id_Language = '%1' ").arg(QString(Code).replace(QLatin1Char('\''), QLatin1String("''")));
}

void TUsersAccess::BindToService(ado::ClientDataSet& DataSet) const
{
    DataSet.setRemoteServer(fDataSOAP ? &fDataSOAP->SOAPDataConnection : nullptr);
    DataSet.setProviderName(QStringLiteral("dspKXUsers"));
}

void TUsersAccess::LoadUsers()
{
    const QString Filter = LanguageFilter(cfgGenKX9.Idioma.IdIdioma);
    if (Direct()) {
        Datos->CloseDataSet(&dsUsers);
        DataSourceUsers_ = nullptr;
        try {
            Datos->OpenTable(QStringLiteral("Users"), Filter, QString(), &dsUsers, &Datos->CnSolicitud);
        } catch (...) {
            emit UsersReloaded();
            throw;
        }
        DataSourceUsers_ = &dsUsers;
    } else {
        BindToService(cdsUsers);
        const bool Ran = fDataSOAP && fDataSOAP->SelectUsers(cdsUsers, Filter, QString());
        DataSourceUsers_ = &cdsUsers;
        if (!Ran) {
            // The select says only that it failed: the grid empties, and the user is told.
            emit UsersReloaded();
            throw ServiceReadError(tr("No se pudieron leer los usuarios desde el servicio web."));
        }
    }
    emit UsersReloaded();
}

int TUsersAccess::NextUserId()
{
    const QString Order = QStringLiteral(" ORDER BY Id_User DESC ");
    if (Direct()) {
        int Id = 1;
        dsMax.setConnection(&Datos->CnSolicitud);
        try {
            if (fDataSolicitudes->SelectUsers(dsMax, QString(), Order))
                Id = int(dsMax.asInteger(QStringLiteral("Id_User"))) + 1;
        } catch (...) {
            Datos->CloseDataSet(&dsMax);
            throw;
        }
        Datos->CloseDataSet(&dsMax);
        return Id;
    }
    BindToService(cdsMax);
    const bool Ran = fDataSOAP && fDataSOAP->SelectUsers(cdsMax, QString(), Order);
    const int Id = Ran && !cdsMax.isEmpty() ? int(cdsMax.asInteger(QStringLiteral("Id_User"))) + 1 : 1;
    if (fDataSOAP)
        fDataSOAP->CloseClientDataSet(cdsMax);
    // Taking 1 when the read failed would give the new user the id of another one.
    if (!Ran)
        throw ServiceReadError(tr("No se pudo leer el número del nuevo usuario desde el servicio web."));
    return Id;
}

bool TUsersAccess::UsersOfLanguage(const QString& Code, ado::DataSet*& DataSource)
{
    const QString Filter = LanguageFilter(Code);
    if (Direct()) {
        Datos->CloseDataSet(&dsTempUsers);
        const bool Found = Datos->OpenTable(QStringLiteral("Users"), Filter, QString(), &dsTempUsers, &Datos->CnSolicitud);
        DataSource = &dsTempUsers;
        return Found;
    }
    cdsTempUsers.close();
    BindToService(cdsTempUsers);
    if (fDataSOAP)
        fDataSOAP->SelectUsers(cdsTempUsers, Filter, QString());
    DataSource = &cdsTempUsers;
    return cdsTempUsers.active() && !cdsTempUsers.isEmpty();
}

bool TUsersAccess::UserWithoutRequests(int IdUser)
{
    const QString Filter = QStringLiteral(" WHERE Id_User = %1 ").arg(IdUser);
    if (Direct()) {
        bool Found = false;
        try {
            Found = fDataSolicitudes->SelectRequest(dsSOL, Filter, QString());
        } catch (...) {
            Datos->CloseDataSet(&dsSOL);
            throw;
        }
        Datos->CloseDataSet(&dsSOL);
        return !Found;
    }
    cdsSol.setRemoteServer(fDataSOAP ? &fDataSOAP->SOAPDataConnection : nullptr);
    cdsSol.setProviderName(QStringLiteral("dspKXRequest"));
    // A select that failed counts as a user with requests.
    const bool Without = fDataSOAP && fDataSOAP->SelectRequest(cdsSol, Filter, QString()) && cdsSol.isEmpty();
    cdsSol.close();
    return Without;
}

bool TUsersAccess::OtherAdministratorExists() const
{
    const ado::DataSet* U = DataSourceUsers_;
    if (!U || !U->active() || U->isEmpty())
        return false;
    const int IdField = U->fieldIndex(QStringLiteral("Id_User"));
    const int AdminField = U->fieldIndex(QStringLiteral("Administrator"));
    if (IdField < 0 || AdminField < 0)
        return false;
    const QVariant Selected = U->value(IdField);
    // The loaded rows are read in place: the cursor and the grid stay where they are.
    for (const ado::Row& Row : U->rows())
        if (Row.value(AdminField).toBool() && Row.value(IdField).toLongLong() != Selected.toLongLong())
            return true;
    return false;
}

bool TUsersAccess::RemoveUser(int IdUser)
{
    if (Direct())
        return fDataSolicitudes->DeleteUser(IdUser);
    return fDataSOAP && fDataSOAP->DeleteUser(IdUser);
}

bool TUsersAccess::StoreUser(int Mode)
{
    ado::DataSet& U = Direct() ? static_cast<ado::DataSet&>(dsUsers) : cdsUsers;
    const QString Language = cfgGenKX9.Idioma.IdIdioma;
    auto EnteredValues = [&U] {
        QVariantList Entered;
        for (const QString& F : UserFields)
            Entered.append(U.fieldIndex(F) >= 0 ? U.value(F) : QVariant());
        return Entered;
    };
    if (!Direct()) {
        if (Mode == 1)
            U.setValue(QStringLiteral("Id_User"), NextUserId());
        U.setValue(QStringLiteral("Id_Language"), Language);
        if (!cdsUsers.active())
            return false;
        const QVariantList Entered = EnteredValues();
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

    // The row and its copies are written together or not at all; the id is read inside the
    // write transaction, so two programs adding users at once cannot take the same one.
    QVariantList Entered;
    ado::Transaction Tx(Datos->CnSolicitud);
    try {
        if (Mode == 1)
            U.setValue(QStringLiteral("Id_User"), NextUserId());
        U.setValue(QStringLiteral("Id_Language"), Language);
        Entered = EnteredValues();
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

void TUsersAccess::ReenterRow(int Mode, const QVariantList& Entered)
{
    ado::DataSet& U = Direct() ? static_cast<ado::DataSet&>(dsUsers) : cdsUsers;
    if (Mode == 2 && U.locate(QStringLiteral("Id_User"), Entered.value(0)))
        U.edit();
    else
        U.append();
    for (int F = 0; F < UserFields.size(); ++F)
        if (U.fieldIndex(UserFields[F]) >= 0)
            U.setValue(UserFields[F], Entered[F]);
}

void TUsersAccess::ReplicateToLanguages(int Mode)
{
    const QString Current = cfgGenKX9.Idioma.IdIdioma;
    for (const QString& Code : Languages) {
        if (Code == Current)
            continue;
        ado::DataSet* Temp = nullptr;
        // A language without any user gets no copy.
        if (UsersOfLanguage(Code, Temp) && Temp)
            CopyToLanguage(Mode, Code, *Temp);
    }
}

void TUsersAccess::CopyToLanguage(int Mode, const QString& Code, ado::DataSet& Temp)
{
    const ado::DataSet& U = Direct() ? static_cast<const ado::DataSet&>(dsUsers) : cdsUsers;
    if (Mode == 1) {
        Temp.append();
    } else {
        Temp.first();
        if (Temp.locate(QStringLiteral("Id_User"), U.value(QStringLiteral("Id_User"))))
            Temp.edit();
        else
            Temp.append();
    }
    for (const QString& F : UserFields) {
        if (U.fieldIndex(F) < 0 || Temp.fieldIndex(F) < 0)
            continue;
        if (F.toUpper() == QLatin1String("ID_LANGUAGE"))
            Temp.setValue(F, Code);
        else
            Temp.setValue(F, U.value(F));
    }
    if (Direct()) {
        Temp.post();
        return;
    }
    auto& Cds = static_cast<ado::ClientDataSet&>(Temp);
    if (Cds.active() && Cds.applyUpdates(-1) > 0)
        Cds.cancelUpdates();  // that language goes without; the others go on
}
