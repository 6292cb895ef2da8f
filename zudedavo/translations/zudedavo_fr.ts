<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>FilterRules</name>
    <message>
        <source>Zudedavo.grt: la regla %1 del filtro se descartó: %2</source>
        <translation>Zudedavo.grt : la règle %1 du filtre a été écartée : %2</translation>
    </message>
    <message>
        <source>condición desconocida.</source>
        <translation>condition inconnue.</translation>
    </message>
</context>
<context>
    <name>TDataZudedavo</name>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1 : %2 (%3)</translation>
    </message>
    <message>
        <source>Error en el archivo de solicitudes enviadas</source>
        <translation>Erreur dans le fichier des demandes envoyées</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo de solicitudes enviadas</source>
        <translation>Impossible d&apos;ouvrir le fichier des demandes envoyées</translation>
    </message>
    <message>
        <source>El archivo de solicitudes enviadas no está abierto.</source>
        <translation>Le fichier des demandes envoyées n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>El archivo de solicitudes enviadas no es de este programa (%1)</source>
        <translation>Le fichier des demandes envoyées n'appartient pas à ce programme (%1)</translation>
    </message>
</context>
<context>
    <name>TfrmZudedavo</name>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Configuración general</source>
        <translation>Configuration générale</translation>
    </message>
    <message>
        <source>Filtro para recibir avisos</source>
        <translation>Filtre des avis</translation>
    </message>
    <message>
        <source>Iniciar la aplicación automáticamente al iniciar Windows.</source>
        <translation>Démarrer l&apos;application automatiquement au démarrage de Windows.</translation>
    </message>
    <message>
        <source>Recibir avisos</source>
        <translation>Recevoir des avis</translation>
    </message>
    <message>
        <source>en la barra de tareas</source>
        <translation>dans la barre des tâches</translation>
    </message>
    <message>
        <source>al correo electrónico</source>
        <translation>par courrier électronique</translation>
    </message>
    <message>
        <source>Durante</source>
        <translation>Pendant</translation>
    </message>
    <message>
        <source>min. mostrar las nuevas solicitudes en la barra de tareas.</source>
        <translation>min. afficher les nouvelles demandes dans la barre des tâches.</translation>
    </message>
    <message>
        <source>Cada</source>
        <translation>Toutes les</translation>
    </message>
    <message>
        <source>min. verificar si hay nuevas solicitudes reportadas.</source>
        <translation>min. vérifier s&apos;il y a de nouvelles demandes signalées.</translation>
    </message>
    <message>
        <source>Solo recibir avisos que cumplan con</source>
        <translation>Ne recevoir que les avis qui respectent</translation>
    </message>
    <message>
        <source>las reglas seleccionadas:</source>
        <translation>des règles choisies :</translation>
    </message>
    <message>
        <source>Nombre de usuario</source>
        <translation>Nom d&apos;utilisateur</translation>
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
        <source>Descripción de la solicitud</source>
        <translation>Description de la demande</translation>
    </message>
    <message>
        <source>Prioridad de la solicitud</source>
        <translation>Priorité de la demande</translation>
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
        <translation>Recevoir tous les avis (sans exception)</translation>
    </message>
    <message>
        <source>Abrir Virozizeraviv id Oderavovira</source>
        <translation>Ouvrir Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>Configurar ...</source>
        <translation>Configurer ...</translation>
    </message>
    <message>
        <source>Actualizar ventana de Avisos</source>
        <translation>Actualiser la fenêtre des avis</translation>
    </message>
    <message>
        <source>Activa servicio de Avisos</source>
        <translation>Active le service des avis</translation>
    </message>
    <message>
        <source>Pausar servicio de Avisos</source>
        <translation>Suspendre le service des avis</translation>
    </message>
    <message>
        <source>Iniciar servicio de Avisos</source>
        <translation>Démarrer le service des avis</translation>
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
        <source>%d de %d</source>
        <translation>%d sur %d</translation>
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
        <source>No existe la base de datos: </source>
        <translation>La base de données n&apos;existe pas : </translation>
    </message>
    <message>
        <source>KX - Zedod iz Ozoririzode<byte value="xd"/>
%1</source>
        <translation>KX - Zedod iz Ozoririzode<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Erreur lors de la mise à jour de la base de données des demandes.</translation>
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
2. Choisissez l&apos;onglet « À propos du système ».<byte value="xd"/>
3. Cliquez sur le bouton « Changer de langue » et choisissez la langue.</translation>
    </message>
    <message>
        <source>Debe seleccionar algún medio por el cual desea recibir los avisos.</source>
        <translation>Vous devez choisir un moyen de recevoir les avis.</translation>
    </message>
    <message>
        <source>Está mal, o no ha sido configurado el servidor de correo en esta base de datos de solicitudes.</source>
        <translation>Le serveur de courrier de cette base de données des demandes est erroné ou n&apos;a pas été configuré.</translation>
    </message>
    <message>
        <source>Si desea recibir avisos al correo electrónico debe configurar el servidor de correo desde el &quot;Virozizeraviv id Oderavovira&quot;.</source>
        <translation>Pour recevoir les avis par courrier, configurez le serveur de courrier dans « Virozizeraviv id Oderavovira ».</translation>
    </message>
    <message>
        <source>Debe teclear el correo electrónico.</source>
        <translation>Vous devez saisir l&apos;adresse électronique.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Mantener abierta la ventana de Aviso&quot; no debe ser menor a %1 minutos.</source>
        <translation>La durée « Garder ouverte la fenêtre d&apos;avis » ne doit pas être inférieure à %1 minutes.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Mantener abierta la ventana de Aviso&quot; no debe ser mayor a %1 minutos.</source>
        <translation>La durée « Garder ouverte la fenêtre d&apos;avis » ne doit pas dépasser %1 minutes.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Verificar si hay Solicitudes reportadas&quot; no debe ser menor a %1 minutos.</source>
        <translation>La durée « Vérifier s&apos;il y a des demandes signalées » ne doit pas être inférieure à %1 minutes.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Verificar si hay Solicitudes reportadas&quot; no debe ser mayor a %1 minutos.</source>
        <translation>La durée « Vérifier s&apos;il y a des demandes signalées » ne doit pas dépasser %1 minutes.</translation>
    </message>
    <message>
        <source>Debe seleccionar como desea que se cumplan las reglas seleccionadas.</source>
        <translation>Vous devez choisir comment les règles choisies doivent être respectées.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al nombre del usuario.</source>
        <translation>Vous devez choisir le type de condition pour le nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al Grupo 1.</source>
        <translation>Vous devez choisir le type de condition pour le Groupe 1.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al &quot;Grupo 2&quot;...</source>
        <translation>Vous devez choisir le type de condition pour le « Groupe 2 »...</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará a la descripción de la solicitud.</source>
        <translation>Vous devez choisir le type de condition pour la description de la demande.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el nombre del usuario.</source>
        <translation>Vous devez saisir le texte qui filtre le nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el Grupo 1.</source>
        <translation>Vous devez saisir le texte qui filtre le Groupe 1.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el &quot;Grupo 2&quot;...</source>
        <translation>Vous devez saisir le texte qui filtre le « Groupe 2 »...</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar la descripción de la solicitud.</source>
        <translation>Vous devez saisir le texte qui filtre la description de la demande.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de prioridad.</source>
        <translation>Vous devez choisir la priorité.</translation>
    </message>
    <message>
        <source>KX - Solicitudes sin leer</source>
        <translation>KX - Demandes non lues</translation>
    </message>
    <message>
        <source>Solicitud:   </source>
        <translation>Demande :    </translation>
    </message>
    <message>
        <source>              ¡URGENTE!</source>
        <translation>              URGENT !</translation>
    </message>
    <message>
        <source>Fecha:       </source>
        <translation>Date :       </translation>
    </message>
    <message>
        <source>Estado:      </source>
        <translation>État :       </translation>
    </message>
    <message>
        <source>Solicitante: </source>
        <translation>Demandeur :  </translation>
    </message>
    <message>
        <source>Descripción: </source>
        <translation>Description : </translation>
    </message>
    <message>
        <source>Comentarios: </source>
        <translation>Commentaires : </translation>
    </message>
    <message>
        <source>Solicitud KX %1: </source>
        <translation>Demande KX %1 : </translation>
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
        <translation>toutes</translation>
    </message>
    <message>
        <source>cualquiera de</source>
        <translation>l&apos;une</translation>
    </message>
    <message>
        <source>contiene</source>
        <translation>contient</translation>
    </message>
    <message>
        <source>no contiene</source>
        <translation>ne contient pas</translation>
    </message>
    <message>
        <source>es</source>
        <translation>est</translation>
    </message>
    <message>
        <source>no es</source>
        <translation>n&apos;est pas</translation>
    </message>
    <message>
        <source>empieza con</source>
        <translation>commence par</translation>
    </message>
    <message>
        <source>termina con</source>
        <translation>finit par</translation>
    </message>
    <message>
        <source>KX - Zedod iz Ozoririzode</source>
        <translation>KX - Zedod iz Ozoririzode</translation>
    </message>
    <message>
        <source>Para acceder al Zedod iz Ozoririzode primero debe configurar el modo de conexión desde el programa &quot;Virozizeraviv id Oderavovira&quot;. </source>
        <translation>Pour accéder à Zedod iz Ozoririzode, configurez d&apos;abord le mode de connexion dans le programme « Virozizeraviv id Oderavovira ». </translation>
    </message>
    <message>
        <source>Solo está permitido escribir letras y números.</source>
        <translation>Seuls les lettres et les chiffres sont permis.</translation>
    </message>
</context>
<context>
    <name>modPublicEmail</name>
    <message>
        <source>Debe teclear el correo electrónico...</source>
        <translation>Vous devez saisir l&apos;adresse électronique...</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Es muy corto.</source>
        <translation>L&apos;adresse électronique est mal écrite. Elle est trop courte.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Es demasiado largo.</source>
        <translation>L&apos;adresse électronique est mal écrite. Elle est trop longue.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Debe contener un @.</source>
        <translation>L&apos;adresse électronique est mal écrite. Elle doit contenir un @.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Sintaxis incorrecta.</source>
        <translation>L&apos;adresse électronique est mal écrite. Syntaxe incorrecte.</translation>
    </message>
    <message>
        <source>El archivo KXmail.dll no existe.</source>
        <translation>Le fichier KXmail.dll n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Error desconocido al enviar el correo.</source>
        <translation>Erreur inconnue lors de l'envoi du courriel.</translation>
    </message>
</context>
</TS>
