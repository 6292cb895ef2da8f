<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>FilterRules</name>
    <message>
        <source>Zudedavo.grt: la regla %1 del filtro se descartó: %2</source>
        <translation>Zudedavo.grt: la regola %1 del filtro è stata scartata: %2</translation>
    </message>
    <message>
        <source>condición desconocida.</source>
        <translation>condizione sconosciuta.</translation>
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
        <translation>Errore nel file delle richieste inviate</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo de solicitudes enviadas</source>
        <translation>Impossibile aprire il file delle richieste inviate</translation>
    </message>
    <message>
        <source>El archivo de solicitudes enviadas no está abierto.</source>
        <translation>Il file delle richieste inviate non è aperto.</translation>
    </message>
    <message>
        <source>El archivo de solicitudes enviadas no es de este programa (%1)</source>
        <translation>Il file delle richieste inviate non è di questo programma (%1)</translation>
    </message>
</context>
<context>
    <name>TfrmZudedavo</name>
    <message>
        <source>Guardar</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Configuración general</source>
        <translation>Configurazione generale</translation>
    </message>
    <message>
        <source>Filtro para recibir avisos</source>
        <translation>Filtro per ricevere avvisi</translation>
    </message>
    <message>
        <source>Iniciar la aplicación automáticamente al iniciar Windows.</source>
        <translation>Avviare l&apos;applicazione automaticamente all&apos;avvio di Windows.</translation>
    </message>
    <message>
        <source>Recibir avisos</source>
        <translation>Ricevere avvisi</translation>
    </message>
    <message>
        <source>en la barra de tareas</source>
        <translation>nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>al correo electrónico</source>
        <translation>per posta elettronica</translation>
    </message>
    <message>
        <source>Durante</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>min. mostrar las nuevas solicitudes en la barra de tareas.</source>
        <translation>min. mostrare le nuove richieste nella barra delle applicazioni.</translation>
    </message>
    <message>
        <source>Cada</source>
        <translation>Ogni</translation>
    </message>
    <message>
        <source>min. verificar si hay nuevas solicitudes reportadas.</source>
        <translation>min. verificare se ci sono nuove richieste segnalate.</translation>
    </message>
    <message>
        <source>Solo recibir avisos que cumplan con</source>
        <translation>Ricevere solo avvisi che rispettano</translation>
    </message>
    <message>
        <source>las reglas seleccionadas:</source>
        <translation>delle regole selezionate:</translation>
    </message>
    <message>
        <source>Nombre de usuario</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Grupo 1</source>
        <translation>Gruppo 1</translation>
    </message>
    <message>
        <source>Grupo 2</source>
        <translation>Gruppo 2</translation>
    </message>
    <message>
        <source>Descripción de la solicitud</source>
        <translation>Descrizione della richiesta</translation>
    </message>
    <message>
        <source>Prioridad de la solicitud</source>
        <translation>Priorità della richiesta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Urgente</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Recibir todos los avisos (sin excepción)</source>
        <translation>Ricevere tutti gli avvisi (senza eccezioni)</translation>
    </message>
    <message>
        <source>Abrir Virozizeraviv id Oderavovira</source>
        <translation>Apri Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>Configurar ...</source>
        <translation>Configura ...</translation>
    </message>
    <message>
        <source>Actualizar ventana de Avisos</source>
        <translation>Aggiorna la finestra degli avvisi</translation>
    </message>
    <message>
        <source>Activa servicio de Avisos</source>
        <translation>Attiva il servizio avvisi</translation>
    </message>
    <message>
        <source>Pausar servicio de Avisos</source>
        <translation>Sospendi il servizio avvisi</translation>
    </message>
    <message>
        <source>Iniciar servicio de Avisos</source>
        <translation>Avvia il servizio avvisi</translation>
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
        <source>%d de %d</source>
        <translation>%d di %d</translation>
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
        <source>No existe la base de datos: </source>
        <translation>Il database non esiste: </translation>
    </message>
    <message>
        <source>KX - Zedod iz Ozoririzode<byte value="xd"/>
%1</source>
        <translation>KX - Zedod iz Ozoririzode<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Errore durante l&apos;aggiornamento del database delle richieste.</translation>
    </message>
    <message>
        <source>Para realizar el cambio de idioma de los programas del KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra el &quot;Centro de soporte&quot;.<byte value="xd"/>
2. Seleccione la pestaña &quot;Acerca del sistema&quot;.<byte value="xd"/>
3. De clic en el botón &quot;Cambiar idioma&quot; y seleccione el idioma deseado.</source>
        <translation>Per cambiare la lingua dei programmi del KX: <byte value="xd"/>
<byte value="xd"/>
1. Aprire il &quot;Centro di supporto&quot;.<byte value="xd"/>
2. Selezionare la scheda &quot;Informazioni sul sistema&quot;.<byte value="xd"/>
3. Fare clic sul pulsante &quot;Cambia lingua&quot; e scegliere la lingua.</translation>
    </message>
    <message>
        <source>Debe seleccionar algún medio por el cual desea recibir los avisos.</source>
        <translation>Selezionare un mezzo con cui ricevere gli avvisi.</translation>
    </message>
    <message>
        <source>Está mal, o no ha sido configurado el servidor de correo en esta base de datos de solicitudes.</source>
        <translation>Il server di posta di questo database delle richieste è errato o non è stato configurato.</translation>
    </message>
    <message>
        <source>Si desea recibir avisos al correo electrónico debe configurar el servidor de correo desde el &quot;Virozizeraviv id Oderavovira&quot;.</source>
        <translation>Per ricevere avvisi per posta elettronica configurare il server di posta in &quot;Virozizeraviv id Oderavovira&quot;.</translation>
    </message>
    <message>
        <source>Debe teclear el correo electrónico.</source>
        <translation>Digitare l&apos;indirizzo di posta elettronica.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Mantener abierta la ventana de Aviso&quot; no debe ser menor a %1 minutos.</source>
        <translation>Il tempo per &quot;Tenere aperta la finestra di avviso&quot; non deve essere inferiore a %1 minuti.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Mantener abierta la ventana de Aviso&quot; no debe ser mayor a %1 minutos.</source>
        <translation>Il tempo per &quot;Tenere aperta la finestra di avviso&quot; non deve superare %1 minuti.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Verificar si hay Solicitudes reportadas&quot; no debe ser menor a %1 minutos.</source>
        <translation>Il tempo per &quot;Verificare se ci sono richieste segnalate&quot; non deve essere inferiore a %1 minuti.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Verificar si hay Solicitudes reportadas&quot; no debe ser mayor a %1 minutos.</source>
        <translation>Il tempo per &quot;Verificare se ci sono richieste segnalate&quot; non deve superare %1 minuti.</translation>
    </message>
    <message>
        <source>Debe seleccionar como desea que se cumplan las reglas seleccionadas.</source>
        <translation>Selezionare come devono essere rispettate le regole selezionate.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al nombre del usuario.</source>
        <translation>Selezionare il tipo di condizione per il nome utente.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al Grupo 1.</source>
        <translation>Selezionare il tipo di condizione per il Gruppo 1.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al &quot;Grupo 2&quot;...</source>
        <translation>Selezionare il tipo di condizione per il &quot;Gruppo 2&quot;...</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará a la descripción de la solicitud.</source>
        <translation>Selezionare il tipo di condizione per la descrizione della richiesta.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el nombre del usuario.</source>
        <translation>Digitare il testo per filtrare il nome utente.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el Grupo 1.</source>
        <translation>Digitare il testo per filtrare il Gruppo 1.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el &quot;Grupo 2&quot;...</source>
        <translation>Digitare il testo per filtrare il &quot;Gruppo 2&quot;...</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar la descripción de la solicitud.</source>
        <translation>Digitare il testo per filtrare la descrizione della richiesta.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de prioridad.</source>
        <translation>Selezionare il tipo di priorità.</translation>
    </message>
    <message>
        <source>KX - Solicitudes sin leer</source>
        <translation>KX - Richieste non lette</translation>
    </message>
    <message>
        <source>Solicitud:   </source>
        <translation>Richiesta:   </translation>
    </message>
    <message>
        <source>              ¡URGENTE!</source>
        <translation>              URGENTE!</translation>
    </message>
    <message>
        <source>Fecha:       </source>
        <translation>Data:        </translation>
    </message>
    <message>
        <source>Estado:      </source>
        <translation>Stato:       </translation>
    </message>
    <message>
        <source>Solicitante: </source>
        <translation>Richiedente: </translation>
    </message>
    <message>
        <source>Descripción: </source>
        <translation>Descrizione: </translation>
    </message>
    <message>
        <source>Comentarios: </source>
        <translation>Commenti: </translation>
    </message>
    <message>
        <source>Solicitud KX %1: </source>
        <translation>Richiesta KX %1: </translation>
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
        <translation>tutte</translation>
    </message>
    <message>
        <source>cualquiera de</source>
        <translation>una qualsiasi</translation>
    </message>
    <message>
        <source>contiene</source>
        <translation>contiene</translation>
    </message>
    <message>
        <source>no contiene</source>
        <translation>non contiene</translation>
    </message>
    <message>
        <source>es</source>
        <translation>è</translation>
    </message>
    <message>
        <source>no es</source>
        <translation>non è</translation>
    </message>
    <message>
        <source>empieza con</source>
        <translation>inizia con</translation>
    </message>
    <message>
        <source>termina con</source>
        <translation>finisce con</translation>
    </message>
    <message>
        <source>KX - Zedod iz Ozoririzode</source>
        <translation>KX - Zedod iz Ozoririzode</translation>
    </message>
    <message>
        <source>Para acceder al Zedod iz Ozoririzode primero debe configurar el modo de conexión desde el programa &quot;Virozizeraviv id Oderavovira&quot;. </source>
        <translation>Per accedere a Zedod iz Ozoririzode configurare prima la modalità di connessione nel programma &quot;Virozizeraviv id Oderavovira&quot;. </translation>
    </message>
    <message>
        <source>Solo está permitido escribir letras y números.</source>
        <translation>Sono consentiti solo lettere e numeri.</translation>
    </message>
</context>
<context>
    <name>modPublicEmail</name>
    <message>
        <source>Debe teclear el correo electrónico...</source>
        <translation>Digitare l&apos;indirizzo di posta elettronica...</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Es muy corto.</source>
        <translation>L&apos;indirizzo di posta è scritto male. È troppo corto.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Es demasiado largo.</source>
        <translation>L&apos;indirizzo di posta è scritto male. È troppo lungo.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Debe contener un @.</source>
        <translation>L&apos;indirizzo di posta è scritto male. Deve contenere una @.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Sintaxis incorrecta.</source>
        <translation>L&apos;indirizzo di posta è scritto male. Sintassi errata.</translation>
    </message>
    <message>
        <source>El archivo KXmail.dll no existe.</source>
        <translation>Il file KXmail.dll non esiste.</translation>
    </message>
    <message>
        <source>Error desconocido al enviar el correo.</source>
        <translation>Errore sconosciuto durante l'invio della posta.</translation>
    </message>
</context>
</TS>
