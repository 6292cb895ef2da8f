// Requsers' data in SOAP mode: the request database through the service, by an access object
// of its own.
#pragma once

#include "TUsersAccess.h"

#include <memory>

class TDataBusinessSOAP;

class TUsersAccessSOAP : public TUsersAccess {
public:
    explicit TUsersAccessSOAP(QObject* Owner = nullptr);
    ~TUsersAccessSOAP() override;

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
    ado::DataSet& HistEmail() override { return cdsHistEmail; }
    bool DeleteHistEmail(const QString& Where) override;

    // The access object, once connected.
    TDataBusinessSOAP* DataSOAP() const { return fDataSOAP.get(); }

protected:
    ado::DataSet& UsersDataSet() override { return cdsUsers; }
    void StoreCopy(ado::DataSet& Temp) override;

private:
    // A select of the service that failed, for the application's error dialog.
    static ado::Error ServiceReadError(const QString& Message);
    // The access object of a connection, made on the first one.
    bool Initialize();
    void Bind(ado::ClientDataSet& DataSet, const QString& Provider) const;

    // Before the datasets, which may name its connection, so that it goes after them.
    std::unique_ptr<TDataBusinessSOAP> fDataSOAP;
    ado::ClientDataSet cdsUsers, cdsMax, cdsSol, cdsTempUsers, cdsPassword, cdsHistEmail;
};
