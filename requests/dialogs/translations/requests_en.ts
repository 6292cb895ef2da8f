<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>CreateRequestsDatabase</name>
    <message>
        <source>Falta el nombre del archivo de la base de datos.</source>
        <translation>The database file name is missing.</translation>
    </message>
    <message>
        <source>Ya existe el archivo: %1</source>
        <translation>The file already exists: %1</translation>
    </message>
    <message>
        <source>No existe la carpeta: %1</source>
        <translation>The folder does not exist: %1</translation>
    </message>
    <message>
        <source>La contraseña del administrador debe tener entre 1 y 10 caracteres.</source>
        <translation>The administrator password must be between 1 and 10 characters long.</translation>
    </message>
    <message>
        <source>No se puede crear el archivo en la carpeta: %1 (%2)</source>
        <translation>The file cannot be created in the folder: %1 (%2)</translation>
    </message>
    <message>
        <source>No se puede crear el archivo: %1 (%2)</source>
        <translation>The file cannot be created: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TAdvAlertWindow</name>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>%d de %d</source>
        <translation>%d of %d</translation>
    </message>
</context>
<context>
    <name>TDataBusinessADOActualizaSOL</name>
    <message>
        <source>Incorporado el envío de correos electrónicos.</source>
        <translation>Added the sending of e-mails.</translation>
    </message>
    <message>
        <source>Mi Compañía</source>
        <translation>My Company</translation>
    </message>
    <message>
        <source>Mi Departamento</source>
        <translation>My Department</translation>
    </message>
    <message>
        <source>Incorporado el submenu de opciones de configuración en el menú de herramientas.</source>
        <translation>Added the configuration options submenu to the tools menu.</translation>
    </message>
    <message>
        <source>Incorporado el control de claves ISO para el reporte.</source>
        <translation>Added the control of ISO keys for the report.</translation>
    </message>
    <message>
        <source>Error al abrir la base de datos de Solicitudes.</source>
        <translation>Error opening the Requests database.</translation>
    </message>
</context>
<context>
    <name>TDataBusinessSOAP</name>
    <message>
        <source>Inicializando interfaz...</source>
        <translation>Initializing interface...</translation>
    </message>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>An error occurred while trying to connect to the web service.</translation>
    </message>
    <message>
        <source>Desinicializando la interfaz...</source>
        <translation>Uninitializing the interface...</translation>
    </message>
    <message>
        <source>Actualizando la base de datos de Solicitudes...</source>
        <translation>Updating the Requests database...</translation>
    </message>
    <message>
        <source>Listando los usuarios...</source>
        <translation>Listing the users...</translation>
    </message>
    <message>
        <source>Error HTTP %1</source>
        <translation>HTTP error %1</translation>
    </message>
    <message>
        <source>Error SOAP %1</source>
        <translation>SOAP error %1</translation>
    </message>
    <message>
        <source>La conexión SOAP del conjunto de datos no tiene dirección.</source>
        <translation>The SOAP dataset connection has no address.</translation>
    </message>
    <message>
        <source>La interfaz SOAP no está enlazada.</source>
        <translation>The SOAP interface is not bound.</translation>
    </message>
    <message>
        <source>No hay ninguna dirección WSDL configurada.</source>
        <translation>No WSDL address is configured.</translation>
    </message>
    <message>
        <source>El WSDL de %1 no indica ninguna dirección para IsoapdmKX9Port.</source>
        <translation>The WSDL at %1 names no address for IsoapdmKX9Port.</translation>
    </message>
    <message>
        <source>Un texto que contiene el carácter NUL no se puede enviar al servicio web.</source>
        <translation>A text that holds the NUL character cannot be sent to the web service.</translation>
    </message>
    <message>
        <source>No se puede leer la foto.</source>
        <translation>The photo cannot be read.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida: &quot;%1&quot;.</source>
        <translation>The service address is not valid: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TDataBusinessSolicitudes</name>
    <message>
        <source>El módulo de conexión no está creado.</source>
        <translation>The connection module has not been created.</translation>
    </message>
</context>
<context>
    <name>TDatos</name>
    <message>
        <source>No se puede abrir el archivo &quot;%1&quot;. %2</source>
        <translation type="vanished">Cannot open the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Tiempo que ocurrió el error: </source>
        <translation>Time the error occurred: </translation>
    </message>
    <message>
        <source>  Clase de Error: </source>
        <translation>  Error Class: </translation>
    </message>
    <message>
        <source>Mensaje de Error: </source>
        <translation>Error Message: </translation>
    </message>
    <message>
        <source>No se puede crear el archivo &quot;%1&quot;. %2</source>
        <translation>Cannot create the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Faltan valores para uno o más parámetros de la consulta.</source>
        <translation>Values are missing for one or more parameters of the query.</translation>
    </message>
</context>
<context>
    <name>TfrmSOAPProcessing</name>
    <message>
        <source>Solicitudes - Conexión remota</source>
        <translation>Requests - Remote connection</translation>
    </message>
</context>
<context>
    <name>ado::ClientDataSet</name>
    <message>
        <source>Falta el proveedor de datos o el paquete de datos.</source>
        <translation>Missing data provider or data packet.</translation>
    </message>
    <message>
        <source>No se puede realizar esta operación en un conjunto de datos cerrado.</source>
        <translation>Cannot perform this operation on a closed dataset.</translation>
    </message>
    <message>
        <source>El proveedor rechazó los cambios.</source>
        <translation>The provider refused the changes.</translation>
    </message>
</context>
<context>
    <name>ado::DataPacket</name>
    <message>
        <source>El valor del campo %1 no es un entero.</source>
        <translation>The value of field %1 is not an integer.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es un número.</source>
        <translation>The value of field %1 is not a number.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es lógico.</source>
        <translation>The value of field %1 is not a Boolean.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es una fecha y hora.</source>
        <translation>The value of field %1 is not a date and time.</translation>
    </message>
    <message>
        <source>El paquete de datos codifica como texto el campo %1.</source>
        <translation>The data packet encodes field %1 as text.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene un texto mal codificado en el campo %1.</source>
        <translation>The data packet has a badly encoded text in field %1.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene un valor de tipo %1 no válido en el campo %2.</source>
        <translation>The data packet has an invalid value of type %1 in field %2.</translation>
    </message>
    <message>
        <source>Una fila tiene %1 valores para %2 campos.</source>
        <translation>A row has %1 values for %2 fields.</translation>
    </message>
    <message>
        <source>El paquete de datos supera el tamaño máximo de %1 MB.</source>
        <translation>The data packet exceeds the maximum size of %1 MB.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido (línea %1): %2</source>
        <translation>Invalid data packet (line %1): %2</translation>
    </message>
    <message>
        <source>texto inesperado</source>
        <translation>unexpected text</translation>
    </message>
    <message>
        <source>declaraciones no admitidas</source>
        <translation>unsupported declarations</translation>
    </message>
    <message>
        <source>el paquete está incompleto</source>
        <translation>the packet is incomplete</translation>
    </message>
    <message>
        <source>se esperaba &lt;%1&gt;</source>
        <translation>&lt;%1&gt; expected</translation>
    </message>
    <message>
        <source>se esperaba &lt;FIELD&gt;</source>
        <translation>&lt;FIELD&gt; expected</translation>
    </message>
    <message>
        <source>campo sin nombre</source>
        <translation>field without a name</translation>
    </message>
    <message>
        <source>tipo de campo desconocido &quot;%1&quot;</source>
        <translation>unknown field type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tamaño de campo no válido</source>
        <translation>invalid field size</translation>
    </message>
    <message>
        <source>&lt;FIELD&gt; no admite contenido</source>
        <translation>&lt;FIELD&gt; takes no content</translation>
    </message>
    <message>
        <source>se esperaba &lt;/METADATA&gt;</source>
        <translation>&lt;/METADATA&gt; expected</translation>
    </message>
    <message>
        <source>se esperaba &lt;ROW&gt;</source>
        <translation>&lt;ROW&gt; expected</translation>
    </message>
    <message>
        <source>índice de error no válido</source>
        <translation>invalid error index</translation>
    </message>
    <message>
        <source>atributo desconocido &quot;%1&quot;</source>
        <translation>unknown attribute &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&lt;ROW&gt; no admite contenido</source>
        <translation>&lt;ROW&gt; takes no content</translation>
    </message>
    <message>
        <source>se esperaba &lt;/DATAPACKET&gt;</source>
        <translation>&lt;/DATAPACKET&gt; expected</translation>
    </message>
    <message>
        <source>contenido después de &lt;/DATAPACKET&gt;</source>
        <translation>content after &lt;/DATAPACKET&gt;</translation>
    </message>
    <message>
        <source>El paquete de datos está vacío.</source>
        <translation>The data packet is empty.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: una fila original sin su fila modificada.</source>
        <translation>Invalid data packet: an original row without its modified row.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: estado de fila &quot;%1&quot; desconocido.</source>
        <translation>Invalid data packet: unknown row state &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: un error sin índice.</source>
        <translation>Invalid data packet: an error without an index.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: un conjunto de registros con estados de fila.</source>
        <translation>Invalid data packet: a record set with row states.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene más de %1 valores.</source>
        <translation>The data packet holds more than %1 values.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene más de %1 campos.</source>
        <translation>The data packet declares more than %1 fields.</translation>
    </message>
    <message>
        <source>Un elemento del paquete de datos tiene más de %1 atributos.</source>
        <translation>An element of the data packet has more than %1 attributes.</translation>
    </message>
</context>
<context>
    <name>ado::Error</name>
    <message>
        <source>No se puede escribir en la base de datos: el archivo o su carpeta es de solo lectura.</source>
        <translation>The database cannot be written: the file or its folder is read-only.</translation>
    </message>
    <message>
        <source>Otro programa tiene bloqueada la base de datos. Inténtelo de nuevo en unos momentos.</source>
        <translation>Another program has locked the database. Try again in a few moments.</translation>
    </message>
    <message>
        <source>El registro ya no existe o fue modificado por otro usuario desde que se leyó. Vuelva a cargar los datos.</source>
        <translation>The record no longer exists or was changed by another user since it was read. Load the data again.</translation>
    </message>
    <message>
        <source>Un texto es más largo de lo que admite su campo y no se puede guardar.</source>
        <translation>A text is longer than its field allows and cannot be saved.</translation>
    </message>
    <message>
        <source>El archivo no es una base de datos de Solicitudes.</source>
        <translation>The file is not a Requests database.</translation>
    </message>
    <message>
        <source>No se puede conectar con el servicio web. Verifique la dirección del servicio y que el servidor esté en marcha.</source>
        <translation>The web service cannot be reached. Check the service address and that the server is running.</translation>
    </message>
    <message>
        <source>El servicio web respondió con un error.</source>
        <translation>The web service answered with an error.</translation>
    </message>
    <message>
        <source>El servicio web no respondió a tiempo.</source>
        <translation>The web service did not answer in time.</translation>
    </message>
</context>
<context>
    <name>kx::FileError</name>
    <message>
        <source>No se puede escribir el archivo &quot;%1&quot;: %2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kx::ProfileFile</name>
    <message>
        <source>otro proceso lo está escribiendo</source>
        <translation>another process is writing it</translation>
    </message>
    <message>
        <source>no se puede crear su archivo de bloqueo</source>
        <translation>its lock file cannot be made</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>el archivo es de solo lectura</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>la carpeta &quot;%1&quot; no existe</source>
        <translation>the folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>la carpeta &quot;%1&quot; es de solo lectura</source>
        <translation>the folder &quot;%1&quot; is read-only</translation>
    </message>
    <message>
        <source>nombre de sección no válido: &quot;%1&quot;</source>
        <translation>invalid section name: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido: &quot;%1&quot;</source>
        <translation>invalid key name: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>el valor contiene un salto de línea</source>
        <translation>the value contains a line break</translation>
    </message>
</context>
<context>
    <name>modPublicDialogs</name>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Advertencia</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Ver más...</source>
        <translation>See more...</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Falta algún dato requerido.</source>
        <translation>Some required data is missing.</translation>
    </message>
    <message>
        <source>Verifique los campos marcados con el signo *</source>
        <translation>Check the fields marked with the sign *</translation>
    </message>
    <message>
        <source>Ocurrió un error inesperado.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
</context>
<context>
    <name>reg::Registry</name>
    <message>
        <source>El valor &quot;%1&quot; de la clave &quot;\%2&quot; no es un texto.</source>
        <translation>The value &quot;%1&quot; of the key &quot;\%2&quot; is not a string.</translation>
    </message>
</context>
</TS>
