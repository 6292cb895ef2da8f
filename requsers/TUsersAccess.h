// Requsers' data: the users of the users window, the user editor's store, the login's
// administrators, the reminder's new password and a user's e-mail history, one interface over
// the two access modes (TUsersAccessDirect, TUsersAccessSOAP; CreateUsersAccess picks one).
// Errors of the queries and service calls are raised to the caller, as the windows let them
// reach the application's error dialog.
#pragma once

#include "ClientDataSet.h"

#include <QObject>
#include <QStringList>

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
    explicit TUsersAccess(QObject* Owner = nullptr);
    ~TUsersAccess() override;

    // The users window's creation: connects and loads the users. False when the service did
    // not answer (its message has been shown); errors of the load are raised.
    virtual bool Open() = 0;
    // The login's connection: false with the login's words for what did not open in Message.
    virtual bool Connect(QString& Message) = 0;
    // The schema of the connected database brought up to date; false with the engine's text.
    virtual bool UpdateSchema(QString& MsgError) = 0;
    // Where the data comes from: the database file, or the service's base address once connected.
    virtual QString Source() const = 0;
    // The end: the users dataset closed, the access object ended.
    virtual void Close() = 0;

    // What the grid shows: the users dataset once loaded, else none.
    ado::DataSet* DataSourceUsers() const { return DataSourceUsers_; }

    // The users of the current language, again from the database; a failed read empties the
    // grid and is raised.
    virtual void LoadUsers() = 0;
    // The login's list: the administrators of the current language by name into the users
    // dataset; a select of the service that fails leaves it empty.
    virtual void LoadAdministrators() = 0;
    // The id for a new user: the largest of every language + 1 (1 for none).
    virtual int NextUserId() = 0;
    // Every user row of the language into a temporary dataset, which DataSource then names;
    // true when there is at least one.
    virtual bool UsersOfLanguage(const QString& Code, ado::DataSet*& DataSource) = 0;
    // Whether no request (of any language) names the user.
    virtual bool UserWithoutRequests(int IdUser) = 0;
    // Whether a loaded user other than the current row is an administrator.
    bool OtherAdministratorExists() const;
    // The user's rows of every language and its history; false when a delete failed.
    virtual bool RemoveUser(int IdUser) = 0;

    // Stores the edited row of the users dataset (in insert or edit state) as the user editor's
    // Aceptar does: a new user (Mode 1) gets the next id, the row the current language, and
    // the user is copied into the other languages. Direct mode writes the row and its copies in
    // one transaction; after a failure nothing is stored and the row is back in its edit state
    // with the entered values. SOAP mode applies the row, then each copy; a refused row is
    // cancelled and copied nowhere; a service that does not answer leaves the row in its edit
    // state with the entered values, as in direct mode. False when the row was refused.
    virtual bool StoreUser(int Mode) = 0;
    void ReplicateToLanguages(int Mode);
    void CopyToLanguage(int Mode, const QString& Code, ado::DataSet& Temp);

    // The reminder's store: Password into every row of the user, all or none. Rows: how many
    // there were. False when the store failed without an error, with the refusal's text.
    virtual bool StorePassword(int IdUser, const QString& Password, int& Rows, QString& Reason) = 0;

    // The user's e-mail history by address into HistEmail(); true when rows came.
    virtual bool SelectHistEmail(int IdUser) = 0;
    virtual ado::DataSet& HistEmail() = 0;
    // Never raises: false when the delete failed.
    virtual bool DeleteHistEmail(const QString& Where) = 0;

signals:
    // The users dataset was opened again (the grid reads it anew).
    void UsersReloaded();

protected:
    static QString LanguageFilter(const QString& Code);
    static QString UserFilter(int IdUser);
    // The login's: the administrators of the current language.
    static QString AdministratorsFilter();
    // Password into every row of the dataset, posted; how many rows there were.
    static int SetPasswordOfEveryRow(ado::DataSet& Rows, const QString& Password);
    // The values of UserFields in the row, null where the dataset lacks the field.
    static QVariantList EnteredValues(const ado::DataSet& U);
    // After a store that failed: the entered values (UserFields' order) back in an edited row
    // of the users dataset, the user's own row (Mode 2) or a new one.
    void ReenterRow(int Mode, const QVariantList& Entered);
    // The users dataset of the mode, loaded or not.
    virtual ado::DataSet& UsersDataSet() = 0;
    // Writes a copy made by CopyToLanguage.
    virtual void StoreCopy(ado::DataSet& Temp) = 0;
    QObject* Owner() const { return parent(); }

    ado::DataSet* DataSourceUsers_ = nullptr;
};
