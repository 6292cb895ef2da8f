#include "TMailing.h"

#include "modDataZudedavo.h"
#include "Paths.h"
#include "modDatos.h"
#include "modPublicEmail.h"

TMailing::TMailing(const TSMTPAccount& Account, const QString& Folder, const QString& Recipient,
                   const QString& CdsFile, QList<TMailMessage> Messages, QObject* Parent)
    : QThread(Parent), Account_(Account), Folder_(Folder), Recipient_(Recipient), CdsFile_(CdsFile),
      Messages_(std::move(Messages))
{
}

void TMailing::run()
{
    // nothing leaves the thread; a mail sent but not marked is mailed again by a later poll
    // rather than lost
    try {
        const TSMTPAccount& A = Account_;
        for (const TMailMessage& M : Messages_) {
            if (Stop_)
                break;
            QString ErrorText;
            Result_ = SendMail(false, Folder_, A.Servidor, A.Usuario, A.Pwd, A.Puerto, A.TLS_Type, A.AutType,
                               A.Usuario, Recipient_, QString(), QString(), M.Subject, 2, A.SSL_Method,
                               A.SSL_VerDepht, A.SSL_CertFile, A.SSL_KeyFile, A.SSL_RootFile, A.SSL_VerMode1,
                               A.SSL_VerMode2, A.SSL_VerMode3, M.Body, ErrorText);
            if (!Result_)
                break;
            TDataZudedavo::MarkMailed(CdsFile_, M.IdRequest);
            Mailed_ << M.IdRequest;
        }
    } catch (const std::exception& E) {
        LogErrorIn(kx::ownFilesFolder(Folder_), E);
        Result_ = false;
    } catch (...) {
        LogErrorIn(kx::ownFilesFolder(Folder_),
                   ado::Error(QStringLiteral("Exception"), QStringLiteral("unknown exception")));
        Result_ = false;
    }
}
