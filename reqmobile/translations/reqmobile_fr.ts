<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Service de téléchargement des demandes du cloud</translation>
    </message>
    <message>
        <source>Este servicio se esta ejecutando en la barra de tareas.</source>
        <translation>Ce service s&apos;exécute dans la barre des tâches.</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Estado del servicio</source>
        <translation>État du service</translation>
    </message>
    <message>
        <source>ACTIVO</source>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>Iniciar la aplicación automáticamente al iniciar Windows.</source>
        <translation>Démarrer l&apos;application automatiquement au démarrage de Windows.</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abrir Virozizeraviv id Oderavovira</source>
        <translation>Ouvrir Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>Descargar manualmente</source>
        <translation>Télécharger manuellement</translation>
    </message>
    <message>
        <source>Descargar manualmente solicitudes pendientes en la nube</source>
        <translation>Télécharger manuellement les demandes en attente dans le cloud</translation>
    </message>
    <message>
        <source>Mostrar ventana de avisos</source>
        <translation>Afficher la fenêtre d&apos;avis</translation>
    </message>
    <message>
        <source>Configurar ...</source>
        <translation>Configurer ...</translation>
    </message>
    <message>
        <source>Cambiar Idioma</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>%d de %d</source>
        <translation>%d sur %d</translation>
    </message>
    <message>
        <source>KX - Descarga solicitudes de la nube<byte value="xd"/>
%1</source>
        <translation>KX - Télécharge les demandes du cloud<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Erreur lors de la mise à jour de la base de données des demandes.</translation>
    </message>
    <message>
        <source>En este momento no hay avisos por mostrar.</source>
        <translation>Il n&apos;y a aucun avis à afficher pour le moment.</translation>
    </message>
    <message>
        <source>Para realizar el cambio de idioma de los programas del KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra el &quot;Centro de soporte&quot;.<byte value="xd"/>
2. Seleccione la pestaña &quot;Acerca del sistema&quot;.<byte value="xd"/>
3. De clic en el botón &quot;Cambiar idioma&quot; y seleccione el idioma deseado.</source>
        <translation>Pour changer la langue des programmes du KX : <byte value="xd"/>
<byte value="xd"/>
1. Ouvrez le « Centre de support ».<byte value="xd"/>
2. Sélectionnez l&apos;onglet « À propos du système ».<byte value="xd"/>
3. Cliquez sur le bouton « Changer de langue » et sélectionnez la langue souhaitée.</translation>
    </message>
    <message>
        <source>En este momento se están descargando solicitudes de la nube.<byte value="xd"/>
Espere un momento para poder cerrar la aplicación.</source>
        <translation>Des demandes sont en cours de téléchargement depuis le cloud.<byte value="xd"/>
Patientez un instant avant de fermer l&apos;application.</translation>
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
        <translation>Impossible de se connecter au cloud, veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>Usted no tiene activa la cuenta KXmobile.<byte value="xd"/>
<byte value="xd"/>
Contacte a soporte técnico de KXsoftware o envíe un correo electrónico a </source>
        <translation>Votre compte KXmobile n&apos;est pas actif.<byte value="xd"/>
<byte value="xd"/>
Contactez le support technique de KXsoftware ou envoyez un e-mail à </translation>
    </message>
    <message>
        <source> indicando este mensaje.</source>
        <translation> en indiquant ce message.</translation>
    </message>
    <message>
        <source>KX - Solicitudes de la nube</source>
        <translation>KX - Demandes du cloud</translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitud nueva de KXmobile fue agregada a su base de datos de solicitudes.</source>
        <translation>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; nouvelle demande KXmobile a été ajoutée à votre base de données des demandes.</translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitudes nuevas de KXmobile fueron agregadas a su base de datos de solicitudes.</source>
        <translation>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; nouvelles demandes KXmobile ont été ajoutées à votre base de données des demandes.</translation>
    </message>
</context>
<context>
    <name>TReqmobileStoreDirect</name>
    <message>
        <source>No existe la base de datos: </source>
        <translation>La base de données n&apos;existe pas : </translation>
    </message>
</context>
<context>
    <name>modKXCloud_Config</name>
    <message>
        <source>Falta la configuración de la nube. Escriba el servidor, el catálogo, el usuario, la contraseña y el número de cuenta de la nube en el archivo &quot;%1&quot; y vuelva a iniciar el programa.</source>
        <translation>La configuration du cloud manque. Écrivez le serveur, le catalogue, l&apos;utilisateur, le mot de passe et le numéro de compte du cloud dans le fichier &quot;%1&quot; et redémarrez le programme.</translation>
    </message>
    <message>
        <source>El archivo de configuración de la nube &quot;%1&quot; no es un archivo de su usuario.</source>
        <translation>Le fichier de configuration du cloud &quot;%1&quot; n&apos;est pas un fichier de votre utilisateur.</translation>
    </message>
    <message>
        <source>El archivo de configuración de la nube &quot;%1&quot; puede ser leído o modificado por otros usuarios. Permita el acceso solo a su usuario (chmod 600) y vuelva a iniciar el programa.</source>
        <translation>Le fichier de configuration du cloud &quot;%1&quot; peut être lu ou modifié par d&apos;autres utilisateurs. N&apos;autorisez l&apos;accès qu&apos;à votre utilisateur (chmod 600) et redémarrez le programme.</translation>
    </message>
    <message>
        <source>El número de cuenta de la nube (CuentaNube) del archivo &quot;%1&quot; debe tener solo dígitos.</source>
        <translation>Le numéro de compte du cloud (CuentaNube) du fichier &quot;%1&quot; ne doit contenir que des chiffres.</translation>
    </message>
    <message>
        <source>La configuración de la nube del archivo &quot;%1&quot; no se puede usar: %2</source>
        <translation>La configuration du cloud du fichier &quot;%1&quot; ne peut pas être utilisée : %2</translation>
    </message>
</context>
<context>
    <name>modKXCloud_Public</name>
    <message>
        <source>Para recibir las solicitudes reportadas en la nube primero debe configurar el modo de conexión desde el programa &quot;Virozizeraviv id Oderavovira&quot;. </source>
        <translation>Pour recevoir les demandes signalées dans le cloud, vous devez d&apos;abord configurer le mode de connexion dans le programme &quot;Virozizeraviv id Oderavovira&quot;. </translation>
    </message>
</context>
</TS>
