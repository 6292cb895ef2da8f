<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>CreateRequestsDatabase</name>
    <message>
        <source>Falta el nombre del archivo de la base de datos.</source>
        <translation>Manca il nome del file del database.</translation>
    </message>
    <message>
        <source>Ya existe el archivo: %1</source>
        <translation>Il file esiste già: %1</translation>
    </message>
    <message>
        <source>No existe la carpeta: %1</source>
        <translation>La cartella non esiste: %1</translation>
    </message>
    <message>
        <source>La contraseña del administrador debe tener entre 1 y 10 caracteres.</source>
        <translation>La password dell&apos;amministratore deve contenere da 1 a 10 caratteri.</translation>
    </message>
    <message>
        <source>No se puede crear el archivo en la carpeta: %1 (%2)</source>
        <translation>Impossibile creare il file nella cartella: %1 (%2)</translation>
    </message>
    <message>
        <source>No se puede crear el archivo: %1 (%2)</source>
        <translation>Impossibile creare il file: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TDataBusinessADOActualizaSOL</name>
    <message>
        <source>Incorporado el envío de correos electrónicos.</source>
        <translation>Aggiunto l&apos;invio di e-mail.</translation>
    </message>
    <message>
        <source>Mi Compañía</source>
        <translation>La Mia Azienda</translation>
    </message>
    <message>
        <source>Mi Departamento</source>
        <translation>Il Mio Reparto</translation>
    </message>
    <message>
        <source>Incorporado el submenu de opciones de configuración en el menú de herramientas.</source>
        <translation>Aggiunto il sottomenu delle opzioni di configurazione nel menu degli strumenti.</translation>
    </message>
    <message>
        <source>Incorporado el control de claves ISO para el reporte.</source>
        <translation>Aggiunto il controllo delle chiavi ISO per il report.</translation>
    </message>
    <message>
        <source>Error al abrir la base de datos de Solicitudes.</source>
        <translation>Errore durante l&apos;apertura del database delle Richieste.</translation>
    </message>
</context>
<context>
    <name>TDataBusinessSOAP</name>
    <message>
        <source>Inicializando interfaz...</source>
        <translation>Inizializzazione dell&apos;interfaccia...</translation>
    </message>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Si è verificato un errore durante il tentativo di connessione al servizio web.</translation>
    </message>
    <message>
        <source>Desinicializando la interfaz...</source>
        <translation>Chiusura dell&apos;interfaccia...</translation>
    </message>
    <message>
        <source>Actualizando la base de datos de Solicitudes...</source>
        <translation>Aggiornamento del database delle Richieste...</translation>
    </message>
    <message>
        <source>Listando los usuarios...</source>
        <translation>Elenco degli utenti...</translation>
    </message>
</context>
<context>
    <name>TDataBusinessSolicitudes</name>
    <message>
        <source>El módulo de conexión no está creado.</source>
        <translation>Il modulo di connessione non è stato creato.</translation>
    </message>
</context>
<context>
    <name>TDatos</name>
    <message>
        <source>No se puede abrir el archivo &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Tiempo que ocurrió el error: </source>
        <translation>Ora in cui si è verificato l&apos;errore: </translation>
    </message>
    <message>
        <source>  Clase de Error: </source>
        <translation>  Classe di errore: </translation>
    </message>
    <message>
        <source>Mensaje de Error: </source>
        <translation>Messaggio di errore: </translation>
    </message>
    <message>
        <source>No se puede crear el archivo &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Faltan valores para uno o más parámetros de la consulta.</source>
        <translation>Mancano i valori per uno o più parametri della query.</translation>
    </message>
</context>
<context>
    <name>TfrmSOAPProcessing</name>
    <message>
        <source>Solicitudes - Conexión remota</source>
        <translation>Richieste - Connessione remota</translation>
    </message>
</context>
<context>
    <name>kx::FileError</name>
    <message>
        <source>No se puede escribir el archivo &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kx::ProfileFile</name>
    <message>
        <source>es una carpeta</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>el archivo es de solo lectura</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>la carpeta &quot;%1&quot; no existe</source>
        <translation>la cartella &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>la carpeta &quot;%1&quot; es de solo lectura</source>
        <translation>la cartella &quot;%1&quot; è di sola lettura</translation>
    </message>
    <message>
        <source>nombre de sección no válido: &quot;%1&quot;</source>
        <translation>nome di sezione non valido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido: &quot;%1&quot;</source>
        <translation>nome di chiave non valido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>el valor contiene un salto de línea</source>
        <translation>il valore contiene un ritorno a capo</translation>
    </message>
</context>
<context>
    <name>modPublicDialogs</name>
    <message>
        <source>Sí</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <source>Reintentar</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Advertencia</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Ver más...</source>
        <translation>Mostra di più...</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Falta algún dato requerido.</source>
        <translation>Manca un dato obbligatorio.</translation>
    </message>
    <message>
        <source>Verifique los campos marcados con el signo *</source>
        <translation>Verificare i campi contrassegnati con il segno *</translation>
    </message>
    <message>
        <source>Ocurrió un error inesperado.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>reg::Registry</name>
    <message>
        <source>El valor &quot;%1&quot; de la clave &quot;\%2&quot; no es un texto.</source>
        <translation>Il valore &quot;%1&quot; della chiave &quot;\%2&quot; non è un testo.</translation>
    </message>
</context>
</TS>
