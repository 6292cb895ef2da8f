#include "modPublic.h"

#include "Paths.h"
#include "DataFolder.h"
#include "RequestsConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

TParamZudedavo ParamZudedavo;

QList<QPair<int, QString>> FilterKindNames()
{
    return {{1, QCoreApplication::translate("modPublic", "todas")},
            {2, QCoreApplication::translate("modPublic", "cualquiera de")}};
}

QList<QPair<int, QString>> FilterCondNames()
{
    return {{1, QCoreApplication::translate("modPublic", "contiene")},
            {2, QCoreApplication::translate("modPublic", "no contiene")},
            {3, QCoreApplication::translate("modPublic", "es")},
            {4, QCoreApplication::translate("modPublic", "no es")},
            {5, QCoreApplication::translate("modPublic", "empieza con")},
            {6, QCoreApplication::translate("modPublic", "termina con")}};
}

QString ZudedavoTitle() { return QCoreApplication::translate("modPublic", "KX - Zedod iz Ozoririzode"); }

void InitParams(const QString& ExeFolder)
{
    TParamZudedavo& P = ParamZudedavo;
    P.PathEXE = ExeFolder.isEmpty() ? kx::executableFolder() : ExeFolder;
    const QString OwnFiles = kx::ownFilesFolder(P.PathEXE);
    P.GrtFile = OwnFiles + kx::PathDelim + ZudedavoGrtName;
    P.CdsFile = OwnFiles + kx::PathDelim + ZudedavoCdsName;
    QString Folder;
    ReadPathRedApplication(Folder);
    P.PathAplicacion = Folder.isEmpty() ? P.PathEXE : Folder;
    ReadRequestsConfig(P);
}

bool CheckAccessMode(QString& Msg)
{
    Msg.clear();
    if (ParamZudedavo.RequestsAccessMode != maNone)
        return true;
    Msg = QCoreApplication::translate("modPublic", "Para acceder al Zedod iz Ozoririzode primero debe configurar el modo de conexión desde el "
             "programa \"Virozizeraviv id Oderavovira\". ");
    return false;
}

int ShellOpen(QObject* /*Handle*/, const QString& FileName, const QString& Parameters, const QString& WorkDir)
{
    const QStringList Args = Parameters.isEmpty() ? QStringList() : QStringList{Parameters};
    return QProcess::startDetached(FileName, Args, WorkDir) ? 42 : 2;
}

bool IsLettersAndDigits(const QString& Text, QString& Msg)
{
    Msg.clear();
    static const QString Accented = QString::fromUtf8("ÀÁÈÉÌÍÑÒÓÙÚàáèéìíñòóùú");
    bool Ok = !Text.isEmpty();
    for (const QChar C : Text) {
        if (!Ok)
            break;
        const char16_t U = C.unicode();
        Ok = U == u' ' || (U >= u'0' && U <= u'9') || (U >= u'A' && U <= u'Z') || (U >= u'a' && U <= u'z') ||
             Accented.contains(C);
    }
    if (!Ok)
        Msg = QCoreApplication::translate("modPublic", "Solo está permitido escribir letras y números.");
    return Ok;
}

QString QuotedStr(const QString& Value)
{
    QString Inner = Value;
    Inner.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + Inner + QLatin1Char('\'');
}
