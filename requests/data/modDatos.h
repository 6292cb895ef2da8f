// The connection module of Requsers: the request database connection, a few
// generic dataset operations and the program's error log.
#pragma once

#include "Ado.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <exception>

struct TConnectionParams {
    QString Provider;
    QString DataSource;
    QString UserID;
    QString Password;
    QString Catalog;  // not used by the Jet form of the string
};

// The class name that the error log and error texts show for an exception.
QString ErrorClassName(const std::exception& E);
QString ErrorMessage(const std::exception& E);

// Inside a catch block: writes the exception being handled to error.log beside the executable
// (TDatos::LogError), for failures that the user is not told of. Never raises: a log that
// cannot be written is only warned about.
void LogCurrentException() noexcept;

class TDatos : public QObject {
    Q_OBJECT
public:
    explicit TDatos(QObject* owner = nullptr);
    ~TDatos() override;

    ado::Connection CnSolicitud;  // the request database in direct mode
    ado::Connection AdoCn;        // default of datasets and commands without one; never opened
    ado::DataSet dsTmp;           // default dataset of OpenQuery
    ado::Command ADOcmdSelect;    // the prepared command of OpenCommand

    void DataModuleCreate();
    void DataModuleDestroy();
    void CloseConnections();

    QString BuildConnectionString(TConnectionParams Params);
    bool OpenConnection(ado::Connection& Connection, TConnectionParams Params);
    bool OpenRequestsDatabase();
    // Appends three lines to error.log; throws ado::Error when the file cannot be read or written.
    void LogError(const std::exception& E);
    bool DatabaseExists(const QString& FileName);

    bool OpenQuery(const QString& SQL, ado::DataSet* DataSet = nullptr);
    bool OpenTable(const QString& Table, const QString& Where, const QString& Order,
                   ado::DataSet* DataSet, ado::Connection* Connection = nullptr);
    bool OpenCommand(const QString& SQL, const QVariantList& Params, ado::DataSet* DataSet);
    void CloseDataSet(ado::DataSet* DataSet);

    // Folder of error.log: the executable's folder unless set (tests set it).
    void SetLogFolder(const QString& Folder) { logFolder_ = Folder; }
    QString LogFileName() const;

private:
    QString logFolder_;
};

// TDatos::LogError into Folder's error.log for a program that keeps no TDatos, where a failure to
// write the log must not hide the error being logged: False when the log could not be written.
bool LogErrorIn(const QString& Folder, const std::exception& E) noexcept;

// The one instance of Requsers, created by its start-up.
extern TDatos* Datos;
