// The cloud settings of Reqmobile: a settings file of the current user that only that user may
// read, since it holds the cloud login's password. The password is never logged or shown.
//
//   $XDG_CONFIG_HOME/kxsoftware/KXcloud.ini   (default ~/.config/kxsoftware/KXcloud.ini)
//   [KXcloud]  ServidorNube, CatalogoNube, UsuarioNube, PasswordNube, CuentaNube, CorreoSoporte
//   [ODBC]     Driver (default FreeTDS), LoginTimeout (seconds, default 15)
#pragma once

#include <QString>

struct TConfigNube {
    QString ServidorNube;   // Data Source: host[,port]
    QString CatalogoNube;   // Initial Catalog
    QString UsuarioNube;    // User ID
    QString PasswordNube;   // Password
    QString CuentaNube;     // decimal digits: the table "Hist_" + CuentaNube
    QString CorreoSoporte;  // named in the account message
    QString Driver = QStringLiteral("FreeTDS");
    int LoginTimeout = 15;

    // False with the reason in Msg (naming FileName, never a value) when the account number is
    // not all digits or the ODBC driver cannot take the values (too long a connection string,
    // characters it misreads).
    bool Valida(const QString& FileName, QString& Msg) const;
};

// Where the file lies.
QString ArchivoConfiguracionNube();

// The OLE DB connection string of the cloud ("Provider=SQLOLEDB.1;Password=...").
QString CadenaConexionNube(const TConfigNube& Config);

// Reads the file into Config. False with the reason in Msg when it is missing (an empty one,
// readable by the user alone, is then made for the user to fill in), readable or writable by
// other users, not the user's own, or holds settings that TConfigNube::Valida refuses.
bool LeeConfiguracionNube(TConfigNube& Config, QString& Msg, const QString& FileName = ArchivoConfiguracionNube());

// Writes Config as a new file readable by the user alone (for set-up tools and tests); false
// when the file exists or cannot be made.
bool EscribeConfiguracionNube(const TConfigNube& Config, const QString& FileName = ArchivoConfiguracionNube());
