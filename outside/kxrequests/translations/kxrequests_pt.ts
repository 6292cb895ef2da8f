<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>kxrequests</name>
    <message>
        <source>uso: kxrequests create CARPETA --admin-password CLAVE|-
     kxrequests upgrade ARCHIVO [--last PKG-00N]
     kxrequests --help | --version
create: crea CARPETA/Requests.mdb (y CARPETA, cuando falta y su carpeta superior existe) con la contraseña del administrador; con &quot;-&quot; la lee de la entrada estándar.
upgrade: aplica los paquetes de servicio hasta PKG-007 (o hasta el indicado) y dice en cuál queda la base de datos.
</source>
        <translation>uso: kxrequests create PASTA --admin-password SENHA|-
     kxrequests upgrade ARQUIVO [--last PKG-00N]
     kxrequests --help | --version
create: cria PASTA/Requests.mdb (e PASTA, quando falta e a pasta superior existe) com a senha do administrador; com &quot;-&quot; ela é lida da entrada padrão.
upgrade: aplica os pacotes de serviço até PKG-007 (ou até o indicado) e diz em qual fica o banco de dados.
</translation>
    </message>
    <message>
        <source>%1 necesita un valor</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>opción desconocida: &quot;%1&quot;</source>
        <translation>opção desconhecida: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>orden desconocida: &quot;%1&quot;</source>
        <translation>comando desconhecido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>falta la carpeta</source>
        <translation>falta a pasta</translation>
    </message>
    <message>
        <source>se admite una sola carpeta</source>
        <translation>só se admite uma pasta</translation>
    </message>
    <message>
        <source>falta la contraseña del administrador (--admin-password CLAVE o -)</source>
        <translation>falta a senha do administrador (--admin-password SENHA ou -)</translation>
    </message>
    <message>
        <source>no hay contraseña en la entrada estándar</source>
        <translation>não há senha na entrada padrão</translation>
    </message>
    <message>
        <source>la contraseña de la entrada estándar no es texto UTF-8 válido</source>
        <translation>a senha da entrada padrão não é texto UTF-8 válido</translation>
    </message>
    <message>
        <source>la contraseña del administrador está vacía</source>
        <translation>a senha do administrador está vazia</translation>
    </message>
    <message>
        <source>no se puede usar la carpeta %1: %2</source>
        <translation>não é possível usar a pasta %1: %2</translation>
    </message>
    <message>
        <source>no se puede escribir en la carpeta: %1</source>
        <translation>não é possível gravar na pasta: %1</translation>
    </message>
    <message>
        <source>Creada %1: tablas Request, Request_Status, Status y Users, sus vistas, los estados 1 a 12 y el usuario administrador 1 (Administrador)</source>
        <translation>Criado %1: tabelas Request, Request_Status, Status e Users, suas visões, os estados 1 a 12 e o usuário administrador 1 (Administrador)</translation>
    </message>
    <message>
        <source>La base de datos está en %1.</source>
        <translation>O banco de dados está em %1.</translation>
    </message>
    <message>
        <source>La base de datos no tiene ningún paquete de servicio aplicado.</source>
        <translation>O banco de dados não tem nenhum pacote de serviço aplicado.</translation>
    </message>
    <message>
        <source>falta el archivo de la base de datos</source>
        <translation>falta o arquivo do banco de dados</translation>
    </message>
    <message>
        <source>se admite un solo archivo de base de datos</source>
        <translation>só se admite um arquivo de banco de dados</translation>
    </message>
    <message>
        <source>--last necesita la clave de un paquete, de PKG-001 a PKG-007</source>
        <translation>--last precisa da chave de um pacote, de PKG-001 a PKG-007</translation>
    </message>
    <message>
        <source>no existe el archivo de base de datos: %1</source>
        <translation>o arquivo de banco de dados não existe: %1</translation>
    </message>
    <message>
        <source>No se pudo leer en qué paquete de servicio está la base de datos: %1</source>
        <translation>Não foi possível ler em que pacote de serviço está o banco de dados: %1</translation>
    </message>
</context>
</TS>
