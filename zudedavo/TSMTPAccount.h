// The outgoing mail account of the request database: row Idsmtp of kxsmtp.
#pragma once

#include <QString>

struct TSMTPAccount {
    qint32 Puerto = 0, TLS_Type = 0, SSL_Method = 0, SSL_VerDepht = 0, AutType = 0;
    QString Servidor, Usuario, Pwd, SSL_CertFile, SSL_KeyFile, SSL_RootFile;
    bool SSL_VerMode1 = false, SSL_VerMode2 = false, SSL_VerMode3 = false;

    // Complete enough to send: a server, a user and a port above 0.
    bool Usable() const { return !Servidor.isEmpty() && !Usuario.isEmpty() && Puerto > 0; }
};

// Fills Account from the current row of DataSet (a null column gives "", 0 or False).
template <class DataSetT>
void ReadSMTPAccountRow(const DataSetT& DataSet, TSMTPAccount& Account)
{
    Account.Servidor = DataSet.asString(QStringLiteral("Servidor"));
    Account.Usuario = DataSet.asString(QStringLiteral("Usuario"));
    Account.Pwd = DataSet.asString(QStringLiteral("Pwd"));
    Account.Puerto = qint32(DataSet.asInteger(QStringLiteral("Puerto")));
    Account.TLS_Type = qint32(DataSet.asInteger(QStringLiteral("TLS_Type")));
    Account.SSL_Method = qint32(DataSet.asInteger(QStringLiteral("SSL_Method")));
    Account.SSL_VerDepht = qint32(DataSet.asInteger(QStringLiteral("SSL_VerDepht")));
    Account.AutType = qint32(DataSet.asInteger(QStringLiteral("AutType")));
    Account.SSL_CertFile = DataSet.asString(QStringLiteral("SSL_CertFile"));
    Account.SSL_KeyFile = DataSet.asString(QStringLiteral("SSL_KeyFile"));
    Account.SSL_RootFile = DataSet.asString(QStringLiteral("SSL_RootFile"));
    Account.SSL_VerMode1 = DataSet.asBoolean(QStringLiteral("SSL_VerMode1"));
    Account.SSL_VerMode2 = DataSet.asBoolean(QStringLiteral("SSL_VerMode2"));
    Account.SSL_VerMode3 = DataSet.asBoolean(QStringLiteral("SSL_VerMode3"));
}

// The select of the request list, direct ("Jet") or SOAP form, for one language code.
QString SolicitudesSelectText(bool Soap, const QString& Language);
