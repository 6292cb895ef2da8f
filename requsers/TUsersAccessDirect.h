// Requsers' data in direct mode: the request database through Datos' connection.
#pragma once

#include "TUsersAccess.h"

class TDataBusinessSolicitudes;

class TUsersAccessDirect : public TUsersAccess {
public:
    explicit TUsersAccessDirect(QObject* Owner = nullptr);
    ~TUsersAccessDirect() override;

    bool Open() override;
    bool Connect(QString& Message) override;
    bool UpdateSchema(QString& MsgError) override;
    QString Source() const override;
    void Close() override;

    void LoadUsers() override;
    void LoadAdministrators() override;
    int NextUserId() override;
    bool UsersOfLanguage(const QString& Code, ado::DataSet*& DataSource) override;
    bool UserWithoutRequests(int IdUser) override;
    bool RemoveUser(int IdUser) override;
    bool StoreUser(int Mode) override;
    bool StorePassword(int IdUser, const QString& Password, int& Rows, QString& Reason) override;
    bool SelectHistEmail(int IdUser) override;
    ado::DataSet& HistEmail() override { return dsHistEmail; }
    bool DeleteHistEmail(const QString& Where) override;

protected:
    ado::DataSet& UsersDataSet() override { return dsUsers; }
    void StoreCopy(ado::DataSet& Temp) override { Temp.post(); }

private:
    TDataBusinessSolicitudes* fDataSolicitudes;
    ado::DataSet dsUsers, dsMax, dsSOL, dsTempUsers, dsPassword, dsHistEmail;
};
