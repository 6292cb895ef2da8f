<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>InicializaAplicacion</name>
    <message>
        <source>Administrador de Usuarios de Solicitudes</source>
        <translation>Administrador de Usuários de Solicitações</translation>
    </message>
</context>
<context>
    <name>TBooleanSiNoDelegate</name>
    <message>
        <source>Sí</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>TTfrmDialogoSimple</name>
    <message>
        <source>Dialogo</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmLoginUser</name>
    <message>
        <source>Conexión:</source>
        <translation>Conexão:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Recordar contraseña...</source>
        <translation>Recuperar senha...</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error abriendo la base:</source>
        <translation>Erro ao abrir o banco de dados:</translation>
    </message>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Ocorreu um erro ao tentar conectar ao serviço web.</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Erro ao atualizar o banco de dados de Solicitações.</translation>
    </message>
    <message>
        <source>Primero seleccione el usuario</source>
        <translation>Primeiro selecione o usuário</translation>
    </message>
    <message>
        <source>No se permiten probar con mas contraseñas póngase en contacto con el administrador del sistema.</source>
        <translation>Não são permitidas mais tentativas de senha; entre em contato com o administrador do sistema.</translation>
    </message>
    <message>
        <source>La Contraseña es incorrecta...</source>
        <translation>A senha está incorreta...</translation>
    </message>
    <message>
        <source>El usuario seleccionado no tiene pregunta para recordar la contraseña.</source>
        <translation>O usuário selecionado não tem pergunta para recuperar a senha.</translation>
    </message>
</context>
<context>
    <name>TfrmMovRecordarPwd</name>
    <message>
        <source>Recordar contraseña</source>
        <translation>Recuperar senha</translation>
    </message>
    <message>
        <source>Pregunta:</source>
        <translation>Pergunta:</translation>
    </message>
    <message>
        <source>Respuesta:</source>
        <translation>Resposta:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Confirmación:</source>
        <translation>Confirmação:</translation>
    </message>
    <message>
        <source>Respuesta incorrecta, intente de nuevo</source>
        <translation>Resposta incorreta, tente novamente</translation>
    </message>
    <message>
        <source>La contraseña y la confirmación no son iguales. Trate de nuevo.</source>
        <translation>A senha e a confirmação não são iguais. Tente novamente.</translation>
    </message>
    <message>
        <source>No se pudo guardar la nueva contraseña.</source>
        <translation>Não foi possível salvar a nova senha.</translation>
    </message>
    <message>
        <source>El usuario ya no existe en la base de datos.</source>
        <translation>O usuário não existe mais no banco de dados.</translation>
    </message>
</context>
<context>
    <name>TfrmSolicitudesConexion</name>
    <message>
        <source>Base de datos de Solicitudes</source>
        <translation>Banco de dados de Solicitações</translation>
    </message>
    <message>
        <source>Conexión a la base de datos de Solicitudes</source>
        <translation>Conexão com o banco de dados de Solicitações</translation>
    </message>
    <message>
        <source>Modo de conexión</source>
        <translation>Modo de conexão</translation>
    </message>
    <message>
        <source>Local (Intranet): El Servicio de Solicitudes está instalado localmente en ésta o alguna de las computadoras en la red de la empresa.</source>
        <translation>Local (Intranet): o Serviço de Solicitações está instalado localmente neste ou em algum dos computadores da rede da empresa.</translation>
    </message>
    <message>
        <source>Remoto (Internet): El Servicio de Solicitudes está instalado en un servidor de Internet a través del servicio IIS (Internet Information Services) de Microsoft.</source>
        <translation>Remoto (Internet): o Serviço de Solicitações está instalado em um servidor de Internet através do serviço IIS (Internet Information Services) da Microsoft.</translation>
    </message>
    <message>
        <source>Carpeta en donde se localiza la base de datos de solicitudes (Requests.mdb)</source>
        <translation>Pasta onde se encontra o banco de dados de solicitações (Requests.mdb)</translation>
    </message>
    <message>
        <source>Ejemplos de instalación por omisión:</source>
        <translation>Exemplos de instalação padrão:</translation>
    </message>
    <message>
        <source>En el equipo local:  %1</source>
        <translation>No computador local:  %1</translation>
    </message>
    <message>
        <source>En un directorio de la red:  %1</source>
        <translation>Em uma pasta da rede:  %1</translation>
    </message>
    <message>
        <source>Ruta de acceso al servicio remoto (SolicitudesKX.dll)</source>
        <translation>Endereço do serviço remoto (SolicitudesKX.dll)</translation>
    </message>
    <message>
        <source>Ejemplos:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <source>En un sitio web publicado en Internet:  %1</source>
        <translation>Em um site publicado na Internet:  %1</translation>
    </message>
    <message>
        <source>En un servidor de Internet de la empresa:  %1</source>
        <translation>Em um servidor de Internet da empresa:  %1</translation>
    </message>
    <message>
        <source>Seleccione el modo de conexión con el módulo de &quot;Solicitudes de Servicio&quot;.</source>
        <translation>Selecione o modo de conexão com o módulo de &quot;Solicitações de Serviço&quot;.</translation>
    </message>
    <message>
        <source>La ruta de acceso no es válida...</source>
        <translation>O caminho de acesso não é válido...</translation>
    </message>
</context>
</TS>
