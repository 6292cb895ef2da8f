#include "modDataBusinessADOActualizaSOL.h"

#include "ScopeGuard.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QStringBuilder>

#include <algorithm>
#include <optional>

QString TDataBusinessADOActualizaSOL::UltimoError;

const TDataBusinessADOActualizaSOL::DescripcionPKG TDataBusinessADOActualizaSOL::DescripcionesPKG[4] = {
    {{"ES", "Modificaciónes para la operación de multilenguajes."},
     {"PT", "Modificaciónes para a operação de multilenguajes."},
     {"EN", "Modifications for multilingual operation."}},
    {{"ES", "KXmobile integrado."}, {"PT", "KXmobile integrado."}, {"EN", "Added KXmobile."}},
    {{"ES", "SSL Soportado."}, {"PT", "SSL Suportado."}, {"EN", "SSL Supported."}},
    {{"ES", "Tipo de autenticación Soportado."},
     {"PT", "Authentication Type Suportado."},
     {"EN", "Authentication Type Supported."}},
};

QString TextoSQL(const QString& texto)
{
    if (!texto.contains(QLatin1Char('\'')))
        return QLatin1Char('\'') % texto % QLatin1Char('\'');
    QString doblado = texto;
    doblado.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doblado + QLatin1Char('\'');
}

TDataBusinessADOActualizaSOL::TDataBusinessADOActualizaSOL(int ultimoPaquete)
{
    setUltimoPaquete(ultimoPaquete);
    dsTmp.setConnection(&ADOCnSolicitud);
    ADOcmdUpdate.setConnection(&ADOCnSolicitud);
}

TDataBusinessADOActualizaSOL::~TDataBusinessADOActualizaSOL()
{
    dsTmp.close();
    ADOCnSolicitud.close();
}

void TDataBusinessADOActualizaSOL::setUltimoPaquete(int paquete)
{
    ultimoPaquete_ = std::clamp(paquete, 1, UltimoPaqueteKX);
}

bool TDataBusinessADOActualizaSOL::ActualizaEstructuraBD(const QString& CadenaConexion, QString& MsgError)
{
    UltimoError.clear();
    ADOCnSolicitud.close();
    ADOCnSolicitud.setConnectionString(CadenaConexion);
    ADOCnSolicitud.open();
    if (!ADOCnSolicitud.connected())
        UltimoError = QCoreApplication::translate("TDataBusinessADOActualizaSOL",
                                                  "Error al abrir la base de datos de Solicitudes.");

    for (int n = 1; n <= ultimoPaquete_ && UltimoError.isEmpty(); ++n)
        AplicaPaqueteNumero(n, QStringLiteral("PKG-%1").arg(n, 3, 10, QLatin1Char('0')));

    MsgError = UltimoError;
    return UltimoError.isEmpty();
}

void TDataBusinessADOActualizaSOL::AplicaPaqueteNumero(int n, const QString& clave)
{
    switch (n) {
    case 1: AplicaPKG001(clave); break;
    case 2: AplicaPKG002(clave); break;
    case 3: AplicaPKG003(clave); break;
    case 4: AplicaPKG004(clave); break;
    case 5: AplicaPKG005(clave); break;
    case 6: AplicaPKG006(clave); break;
    case 7: AplicaPKG007(clave); break;
    }
}

void TDataBusinessADOActualizaSOL::notifica(const QString& sql, const QVariantList& valores, bool ok)
{
    if (observador_)
        observador_(sql, valores, ok);
}

void TDataBusinessADOActualizaSOL::notificaFallo(const QString& sql, const QVariantList& valores) noexcept
{
    // Runs while the statement's error unwinds: that error goes on, whatever the observer does.
    try {
        notifica(sql, valores, false);
    } catch (...) {
    }
}

void TDataBusinessADOActualizaSOL::Ejecuta(const QString& sentencia)
{
    kx::ScopeGuard fallida([&] { notificaFallo(sentencia, {}); });
    ADOCnSolicitud.execute(sentencia);
    fallida.dismiss();
    notifica(sentencia, {}, true);
}

bool TDataBusinessADOActualizaSOL::Sonda(const QString& sentencia)
{
    // A probe's failure is its answer: asked without raising and catching an error.
    bool ok;
    try {
        ok = ADOCnSolicitud.tryExecute(sentencia);
    } catch (const std::exception&) {
        ok = false;
    }
    notifica(sentencia, {}, ok);
    return ok;
}

bool TDataBusinessADOActualizaSOL::ExisteTabla(const QString& tabla)
{
    return Sonda(QStringLiteral("SELECT Count(*) FROM ") + tabla);
}

bool TDataBusinessADOActualizaSOL::ExisteCampo(const QString& tabla, const QString& campo)
{
    return Sonda(QStringLiteral(" SELECT %1 FROM %2 WHERE %1 IS NULL ").arg(campo, tabla));
}

bool TDataBusinessADOActualizaSOL::ExisteRegistro(const QString& tabla, const QString& campo, const QString& valor)
{
    // The value goes in unquoted: callers pass numbers of their own.
    const QString sql = QStringLiteral(" SELECT * FROM %1 WHERE %2 = %3 ").arg(tabla, campo, valor);
    dsTmp.close();
    dsTmp.setCommandText(sql);
    dsTmp.setParameters({});
    kx::ScopeGuard fallida([&] {
        dsTmp.close();
        notificaFallo(sql, {});
    });
    dsTmp.open();
    const bool existe = !dsTmp.isEmpty();
    fallida.dismiss();
    dsTmp.close();
    notifica(sql, {}, true);
    return existe;
}

bool TDataBusinessADOActualizaSOL::EjecutaComando(const QString& sentencia, const QVariantList& valores)
{
    ADOcmdUpdate.setConnection(&ADOCnSolicitud);
    ADOcmdUpdate.setCommandText(sentencia);
    const int cuantos = std::min<int>(ADOcmdUpdate.parameterNames().size(), valores.size());
    for (int i = 0; i < cuantos; ++i)
        ADOcmdUpdate.setParameter(i, valores.at(i));
    try {
        ADOcmdUpdate.execute();
    } catch (const ado::Error& e) {
        notifica(sentencia, valores, false);
        UltimoError = e.userMessage() + QStringLiteral("\r\n") + sentencia;
        return false;
    } catch (const std::exception& e) {
        notifica(sentencia, valores, false);
        UltimoError = QString::fromLocal8Bit(e.what()) + QStringLiteral("\r\n") + sentencia;
        return false;
    }
    notifica(sentencia, valores, true);
    return true;
}

void TDataBusinessADOActualizaSOL::ObtenValor(const QString& tabla, const QString& campo, const QString& condicion,
                                              QVariant& valor)
{
    valor = QVariant();
    const QString sql = QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabla + condicion;
    dsTmp.close();
    dsTmp.setCommandText(sql);
    dsTmp.setParameters({});
    bool ok = true;
    try {
        dsTmp.open();
        if (!dsTmp.isEmpty() && dsTmp.fieldCount() > 0) {
            dsTmp.first();
            valor = dsTmp.value(0);
        }
    } catch (const std::exception&) {
        valor = QVariant();
        ok = false;
    }
    dsTmp.close();
    notifica(sql, {}, ok);
}

bool TDataBusinessADOActualizaSOL::ServicePackAplicado(const QString& clave)
{
    QVariant valor;
    ObtenValor(QStringLiteral("kxservicepack"), QStringLiteral("spClave"),
               QStringLiteral(" WHERE spClave = %1 ").arg(TextoSQL(clave)), valor);
    return valor.isValid();
}

static QDateTime hoy()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

bool TDataBusinessADOActualizaSOL::RegistraServicePack(const QString& clave, const QString& descripcion)
{
    return EjecutaComando(QStringLiteral("INSERT INTO kxservicepack (spClave, spDate, spDescription)"
                                         "                     VALUES(:spClave, :spDate, :spDescription) "),
                          {clave, hoy(), descripcion});
}

bool TDataBusinessADOActualizaSOL::RegistraServicePackIdiomas(const QString& clave,
                                                              const DescripcionPKG& descripciones)
{
    // The three rows are one record: inside a package they share its transaction,
    // alone they take one of their own, so that none is written without the others.
    std::optional<ado::Transaction> propia;
    if (!ADOCnSolicitud.inTransaction())
        propia.emplace(ADOCnSolicitud);
    for (const DescripcionIdioma& d : descripciones) {
        if (!EjecutaComando(QStringLiteral("INSERT INTO kxservicepack (spClave, spDate, spDescription, Id_Language)"
                                           "                     VALUES(:spClave, :spDate, :spDescription,"
                                           " :spIdLanguage) "),
                            {clave, hoy(), QString::fromUtf8(d.descripcion), QString::fromLatin1(d.idioma)}))
            return false;
    }
    if (propia) {
        try {
            propia->commit();
        } catch (const ado::Error& e) {
            UltimoError = e.userMessage() + QStringLiteral(" Class.") + e.className();
            return false;
        }
    }
    return true;
}

bool TDataBusinessADOActualizaSOL::PaqueteRegistrado(const QString& clave)
{
    return ExisteTabla(QStringLiteral("kxservicepack")) && ServicePackAplicado(clave);
}

void TDataBusinessADOActualizaSOL::AplicaPaquete(const QString& clave, const std::function<void()>& sentencias,
                                                 const std::function<bool()>& registro)
{
    // A recorded package stays recorded, so a run that finds it needs no write lock.
    if (PaqueteRegistrado(clave))
        return;

    ado::Transaction transaccion(ADOCnSolicitud);  // IMMEDIATE; an error here reaches the caller
    // Asked again under the write lock: another process may have applied it meanwhile,
    // and running it twice would redo its updates over data written since.
    if (PaqueteRegistrado(clave))
        return;
    try {
        sentencias();
        // The record shares the package's commit: a package is applied and recorded, or
        // neither. A failed record insert has set UltimoError.
        if (!registro())
            return;
        transaccion.commit();
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const ado::Error*>(&e);
        UltimoError = error ? error->userMessage() + QStringLiteral(" Class.") + error->className()
                            : QString::fromLocal8Bit(e.what()) + QStringLiteral(" Class.") +
                                  QStringLiteral("Exception");
    }
}

void TDataBusinessADOActualizaSOL::AgregaColumnasFaltantes(const ColumnaNueva* columnas, int cuantas)
{
    for (int i = 0; i < cuantas; ++i) {
        const ColumnaNueva& c = columnas[i];
        if (!ExisteCampo(QString::fromLatin1(c.tabla), QString::fromLatin1(c.campo)))
            Ejecuta(QString::fromLatin1(c.sentencia));
    }
}

void TDataBusinessADOActualizaSOL::AplicaColumnas(const QString& clave, const ColumnaNueva* columnas, int cuantas,
                                                  int paquete)
{
    AplicaPaquete(
        clave,
        [&] { AgregaColumnasFaltantes(columnas, cuantas); },
        [&] { return RegistraServicePackIdiomas(clave, DescripcionesPKG[paquete - 4]); });
}
