// The users window's data: the datasets of the current language's users and the operations
// the users window and the user editor run on them, in direct or SOAP mode. Errors of the
// queries and service calls are raised to the caller, as the window lets them reach the
// application's error dialog.
#pragma once

#include "ClientDataSet.h"
#include "RequestsSettings.h"

#include <QObject>
#include <QStringList>

class TDataBusinessSolicitudes;
class TDataBusinessSOAP;

class TUsersAccess : public QObject {
    Q_OBJECT
public:
    // The fifteen fields of a user that the window shows, edits and copies, in their order.
    static const QStringList UserFields;
    // The languages a user is copied into, in this order.
    static const QStringList Languages;
    // The width of a text field of the users dataset; 0 for the others.
    static int FieldSize(const QString& Field);

    // Dialogs are owned by Owner's window.
    explicit TUsersAccess(TRequestsAccessMode Mode, QObject* Owner = nullptr);
    ~TUsersAccess() override;

    TRequestsAccessMode Mode() const { return Mode_; }
    bool Direct() const { return Mode_ == maDirectAccess; }

    // The window's creation: makes the access object of the mode, opens the database (direct)
    // or the service (SOAP) and loads the users. False when the service did not answer (its
    // message has been shown); errors of the load are raised.
    bool Open();
    // The window's end: the users dataset closed, the access object ended and freed.
    void Close();

    TDataBusinessSolicitudes* fDataSolicitudes = nullptr;
    TDataBusinessSOAP* fDataSOAP = nullptr;

    ado::DataSet dsUsers, dsMax, dsSOL, dsTempUsers;
    ado::ClientDataSet cdsUsers, cdsMax, cdsSol, cdsTempUsers;

    // What the grid shows: the users dataset of the mode once loaded, else none.
    ado::DataSet* DataSourceUsers() const { return DataSourceUsers_; }

    // The users of the current language, again from the database; a failed read empties the
    // grid and is raised.
    void LoadUsers();
    // The id for a new user: the largest of every language + 1 (1 for none).
    int NextUserId();
    // Every user row of the language into the temporary dataset, which DataSource then names;
    // true when there is at least one.
    bool UsersOfLanguage(const QString& Code, ado::DataSet*& DataSource);
    // Whether no request (of any language) names the user.
    bool UserWithoutRequests(int IdUser);
    // Whether a loaded user other than the current row is an administrator.
    bool OtherAdministratorExists() const;
    // The user's rows of every language and its history; false when a delete failed.
    bool RemoveUser(int IdUser);

    // Stores the edited row of the users dataset (in insert or edit state) as the user editor's
    // Aceptar does: a new user (Mode 1) gets the next id, the row the current language, and
    // the user is copied into the other languages. Direct mode writes the row and its copies in
    // one transaction; after a failure nothing is stored and the row is back in its edit state
    // with the entered values. SOAP mode applies the row, then each copy; a refused row is
    // cancelled and copied nowhere; a service that does not answer leaves the row in its edit
    // state with the entered values, as in direct mode. False when the row was refused.
    bool StoreUser(int Mode);
    void ReplicateToLanguages(int Mode);
    void CopyToLanguage(int Mode, const QString& Code, ado::DataSet& Temp);

    // The history dialog and the reminder dialog borrow these.
    TDataBusinessSOAP* DataSOAP() const { return fDataSOAP; }

signals:
    // The users dataset was opened again (the grid reads it anew).
    void UsersReloaded();

private:
    // A select of the service that failed, for the application's error dialog.
    static ado::Error ServiceReadError(const QString& Message);
    QString LanguageFilter(const QString& Code) const;
    // After a store that failed: the entered values (UserFields' order) back in an edited row
    // of the users dataset, the user's own row (Mode 2) or a new one.
    void ReenterRow(int Mode, const QVariantList& Entered);
    void BindToService(ado::ClientDataSet& DataSet) const;
    QObject* Owner() const { return parent(); }

    TRequestsAccessMode Mode_;
    ado::DataSet* DataSourceUsers_ = nullptr;
};
