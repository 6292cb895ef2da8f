// What the service does to its request database, apart from SOAP: used by one serving
// thread at a time, each object with its own connection.
#pragma once

#include "Ado.h"
#include "DataPacket.h"

#include <QDateTime>
#include <QString>

#include <exception>

namespace soapkx {

// A request the service will not carry out (a statement outside what its clients
// need, an unknown provider); the client gets a SOAP fault and nothing changes.
class Refusal : public std::exception {
public:
    explicit Refusal(QString message) : message_(std::move(message)), what_(message_.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString message_;
    QByteArray what_;
};

struct NuevaSolicitud {
    int idUser = 0;
    QString description;
    QString solicitante;
    QString comentario;
    bool urgent = false;
    bool repairNotice = false;
    bool esMovilizer = false;
    QDateTime fechaHora;
    QByteArray foto;  // empty: no photo
};

class ServiceDatabase {
public:
    explicit ServiceDatabase(QString databaseFile);

    static QString connectionString(const QString& databaseFile);

    // The upgrade engine with every package; one run at a time in the process.
    bool updateStructure(QString& msgError);

    // Only the two condition forms Requsers sends (else Refusal); false on a database error.
    bool deleteHistEmail(const QString& where, QString& msgError);
    // The user's rows in HistEmail, HistMovil and Users, all or none.
    bool deleteUser(int idUser, QString& msgError);
    // The request and its first status record in one transaction, ids "largest + 1";
    // Refusal when an id would pass the largest integer.
    bool nuevaSol(const NuevaSolicitud& s, QString& msgError, int* idRequest = nullptr);

    // A provider's select, checked first (Refusal); database errors leave as ado::Error.
    ado::ResultSet getRecords(const QString& provider, const QString& commandText);
    // A provider's delta, read only once its fields are columns of the table and its rows
    // cannot unfold to more values than the packet's own size allows (else Refusal);
    // a packet that is none leaves as ado::Error.
    ado::Delta readDelta(const QString& provider, const QByteArray& packet);
    // Users rows through their key; the changes that failed, with their messages.
    // More than maxErrors failures (maxErrors >= 0) undo every change of the delta.
    QVector<ado::UpdateError> applyUpdates(const QString& provider, const ado::Delta& delta, int maxErrors);

    // Fit to serve another client: no transaction left open (its connection stays open).
    bool reusable() const;

private:
    ado::Connection& db();
    QString changesTable(const QString& provider) const;
    int nextId(const QString& sql);
    void rollbackQuietly();

    QString file_;
    ado::Connection db_;
};

}  // namespace soapkx
