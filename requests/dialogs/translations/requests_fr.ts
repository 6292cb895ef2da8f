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
    <name>TAdvAlertWindow</name>
    <message>
        <source>Siguiente</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>%d de %d</source>
        <translation>%d sur %d</translation>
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
    <message>
        <source>Error HTTP %1</source>
        <translation>Erreur HTTP %1</translation>
    </message>
    <message>
        <source>Error SOAP %1</source>
        <translation>Erreur SOAP %1</translation>
    </message>
    <message>
        <source>La conexión SOAP del conjunto de datos no tiene dirección.</source>
        <translation>La connexion SOAP du jeu de données n&apos;a pas d&apos;adresse.</translation>
    </message>
    <message>
        <source>La interfaz SOAP no está enlazada.</source>
        <translation>L&apos;interface SOAP n&apos;est pas liée.</translation>
    </message>
    <message>
        <source>No hay ninguna dirección WSDL configurada.</source>
        <translation>Aucune adresse WSDL n&apos;est configurée.</translation>
    </message>
    <message>
        <source>El WSDL de %1 no indica ninguna dirección para IsoapdmKX9Port.</source>
        <translation>Le WSDL à l&apos;adresse %1 n&apos;indique aucune adresse pour IsoapdmKX9Port.</translation>
    </message>
    <message>
        <source>Un texto que contiene el carácter NUL no se puede enviar al servicio web.</source>
        <translation>Un texte qui contient le caractère NUL ne peut pas être envoyé au service web.</translation>
    </message>
    <message>
        <source>No se puede leer la foto.</source>
        <translation>Impossible de lire la photo.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida: &quot;%1&quot;.</source>
        <translation>L&apos;adresse du service n&apos;est pas valide : &quot;%1&quot;.</translation>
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
        <translation type="vanished">Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</translation>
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
    <name>ado::ClientDataSet</name>
    <message>
        <source>Falta el proveedor de datos o el paquete de datos.</source>
        <translation>Le fournisseur de données ou le paquet de données est manquant.</translation>
    </message>
    <message>
        <source>No se puede realizar esta operación en un conjunto de datos cerrado.</source>
        <translation>Impossible d&apos;effectuer cette opération sur un jeu de données fermé.</translation>
    </message>
    <message>
        <source>El proveedor rechazó los cambios.</source>
        <translation>Le fournisseur a refusé les modifications.</translation>
    </message>
</context>
<context>
    <name>ado::DataPacket</name>
    <message>
        <source>El valor del campo %1 no es un entero.</source>
        <translation>La valeur du champ %1 n&apos;est pas un entier.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es un número.</source>
        <translation>La valeur du champ %1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es lógico.</source>
        <translation>La valeur du champ %1 n&apos;est pas une valeur logique.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es una fecha y hora.</source>
        <translation>La valeur du champ %1 n&apos;est pas une date et heure.</translation>
    </message>
    <message>
        <source>El paquete de datos codifica como texto el campo %1.</source>
        <translation>Le paquet de données code le champ %1 comme du texte.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene un texto mal codificado en el campo %1.</source>
        <translation>Le paquet de données contient un texte mal codé dans le champ %1.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene un valor de tipo %1 no válido en el campo %2.</source>
        <translation>Le paquet de données contient une valeur de type %1 non valide dans le champ %2.</translation>
    </message>
    <message>
        <source>Una fila tiene %1 valores para %2 campos.</source>
        <translation>Une ligne a %1 valeurs pour %2 champs.</translation>
    </message>
    <message>
        <source>El paquete de datos supera el tamaño máximo de %1 MB.</source>
        <translation>Le paquet de données dépasse la taille maximale de %1 Mo.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido (línea %1): %2</source>
        <translation>Paquet de données non valide (ligne %1): %2</translation>
    </message>
    <message>
        <source>texto inesperado</source>
        <translation>texte inattendu</translation>
    </message>
    <message>
        <source>declaraciones no admitidas</source>
        <translation>déclarations non prises en charge</translation>
    </message>
    <message>
        <source>el paquete está incompleto</source>
        <translation>le paquet est incomplet</translation>
    </message>
    <message>
        <source>se esperaba &lt;%1&gt;</source>
        <translation>&lt;%1&gt; attendu</translation>
    </message>
    <message>
        <source>se esperaba &lt;FIELD&gt;</source>
        <translation>&lt;FIELD&gt; attendu</translation>
    </message>
    <message>
        <source>campo sin nombre</source>
        <translation>champ sans nom</translation>
    </message>
    <message>
        <source>tipo de campo desconocido &quot;%1&quot;</source>
        <translation>type de champ inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tamaño de campo no válido</source>
        <translation>taille de champ non valide</translation>
    </message>
    <message>
        <source>&lt;FIELD&gt; no admite contenido</source>
        <translation>&lt;FIELD&gt; n&apos;accepte aucun contenu</translation>
    </message>
    <message>
        <source>se esperaba &lt;/METADATA&gt;</source>
        <translation>&lt;/METADATA&gt; attendu</translation>
    </message>
    <message>
        <source>se esperaba &lt;ROW&gt;</source>
        <translation>&lt;ROW&gt; attendu</translation>
    </message>
    <message>
        <source>índice de error no válido</source>
        <translation>index d&apos;erreur non valide</translation>
    </message>
    <message>
        <source>atributo desconocido &quot;%1&quot;</source>
        <translation>attribut inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&lt;ROW&gt; no admite contenido</source>
        <translation>&lt;ROW&gt; n&apos;accepte aucun contenu</translation>
    </message>
    <message>
        <source>se esperaba &lt;/DATAPACKET&gt;</source>
        <translation>&lt;/DATAPACKET&gt; attendu</translation>
    </message>
    <message>
        <source>contenido después de &lt;/DATAPACKET&gt;</source>
        <translation>contenu après &lt;/DATAPACKET&gt;</translation>
    </message>
    <message>
        <source>El paquete de datos está vacío.</source>
        <translation>Le paquet de données est vide.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: una fila original sin su fila modificada.</source>
        <translation>Paquet de données non valide: une ligne originale sans sa ligne modifiée.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: estado de fila &quot;%1&quot; desconocido.</source>
        <translation>Paquet de données non valide: état de ligne &quot;%1&quot; inconnu.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: un error sin índice.</source>
        <translation>Paquet de données non valide: une erreur sans index.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: un conjunto de registros con estados de fila.</source>
        <translation>Paquet de données non valide: un jeu d&apos;enregistrements avec des états de ligne.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene más de %1 valores.</source>
        <translation>Le paquet de données contient plus de %1 valeurs.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene más de %1 campos.</source>
        <translation>Le paquet de données déclare plus de %1 champs.</translation>
    </message>
    <message>
        <source>Un elemento del paquete de datos tiene más de %1 atributos.</source>
        <translation>Un élément du paquet de données a plus de %1 attributs.</translation>
    </message>
</context>
<context>
    <name>ado::Error</name>
    <message>
        <source>No se puede escribir en la base de datos: el archivo o su carpeta es de solo lectura.</source>
        <translation>Impossible d&apos;écrire dans la base de données : le fichier ou son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>Otro programa tiene bloqueada la base de datos. Inténtelo de nuevo en unos momentos.</source>
        <translation>Un autre programme a verrouillé la base de données. Réessayez dans quelques instants.</translation>
    </message>
    <message>
        <source>El registro ya no existe o fue modificado por otro usuario desde que se leyó. Vuelva a cargar los datos.</source>
        <translation>L&apos;enregistrement n&apos;existe plus ou a été modifié par un autre utilisateur depuis sa lecture. Rechargez les données.</translation>
    </message>
    <message>
        <source>Un texto es más largo de lo que admite su campo y no se puede guardar.</source>
        <translation>Un texte est plus long que ce que son champ admet et ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>El archivo no es una base de datos de Solicitudes.</source>
        <translation>Le fichier n&apos;est pas une base de données de Demandes.</translation>
    </message>
    <message>
        <source>No se puede conectar con el servicio web. Verifique la dirección del servicio y que el servidor esté en marcha.</source>
        <translation>Impossible de se connecter au service web. Vérifiez l&apos;adresse du service et que le serveur est en marche.</translation>
    </message>
    <message>
        <source>El servicio web respondió con un error.</source>
        <translation>Le service web a répondu par une erreur.</translation>
    </message>
    <message>
        <source>El servicio web no respondió a tiempo.</source>
        <translation>Le service web n&apos;a pas répondu à temps.</translation>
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
        <source>otro proceso lo está escribiendo</source>
        <translation>un autre processus est en train de l&apos;écrire</translation>
    </message>
    <message>
        <source>no se puede crear su archivo de bloqueo</source>
        <translation>impossible de créer son fichier de verrou</translation>
    </message>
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
