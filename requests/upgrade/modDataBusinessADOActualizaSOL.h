// Schema upgrade of the request database: the service packages PKG-001 to
// PKG-007, each applied once, in order, in a transaction of its own.
#pragma once

#include "Ado.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>

class TDataBusinessADOActualizaSOL {
public:
    static constexpr int UltimoPaqueteKX = 7;

    // ultimoPaquete: the last package this engine carries (Reqmobile stops after 6).
    explicit TDataBusinessADOActualizaSOL(int ultimoPaquete = UltimoPaqueteKX);
    ~TDataBusinessADOActualizaSOL();
    TDataBusinessADOActualizaSOL(const TDataBusinessADOActualizaSOL&) = delete;
    TDataBusinessADOActualizaSOL& operator=(const TDataBusinessADOActualizaSOL&) = delete;

    // Opens its own connection on CadenaConexion and applies every package not yet
    // recorded. False with MsgError set when a package failed or the database did
    // not open. Errors while opening the connection or starting a package's
    // transaction are not caught: they leave as ado::Error.
    bool ActualizaEstructuraBD(const QString& CadenaConexion, QString& MsgError);

    int ultimoPaquete() const { return ultimoPaquete_; }
    void setUltimoPaquete(int paquete);  // clamped to 1..7

    // Sees every statement the engine sends (probes included), after it ran.
    using Observador = std::function<void(const QString& sql, const QVariantList& valores, bool ok)>;
    void setObservador(Observador observador) { observador_ = std::move(observador); }

    // The error of the current run; shared by every engine of the program.
    static QString UltimoError;

    // One description per language, in the order ES, PT, EN.
    struct DescripcionIdioma {
        const char* idioma;
        const char* descripcion;  // UTF-8
    };
    using DescripcionPKG = DescripcionIdioma[3];
    // Packages 4 to 7: DescripcionesPKG[n - 4].
    static const DescripcionPKG DescripcionesPKG[4];

    // Country name of catalogue entry 1..216: Spanish for "ES" and "PT", English
    // for "EN", empty for any other code or index.
    static QString NombrePais(int indice, const QString& idioma);

    // What the multilingual script depends on, probed before it is built.
    struct EstadoMultilenguaje {
        bool kxservicepackConIdioma = false;
        bool countryConIdioma = false;
        bool optionsConIdioma = false;
        bool usersConIdioma = false;
        bool existeSisLanguage = false;
    };
    // The lines of PKG-004's script; each statement ends with a line "GO".
    static void GeneraScriptMultilenguaje(const EstadoMultilenguaje& estado, QStringList& lineas);
    // The statements of a script, in order: lines joined by one blank up to each "GO".
    static QStringList SentenciasDeScript(const QStringList& lineas);

protected:
    // Probes and helpers of the packages.
    bool ExisteTabla(const QString& tabla);
    bool ExisteCampo(const QString& tabla, const QString& campo);
    bool ExisteRegistro(const QString& tabla, const QString& campo, const QString& valor);
    bool EjecutaComando(const QString& sentencia, const QVariantList& valores);
    void ObtenValor(const QString& tabla, const QString& campo, const QString& condicion, QVariant& valor);
    bool ServicePackAplicado(const QString& clave);
    bool RegistraServicePack(const QString& clave, const QString& descripcion);
    bool RegistraServicePackIdiomas(const QString& clave, const DescripcionPKG& descripciones);

    void AplicaPKG001(const QString& clave);
    void AplicaPKG002(const QString& clave);
    void AplicaPKG003(const QString& clave);
    void AplicaPKG004(const QString& clave);
    void AplicaPKG005(const QString& clave);
    void AplicaPKG006(const QString& clave);
    void AplicaPKG007(const QString& clave);

    void AgregaStatus(int idStatus, const QString& texto);
    void AgregaPaises();
    void AgregaPais(int id, const QString& nombre, const QString& codigo, const QString& telefono);
    void ScriptMultilenguaje(QStringList& lineas);

    // A statement of a package, run on ADOCnSolicitud; errors are not caught.
    void Ejecuta(const QString& sentencia);
    // A probe of ExisteTabla or ExisteCampo: true when the statement runs.
    bool Sonda(const QString& sentencia);
    // The frame every package shares: gate, transaction, error text, record.
    // The gate: kxservicepack exists and records the key.
    bool PaqueteRegistrado(const QString& clave);
    void AplicaPaquete(const QString& clave, const std::function<void()>& sentencias,
                       const std::function<bool()>& registro);
    // A column-adding package (5 to 7): each ALTER guarded by its column probe.
    struct ColumnaNueva {
        const char* tabla;
        const char* campo;
        const char* sentencia;
    };
    // Each statement runs only when its column probe finds the column missing.
    void AgregaColumnasFaltantes(const ColumnaNueva* columnas, int cuantas);
    void AplicaColumnas(const QString& clave, const ColumnaNueva* columnas, int cuantas, int paquete);

    ado::Connection ADOCnSolicitud;
    ado::DataSet dsTmp;
    ado::Command ADOcmdUpdate;

private:
    void AplicaPaqueteNumero(int n, const QString& clave);
    void notifica(const QString& sql, const QVariantList& valores, bool ok);
    void notificaFallo(const QString& sql, const QVariantList& valores) noexcept;

    int ultimoPaquete_;
    Observador observador_;
};

// The SQL text literal of a value: single quotes, quotes inside doubled.
QString TextoSQL(const QString& texto);
