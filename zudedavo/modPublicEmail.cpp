#include "modPublicEmail.h"

#include "KXmailApi.h"
#include "DataFolder.h"
#include "Paths.h"
#include "modDatos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <vector>

namespace {

// A length-prefixed text of at most 255 bytes of UTF-8, cut on a character boundary.
QByteArray ShortText(const QString& Value)
{
    const QByteArray Utf8 = Value.toUtf8();
    const int32_t Kept = KXTextCut(Utf8.constData(), int32_t(Utf8.size()), KX_TEXT_MAX);
    return char(Kept) + Utf8.left(Kept);
}

const unsigned char* Ptr(const QByteArray& Text) { return reinterpret_cast<const unsigned char*>(Text.constData()); }

// Nothing of the mailing is shown; its failures go to the error log beside the program, so
// that an administrator can find why mail stopped.
void LogMailError(const QString& Folder, const QString& ClassName, const QString& Message)
{
    LogErrorIn(kx::ownFilesFolder(Folder), ado::Error(ClassName, Message));
}

}  // namespace

bool IsValidEmail(const QString& Email, QString& MsgError)
{
    MsgError.clear();
    const qsizetype L = Email.size();
    if (L == 0) {
        MsgError = QCoreApplication::translate("modPublicEmail", "Debe teclear el correo electrónico...");
        return false;
    }
    if (L < 6) {
        MsgError = QCoreApplication::translate("modPublicEmail", "El correo electrónico está mal escrito. Es muy corto.");
        return false;
    }
    if (L >= 255) {
        MsgError = QCoreApplication::translate("modPublicEmail", "El correo electrónico está mal escrito. Es demasiado largo.");
        return false;
    }
    if (Email.count(QLatin1Char('@')) != 1) {
        MsgError = QCoreApplication::translate("modPublicEmail", "El correo electrónico está mal escrito. Debe contener un @.");
        return false;
    }
    // a full stop with at least one character between it and the at sign
    const qsizetype At = Email.indexOf(QLatin1Char('@'));
    if (Email.indexOf(QLatin1Char('.'), At + 2) < 0) {
        MsgError = QCoreApplication::translate("modPublicEmail", "El correo electrónico está mal escrito. Sintaxis incorrecta.");
        return false;
    }
    return true;
}

bool SendMail(bool Flag22, const QString& Folder, const QString& Host, const QString& User,
              const QString& Password, qint32 Port, qint32 TLSType, qint32 AuthType, const QString& Sender,
              const QString& Recipient, const QString& Text9, const QString& Text10, const QString& Subject,
              qint32 Int13, qint32 SSLMethod, qint32 SSLVerifyDepth, const QString& CertFile,
              const QString& KeyFile, const QString& RootFile, bool VerifyMode1, bool VerifyMode2,
              bool VerifyMode3, const QStringList& Body, QString& ErrorText)
{
    const QString FileName = AddPathDelimiter(Folder) + QStringLiteral("KXmail.dll");
    const QString MailError = QStringLiteral("EKXmailError");
    if (!QFileInfo::exists(FileName)) {
        ErrorText = QCoreApplication::translate("modPublicEmail", "El archivo KXmail.dll no existe.");
        LogMailError(Folder, MailError, ErrorText);
        return false;
    }
    try {
        QLibrary Library(FileName);
        if (!Library.load()) {
            LogMailError(Folder, MailError, Library.errorString());
            return false;
        }
        const auto Send = reinterpret_cast<KX_EnviaCorreo_t>(Library.resolve(KX_ENVIA_CORREO_NAME));
        if (!Send) {
            LogMailError(Folder, MailError, Library.errorString());
            Library.unload();
            return false;
        }
        const QByteArray H = ShortText(Host), U = ShortText(User), P = ShortText(Password), S = ShortText(Sender),
                         R = ShortText(Recipient), T9 = ShortText(Text9), T10 = ShortText(Text10),
                         Sub = ShortText(Subject), C = ShortText(CertFile), K = ShortText(KeyFile),
                         Ro = ShortText(RootFile);
        std::vector<QByteArray> Lines;
        Lines.reserve(size_t(Body.size()));
        std::vector<KXMailLine> Refs;
        for (const QString& Line : Body) {
            Lines.push_back(Line.toUtf8());
            Refs.push_back({Lines.back().constData(), int32_t(Lines.back().size())});
        }
        const KXMailBody MailBody{int32_t(Refs.size()), Refs.data()};
        unsigned char Error[KX_TEXT_MAX + 1] = {};
        const bool Result = Send(Ptr(H), Port, Ptr(U), Ptr(P), TLSType, AuthType, Ptr(S), Ptr(R), Ptr(T9),
                                 Ptr(T10), Ptr(Sub), &MailBody, Int13, SSLMethod, SSLVerifyDepth, Ptr(C), Ptr(K),
                                 Ptr(Ro), VerifyMode1, VerifyMode2, VerifyMode3, Flag22, Error, KX_TEXT_MAX) != 0;
        ErrorText = QString::fromUtf8(reinterpret_cast<const char*>(Error + 1), Error[0]);
        Library.unload();
        if (!Result)
            LogMailError(Folder, MailError, ErrorText);
        return Result;
    } catch (const std::exception& E) {
        LogErrorIn(kx::ownFilesFolder(Folder), E);
        return false;
    } catch (...) {
        LogMailError(Folder, MailError, QCoreApplication::translate("modPublicEmail", "Error desconocido al enviar el correo."));
        return false;
    }
}
