<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>soapKX</name>
    <message>
        <source>No quedan números libres: el mayor ya es %1.</source>
        <translation>Non restano numeri liberi: il più grande è già %1.</translation>
    </message>
    <message>
        <source>Proveedor desconocido: %1</source>
        <translation>Provider sconosciuto: %1</translation>
    </message>
    <message>
        <source>El proveedor %1 no admite cambios</source>
        <translation>Il provider %1 non accetta modifiche</translation>
    </message>
    <message>
        <source>No existe la tabla %1</source>
        <translation>La tabella %1 non esiste</translation>
    </message>
    <message>
        <source>Columna desconocida: %1</source>
        <translation>Colonna sconosciuta: %1</translation>
    </message>
    <message>
        <source>El paquete de cambios tiene más valores de los que su tamaño permite.</source>
        <translation>Il pacchetto di modifiche contiene più valori di quanti la sua dimensione consenta.</translation>
    </message>
    <message>
        <source>No existe la tabla Users</source>
        <translation>La tabella Users non esiste</translation>
    </message>
    <message>
        <source>Falta la columna clave %1</source>
        <translation>Manca la colonna chiave %1</translation>
    </message>
    <message>
        <source>Paquete de cambios mal formado</source>
        <translation>Pacchetto di modifiche malformato</translation>
    </message>
    <message>
        <source>No se encontró el registro para actualizar.</source>
        <translation>Il record da aggiornare non è stato trovato.</translation>
    </message>
    <message>
        <source>Operación no disponible en este servicio: %1</source>
        <translation>Operazione non disponibile in questo servizio: %1</translation>
    </message>
    <message>
        <source>Fecha y hora no válida: %1</source>
        <translation>Data e ora non valide: %1</translation>
    </message>
    <message>
        <source>El valor de %1 tiene más de %2 bytes.</source>
        <translation>Il valore di %1 supera %2 byte.</translation>
    </message>
    <message>
        <source>El mensaje MIME está mal formado.</source>
        <translation>Il messaggio MIME è malformato.</translation>
    </message>
    <message>
        <source>El mensaje SOAP debe ser la primera parte MIME.</source>
        <translation>Il messaggio SOAP deve essere la prima parte MIME.</translation>
    </message>
    <message>
        <source>No se puede escuchar en %1:%2: %3</source>
        <translation>Impossibile restare in ascolto su %1:%2: %3</translation>
    </message>
    <message>
        <source>dirección desconocida</source>
        <translation>indirizzo sconosciuto</translation>
    </message>
    <message>
        <source>la dirección ya está en uso</source>
        <translation>l&apos;indirizzo è già in uso</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>la dirección no es de esta máquina</source>
        <translation>l&apos;indirizzo non appartiene a questa macchina</translation>
    </message>
    <message>
        <source>cortada: la petición no llegó entera en %1 s</source>
        <translation>interrotta: la richiesta non è arrivata intera entro %1 s</translation>
    </message>
    <message>
        <source>no se pudo crear un hilo: %1</source>
        <translation>impossibile creare un thread: %1</translation>
    </message>
    <message>
        <source>Se esperaba un mensaje SOAP</source>
        <translation>Era atteso un messaggio SOAP</translation>
    </message>
    <message>
        <source>Número mal formado en la posición %1</source>
        <translation>Numero malformato alla posizione %1</translation>
    </message>
    <message>
        <source>Texto sin cerrar en la posición %1</source>
        <translation>Testo non chiuso alla posizione %1</translation>
    </message>
    <message>
        <source>Nombre entre corchetes no permitido en la posición %1</source>
        <translation>Nome tra parentesi quadre non consentito alla posizione %1</translation>
    </message>
    <message>
        <source>Comentario no permitido en la posición %1</source>
        <translation>Commento non consentito alla posizione %1</translation>
    </message>
    <message>
        <source>Solo se admite una sentencia</source>
        <translation>È ammessa una sola istruzione</translation>
    </message>
    <message>
        <source>Carácter no permitido &apos;%1&apos; en la posición %2</source>
        <translation>Carattere &apos;%1&apos; non consentito alla posizione %2</translation>
    </message>
    <message>
        <source>Este proveedor no admite combinaciones de tablas</source>
        <translation>Questo provider non accetta join di tabelle</translation>
    </message>
    <message>
        <source>Anidamiento excesivo en la sentencia</source>
        <translation>Annidamento eccessivo nell&apos;istruzione</translation>
    </message>
    <message>
        <source>Sentencia incompleta</source>
        <translation>Istruzione incompleta</translation>
    </message>
    <message>
        <source>Subconsulta no permitida</source>
        <translation>Sottoquery non consentita</translation>
    </message>
    <message>
        <source>Sintaxis no permitida cerca de &apos;%1&apos; (posición %2)</source>
        <translation>Sintassi non consentita vicino a &apos;%1&apos; (posizione %2)</translation>
    </message>
    <message>
        <source>Llamada a función no permitida: %1</source>
        <translation>Chiamata di funzione non consentita: %1</translation>
    </message>
    <message>
        <source>Tabla no permitida: %1</source>
        <translation>Tabella non consentita: %1</translation>
    </message>
    <message>
        <source>Columna desconocida: %1.%2</source>
        <translation>Colonna sconosciuta: %1.%2</translation>
    </message>
    <message>
        <source>Columna ambigua: %1</source>
        <translation>Colonna ambigua: %1</translation>
    </message>
    <message>
        <source>La tabla %1 aparece dos veces</source>
        <translation>La tabella %1 compare due volte</translation>
    </message>
    <message>
        <source>Solo se admiten combinaciones INNER JOIN</source>
        <translation>Sono ammessi solo join INNER JOIN</translation>
    </message>
    <message>
        <source>Alias de tabla no permitido</source>
        <translation>Alias di tabella non consentito</translation>
    </message>
    <message>
        <source>Condición no permitida para borrar el historial de e-mail</source>
        <translation>Condizione non consentita per cancellare la cronologia e-mail</translation>
    </message>
    <message>
        <source>El mensaje XML está incompleto.</source>
        <translation>Il messaggio XML è incompleto.</translation>
    </message>
    <message>
        <source>El mensaje XML está mal formado (posición %1).</source>
        <translation>Il messaggio XML è malformato (posizione %1).</translation>
    </message>
    <message>
        <source>El mensaje XML contiene un carácter nulo.</source>
        <translation>Il messaggio XML contiene un carattere nullo.</translation>
    </message>
    <message>
        <source>El mensaje XML no admite declaraciones de tipo de documento.</source>
        <translation>Il messaggio XML non ammette dichiarazioni di tipo di documento.</translation>
    </message>
    <message>
        <source>Un elemento del mensaje XML tiene más de %1 atributos.</source>
        <translation>Un elemento del messaggio XML ha più di %1 attributi.</translation>
    </message>
    <message>
        <source>El mensaje XML declara más de %1 espacios de nombres a la vez.</source>
        <translation>Il messaggio XML dichiara più di %1 spazi dei nomi alla volta.</translation>
    </message>
    <message>
        <source>El mensaje XML anida más de %1 elementos.</source>
        <translation>Il messaggio XML annida più di %1 elementi.</translation>
    </message>
    <message>
        <source>Etiqueta de cierre &lt;/%1&gt; donde se esperaba &lt;/%2&gt;.</source>
        <translation>Tag di chiusura &lt;/%1&gt; dove era atteso &lt;/%2&gt;.</translation>
    </message>
    <message>
        <source>uso: soapKX --database ARCHIVO [--listen 127.0.0.1:PUERTO] [--service-guid TEXTO]</source>
        <translation>uso: soapKX --database FILE [--listen 127.0.0.1:PORTA] [--service-guid TESTO]</translation>
    </message>
    <message>
        <source>falta el archivo tras --database</source>
        <translation>manca il file dopo --database</translation>
    </message>
    <message>
        <source>--listen espera HOST:PUERTO</source>
        <translation>--listen si aspetta HOST:PORTA</translation>
    </message>
    <message>
        <source>falta el texto tras --service-guid</source>
        <translation>manca il testo dopo --service-guid</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>opzione sconosciuta: %1</translation>
    </message>
    <message>
        <source>falta --database</source>
        <translation>manca --database</translation>
    </message>
    <message>
        <source>No existe la base de datos: %1</source>
        <translation>Il database non esiste: %1</translation>
    </message>
    <message>
        <source>escuchando en %1</source>
        <translation>in ascolto su %1</translation>
    </message>
    <message>
        <source>detenido</source>
        <translation>arrestato</translation>
    </message>
    <message>
        <source>     soapKX --help | --version
sin --listen escucha en 127.0.0.1:8080; con el PUERTO 0, en uno libre.</source>
        <translation>     soapKX --help | --version
senza --listen ascolta su 127.0.0.1:8080; con la PORTA 0, su una libera.</translation>
    </message>
</context>
</TS>
