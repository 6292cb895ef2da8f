<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>InicializaAplicacion</name>
    <message>
        <source>Administrador de Usuarios de Solicitudes</source>
        <translation>Request Users Administrator</translation>
    </message>
</context>
<context>
    <name>TBooleanSiNoDelegate</name>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TUsersAccess</name>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>An error occurred while trying to connect to the web service.</translation>
    </message>
    <message>
        <source>No se pudo leer el número del nuevo usuario desde el servicio web.</source>
        <translation>The number of the new user could not be read from the web service.</translation>
    </message>
    <message>
        <source>No se pudieron leer los usuarios desde el servicio web.</source>
        <translation>The users could not be read from the web service.</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmHistEmail</name>
    <message>
        <source>Historial de correos electrónicos</source>
        <translation>E-mail history</translation>
    </message>
    <message>
        <source>Historial de correos electrónicos del usuario:</source>
        <translation>E-mail history of the user:</translation>
    </message>
    <message>
        <source>Eliminar seleccionado</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>Eliminar correo electrónico seleccionado</source>
        <translation>Delete the selected e-mail address</translation>
    </message>
    <message>
        <source>Eliminar todos</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Eliminar todos los correos electrónicos</source>
        <translation>Delete all e-mail addresses</translation>
    </message>
</context>
<context>
    <name>TfrmLoginUser</name>
    <message>
        <source>Conexión:</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Recordar contraseña...</source>
        <translation>Recover password...</translation>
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
        <source>Error abriendo la base:</source>
        <translation>Error opening the database:</translation>
    </message>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>An error occurred while trying to connect to the web service.</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Error updating the Requests database.</translation>
    </message>
    <message>
        <source>Primero seleccione el usuario</source>
        <translation>Select the user first</translation>
    </message>
    <message>
        <source>No se permiten probar con mas contraseñas póngase en contacto con el administrador del sistema.</source>
        <translation>No more password attempts are allowed; please contact the system administrator.</translation>
    </message>
    <message>
        <source>La Contraseña es incorrecta...</source>
        <translation>The password is incorrect...</translation>
    </message>
    <message>
        <source>El usuario seleccionado no tiene pregunta para recordar la contraseña.</source>
        <translation>The selected user has no question to recover the password.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Agregar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Refrescar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Limpiar Grupos</source>
        <translation>Clear Groups</translation>
    </message>
    <message>
        <source>Quita los grupos de la malla de datos</source>
        <translation>Removes the groups from the data grid</translation>
    </message>
    <message>
        <source>Expandir grupos</source>
        <translation>Expand groups</translation>
    </message>
    <message>
        <source>Expandir todos los grupos</source>
        <translation>Expand all groups</translation>
    </message>
    <message>
        <source>Contraer grupos</source>
        <translation>Collapse groups</translation>
    </message>
    <message>
        <source>Contraer todos los grupos</source>
        <translation>Collapse all groups</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Hist. de correos</source>
        <translation>E-mail hist.</translation>
    </message>
    <message>
        <source>Historial de correos electrónicos</source>
        <translation>E-mail history</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>ToolButtons</source>
        <translation>ToolButtons</translation>
    </message>
    <message>
        <source>Fotografía</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Administrador</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Grupo 1</source>
        <translation>Group 1</translation>
    </message>
    <message>
        <source>Grupo 2</source>
        <translation>Group 2</translation>
    </message>
    <message>
        <source>Correo electrónico</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Arrastre el encabezado de una columna aquí para agrupar por esa columna</source>
        <translation>Drag a column header here to group by that column</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>No se puede eliminar el usuario seleccionado porque está presente en alguna solicitud.</source>
        <translation>The selected user cannot be deleted because it appears in a request.</translation>
    </message>
    <message>
        <source>Debe existir al menos un administrador...</source>
        <translation>There must be at least one administrator...</translation>
    </message>
    <message>
        <source>¿Eliminar el usuario?</source>
        <translation>Delete the user?</translation>
    </message>
    <message>
        <source>Será eliminado el usuario %1 de la base de datos.</source>
        <translation>The user %1 will be deleted from the database.</translation>
    </message>
    <message>
        <source>Para realizar el cambio de idioma de los programas del KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra el &quot;Centro de soporte&quot;.<byte value="xd"/>
2. Seleccione la pestaña &quot;Acerca del sistema&quot;.<byte value="xd"/>
3. De clic en el botón &quot;Cambiar idioma&quot; y seleccione el idioma deseado.</source>
        <translation>To change the language of the KX programs: <byte value="xd"/>
<byte value="xd"/>
1. Open the &quot;Support center&quot;.<byte value="xd"/>
2. Select the &quot;About the system&quot; tab.<byte value="xd"/>
3. Click the &quot;Change language&quot; button and select the language you want.</translation>
    </message>
</context>
<context>
    <name>TfrmMovRecordarPwd</name>
    <message>
        <source>Recordar contraseña</source>
        <translation>Recover password</translation>
    </message>
    <message>
        <source>Pregunta:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>Respuesta:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirmación:</source>
        <translation>Confirmation:</translation>
    </message>
    <message>
        <source>Respuesta incorrecta, intente de nuevo</source>
        <translation>Wrong answer, try again</translation>
    </message>
    <message>
        <source>La contraseña y la confirmación no son iguales. Trate de nuevo.</source>
        <translation>The password and the confirmation are not the same. Try again.</translation>
    </message>
    <message>
        <source>No se pudo guardar la nueva contraseña.</source>
        <translation>The new password could not be saved.</translation>
    </message>
    <message>
        <source>El usuario ya no existe en la base de datos.</source>
        <translation>The user no longer exists in the database.</translation>
    </message>
</context>
<context>
    <name>TfrmMovUsers</name>
    <message>
        <source>Imágenes (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
    <message>
        <source>Todos los archivos (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Usuario de Solicitudes</source>
        <translation>Requests User</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupo 1:</source>
        <translation>Group 1:</translation>
    </message>
    <message>
        <source>Grupo 2:</source>
        <translation>Group 2:</translation>
    </message>
    <message>
        <source>Teléfono fijo:</source>
        <translation>Landline:</translation>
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
        <translation>Confirmation:</translation>
    </message>
    <message>
        <source>(Este dato es requerido para poder enviar y/o recibir correos electrónicos de las solicitudes)</source>
        <translation>(Required to send and/or receive the e-mails of the requests)</translation>
    </message>
    <message>
        <source>Fotografía</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Acceso a Solicitudes</source>
        <translation>Access to Requests</translation>
    </message>
    <message>
        <source>Es usuario Administrador</source>
        <translation>Is an Administrator user</translation>
    </message>
    <message>
        <source>Es usuario Limitado</source>
        <translation>Is a Limited user</translation>
    </message>
    <message>
        <source>Tiene acceso al </source>
        <translation>Has access to </translation>
    </message>
    <message>
        <source>- Virozizeraviv id Oderavovira</source>
        <translation>- Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>- Administrador de usuarios de Solicitudes</source>
        <translation>- Request Users Administrator</translation>
    </message>
    <message>
        <source>- Reporte de Solicitudes</source>
        <translation>- Request Reporting</translation>
    </message>
    <message>
        <source>Recordar contraseña...</source>
        <translation>Recover password...</translation>
    </message>
    <message>
        <source>Al reportar solicitudes desde el navegador de Internet</source>
        <translation>When reporting requests from the Internet browser</translation>
    </message>
    <message>
        <source>Este usuario tiene activa la opción de enviar su solicitud por correo electrónico</source>
        <translation>This user has the option to send their request by e-mail turned on</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
    <message>
        <source>La imagen del archivo %1 es demasiado grande para una fotografía.</source>
        <translation>The picture in the file %1 is too large for a photo.</translation>
    </message>
    <message>
        <source>La imagen del archivo %1 está dañada y no se puede cargar.</source>
        <translation>The picture in the file %1 is damaged and cannot be loaded.</translation>
    </message>
    <message>
        <source>El archivo %1 no contiene una imagen que se pueda cargar.</source>
        <translation>The file %1 holds no picture that can be loaded.</translation>
    </message>
    <message>
        <source>La contraseña y la confirmación no son iguales. Trate de nuevo.</source>
        <translation>The password and the confirmation are not the same. Try again.</translation>
    </message>
    <message>
        <source>El correo electrónico es requerido cuando tiene activa la opción de enviar su solicitud por correo electrónico.</source>
        <translation>The e-mail address is required when the option to send the request by e-mail is turned on.</translation>
    </message>
</context>
<context>
    <name>TfrmSolicitudesConexion</name>
    <message>
        <source>Base de datos de Solicitudes</source>
        <translation>Requests database</translation>
    </message>
    <message>
        <source>Conexión a la base de datos de Solicitudes</source>
        <translation>Connection to the Requests database</translation>
    </message>
    <message>
        <source>Modo de conexión</source>
        <translation>Connection mode</translation>
    </message>
    <message>
        <source>Local (Intranet): El Servicio de Solicitudes está instalado localmente en ésta o alguna de las computadoras en la red de la empresa.</source>
        <translation>Local (Intranet): the Requests Service is installed locally on this computer or on one of the computers of the company network.</translation>
    </message>
    <message>
        <source>Remoto (Internet): El Servicio de Solicitudes está instalado en un servidor de Internet a través del servicio IIS (Internet Information Services) de Microsoft.</source>
        <translation>Remote (Internet): the Requests Service is installed on an Internet server through Microsoft&apos;s IIS (Internet Information Services).</translation>
    </message>
    <message>
        <source>Carpeta en donde se localiza la base de datos de solicitudes (Requests.mdb)</source>
        <translation>Folder where the requests database (Requests.mdb) is located</translation>
    </message>
    <message>
        <source>Ejemplos de instalación por omisión:</source>
        <translation>Examples of a default installation:</translation>
    </message>
    <message>
        <source>En el equipo local:  %1</source>
        <translation>On the local computer:  %1</translation>
    </message>
    <message>
        <source>En un directorio de la red:  %1</source>
        <translation>In a network folder:  %1</translation>
    </message>
    <message>
        <source>Ruta de acceso al servicio remoto (SolicitudesKX.dll)</source>
        <translation>Address of the remote service (SolicitudesKX.dll)</translation>
    </message>
    <message>
        <source>Ejemplos:</source>
        <translation>Examples:</translation>
    </message>
    <message>
        <source>En un sitio web publicado en Internet:  %1</source>
        <translation>On a web site published on the Internet:  %1</translation>
    </message>
    <message>
        <source>En un servidor de Internet de la empresa:  %1</source>
        <translation>On an Internet server of the company:  %1</translation>
    </message>
    <message>
        <source>Seleccione el modo de conexión con el módulo de &quot;Solicitudes de Servicio&quot;.</source>
        <translation>Select how to connect to the &quot;Service Requests&quot; module.</translation>
    </message>
    <message>
        <source>La ruta de acceso no es válida...</source>
        <translation>The access path is not valid...</translation>
    </message>
</context>
<context>
    <name>modFieldBounds</name>
    <message>
        <source>Este campo admite a lo más %1 caracteres.</source>
        <translation>This field holds at most %1 characters.</translation>
    </message>
</context>
</TS>
