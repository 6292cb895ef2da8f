<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>CreateRequestsDatabase</name>
    <message>
        <source>Falta el nombre del archivo de la base de datos.</source>
        <translation>Le nom du fichier de la base de données est manquant.</translation>
    </message>
    <message>
        <source>Ya existe el archivo: %1</source>
        <translation>Le fichier existe déjà: %1</translation>
    </message>
    <message>
        <source>No existe la carpeta: %1</source>
        <translation>Le dossier n&apos;existe pas: %1</translation>
    </message>
    <message>
        <source>La contraseña del administrador debe tener entre 1 y 10 caracteres.</source>
        <translation>Le mot de passe de l&apos;administrateur doit comporter entre 1 et 10 caractères.</translation>
    </message>
    <message>
        <source>No se puede crear el archivo en la carpeta: %1 (%2)</source>
        <translation>Impossible de créer le fichier dans le dossier: %1 (%2)</translation>
    </message>
    <message>
        <source>No se puede crear el archivo: %1 (%2)</source>
        <translation>Impossible de créer le fichier: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TDataBusinessADOActualizaSOL</name>
    <message>
        <source>Incorporado el envío de correos electrónicos.</source>
        <translation>Ajout de l&apos;envoi de courriers électroniques.</translation>
    </message>
    <message>
        <source>Mi Compañía</source>
        <translation>Mon Entreprise</translation>
    </message>
    <message>
        <source>Mi Departamento</source>
        <translation>Mon Service</translation>
    </message>
    <message>
        <source>Incorporado el submenu de opciones de configuración en el menú de herramientas.</source>
        <translation>Ajout du sous-menu des options de configuration dans le menu des outils.</translation>
    </message>
    <message>
        <source>Incorporado el control de claves ISO para el reporte.</source>
        <translation>Ajout du contrôle des clés ISO pour le rapport.</translation>
    </message>
    <message>
        <source>Error al abrir la base de datos de Solicitudes.</source>
        <translation>Erreur lors de l&apos;ouverture de la base de données des Demandes.</translation>
    </message>
</context>
<context>
    <name>TDataBusinessSOAP</name>
    <message>
        <source>Inicializando interfaz...</source>
        <translation>Initialisation de l&apos;interface...</translation>
    </message>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Une erreur s&apos;est produite lors de la tentative de connexion au service web.</translation>
    </message>
    <message>
        <source>Desinicializando la interfaz...</source>
        <translation>Finalisation de l&apos;interface...</translation>
    </message>
    <message>
        <source>Actualizando la base de datos de Solicitudes...</source>
        <translation>Mise à jour de la base de données des Demandes...</translation>
    </message>
    <message>
        <source>Listando los usuarios...</source>
        <translation>Liste des utilisateurs...</translation>
    </message>
</context>
<context>
    <name>TDataBusinessSolicitudes</name>
    <message>
        <source>El módulo de conexión no está creado.</source>
        <translation>Le module de connexion n&apos;est pas créé.</translation>
    </message>
</context>
<context>
    <name>TDatos</name>
    <message>
        <source>No se puede abrir el archivo &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Tiempo que ocurrió el error: </source>
        <translation>Heure de l&apos;erreur: </translation>
    </message>
    <message>
        <source>  Clase de Error: </source>
        <translation>  Classe d&apos;erreur: </translation>
    </message>
    <message>
        <source>Mensaje de Error: </source>
        <translation>Message d&apos;erreur: </translation>
    </message>
    <message>
        <source>No se puede crear el archivo &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Faltan valores para uno o más parámetros de la consulta.</source>
        <translation>Des valeurs manquent pour un ou plusieurs paramètres de la requête.</translation>
    </message>
</context>
<context>
    <name>TfrmSOAPProcessing</name>
    <message>
        <source>Solicitudes - Conexión remota</source>
        <translation>Demandes - Connexion distante</translation>
    </message>
</context>
<context>
    <name>kx::FileError</name>
    <message>
        <source>No se puede escribir el archivo &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kx::ProfileFile</name>
    <message>
        <source>es una carpeta</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>n&apos;est pas un fichier normal</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>el archivo es de solo lectura</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>la carpeta &quot;%1&quot; no existe</source>
        <translation>le dossier &quot;%1&quot; n&apos;existe pas</translation>
    </message>
    <message>
        <source>la carpeta &quot;%1&quot; es de solo lectura</source>
        <translation>le dossier &quot;%1&quot; est en lecture seule</translation>
    </message>
    <message>
        <source>nombre de sección no válido: &quot;%1&quot;</source>
        <translation>nom de section non valide: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido: &quot;%1&quot;</source>
        <translation>nom de clé non valide: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>el valor contiene un salto de línea</source>
        <translation>la valeur contient un saut de ligne</translation>
    </message>
</context>
<context>
    <name>modPublicDialogs</name>
    <message>
        <source>Sí</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <source>Reintentar</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Advertencia</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Ver más...</source>
        <translation>Voir plus...</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Falta algún dato requerido.</source>
        <translation>Une donnée obligatoire est manquante.</translation>
    </message>
    <message>
        <source>Verifique los campos marcados con el signo *</source>
        <translation>Vérifiez les champs marqués du signe *</translation>
    </message>
    <message>
        <source>Ocurrió un error inesperado.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>reg::Registry</name>
    <message>
        <source>El valor &quot;%1&quot; de la clave &quot;\%2&quot; no es un texto.</source>
        <translation>La valeur &quot;%1&quot; de la clé &quot;\%2&quot; n&apos;est pas un texte.</translation>
    </message>
</context>
</TS>
