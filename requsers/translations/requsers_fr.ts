<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>InicializaAplicacion</name>
    <message>
        <source>Administrador de Usuarios de Solicitudes</source>
        <translation>Administrateur des utilisateurs des demandes</translation>
    </message>
</context>
<context>
    <name>TBooleanSiNoDelegate</name>
    <message>
        <source>Sí</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TTfrmDialogoSimple</name>
    <message>
        <source>Dialogo</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmLoginUser</name>
    <message>
        <source>Conexión:</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Recordar contraseña...</source>
        <translation>Récupérer le mot de passe...</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error abriendo la base:</source>
        <translation>Erreur à l'ouverture de la base :</translation>
    </message>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Une erreur s'est produite lors de la connexion au service web.</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Erreur lors de la mise à jour de la base de données des demandes.</translation>
    </message>
    <message>
        <source>Primero seleccione el usuario</source>
        <translation>Sélectionnez d'abord l'utilisateur</translation>
    </message>
    <message>
        <source>No se permiten probar con mas contraseñas póngase en contacto con el administrador del sistema.</source>
        <translation>Aucune autre tentative de mot de passe n'est permise ; contactez l'administrateur du système.</translation>
    </message>
    <message>
        <source>La Contraseña es incorrecta...</source>
        <translation>Le mot de passe est incorrect...</translation>
    </message>
    <message>
        <source>El usuario seleccionado no tiene pregunta para recordar la contraseña.</source>
        <translation>L'utilisateur sélectionné n'a pas de question pour récupérer le mot de passe.</translation>
    </message>
</context>
<context>
    <name>TfrmMovRecordarPwd</name>
    <message>
        <source>Recordar contraseña</source>
        <translation>Récupérer le mot de passe</translation>
    </message>
    <message>
        <source>Pregunta:</source>
        <translation>Question :</translation>
    </message>
    <message>
        <source>Respuesta:</source>
        <translation>Réponse :</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Confirmación:</source>
        <translation>Confirmation :</translation>
    </message>
    <message>
        <source>Respuesta incorrecta, intente de nuevo</source>
        <translation>Réponse incorrecte, réessayez</translation>
    </message>
    <message>
        <source>La contraseña y la confirmación no son iguales. Trate de nuevo.</source>
        <translation>Le mot de passe et la confirmation ne sont pas identiques. Réessayez.</translation>
    </message>
    <message>
        <source>No se pudo guardar la nueva contraseña.</source>
        <translation>Le nouveau mot de passe n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>El usuario ya no existe en la base de datos.</source>
        <translation>L'utilisateur n'existe plus dans la base de données.</translation>
    </message>
</context>
<context>
    <name>TfrmSolicitudesConexion</name>
    <message>
        <source>Base de datos de Solicitudes</source>
        <translation>Base de données des demandes</translation>
    </message>
    <message>
        <source>Conexión a la base de datos de Solicitudes</source>
        <translation>Connexion à la base de données des demandes</translation>
    </message>
    <message>
        <source>Modo de conexión</source>
        <translation>Mode de connexion</translation>
    </message>
    <message>
        <source>Local (Intranet): El Servicio de Solicitudes está instalado localmente en ésta o alguna de las computadoras en la red de la empresa.</source>
        <translation>Local (Intranet) : le service des demandes est installé localement sur cet ordinateur ou sur l'un des ordinateurs du réseau de l'entreprise.</translation>
    </message>
    <message>
        <source>Remoto (Internet): El Servicio de Solicitudes está instalado en un servidor de Internet a través del servicio IIS (Internet Information Services) de Microsoft.</source>
        <translation>Distant (Internet) : le service des demandes est installé sur un serveur Internet via le service IIS (Internet Information Services) de Microsoft.</translation>
    </message>
    <message>
        <source>Carpeta en donde se localiza la base de datos de solicitudes (Requests.mdb)</source>
        <translation>Dossier où se trouve la base de données des demandes (Requests.mdb)</translation>
    </message>
    <message>
        <source>Ejemplos de instalación por omisión:</source>
        <translation>Exemples d'installation par défaut :</translation>
    </message>
    <message>
        <source>En el equipo local:  %1</source>
        <translation>Sur l'ordinateur local :  %1</translation>
    </message>
    <message>
        <source>En un directorio de la red:  %1</source>
        <translation>Dans un dossier du réseau :  %1</translation>
    </message>
    <message>
        <source>Ruta de acceso al servicio remoto (SolicitudesKX.dll)</source>
        <translation>Adresse du service distant (SolicitudesKX.dll)</translation>
    </message>
    <message>
        <source>Ejemplos:</source>
        <translation>Exemples :</translation>
    </message>
    <message>
        <source>En un sitio web publicado en Internet:  %1</source>
        <translation>Sur un site web publié sur Internet :  %1</translation>
    </message>
    <message>
        <source>En un servidor de Internet de la empresa:  %1</source>
        <translation>Sur un serveur Internet de l'entreprise :  %1</translation>
    </message>
    <message>
        <source>Seleccione el modo de conexión con el módulo de &quot;Solicitudes de Servicio&quot;.</source>
        <translation>Sélectionnez le mode de connexion au module « Demandes de service ».</translation>
    </message>
    <message>
        <source>La ruta de acceso no es válida...</source>
        <translation>Le chemin d'accès n'est pas valide...</translation>
    </message>
</context>
</TS>
