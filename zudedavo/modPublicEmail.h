// The e-mail address check and the call of the main product's mail library KXmail.dll.
#pragma once

#include <QString>
#include <QStringList>

// True when Email has the shape of an address; else False with the reason in MsgError.
bool IsValidEmail(const QString& Email, QString& MsgError);

// Loads Folder/KXmail.dll, calls KX_EnviaCorreo once with these arguments (texts as UTF-8, cut at
// 255 bytes on a character boundary; Body one line per entry) and frees the library. False when
// the library is missing, cannot be loaded, lacks the export or reports a failure; ErrorText
// then holds the library's reason when it gave one. Every failure is written to the error log of
// the program's own files beside Folder (class and message); nothing is shown.
bool SendMail(bool Flag22, const QString& Folder, const QString& Host, const QString& User,
              const QString& Password, qint32 Port, qint32 TLSType, qint32 AuthType, const QString& Sender,
              const QString& Recipient, const QString& Text9, const QString& Text10, const QString& Subject,
              qint32 Int13, qint32 SSLMethod, qint32 SSLVerifyDepth, const QString& CertFile,
              const QString& KeyFile, const QString& RootFile, bool VerifyMode1, bool VerifyMode2,
              bool VerifyMode3, const QStringList& Body, QString& ErrorText);
