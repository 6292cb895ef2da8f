<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Servizio di scaricamento delle richieste dal cloud</translation>
    </message>
    <message>
        <source>Este servicio se esta ejecutando en la barra de tareas.</source>
        <translation>Questo servizio è in esecuzione nella barra delle applicazioni.</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Estado del servicio</source>
        <translation>Stato del servizio</translation>
    </message>
    <message>
        <source>ACTIVO</source>
        <translation>ATTIVO</translation>
    </message>
    <message>
        <source>Iniciar la aplicación automáticamente al iniciar Windows.</source>
        <translation>Avvia l&apos;applicazione automaticamente all&apos;avvio di Windows.</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Abrir Virozizeraviv id Oderavovira</source>
        <translation>Apri Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>Descargar manualmente</source>
        <translation>Scarica manualmente</translation>
    </message>
    <message>
        <source>Descargar manualmente solicitudes pendientes en la nube</source>
        <translation>Scarica manualmente le richieste in attesa nel cloud</translation>
    </message>
    <message>
        <source>Mostrar ventana de avisos</source>
        <translation>Mostra la finestra degli avvisi</translation>
    </message>
    <message>
        <source>Configurar ...</source>
        <translation>Configura ...</translation>
    </message>
    <message>
        <source>Cambiar Idioma</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>%d de %d</source>
        <translation>%d di %d</translation>
    </message>
    <message>
        <source>KX - Descarga solicitudes de la nube<byte value="xd"/>
%1</source>
        <translation>KX - Scarica le richieste dal cloud<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Errore durante l&apos;aggiornamento del database delle richieste.</translation>
    </message>
    <message>
        <source>En este momento no hay avisos por mostrar.</source>
        <translation>Al momento non ci sono avvisi da mostrare.</translation>
    </message>
    <message>
        <source>Para realizar el cambio de idioma de los programas del KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra el &quot;Centro de soporte&quot;.<byte value="xd"/>
2. Seleccione la pestaña &quot;Acerca del sistema&quot;.<byte value="xd"/>
3. De clic en el botón &quot;Cambiar idioma&quot; y seleccione el idioma deseado.</source>
        <translation>Per cambiare la lingua dei programmi del KX: <byte value="xd"/>
<byte value="xd"/>
1. Apra il &quot;Centro di supporto&quot;.<byte value="xd"/>
2. Selezioni la scheda &quot;Informazioni sul sistema&quot;.<byte value="xd"/>
3. Faccia clic sul pulsante &quot;Cambia lingua&quot; e selezioni la lingua desiderata.</translation>
    </message>
    <message>
        <source>En este momento se están descargando solicitudes de la nube.<byte value="xd"/>
Espere un momento para poder cerrar la aplicación.</source>
        <translation>In questo momento si stanno scaricando richieste dal cloud.<byte value="xd"/>
Attenda un momento per poter chiudere l&apos;applicazione.</translation>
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
        <translation>Impossibile connettersi al cloud, verificare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Usted no tiene activa la cuenta KXmobile.<byte value="xd"/>
<byte value="xd"/>
Contacte a soporte técnico de KXsoftware o envíe un correo electrónico a </source>
        <translation>Il suo account KXmobile non è attivo.<byte value="xd"/>
<byte value="xd"/>
Contatti l&apos;assistenza tecnica di KXsoftware o invii un&apos;e-mail a </translation>
    </message>
    <message>
        <source> indicando este mensaje.</source>
        <translation> indicando questo messaggio.</translation>
    </message>
    <message>
        <source>KX - Solicitudes de la nube</source>
        <translation>KX - Richieste dal cloud</translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitud nueva de KXmobile fue agregada a su base de datos de solicitudes.</source>
        <translation>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; nuova richiesta di KXmobile è stata aggiunta al suo database delle richieste.</translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitudes nuevas de KXmobile fueron agregadas a su base de datos de solicitudes.</source>
        <translation>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; nuove richieste di KXmobile sono state aggiunte al suo database delle richieste.</translation>
    </message>
</context>
<context>
    <name>TReqmobileStoreDirect</name>
    <message>
        <source>No existe la base de datos: </source>
        <translation>Il database non esiste: </translation>
    </message>
</context>
<context>
    <name>modKXCloud_Config</name>
    <message>
        <source>Falta la configuración de la nube. Escriba el servidor, el catálogo, el usuario, la contraseña y el número de cuenta de la nube en el archivo &quot;%1&quot; y vuelva a iniciar el programa.</source>
        <translation>Manca la configurazione del cloud. Scriva il server, il catalogo, l&apos;utente, la password e il numero di conto del cloud nel file &quot;%1&quot; e riavvii il programma.</translation>
    </message>
    <message>
        <source>El archivo de configuración de la nube &quot;%1&quot; no es un archivo de su usuario.</source>
        <translation>Il file di configurazione del cloud &quot;%1&quot; non è un file del suo utente.</translation>
    </message>
    <message>
        <source>El archivo de configuración de la nube &quot;%1&quot; puede ser leído o modificado por otros usuarios. Permita el acceso solo a su usuario (chmod 600) y vuelva a iniciar el programa.</source>
        <translation>Il file di configurazione del cloud &quot;%1&quot; può essere letto o modificato da altri utenti. Consenta l&apos;accesso solo al suo utente (chmod 600) e riavvii il programma.</translation>
    </message>
    <message>
        <source>El número de cuenta de la nube (CuentaNube) del archivo &quot;%1&quot; debe tener solo dígitos.</source>
        <translation>Il numero di conto del cloud (CuentaNube) del file &quot;%1&quot; deve contenere solo cifre.</translation>
    </message>
    <message>
        <source>La configuración de la nube del archivo &quot;%1&quot; no se puede usar: %2</source>
        <translation>La configurazione del cloud del file &quot;%1&quot; non può essere usata: %2</translation>
    </message>
</context>
<context>
    <name>modKXCloud_Public</name>
    <message>
        <source>Para recibir las solicitudes reportadas en la nube primero debe configurar el modo de conexión desde el programa &quot;Virozizeraviv id Oderavovira&quot;. </source>
        <translation>Per ricevere le richieste segnalate nel cloud deve prima configurare la modalità di connessione nel programma &quot;Virozizeraviv id Oderavovira&quot;. </translation>
    </message>
</context>
</TS>
