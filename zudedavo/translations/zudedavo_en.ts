<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>FilterRules</name>
    <message>
        <source>Zudedavo.grt: la regla %1 del filtro se descartó: %2</source>
        <translation>Zudedavo.grt: filter rule %1 was dropped: %2</translation>
    </message>
    <message>
        <source>condición desconocida.</source>
        <translation>unknown condition.</translation>
    </message>
</context>
<context>
    <name>TDataZudedavo</name>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Error en el archivo de solicitudes enviadas</source>
        <translation>Error in the file of sent requests</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo de solicitudes enviadas</source>
        <translation>The file of sent requests cannot be opened</translation>
    </message>
    <message>
        <source>El archivo de solicitudes enviadas no está abierto.</source>
        <translation>The file of sent requests is not open.</translation>
    </message>
    <message>
        <source>El archivo de solicitudes enviadas no es de este programa (%1)</source>
        <translation>The file of sent requests is not one of this program (%1)</translation>
    </message>
</context>
<context>
    <name>TfrmZudedavo</name>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Configuración general</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Filtro para recibir avisos</source>
        <translation>Filter for notices</translation>
    </message>
    <message>
        <source>Iniciar la aplicación automáticamente al iniciar Windows.</source>
        <translation>Start the application automatically when Windows starts.</translation>
    </message>
    <message>
        <source>Recibir avisos</source>
        <translation>Receive notices</translation>
    </message>
    <message>
        <source>en la barra de tareas</source>
        <translation>on the taskbar</translation>
    </message>
    <message>
        <source>al correo electrónico</source>
        <translation>by e-mail</translation>
    </message>
    <message>
        <source>Durante</source>
        <translation>For</translation>
    </message>
    <message>
        <source>min. mostrar las nuevas solicitudes en la barra de tareas.</source>
        <translation>min. show the new requests on the taskbar.</translation>
    </message>
    <message>
        <source>Cada</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>min. verificar si hay nuevas solicitudes reportadas.</source>
        <translation>min. check for newly reported requests.</translation>
    </message>
    <message>
        <source>Solo recibir avisos que cumplan con</source>
        <translation>Only receive notices that meet</translation>
    </message>
    <message>
        <source>las reglas seleccionadas:</source>
        <translation>of the selected rules:</translation>
    </message>
    <message>
        <source>Nombre de usuario</source>
        <translation>User name</translation>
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
        <source>Descripción de la solicitud</source>
        <translation>Request description</translation>
    </message>
    <message>
        <source>Prioridad de la solicitud</source>
        <translation>Request priority</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Urgente</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Recibir todos los avisos (sin excepción)</source>
        <translation>Receive every notice (no exception)</translation>
    </message>
    <message>
        <source>Abrir Virozizeraviv id Oderavovira</source>
        <translation>Open Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>Configurar ...</source>
        <translation>Configure ...</translation>
    </message>
    <message>
        <source>Actualizar ventana de Avisos</source>
        <translation>Refresh the notice window</translation>
    </message>
    <message>
        <source>Activa servicio de Avisos</source>
        <translation>Notice service on</translation>
    </message>
    <message>
        <source>Pausar servicio de Avisos</source>
        <translation>Pause the notice service</translation>
    </message>
    <message>
        <source>Iniciar servicio de Avisos</source>
        <translation>Start the notice service</translation>
    </message>
    <message>
        <source>Cambiar Idioma</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%d de %d</source>
        <translation>%d of %d</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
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
        <source>No existe la base de datos: </source>
        <translation>The database does not exist: </translation>
    </message>
    <message>
        <source>KX - Zedod iz Ozoririzode<byte value="xd"/>
%1</source>
        <translation>KX - Zedod iz Ozoririzode<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Error while updating the request database.</translation>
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
3. Click the &quot;Change language&quot; button and choose the language.</translation>
    </message>
    <message>
        <source>Debe seleccionar algún medio por el cual desea recibir los avisos.</source>
        <translation>You must choose a way to receive the notices.</translation>
    </message>
    <message>
        <source>Está mal, o no ha sido configurado el servidor de correo en esta base de datos de solicitudes.</source>
        <translation>The mail server of this request database is wrong or has not been set up.</translation>
    </message>
    <message>
        <source>Si desea recibir avisos al correo electrónico debe configurar el servidor de correo desde el &quot;Virozizeraviv id Oderavovira&quot;.</source>
        <translation>To receive notices by e-mail, set up the mail server in &quot;Virozizeraviv id Oderavovira&quot;.</translation>
    </message>
    <message>
        <source>Debe teclear el correo electrónico.</source>
        <translation>You must type the e-mail address.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Mantener abierta la ventana de Aviso&quot; no debe ser menor a %1 minutos.</source>
        <translation>The time to &quot;Keep the notice window open&quot; must not be less than %1 minutes.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Mantener abierta la ventana de Aviso&quot; no debe ser mayor a %1 minutos.</source>
        <translation>The time to &quot;Keep the notice window open&quot; must not be more than %1 minutes.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Verificar si hay Solicitudes reportadas&quot; no debe ser menor a %1 minutos.</source>
        <translation>The time to &quot;Check for reported requests&quot; must not be less than %1 minutes.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Verificar si hay Solicitudes reportadas&quot; no debe ser mayor a %1 minutos.</source>
        <translation>The time to &quot;Check for reported requests&quot; must not be more than %1 minutes.</translation>
    </message>
    <message>
        <source>Debe seleccionar como desea que se cumplan las reglas seleccionadas.</source>
        <translation>You must choose how the selected rules are to be met.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al nombre del usuario.</source>
        <translation>You must choose the kind of condition for the user name.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al Grupo 1.</source>
        <translation>You must choose the kind of condition for Group 1.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al &quot;Grupo 2&quot;...</source>
        <translation>You must choose the kind of condition for &quot;Group 2&quot;...</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará a la descripción de la solicitud.</source>
        <translation>You must choose the kind of condition for the request description.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el nombre del usuario.</source>
        <translation>You must type the text that filters the user name.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el Grupo 1.</source>
        <translation>You must type the text that filters Group 1.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el &quot;Grupo 2&quot;...</source>
        <translation>You must type the text that filters &quot;Group 2&quot;...</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar la descripción de la solicitud.</source>
        <translation>You must type the text that filters the request description.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de prioridad.</source>
        <translation>You must choose the priority.</translation>
    </message>
    <message>
        <source>KX - Solicitudes sin leer</source>
        <translation>KX - Unread requests</translation>
    </message>
    <message>
        <source>Solicitud:   </source>
        <translation>Request:     </translation>
    </message>
    <message>
        <source>              ¡URGENTE!</source>
        <translation>              URGENT!</translation>
    </message>
    <message>
        <source>Fecha:       </source>
        <translation>Date:        </translation>
    </message>
    <message>
        <source>Estado:      </source>
        <translation>Status:      </translation>
    </message>
    <message>
        <source>Solicitante: </source>
        <translation>Requester:   </translation>
    </message>
    <message>
        <source>Descripción: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Comentarios: </source>
        <translation>Comments: </translation>
    </message>
    <message>
        <source>Solicitud KX %1: </source>
        <translation>KX request %1: </translation>
    </message>
    <message>
        <source>Menú</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>modPublic</name>
    <message>
        <source>todas</source>
        <translation>all</translation>
    </message>
    <message>
        <source>cualquiera de</source>
        <translation>any</translation>
    </message>
    <message>
        <source>contiene</source>
        <translation>contains</translation>
    </message>
    <message>
        <source>no contiene</source>
        <translation>does not contain</translation>
    </message>
    <message>
        <source>es</source>
        <translation>is</translation>
    </message>
    <message>
        <source>no es</source>
        <translation>is not</translation>
    </message>
    <message>
        <source>empieza con</source>
        <translation>starts with</translation>
    </message>
    <message>
        <source>termina con</source>
        <translation>ends with</translation>
    </message>
    <message>
        <source>KX - Zedod iz Ozoririzode</source>
        <translation>KX - Zedod iz Ozoririzode</translation>
    </message>
    <message>
        <source>Para acceder al Zedod iz Ozoririzode primero debe configurar el modo de conexión desde el programa &quot;Virozizeraviv id Oderavovira&quot;. </source>
        <translation>To use Zedod iz Ozoririzode, first set the connection mode in the program &quot;Virozizeraviv id Oderavovira&quot;. </translation>
    </message>
    <message>
        <source>Solo está permitido escribir letras y números.</source>
        <translation>Only letters and digits may be typed.</translation>
    </message>
</context>
<context>
    <name>modPublicEmail</name>
    <message>
        <source>Debe teclear el correo electrónico...</source>
        <translation>You must type the e-mail address...</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Es muy corto.</source>
        <translation>The e-mail address is wrong. It is too short.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Es demasiado largo.</source>
        <translation>The e-mail address is wrong. It is too long.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Debe contener un @.</source>
        <translation>The e-mail address is wrong. It must hold one @.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Sintaxis incorrecta.</source>
        <translation>The e-mail address is wrong. Wrong syntax.</translation>
    </message>
    <message>
        <source>El archivo KXmail.dll no existe.</source>
        <translation>The file KXmail.dll does not exist.</translation>
    </message>
    <message>
        <source>Error desconocido al enviar el correo.</source>
        <translation>Unknown error while sending the mail.</translation>
    </message>
</context>
</TS>
