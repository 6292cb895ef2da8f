#include "TKXCloudCycle.h"

#include "ScopeGuard.h"
#include "SqlOleDb.h"
#include "TReqmobileStore.h"
#include "modDatos.h"

#include <QBuffer>

#include <optional>

namespace {

// The first Max UTF-16 units of Text, without half of a character that does not fit.
QString Corta(const QString& Text, qsizetype Max)
{
    if (Text.size() <= Max)
        return Text;
    return Text.left(Text.at(Max - 1).isHighSurrogate() ? Max - 1 : Max);
}

// A cloud text as the request database gets it: NULL reads as empty, as the service stores it.
QString Texto(const ado::DataSet& Ds, const QString& Field)
{
    const QString Value = Ds.asString(Field);
    return Value.isNull() ? QStringLiteral("") : Value;
}

}  // namespace

TKXCloudCycle::TKXCloudCycle(const TConfigNube& Config)
    : Config_(Config), FNomTabla(QStringLiteral("Hist_") + Config.CuentaNube)
{
}

bool TKXCloudCycle::ConectaNube(QString& Msg)
{
    Msg.clear();
    try {
        if (!CnNube.connected()) {
            ado::registerSqlOleDbProvider({Config_.Driver, Config_.LoginTimeout});
            CnNube.setConnectionString(CadenaConexionNube(Config_));
            CnNube.open();
        }
        return CnNube.connected();
    } catch (const std::exception&) {
        LogCurrentException();
        Msg = tr("Imposible conectarse a la nube, favor de revisar su conexión a Internet.");
        return false;
    }
}

void TKXCloudCycle::DesconectaNube()
{
    if (CnNube.connected())
        CnNube.close();
}

bool TKXCloudCycle::ValidaCuentaNube(QString& Msg)
{
    const QString Mensaje = tr("Usted no tiene activa la cuenta KXmobile.\r\n\r\nContacte a soporte técnico de "
                               "KXsoftware o envíe un correo electrónico a ")
                            + Config_.CorreoSoporte + tr(" indicando este mensaje.");
    // Also a query that raises leaves the message for the caller.
    kx::ScopeGuard Inactiva([&] { Msg = Mensaje; });
    ado::DataSet Tmp;
    Tmp.setConnection(&CnNube);
    Tmp.setCommandText(QStringLiteral("select TABLE_NAME from INFORMATION_SCHEMA.TABLES where TABLE_NAME = '%1'")
                           .arg(QString(FNomTabla).replace(u'\'', QStringLiteral("''"))));
    Tmp.open();
    const bool Result = Tmp.recordCount() == 1;
    Tmp.close();
    if (Result)
        Inactiva.dismiss();
    return Result;
}

bool TKXCloudCycle::AbreSolicitudesNube(const QString& Query)
{
    cdsReqNube.setConnection(&CnNube);
    cdsReqNube.setCommandText(Query);
    cdsReqNube.open();
    return cdsReqNube.active() && !cdsReqNube.isEmpty();
}

void TKXCloudCycle::Descarga()
{
    if (cdsReqNube.active())
        return;  // a cycle runs: its rows stay open
    kx::ScopeGuard Cierra([this] { cdsReqNube.close(); });
    FTotNuevos = 0;
    // A session that the cloud dropped since the last cycle is opened anew, not used.
    if (CnNube.connected() && !CnNube.tryExecute(QStringLiteral("SELECT 1")))
        DesconectaNube();
    QString Msg;
    if (!ConectaNube(Msg))
        return;  // silently: the next cycle tries again
    if (AbreSolicitudesNube(QStringLiteral("SELECT * FROM ") + FNomTabla + QStringLiteral(" ORDER BY Id_Solicitud ASC ")))
        ProcesaSolicitudes();
    MuestraAviso(FTotNuevos);
}

bool TKXCloudCycle::ProcesaSolicitudes()
{
    try {
        if (LimpiaAvisos)
            LimpiaAvisos();
        QByteArray Bytes;
        QBuffer Foto(&Bytes);
        cdsReqNube.first();
        while (!cdsReqNube.eof()) {
            TSolicitudNube Row;
            Row.IdNube = cdsReqNube.asInteger(QStringLiteral("Id_Solicitud"));
            Row.Description = Corta(Texto(cdsReqNube, QStringLiteral("Descripcion")).trimmed(), 255);
            Row.Solicitante = Corta(Texto(cdsReqNube, QStringLiteral("Solicitante")).trimmed(), 60);
            Row.Comentario = Texto(cdsReqNube, QStringLiteral("Comentarios"));
            Row.FechaHora = QDateTime::currentDateTime();
            Row.Urgent = !cdsReqNube.isNull(QStringLiteral("Urgente")) && cdsReqNube.asInteger(QStringLiteral("Urgente")) == 1;
            Foto.close();
            Bytes = cdsReqNube.asBytes(QStringLiteral("Foto1"));
            Foto.open(QIODevice::ReadOnly);
            Row.Foto = &Foto;
            QString MsgError;
            if (GuardaSolicitud(Row, MsgError))
                ++FTotNuevos;
            cdsReqNube.next();
        }
        return FTotNuevos > 0;
    } catch (...) {
        LogCurrentException();
        return false;  // the rows stored so far stay stored and counted; the rest wait
    }
}

bool TKXCloudCycle::GuardaSolicitud(const TSolicitudNube& Row, QString& MsgError)
{
    MsgError.clear();
    if (Row.Description.isEmpty() || !Store_)
        return false;
    // The cloud row is deleted inside a cloud transaction that is committed only after the
    // request is stored: a crash in between brings the row again, it never loses it.
    const QString Borra = QStringLiteral(" DELETE FROM ") + FNomTabla
                          + QStringLiteral(" WHERE Id_Solicitud = %1 ").arg(Row.IdNube);
    std::optional<ado::Transaction> Nube;
    const auto TomaFila = [&] {
        Nube.emplace(CnNube);
        return CnNube.execute(Borra) > 0;
    };
    if (!Store_->Store(Row, TomaFila, MsgError) || !Nube)
        return false;
    try {
        Nube->commit();
    } catch (const ado::Error& E) {
        MsgError = E.message();  // stored; the row comes again with the next cycle
    }
    return true;
}

void TKXCloudCycle::ArmaTextoAviso(QStringList& Lines, int Count)
{
    Lines.clear();
    Lines << QStringLiteral("<b>") + tr("KX - Solicitudes de la nube") + QStringLiteral("</b><hr><br>");
    const QString Text = Count == 1 ? tr("<B><FONT size=\"10\"> %1</FONT></B> solicitud nueva de KXmobile fue agregada "
                                         "a su base de datos de solicitudes.")
                                    : tr("<B><FONT size=\"10\"> %1</FONT></B> solicitudes nuevas de KXmobile fueron "
                                         "agregadas a su base de datos de solicitudes.");
    Lines << Text.arg(Count) + QStringLiteral("<br>");
}

void TKXCloudCycle::MuestraAviso(int Count)
{
    if (Count < 1)
        return;
    QStringList Lines;
    ArmaTextoAviso(Lines, Count);
    if (Avisa)
        Avisa(Lines);
}
