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
    <name>TAdvAlertWindow</name>
    <message>
        <source>Siguiente</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>%d de %d</source>
        <translation>%d di %d</translation>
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
    <message>
        <source>Error HTTP %1</source>
        <translation>Errore HTTP %1</translation>
    </message>
    <message>
        <source>Error SOAP %1</source>
        <translation>Errore SOAP %1</translation>
    </message>
    <message>
        <source>La conexión SOAP del conjunto de datos no tiene dirección.</source>
        <translation>La connessione SOAP del set di dati non ha un indirizzo.</translation>
    </message>
    <message>
        <source>La interfaz SOAP no está enlazada.</source>
        <translation>L&apos;interfaccia SOAP non è collegata.</translation>
    </message>
    <message>
        <source>No hay ninguna dirección WSDL configurada.</source>
        <translation>Nessun indirizzo WSDL è configurato.</translation>
    </message>
    <message>
        <source>El WSDL de %1 no indica ninguna dirección para IsoapdmKX9Port.</source>
        <translation>Il WSDL in %1 non indica alcun indirizzo per IsoapdmKX9Port.</translation>
    </message>
    <message>
        <source>Un texto que contiene el carácter NUL no se puede enviar al servicio web.</source>
        <translation>Un testo che contiene il carattere NUL non può essere inviato al servizio web.</translation>
    </message>
    <message>
        <source>No se puede leer la foto.</source>
        <translation>Impossibile leggere la foto.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida: &quot;%1&quot;.</source>
        <translation>L&apos;indirizzo del servizio non è valido: &quot;%1&quot;.</translation>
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
        <translation type="vanished">Impossibile aprire il file &quot;%1&quot;. %2</translation>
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
    <name>ado::ClientDataSet</name>
    <message>
        <source>Falta el proveedor de datos o el paquete de datos.</source>
        <translation>Manca il provider di dati o il pacchetto di dati.</translation>
    </message>
    <message>
        <source>No se puede realizar esta operación en un conjunto de datos cerrado.</source>
        <translation>Impossibile eseguire questa operazione su un set di dati chiuso.</translation>
    </message>
    <message>
        <source>El proveedor rechazó los cambios.</source>
        <translation>Il provider ha rifiutato le modifiche.</translation>
    </message>
</context>
<context>
    <name>ado::DataPacket</name>
    <message>
        <source>El valor del campo %1 no es un entero.</source>
        <translation>Il valore del campo %1 non è un intero.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es un número.</source>
        <translation>Il valore del campo %1 non è un numero.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es lógico.</source>
        <translation>Il valore del campo %1 non è un valore logico.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es una fecha y hora.</source>
        <translation>Il valore del campo %1 non è una data e ora.</translation>
    </message>
    <message>
        <source>El paquete de datos codifica como texto el campo %1.</source>
        <translation>Il pacchetto di dati codifica il campo %1 come testo.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene un texto mal codificado en el campo %1.</source>
        <translation>Il pacchetto di dati contiene un testo codificato male nel campo %1.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene un valor de tipo %1 no válido en el campo %2.</source>
        <translation>Il pacchetto di dati contiene un valore di tipo %1 non valido nel campo %2.</translation>
    </message>
    <message>
        <source>Una fila tiene %1 valores para %2 campos.</source>
        <translation>Una riga ha %1 valori per %2 campi.</translation>
    </message>
    <message>
        <source>El paquete de datos supera el tamaño máximo de %1 MB.</source>
        <translation>Il pacchetto di dati supera la dimensione massima di %1 MB.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido (línea %1): %2</source>
        <translation>Pacchetto di dati non valido (riga %1): %2</translation>
    </message>
    <message>
        <source>texto inesperado</source>
        <translation>testo inatteso</translation>
    </message>
    <message>
        <source>declaraciones no admitidas</source>
        <translation>dichiarazioni non supportate</translation>
    </message>
    <message>
        <source>el paquete está incompleto</source>
        <translation>il pacchetto è incompleto</translation>
    </message>
    <message>
        <source>se esperaba &lt;%1&gt;</source>
        <translation>era previsto &lt;%1&gt;</translation>
    </message>
    <message>
        <source>se esperaba &lt;FIELD&gt;</source>
        <translation>era previsto &lt;FIELD&gt;</translation>
    </message>
    <message>
        <source>campo sin nombre</source>
        <translation>campo senza nome</translation>
    </message>
    <message>
        <source>tipo de campo desconocido &quot;%1&quot;</source>
        <translation>tipo di campo sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tamaño de campo no válido</source>
        <translation>dimensione del campo non valida</translation>
    </message>
    <message>
        <source>&lt;FIELD&gt; no admite contenido</source>
        <translation>&lt;FIELD&gt; non ammette contenuto</translation>
    </message>
    <message>
        <source>se esperaba &lt;/METADATA&gt;</source>
        <translation>era previsto &lt;/METADATA&gt;</translation>
    </message>
    <message>
        <source>se esperaba &lt;ROW&gt;</source>
        <translation>era previsto &lt;ROW&gt;</translation>
    </message>
    <message>
        <source>índice de error no válido</source>
        <translation>indice di errore non valido</translation>
    </message>
    <message>
        <source>atributo desconocido &quot;%1&quot;</source>
        <translation>attributo sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&lt;ROW&gt; no admite contenido</source>
        <translation>&lt;ROW&gt; non ammette contenuto</translation>
    </message>
    <message>
        <source>se esperaba &lt;/DATAPACKET&gt;</source>
        <translation>era previsto &lt;/DATAPACKET&gt;</translation>
    </message>
    <message>
        <source>contenido después de &lt;/DATAPACKET&gt;</source>
        <translation>contenuto dopo &lt;/DATAPACKET&gt;</translation>
    </message>
    <message>
        <source>El paquete de datos está vacío.</source>
        <translation>Il pacchetto di dati è vuoto.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: una fila original sin su fila modificada.</source>
        <translation>Pacchetto di dati non valido: una riga originale senza la sua riga modificata.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: estado de fila &quot;%1&quot; desconocido.</source>
        <translation>Pacchetto di dati non valido: stato di riga &quot;%1&quot; sconosciuto.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: un error sin índice.</source>
        <translation>Pacchetto di dati non valido: un errore senza indice.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: un conjunto de registros con estados de fila.</source>
        <translation>Pacchetto di dati non valido: un insieme di record con stati di riga.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene más de %1 valores.</source>
        <translation>Il pacchetto di dati contiene più di %1 valori.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene más de %1 campos.</source>
        <translation>Il pacchetto di dati dichiara più di %1 campi.</translation>
    </message>
    <message>
        <source>Un elemento del paquete de datos tiene más de %1 atributos.</source>
        <translation>Un elemento del pacchetto di dati ha più di %1 attributi.</translation>
    </message>
</context>
<context>
    <name>ado::Error</name>
    <message>
        <source>No se puede escribir en la base de datos: el archivo o su carpeta es de solo lectura.</source>
        <translation>Impossibile scrivere nel database: il file o la sua cartella è di sola lettura.</translation>
    </message>
    <message>
        <source>Otro programa tiene bloqueada la base de datos. Inténtelo de nuevo en unos momentos.</source>
        <translation>Un altro programma ha bloccato il database. Riprovare tra qualche istante.</translation>
    </message>
    <message>
        <source>El registro ya no existe o fue modificado por otro usuario desde que se leyó. Vuelva a cargar los datos.</source>
        <translation>Il record non esiste più o è stato modificato da un altro utente dopo essere stato letto. Ricaricare i dati.</translation>
    </message>
    <message>
        <source>Un texto es más largo de lo que admite su campo y no se puede guardar.</source>
        <translation>Un testo è più lungo di quanto consente il suo campo e non può essere salvato.</translation>
    </message>
    <message>
        <source>El archivo no es una base de datos de Solicitudes.</source>
        <translation>Il file non è un database delle Richieste.</translation>
    </message>
    <message>
        <source>No se puede conectar con el servicio web. Verifique la dirección del servicio y que el servidor esté en marcha.</source>
        <translation>Impossibile connettersi al servizio web. Verificare l&apos;indirizzo del servizio e che il server sia in funzione.</translation>
    </message>
    <message>
        <source>El servicio web respondió con un error.</source>
        <translation>Il servizio web ha risposto con un errore.</translation>
    </message>
    <message>
        <source>El servicio web no respondió a tiempo.</source>
        <translation>Il servizio web non ha risposto in tempo.</translation>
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
        <source>otro proceso lo está escribiendo</source>
        <translation>un altro processo lo sta scrivendo</translation>
    </message>
    <message>
        <source>no se puede crear su archivo de bloqueo</source>
        <translation>impossibile creare il suo file di blocco</translation>
    </message>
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
