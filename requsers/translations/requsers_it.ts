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
    <name>TUsersAccess</name>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Si è verificato un errore durante la connessione al servizio web.</translation>
    </message>
    <message>
        <source>No se pudo leer el número del nuevo usuario desde el servicio web.</source>
        <translation>Impossibile leggere il numero del nuovo utente dal servizio web.</translation>
    </message>
    <message>
        <source>No se pudieron leer los usuarios desde el servicio web.</source>
        <translation>Non è stato possibile leggere gli utenti dal servizio web.</translation>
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
    <name>TfrmHistEmail</name>
    <message>
        <source>Historial de correos electrónicos</source>
        <translation>Cronologia delle e-mail</translation>
    </message>
    <message>
        <source>Historial de correos electrónicos del usuario:</source>
        <translation>Cronologia delle e-mail dell&apos;utente:</translation>
    </message>
    <message>
        <source>Eliminar seleccionado</source>
        <translation>Elimina selezionato</translation>
    </message>
    <message>
        <source>Eliminar correo electrónico seleccionado</source>
        <translation>Elimina l&apos;indirizzo e-mail selezionato</translation>
    </message>
    <message>
        <source>Eliminar todos</source>
        <translation>Elimina tutti</translation>
    </message>
    <message>
        <source>Eliminar todos los correos electrónicos</source>
        <translation>Elimina tutti gli indirizzi e-mail</translation>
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
        <translation>Errore nell&apos;apertura del database:</translation>
    </message>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Si è verificato un errore durante la connessione al servizio web.</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Errore durante l&apos;aggiornamento del database delle richieste.</translation>
    </message>
    <message>
        <source>Primero seleccione el usuario</source>
        <translation>Selezionare prima l&apos;utente</translation>
    </message>
    <message>
        <source>No se permiten probar con mas contraseñas póngase en contacto con el administrador del sistema.</source>
        <translation>Non sono consentiti altri tentativi di password; contattare l&apos;amministratore di sistema.</translation>
    </message>
    <message>
        <source>La Contraseña es incorrecta...</source>
        <translation>La password non è corretta...</translation>
    </message>
    <message>
        <source>El usuario seleccionado no tiene pregunta para recordar la contraseña.</source>
        <translation>L&apos;utente selezionato non ha una domanda per recuperare la password.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Agregar</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Refrescar</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Limpiar Grupos</source>
        <translation>Cancella gruppi</translation>
    </message>
    <message>
        <source>Quita los grupos de la malla de datos</source>
        <translation>Rimuove i gruppi dalla griglia dei dati</translation>
    </message>
    <message>
        <source>Expandir grupos</source>
        <translation>Espandi gruppi</translation>
    </message>
    <message>
        <source>Expandir todos los grupos</source>
        <translation>Espandi tutti i gruppi</translation>
    </message>
    <message>
        <source>Contraer grupos</source>
        <translation>Comprimi gruppi</translation>
    </message>
    <message>
        <source>Contraer todos los grupos</source>
        <translation>Comprimi tutti i gruppi</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Hist. de correos</source>
        <translation>Cron. e-mail</translation>
    </message>
    <message>
        <source>Historial de correos electrónicos</source>
        <translation>Cronologia delle e-mail</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>ToolButtons</source>
        <translation>ToolButtons</translation>
    </message>
    <message>
        <source>Fotografía</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Administrador</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Grupo 1</source>
        <translation>Gruppo 1</translation>
    </message>
    <message>
        <source>Grupo 2</source>
        <translation>Gruppo 2</translation>
    </message>
    <message>
        <source>Correo electrónico</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Arrastre el encabezado de una columna aquí para agrupar por esa columna</source>
        <translation>Trascinare qui l&apos;intestazione di una colonna per raggruppare per quella colonna</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>No se puede eliminar el usuario seleccionado porque está presente en alguna solicitud.</source>
        <translation>Impossibile eliminare l&apos;utente selezionato perché è presente in una richiesta.</translation>
    </message>
    <message>
        <source>Debe existir al menos un administrador...</source>
        <translation>Deve esistere almeno un amministratore...</translation>
    </message>
    <message>
        <source>¿Eliminar el usuario?</source>
        <translation>Eliminare l&apos;utente?</translation>
    </message>
    <message>
        <source>Será eliminado el usuario %1 de la base de datos.</source>
        <translation>L&apos;utente %1 verrà eliminato dal database.</translation>
    </message>
    <message>
        <source>Para realizar el cambio de idioma de los programas del KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra el &quot;Centro de soporte&quot;.<byte value="xd"/>
2. Seleccione la pestaña &quot;Acerca del sistema&quot;.<byte value="xd"/>
3. De clic en el botón &quot;Cambiar idioma&quot; y seleccione el idioma deseado.</source>
        <translation>Per cambiare la lingua dei programmi del KX: <byte value="xd"/>
<byte value="xd"/>
1. Aprire il &quot;Centro di supporto&quot;.<byte value="xd"/>
2. Selezionare la scheda &quot;Informazioni sul sistema&quot;.<byte value="xd"/>
3. Fare clic sul pulsante &quot;Cambia lingua&quot; e selezionare la lingua desiderata.</translation>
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
        <translation>L&apos;utente non esiste più nel database.</translation>
    </message>
</context>
<context>
    <name>TfrmMovUsers</name>
    <message>
        <source>Imágenes (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>Todos los archivos (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Usuario de Solicitudes</source>
        <translation>Utente delle richieste</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Grupo 1:</source>
        <translation>Gruppo 1:</translation>
    </message>
    <message>
        <source>Grupo 2:</source>
        <translation>Gruppo 2:</translation>
    </message>
    <message>
        <source>Teléfono fijo:</source>
        <translation>Telefono fisso:</translation>
    </message>
    <message>
        <source>Correo electrónico:</source>
        <translation>E-mail:</translation>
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
        <source>(Este dato es requerido para poder enviar y/o recibir correos electrónicos de las solicitudes)</source>
        <translation>(Dato necessario per inviare e/o ricevere le e-mail delle richieste)</translation>
    </message>
    <message>
        <source>Fotografía</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Acceso a Solicitudes</source>
        <translation>Accesso alle richieste</translation>
    </message>
    <message>
        <source>Es usuario Administrador</source>
        <translation>È un utente amministratore</translation>
    </message>
    <message>
        <source>Es usuario Limitado</source>
        <translation>È un utente limitato</translation>
    </message>
    <message>
        <source>Tiene acceso al </source>
        <translation>Ha accesso a </translation>
    </message>
    <message>
        <source>- Virozizeraviv id Oderavovira</source>
        <translation>- Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>- Administrador de usuarios de Solicitudes</source>
        <translation>- Amministratore degli utenti delle richieste</translation>
    </message>
    <message>
        <source>- Reporte de Solicitudes</source>
        <translation>- Segnalazione delle richieste</translation>
    </message>
    <message>
        <source>Recordar contraseña...</source>
        <translation>Recupera password...</translation>
    </message>
    <message>
        <source>Al reportar solicitudes desde el navegador de Internet</source>
        <translation>Quando si segnalano richieste dal browser Internet</translation>
    </message>
    <message>
        <source>Este usuario tiene activa la opción de enviar su solicitud por correo electrónico</source>
        <translation>Questo utente ha attiva l&apos;opzione di inviare la sua richiesta via e-mail</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>La imagen del archivo %1 es demasiado grande para una fotografía.</source>
        <translation>L&apos;immagine del file %1 è troppo grande per una fotografia.</translation>
    </message>
    <message>
        <source>La imagen del archivo %1 está dañada y no se puede cargar.</source>
        <translation>L&apos;immagine del file %1 è danneggiata e non può essere caricata.</translation>
    </message>
    <message>
        <source>El archivo %1 no contiene una imagen que se pueda cargar.</source>
        <translation>Il file %1 non contiene un&apos;immagine che si possa caricare.</translation>
    </message>
    <message>
        <source>La contraseña y la confirmación no son iguales. Trate de nuevo.</source>
        <translation>La password e la conferma non coincidono. Riprovare.</translation>
    </message>
    <message>
        <source>El correo electrónico es requerido cuando tiene activa la opción de enviar su solicitud por correo electrónico.</source>
        <translation>L&apos;indirizzo e-mail è obbligatorio quando è attiva l&apos;opzione di inviare la richiesta via e-mail.</translation>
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
        <translation>Su un server Internet dell&apos;azienda:  %1</translation>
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
<context>
    <name>modFieldBounds</name>
    <message>
        <source>Este campo admite a lo más %1 caracteres.</source>
        <translation>Questo campo ammette al massimo %1 caratteri.</translation>
    </message>
</context>
</TS>
