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
    <name>TUsersAccess</name>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Une erreur s&apos;est produite lors de la connexion au service web.</translation>
    </message>
    <message>
        <source>No se pudo leer el número del nuevo usuario desde el servicio web.</source>
        <translation>Le numéro du nouvel utilisateur n&apos;a pas pu être lu depuis le service web.</translation>
    </message>
    <message>
        <source>No se pudieron leer los usuarios desde el servicio web.</source>
        <translation>Les utilisateurs n'ont pas pu être lus depuis le service web.</translation>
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
    <name>TfrmHistEmail</name>
    <message>
        <source>Historial de correos electrónicos</source>
        <translation>Historique des e-mails</translation>
    </message>
    <message>
        <source>Historial de correos electrónicos del usuario:</source>
        <translation>Historique des e-mails de l&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Eliminar seleccionado</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Eliminar correo electrónico seleccionado</source>
        <translation>Supprimer l&apos;adresse e-mail sélectionnée</translation>
    </message>
    <message>
        <source>Eliminar todos</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Eliminar todos los correos electrónicos</source>
        <translation>Supprimer toutes les adresses e-mail</translation>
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
        <translation>Erreur à l&apos;ouverture de la base :</translation>
    </message>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Une erreur s&apos;est produite lors de la connexion au service web.</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Erreur lors de la mise à jour de la base de données des demandes.</translation>
    </message>
    <message>
        <source>Primero seleccione el usuario</source>
        <translation>Sélectionnez d&apos;abord l&apos;utilisateur</translation>
    </message>
    <message>
        <source>No se permiten probar con mas contraseñas póngase en contacto con el administrador del sistema.</source>
        <translation>Aucune autre tentative de mot de passe n&apos;est permise ; contactez l&apos;administrateur du système.</translation>
    </message>
    <message>
        <source>La Contraseña es incorrecta...</source>
        <translation>Le mot de passe est incorrect...</translation>
    </message>
    <message>
        <source>El usuario seleccionado no tiene pregunta para recordar la contraseña.</source>
        <translation>L&apos;utilisateur sélectionné n&apos;a pas de question pour récupérer le mot de passe.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Agregar</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Refrescar</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Limpiar Grupos</source>
        <translation>Effacer les groupes</translation>
    </message>
    <message>
        <source>Quita los grupos de la malla de datos</source>
        <translation>Retire les groupes de la grille de données</translation>
    </message>
    <message>
        <source>Expandir grupos</source>
        <translation>Développer les groupes</translation>
    </message>
    <message>
        <source>Expandir todos los grupos</source>
        <translation>Développer tous les groupes</translation>
    </message>
    <message>
        <source>Contraer grupos</source>
        <translation>Réduire les groupes</translation>
    </message>
    <message>
        <source>Contraer todos los grupos</source>
        <translation>Réduire tous les groupes</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Hist. de correos</source>
        <translation>Hist. des e-mails</translation>
    </message>
    <message>
        <source>Historial de correos electrónicos</source>
        <translation>Historique des e-mails</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groupes</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Administrador</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Grupo 1</source>
        <translation>Groupe 1</translation>
    </message>
    <message>
        <source>Grupo 2</source>
        <translation>Groupe 2</translation>
    </message>
    <message>
        <source>Correo electrónico</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Arrastre el encabezado de una columna aquí para agrupar por esa columna</source>
        <translation>Faites glisser l&apos;en-tête d&apos;une colonne ici pour grouper par cette colonne</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>No se puede eliminar el usuario seleccionado porque está presente en alguna solicitud.</source>
        <translation>L&apos;utilisateur sélectionné ne peut pas être supprimé car il figure dans une demande.</translation>
    </message>
    <message>
        <source>Debe existir al menos un administrador...</source>
        <translation>Il doit exister au moins un administrateur...</translation>
    </message>
    <message>
        <source>¿Eliminar el usuario?</source>
        <translation>Supprimer l&apos;utilisateur ?</translation>
    </message>
    <message>
        <source>Será eliminado el usuario %1 de la base de datos.</source>
        <translation>L&apos;utilisateur %1 sera supprimé de la base de données.</translation>
    </message>
    <message>
        <source>Para realizar el cambio de idioma de los programas del KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra el &quot;Centro de soporte&quot;.<byte value="xd"/>
2. Seleccione la pestaña &quot;Acerca del sistema&quot;.<byte value="xd"/>
3. De clic en el botón &quot;Cambiar idioma&quot; y seleccione el idioma deseado.</source>
        <translation>Pour changer la langue des programmes du KX : <byte value="xd"/>
<byte value="xd"/>
1. Ouvrez le « Centre d&apos;assistance ».<byte value="xd"/>
2. Sélectionnez l&apos;onglet « À propos du système ».<byte value="xd"/>
3. Cliquez sur le bouton « Changer de langue » et sélectionnez la langue souhaitée.</translation>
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
        <translation>Le nouveau mot de passe n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>El usuario ya no existe en la base de datos.</source>
        <translation>L&apos;utilisateur n&apos;existe plus dans la base de données.</translation>
    </message>
</context>
<context>
    <name>TfrmMovUsers</name>
    <message>
        <source>Imágenes (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Todos los archivos (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Usuario de Solicitudes</source>
        <translation>Utilisateur des demandes</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Grupo 1:</source>
        <translation>Groupe 1 :</translation>
    </message>
    <message>
        <source>Grupo 2:</source>
        <translation>Groupe 2 :</translation>
    </message>
    <message>
        <source>Teléfono fijo:</source>
        <translation>Téléphone fixe :</translation>
    </message>
    <message>
        <source>Correo electrónico:</source>
        <translation>E-mail :</translation>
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
        <source>(Este dato es requerido para poder enviar y/o recibir correos electrónicos de las solicitudes)</source>
        <translation>(Cette donnée est requise pour envoyer et/ou recevoir les e-mails des demandes)</translation>
    </message>
    <message>
        <source>Fotografía</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Acceso a Solicitudes</source>
        <translation>Accès aux demandes</translation>
    </message>
    <message>
        <source>Es usuario Administrador</source>
        <translation>Est un utilisateur administrateur</translation>
    </message>
    <message>
        <source>Es usuario Limitado</source>
        <translation>Est un utilisateur limité</translation>
    </message>
    <message>
        <source>Tiene acceso al </source>
        <translation>A accès à </translation>
    </message>
    <message>
        <source>- Virozizeraviv id Oderavovira</source>
        <translation>- Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>- Administrador de usuarios de Solicitudes</source>
        <translation>- Administrateur des utilisateurs des demandes</translation>
    </message>
    <message>
        <source>- Reporte de Solicitudes</source>
        <translation>- Signalement des demandes</translation>
    </message>
    <message>
        <source>Recordar contraseña...</source>
        <translation>Récupérer le mot de passe...</translation>
    </message>
    <message>
        <source>Al reportar solicitudes desde el navegador de Internet</source>
        <translation>Lors du signalement de demandes depuis le navigateur Internet</translation>
    </message>
    <message>
        <source>Este usuario tiene activa la opción de enviar su solicitud por correo electrónico</source>
        <translation>Cet utilisateur a activé l&apos;option d&apos;envoi de sa demande par e-mail</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>La imagen del archivo %1 es demasiado grande para una fotografía.</source>
        <translation>L&apos;image du fichier %1 est trop grande pour une photo.</translation>
    </message>
    <message>
        <source>La imagen del archivo %1 está dañada y no se puede cargar.</source>
        <translation>L&apos;image du fichier %1 est endommagée et ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>El archivo %1 no contiene una imagen que se pueda cargar.</source>
        <translation>Le fichier %1 ne contient aucune image qui puisse être chargée.</translation>
    </message>
    <message>
        <source>La contraseña y la confirmación no son iguales. Trate de nuevo.</source>
        <translation>Le mot de passe et la confirmation ne sont pas identiques. Réessayez.</translation>
    </message>
    <message>
        <source>El correo electrónico es requerido cuando tiene activa la opción de enviar su solicitud por correo electrónico.</source>
        <translation>L&apos;adresse e-mail est requise lorsque l&apos;option d&apos;envoi de la demande par e-mail est activée.</translation>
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
        <translation>Local (Intranet) : le service des demandes est installé localement sur cet ordinateur ou sur l&apos;un des ordinateurs du réseau de l&apos;entreprise.</translation>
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
        <translation>Exemples d&apos;installation par défaut :</translation>
    </message>
    <message>
        <source>En el equipo local:  %1</source>
        <translation>Sur l&apos;ordinateur local :  %1</translation>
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
        <translation>Sur un serveur Internet de l&apos;entreprise :  %1</translation>
    </message>
    <message>
        <source>Seleccione el modo de conexión con el módulo de &quot;Solicitudes de Servicio&quot;.</source>
        <translation>Sélectionnez le mode de connexion au module « Demandes de service ».</translation>
    </message>
    <message>
        <source>La ruta de acceso no es válida...</source>
        <translation>Le chemin d&apos;accès n&apos;est pas valide...</translation>
    </message>
</context>
<context>
    <name>modFieldBounds</name>
    <message>
        <source>Este campo admite a lo más %1 caracteres.</source>
        <translation>Ce champ admet au plus %1 caractères.</translation>
    </message>
</context>
</TS>
