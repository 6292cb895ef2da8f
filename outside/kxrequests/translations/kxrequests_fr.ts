<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>kxrequests</name>
    <message>
        <source>uso: kxrequests create CARPETA --admin-password CLAVE|-
     kxrequests upgrade ARCHIVO [--last PKG-00N]
     kxrequests --help | --version
create: crea CARPETA/Requests.mdb (y CARPETA, cuando falta y su carpeta superior existe) con la contraseña del administrador; con &quot;-&quot; la lee de la entrada estándar.
upgrade: aplica los paquetes de servicio hasta PKG-007 (o hasta el indicado) y dice en cuál queda la base de datos.
</source>
        <translation>usage : kxrequests create DOSSIER --admin-password MDP|-
        kxrequests upgrade FICHIER [--last PKG-00N]
        kxrequests --help | --version
create : crée DOSSIER/Requests.mdb (et DOSSIER, s'il manque et que son dossier parent existe) avec le mot de passe de l'administrateur ; avec « - » il est lu sur l'entrée standard.
upgrade : applique les paquets de service jusqu'à PKG-007 (ou jusqu'à celui indiqué) et indique où en est la base de données.
</translation>
    </message>
    <message>
        <source>%1 necesita un valor</source>
        <translation>%1 exige une valeur</translation>
    </message>
    <message>
        <source>opción desconocida: &quot;%1&quot;</source>
        <translation>option inconnue : « %1 »</translation>
    </message>
    <message>
        <source>orden desconocida: &quot;%1&quot;</source>
        <translation>commande inconnue : « %1 »</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>ce n'est pas un dossier</translation>
    </message>
    <message>
        <source>falta la carpeta</source>
        <translation>le dossier manque</translation>
    </message>
    <message>
        <source>se admite una sola carpeta</source>
        <translation>un seul dossier est admis</translation>
    </message>
    <message>
        <source>falta la contraseña del administrador (--admin-password CLAVE o -)</source>
        <translation>le mot de passe de l'administrateur manque (--admin-password MDP ou -)</translation>
    </message>
    <message>
        <source>no hay contraseña en la entrada estándar</source>
        <translation>aucun mot de passe sur l'entrée standard</translation>
    </message>
    <message>
        <source>la contraseña de la entrada estándar no es texto UTF-8 válido</source>
        <translation>le mot de passe de l'entrée standard n'est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <source>la contraseña del administrador está vacía</source>
        <translation>le mot de passe de l'administrateur est vide</translation>
    </message>
    <message>
        <source>no se puede usar la carpeta %1: %2</source>
        <translation>impossible d'utiliser le dossier %1 : %2</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta: %1</source>
        <translation>impossible d'écrire dans le dossier : %1</translation>
    </message>
    <message>
        <source>Creada %1: tablas Request, Request_Status, Status y Users, sus vistas, los estados 1 a 12 y el usuario administrador 1 (Administrador)</source>
        <translation>%1 créé : tables Request, Request_Status, Status et Users, leurs vues, les états 1 à 12 et l'utilisateur administrateur 1 (Administrador)</translation>
    </message>
    <message>
        <source>La base de datos está en %1.</source>
        <translation>La base de données en est à %1.</translation>
    </message>
    <message>
        <source>La base de datos no tiene ningún paquete de servicio aplicado.</source>
        <translation>La base de données n'a aucun paquet de service appliqué.</translation>
    </message>
    <message>
        <source>falta el archivo de la base de datos</source>
        <translation>le fichier de base de données manque</translation>
    </message>
    <message>
        <source>se admite un solo archivo de base de datos</source>
        <translation>un seul fichier de base de données est admis</translation>
    </message>
    <message>
        <source>--last necesita la clave de un paquete, de PKG-001 a PKG-007</source>
        <translation>--last exige la clé d'un paquet, de PKG-001 à PKG-007</translation>
    </message>
    <message>
        <source>no existe el archivo de base de datos: %1</source>
        <translation>le fichier de base de données n'existe pas : %1</translation>
    </message>
    <message>
        <source>No se pudo leer en qué paquete de servicio está la base de datos: %1</source>
        <translation>Impossible de lire le pack de service auquel se trouve la base de données : %1</translation>
    </message>
</context>
</TS>
