<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>kxrequests</name>
    <message>
        <source>uso: kxrequests create CARPETA --admin-password CLAVE|-
     kxrequests upgrade ARCHIVO [--last PKG-00N]
     kxrequests --help | --version
create: crea CARPETA/Requests.mdb (y CARPETA, cuando falta y su carpeta superior existe) con la contraseña del administrador; con &quot;-&quot; la lee de la entrada estándar.
upgrade: aplica los paquetes de servicio hasta PKG-007 (o hasta el indicado) y dice en cuál queda la base de datos.
</source>
        <translation>usage: kxrequests create FOLDER --admin-password PWD|-
       kxrequests upgrade FILE [--last PKG-00N]
       kxrequests --help | --version
create: makes FOLDER/Requests.mdb (and FOLDER, when it is missing and its parent exists) with the administrator's password; with &quot;-&quot; it is read from standard input.
upgrade: applies the service packages up to PKG-007 (or the one given) and says which package the database is at.
</translation>
    </message>
    <message>
        <source>%1 necesita un valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>opción desconocida: &quot;%1&quot;</source>
        <translation>unknown option: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>orden desconocida: &quot;%1&quot;</source>
        <translation>unknown command: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>falta la carpeta</source>
        <translation>the folder is missing</translation>
    </message>
    <message>
        <source>se admite una sola carpeta</source>
        <translation>one folder only</translation>
    </message>
    <message>
        <source>falta la contraseña del administrador (--admin-password CLAVE o -)</source>
        <translation>the administrator's password is missing (--admin-password PWD or -)</translation>
    </message>
    <message>
        <source>no hay contraseña en la entrada estándar</source>
        <translation>no password on standard input</translation>
    </message>
    <message>
        <source>la contraseña de la entrada estándar no es texto UTF-8 válido</source>
        <translation>the password on standard input is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>la contraseña del administrador está vacía</source>
        <translation>the administrator's password is empty</translation>
    </message>
    <message>
        <source>no se puede usar la carpeta %1: %2</source>
        <translation>cannot use the folder %1: %2</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta: %1</source>
        <translation>the folder cannot be written: %1</translation>
    </message>
    <message>
        <source>Creada %1: tablas Request, Request_Status, Status y Users, sus vistas, los estados 1 a 12 y el usuario administrador 1 (Administrador)</source>
        <translation>Created %1: tables Request, Request_Status, Status and Users, their views, statuses 1 to 12 and the administrator user 1 (Administrador)</translation>
    </message>
    <message>
        <source>La base de datos está en %1.</source>
        <translation>The database is at %1.</translation>
    </message>
    <message>
        <source>La base de datos no tiene ningún paquete de servicio aplicado.</source>
        <translation>The database has no service package applied.</translation>
    </message>
    <message>
        <source>falta el archivo de la base de datos</source>
        <translation>the database file is missing</translation>
    </message>
    <message>
        <source>se admite un solo archivo de base de datos</source>
        <translation>one database file only</translation>
    </message>
    <message>
        <source>--last necesita la clave de un paquete, de PKG-001 a PKG-007</source>
        <translation>--last needs a package key from PKG-001 to PKG-007</translation>
    </message>
    <message>
        <source>no existe el archivo de base de datos: %1</source>
        <translation>no such database file: %1</translation>
    </message>
    <message>
        <source>No se pudo leer en qué paquete de servicio está la base de datos: %1</source>
        <translation>Could not read which service pack the database is at: %1</translation>
    </message>
</context>
</TS>
