<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Reqmobile</name>
    <message>
        <source>KXcloud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmKXCloud</name>
    <message>
        <source>Servicio de descarga de solicitudes de la nube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este servicio se esta ejecutando en la barra de tareas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado del servicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTIVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar la aplicación automáticamente al iniciar Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir Virozizeraviv id Oderavovira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descargar manualmente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descargar manualmente solicitudes pendientes en la nube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar ventana de avisos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambiar Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d de %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No existe la base de datos: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KX - Descarga solicitudes de la nube<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imposible conectarse a la nube, favor de revisar su conexión a Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usted no tiene activa la cuenta KXmobile.<byte value="xd"/>
<byte value="xd"/>
Contacte a soporte técnico de KXsoftware o envíe un correo electrónico a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> indicando este mensaje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KX - Solicitudes de la nube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitud nueva de KXmobile fue agregada a su base de datos de solicitudes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitudes nuevas de KXmobile fueron agregadas a su base de datos de solicitudes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En este momento no hay avisos por mostrar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para realizar el cambio de idioma de los programas del KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra el &quot;Centro de soporte&quot;.<byte value="xd"/>
2. Seleccione la pestaña &quot;Acerca del sistema&quot;.<byte value="xd"/>
3. De clic en el botón &quot;Cambiar idioma&quot; y seleccione el idioma deseado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En este momento se están descargando solicitudes de la nube.<byte value="xd"/>
Espere un momento para poder cerrar la aplicación.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modKXCloud_Public</name>
    <message>
        <source>Para recibir las solicitudes reportadas en la nube primero debe configurar el modo de conexión desde el programa &quot;Virozizeraviv id Oderavovira&quot;. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
