<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>InicializaAplicacion</name>
    <message>
        <source>Administrador de Usuarios de Solicitudes</source>
        <translation>Amministratore degli utenti delle richieste</translation>
    </message>
</context>
<context>
    <name>TBooleanSiNoDelegate</name>
    <message>
        <source>Sí</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TTfrmDialogoSimple</name>
    <message>
        <source>Dialogo</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TfraBotAceptCancelSimple</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TfrmLoginUser</name>
    <message>
        <source>Conexión:</source>
        <translation>Connessione:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Recordar contraseña...</source>
        <translation>Recupera password...</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Error abriendo la base:</source>
        <translation>Errore nell'apertura del database:</translation>
    </message>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Si è verificato un errore durante la connessione al servizio web.</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Errore durante l'aggiornamento del database delle richieste.</translation>
    </message>
    <message>
        <source>Primero seleccione el usuario</source>
        <translation>Selezionare prima l'utente</translation>
    </message>
    <message>
        <source>No se permiten probar con mas contraseñas póngase en contacto con el administrador del sistema.</source>
        <translation>Non sono consentiti altri tentativi di password; contattare l'amministratore di sistema.</translation>
    </message>
    <message>
        <source>La Contraseña es incorrecta...</source>
        <translation>La password non è corretta...</translation>
    </message>
    <message>
        <source>El usuario seleccionado no tiene pregunta para recordar la contraseña.</source>
        <translation>L'utente selezionato non ha una domanda per recuperare la password.</translation>
    </message>
</context>
<context>
    <name>TfrmMovRecordarPwd</name>
    <message>
        <source>Recordar contraseña</source>
        <translation>Recupera password</translation>
    </message>
    <message>
        <source>Pregunta:</source>
        <translation>Domanda:</translation>
    </message>
    <message>
        <source>Respuesta:</source>
        <translation>Risposta:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirmación:</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>Respuesta incorrecta, intente de nuevo</source>
        <translation>Risposta errata, riprovare</translation>
    </message>
    <message>
        <source>La contraseña y la confirmación no son iguales. Trate de nuevo.</source>
        <translation>La password e la conferma non coincidono. Riprovare.</translation>
    </message>
    <message>
        <source>No se pudo guardar la nueva contraseña.</source>
        <translation>Impossibile salvare la nuova password.</translation>
    </message>
    <message>
        <source>El usuario ya no existe en la base de datos.</source>
        <translation>L'utente non esiste più nel database.</translation>
    </message>
</context>
<context>
    <name>TfrmSolicitudesConexion</name>
    <message>
        <source>Base de datos de Solicitudes</source>
        <translation>Database delle richieste</translation>
    </message>
    <message>
        <source>Conexión a la base de datos de Solicitudes</source>
        <translation>Connessione al database delle richieste</translation>
    </message>
    <message>
        <source>Modo de conexión</source>
        <translation>Modalità di connessione</translation>
    </message>
    <message>
        <source>Local (Intranet): El Servicio de Solicitudes está instalado localmente en ésta o alguna de las computadoras en la red de la empresa.</source>
        <translation>Locale (Intranet): il Servizio Richieste è installato localmente su questo o su uno dei computer della rete aziendale.</translation>
    </message>
    <message>
        <source>Remoto (Internet): El Servicio de Solicitudes está instalado en un servidor de Internet a través del servicio IIS (Internet Information Services) de Microsoft.</source>
        <translation>Remoto (Internet): il Servizio Richieste è installato su un server Internet tramite il servizio IIS (Internet Information Services) di Microsoft.</translation>
    </message>
    <message>
        <source>Carpeta en donde se localiza la base de datos de solicitudes (Requests.mdb)</source>
        <translation>Cartella in cui si trova il database delle richieste (Requests.mdb)</translation>
    </message>
    <message>
        <source>Ejemplos de instalación por omisión:</source>
        <translation>Esempi di installazione predefinita:</translation>
    </message>
    <message>
        <source>En el equipo local:  %1</source>
        <translation>Sul computer locale:  %1</translation>
    </message>
    <message>
        <source>En un directorio de la red:  %1</source>
        <translation>In una cartella di rete:  %1</translation>
    </message>
    <message>
        <source>Ruta de acceso al servicio remoto (SolicitudesKX.dll)</source>
        <translation>Indirizzo del servizio remoto (SolicitudesKX.dll)</translation>
    </message>
    <message>
        <source>Ejemplos:</source>
        <translation>Esempi:</translation>
    </message>
    <message>
        <source>En un sitio web publicado en Internet:  %1</source>
        <translation>Su un sito web pubblicato su Internet:  %1</translation>
    </message>
    <message>
        <source>En un servidor de Internet de la empresa:  %1</source>
        <translation>Su un server Internet dell'azienda:  %1</translation>
    </message>
    <message>
        <source>Seleccione el modo de conexión con el módulo de &quot;Solicitudes de Servicio&quot;.</source>
        <translation>Selezionare la modalità di connessione al modulo &quot;Richieste di servizio&quot;.</translation>
    </message>
    <message>
        <source>La ruta de acceso no es válida...</source>
        <translation>Il percorso di accesso non è valido...</translation>
    </message>
</context>
</TS>
