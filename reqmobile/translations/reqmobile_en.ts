<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Reqmobile</name>
    <message>
        <source>KXcloud</source>
        <translation>KXcloud</translation>
    </message>
</context>
<context>
    <name>TfrmKXCloud</name>
    <message>
        <source>Servicio de descarga de solicitudes de la nube</source>
        <translation>Cloud request download service</translation>
    </message>
    <message>
        <source>Este servicio se esta ejecutando en la barra de tareas.</source>
        <translation>This service is running in the taskbar.</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Estado del servicio</source>
        <translation>Service status</translation>
    </message>
    <message>
        <source>ACTIVO</source>
        <translation>ACTIVE</translation>
    </message>
    <message>
        <source>Iniciar la aplicación automáticamente al iniciar Windows.</source>
        <translation>Start the application automatically when Windows starts.</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abrir Virozizeraviv id Oderavovira</source>
        <translation>Open Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>Descargar manualmente</source>
        <translation>Download manually</translation>
    </message>
    <message>
        <source>Descargar manualmente solicitudes pendientes en la nube</source>
        <translation>Manually download the requests pending in the cloud</translation>
    </message>
    <message>
        <source>Mostrar ventana de avisos</source>
        <translation>Show the alert window</translation>
    </message>
    <message>
        <source>Configurar ...</source>
        <translation>Settings ...</translation>
    </message>
    <message>
        <source>Cambiar Idioma</source>
        <translation>Change Language</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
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
        <source>%d de %d</source>
        <translation>%d of %d</translation>
    </message>
    <message>
        <source>KX - Descarga solicitudes de la nube<byte value="xd"/>
%1</source>
        <translation>KX - Downloads requests from the cloud<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Error while updating the Requests database.</translation>
    </message>
    <message>
        <source>En este momento no hay avisos por mostrar.</source>
        <translation>There are no alerts to show at the moment.</translation>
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
    <message>
        <source>En este momento se están descargando solicitudes de la nube.<byte value="xd"/>
Espere un momento para poder cerrar la aplicación.</source>
        <translation>Requests are being downloaded from the cloud right now.<byte value="xd"/>
Please wait a moment before closing the application.</translation>
    </message>
    <message>
        <source>Menú</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>TKXCloudCycle</name>
    <message>
        <source>Imposible conectarse a la nube, favor de revisar su conexión a Internet.</source>
        <translation>Unable to connect to the cloud, please check your Internet connection.</translation>
    </message>
    <message>
        <source>Usted no tiene activa la cuenta KXmobile.<byte value="xd"/>
<byte value="xd"/>
Contacte a soporte técnico de KXsoftware o envíe un correo electrónico a </source>
        <translation>Your KXmobile account is not active.<byte value="xd"/>
<byte value="xd"/>
Contact KXsoftware technical support or send an e-mail to </translation>
    </message>
    <message>
        <source> indicando este mensaje.</source>
        <translation> quoting this message.</translation>
    </message>
    <message>
        <source>KX - Solicitudes de la nube</source>
        <translation>KX - Requests from the cloud</translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitud nueva de KXmobile fue agregada a su base de datos de solicitudes.</source>
        <translation>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; new KXmobile request was added to your requests database.</translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitudes nuevas de KXmobile fueron agregadas a su base de datos de solicitudes.</source>
        <translation>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; new KXmobile requests were added to your requests database.</translation>
    </message>
</context>
<context>
    <name>TReqmobileStoreDirect</name>
    <message>
        <source>No existe la base de datos: </source>
        <translation>The database does not exist: </translation>
    </message>
</context>
<context>
    <name>modKXCloud_Config</name>
    <message>
        <source>Falta la configuración de la nube. Escriba el servidor, el catálogo, el usuario, la contraseña y el número de cuenta de la nube en el archivo &quot;%1&quot; y vuelva a iniciar el programa.</source>
        <translation>The cloud settings are missing. Write the cloud server, catalog, user, password and account number into the file &quot;%1&quot; and start the program again.</translation>
    </message>
    <message>
        <source>El archivo de configuración de la nube &quot;%1&quot; no es un archivo de su usuario.</source>
        <translation>The cloud settings file &quot;%1&quot; is not a file of your user.</translation>
    </message>
    <message>
        <source>El archivo de configuración de la nube &quot;%1&quot; puede ser leído o modificado por otros usuarios. Permita el acceso solo a su usuario (chmod 600) y vuelva a iniciar el programa.</source>
        <translation>The cloud settings file &quot;%1&quot; can be read or changed by other users. Allow access to your user alone (chmod 600) and start the program again.</translation>
    </message>
    <message>
        <source>El número de cuenta de la nube (CuentaNube) del archivo &quot;%1&quot; debe tener solo dígitos.</source>
        <translation>The cloud account number (CuentaNube) in the file &quot;%1&quot; must hold digits only.</translation>
    </message>
    <message>
        <source>La configuración de la nube del archivo &quot;%1&quot; no se puede usar: %2</source>
        <translation>The cloud settings in the file &quot;%1&quot; cannot be used: %2</translation>
    </message>
</context>
<context>
    <name>modKXCloud_Public</name>
    <message>
        <source>Para recibir las solicitudes reportadas en la nube primero debe configurar el modo de conexión desde el programa &quot;Virozizeraviv id Oderavovira&quot;. </source>
        <translation>To receive the requests reported in the cloud you must first set the connection mode in the program &quot;Virozizeraviv id Oderavovira&quot;. </translation>
    </message>
</context>
</TS>
