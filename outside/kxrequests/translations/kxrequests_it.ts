<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>kxrequests</name>
    <message>
        <source>uso: kxrequests create CARPETA --admin-password CLAVE|-
     kxrequests upgrade ARCHIVO [--last PKG-00N]
     kxrequests --help | --version
create: crea CARPETA/Requests.mdb (y CARPETA, cuando falta y su carpeta superior existe) con la contraseña del administrador; con &quot;-&quot; la lee de la entrada estándar.
upgrade: aplica los paquetes de servicio hasta PKG-007 (o hasta el indicado) y dice en cuál queda la base de datos.
</source>
        <translation>uso: kxrequests create CARTELLA --admin-password PASSWORD|-
     kxrequests upgrade FILE [--last PKG-00N]
     kxrequests --help | --version
create: crea CARTELLA/Requests.mdb (e CARTELLA, se manca e la cartella superiore esiste) con la password dell'amministratore; con &quot;-&quot; la legge dall'input standard.
upgrade: applica i pacchetti di servizio fino a PKG-007 (o fino a quello indicato) e dice a quale si trova il database.
</translation>
    </message>
    <message>
        <source>%1 necesita un valor</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>opción desconocida: &quot;%1&quot;</source>
        <translation>opzione sconosciuta: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>orden desconocida: &quot;%1&quot;</source>
        <translation>comando sconosciuto: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>falta la carpeta</source>
        <translation>manca la cartella</translation>
    </message>
    <message>
        <source>se admite una sola carpeta</source>
        <translation>è ammessa una sola cartella</translation>
    </message>
    <message>
        <source>falta la contraseña del administrador (--admin-password CLAVE o -)</source>
        <translation>manca la password dell'amministratore (--admin-password PASSWORD o -)</translation>
    </message>
    <message>
        <source>no hay contraseña en la entrada estándar</source>
        <translation>nessuna password sull'input standard</translation>
    </message>
    <message>
        <source>la contraseña de la entrada estándar no es texto UTF-8 válido</source>
        <translation>la password dell'input standard non è testo UTF-8 valido</translation>
    </message>
    <message>
        <source>la contraseña del administrador está vacía</source>
        <translation>la password dell'amministratore è vuota</translation>
    </message>
    <message>
        <source>no se puede usar la carpeta %1: %2</source>
        <translation>impossibile usare la cartella %1: %2</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta: %1</source>
        <translation>impossibile scrivere nella cartella: %1</translation>
    </message>
    <message>
        <source>Creada %1: tablas Request, Request_Status, Status y Users, sus vistas, los estados 1 a 12 y el usuario administrador 1 (Administrador)</source>
        <translation>Creato %1: tabelle Request, Request_Status, Status e Users, le loro viste, gli stati da 1 a 12 e l'utente amministratore 1 (Administrador)</translation>
    </message>
    <message>
        <source>La base de datos está en %1.</source>
        <translation>Il database è a %1.</translation>
    </message>
    <message>
        <source>La base de datos no tiene ningún paquete de servicio aplicado.</source>
        <translation>Il database non ha alcun pacchetto di servizio applicato.</translation>
    </message>
    <message>
        <source>falta el archivo de la base de datos</source>
        <translation>manca il file del database</translation>
    </message>
    <message>
        <source>se admite un solo archivo de base de datos</source>
        <translation>è ammesso un solo file di database</translation>
    </message>
    <message>
        <source>--last necesita la clave de un paquete, de PKG-001 a PKG-007</source>
        <translation>--last richiede la chiave di un pacchetto, da PKG-001 a PKG-007</translation>
    </message>
    <message>
        <source>no existe el archivo de base de datos: %1</source>
        <translation>il file di database non esiste: %1</translation>
    </message>
    <message>
        <source>No se pudo leer en qué paquete de servicio está la base de datos: %1</source>
        <translation>Impossibile leggere a quale pacchetto di servizio si trova il database: %1</translation>
    </message>
</context>
</TS>
