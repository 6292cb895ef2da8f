#include "modPublic.h"

#include "Paths.h"
#include "DataFolder.h"
#include "Registry.h"
#include "RegistryValues.h"
#include "RequestsConfig.h"
#include "modPublicEmail.h"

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

void TParamZudedavo::ApplyAutostart() const
{
    if (StartAuto)
        WriteRegistryValue(reg::RunKeyPath, QStringLiteral("ZudedavoKX"), QCoreApplication::applicationFilePath());
    else
        DeleteRegistryValue(reg::RunKeyPath, QStringLiteral("ZudedavoKX"));
}

void TParamZudedavo::CheckTimeOpen()
{
    if (TimeOpen < TimeOpenMin || TimeOpen > TimeOpenMax)
        TimeOpen = TimeOpenDefault;
}

void TParamZudedavo::CheckTimeReload()
{
    if (TimeReload < TimeReloadMin || TimeReload > TimeReloadMax)
        TimeReload = TimeReloadDefault;
}

// The texts keep the window's translation context (QCoreApplication::translate with the
// window's name): the catalogues hold them there.

bool TParamZudedavo::Validate(const std::function<bool()>& AccountUsable, TParamProblem& Problem) const
{
    auto Fail = [&](TParamProblem::TSetting Setting, const QString& Message, int Row = 0) {
        Problem = {Setting, Row, Message};
        return false;
    };
    const QString Email = EmailTo.trimmed();
    if (!SendPopup && !SendEmail)
        return Fail(TParamProblem::Medium, QCoreApplication::translate("TfrmZudedavo", "Debe seleccionar algún medio por el cual desea recibir los avisos."));
    if (SendEmail) {
        if (!AccountUsable())
            return Fail(TParamProblem::None,
                        QCoreApplication::translate("TfrmZudedavo", "Está mal, o no ha sido configurado el servidor de correo en esta base de datos de "
                               "solicitudes.") +
                            QStringLiteral("\r\n\r\n") +
                            QCoreApplication::translate("TfrmZudedavo", "Si desea recibir avisos al correo electrónico debe configurar el servidor de "
                                   "correo desde el \"Virozizeraviv id Oderavovira\"."));
        if (Email.isEmpty())
            return Fail(TParamProblem::EmailTo, QCoreApplication::translate("TfrmZudedavo", "Debe teclear el correo electrónico."));
        QString Msg;
        if (!IsValidEmail(Email, Msg))
            return Fail(TParamProblem::None, Msg);
    }
    if (TimeOpen < TimeOpenMin)
        return Fail(TParamProblem::TimeOpen,
                    QCoreApplication::translate("TfrmZudedavo", "El tiempo para \"Mantener abierta la ventana de Aviso\" no debe ser menor a %1 minutos.")
                        .arg(TimeOpenMin));
    if (TimeOpen > TimeOpenMax)
        return Fail(TParamProblem::TimeOpen,
                    QCoreApplication::translate("TfrmZudedavo", "El tiempo para \"Mantener abierta la ventana de Aviso\" no debe ser mayor a %1 minutos.")
                        .arg(TimeOpenMax));
    if (TimeReload < TimeReloadMin)
        return Fail(TParamProblem::TimeReload,
                    QCoreApplication::translate("TfrmZudedavo", "El tiempo para \"Verificar si hay Solicitudes reportadas\" no debe ser menor a %1 "
                           "minutos.")
                        .arg(TimeReloadMin));
    if (TimeReload > TimeReloadMax)
        return Fail(TParamProblem::TimeReload,
                    QCoreApplication::translate("TfrmZudedavo", "El tiempo para \"Verificar si hay Solicitudes reportadas\" no debe ser mayor a %1 "
                           "minutos.")
                        .arg(TimeReloadMax));
    if (!FilterActive)
        return true;
    if (FilterKind < 0)
        return Fail(TParamProblem::FilterKind,
                    QCoreApplication::translate("TfrmZudedavo", "Debe seleccionar como desea que se cumplan las reglas seleccionadas."));
    const QString NoCond[5] = {
        {},
        QCoreApplication::translate("TfrmZudedavo", "Debe seleccionar el tipo de condición que aplicará al nombre del usuario."),
        QCoreApplication::translate("TfrmZudedavo", "Debe seleccionar el tipo de condición que aplicará al Grupo 1."),
        QCoreApplication::translate("TfrmZudedavo", "Debe seleccionar el tipo de condición que aplicará al \"Grupo 2\"..."),
        QCoreApplication::translate("TfrmZudedavo", "Debe seleccionar el tipo de condición que aplicará a la descripción de la solicitud."),
    };
    const QString NoText[5] = {
        {},
        QCoreApplication::translate("TfrmZudedavo", "Debe teclear el texto que se usará para filtrar el nombre del usuario."),
        QCoreApplication::translate("TfrmZudedavo", "Debe teclear el texto que se usará para filtrar el Grupo 1."),
        QCoreApplication::translate("TfrmZudedavo", "Debe teclear el texto que se usará para filtrar el \"Grupo 2\"..."),
        QCoreApplication::translate("TfrmZudedavo", "Debe teclear el texto que se usará para filtrar la descripción de la solicitud."),
    };
    for (int Row = 1; Row <= 4; ++Row) {
        if (!ItemActive[Row])
            continue;
        if (ItemCond[Row] < 0)
            return Fail(TParamProblem::ItemCond, NoCond[Row], Row);
        const QString Text = ItemValue[Row].trimmed();
        if (Text.isEmpty())
            return Fail(TParamProblem::ItemValue, NoText[Row], Row);
        QString Msg;
        if (!IsLettersAndDigits(Text, Msg))
            return Fail(TParamProblem::ItemValue, Msg, Row);
    }
    if (ItemActive[5] && ItemCond[5] < 0)
        return Fail(TParamProblem::Priority, QCoreApplication::translate("TfrmZudedavo", "Debe seleccionar el tipo de prioridad."));
    return true;
}
