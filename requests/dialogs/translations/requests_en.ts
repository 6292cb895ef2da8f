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
        <translation>Cannot open the file &quot;%1&quot;. %2</translation>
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
    <name>kx::FileError</name>
    <message>
        <source>No se puede escribir el archivo &quot;%1&quot;: %2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kx::ProfileFile</name>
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
