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
    <name>TUsersAccess</name>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Ocorreu um erro ao tentar conectar ao serviço web.</translation>
    </message>
    <message>
        <source>No se pudo leer el número del nuevo usuario desde el servicio web.</source>
        <translation>Não foi possível ler o número do novo usuário do serviço web.</translation>
    </message>
    <message>
        <source>No se pudieron leer los usuarios desde el servicio web.</source>
        <translation>Não foi possível ler os usuários do serviço web.</translation>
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
    <name>TfrmHistEmail</name>
    <message>
        <source>Historial de correos electrónicos</source>
        <translation>Histórico de e-mails</translation>
    </message>
    <message>
        <source>Historial de correos electrónicos del usuario:</source>
        <translation>Histórico de e-mails do usuário:</translation>
    </message>
    <message>
        <source>Eliminar seleccionado</source>
        <translation>Excluir selecionado</translation>
    </message>
    <message>
        <source>Eliminar correo electrónico seleccionado</source>
        <translation>Excluir o e-mail selecionado</translation>
    </message>
    <message>
        <source>Eliminar todos</source>
        <translation>Excluir todos</translation>
    </message>
    <message>
        <source>Eliminar todos los correos electrónicos</source>
        <translation>Excluir todos os e-mails</translation>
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
    <name>TfrmMain</name>
    <message>
        <source>Agregar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Refrescar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Limpiar Grupos</source>
        <translation>Limpar Grupos</translation>
    </message>
    <message>
        <source>Quita los grupos de la malla de datos</source>
        <translation>Remove os grupos da grade de dados</translation>
    </message>
    <message>
        <source>Expandir grupos</source>
        <translation>Expandir grupos</translation>
    </message>
    <message>
        <source>Expandir todos los grupos</source>
        <translation>Expandir todos os grupos</translation>
    </message>
    <message>
        <source>Contraer grupos</source>
        <translation>Recolher grupos</translation>
    </message>
    <message>
        <source>Contraer todos los grupos</source>
        <translation>Recolher todos os grupos</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Hist. de correos</source>
        <translation>Hist. de e-mails</translation>
    </message>
    <message>
        <source>Historial de correos electrónicos</source>
        <translation>Histórico de e-mails</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>ToolButtons</source>
        <translation>ToolButtons</translation>
    </message>
    <message>
        <source>Fotografía</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Administrador</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Grupo 1</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>Grupo 2</source>
        <translation>Grupo 2</translation>
    </message>
    <message>
        <source>Correo electrónico</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Arrastre el encabezado de una columna aquí para agrupar por esa columna</source>
        <translation>Arraste o cabeçalho de uma coluna para cá para agrupar por essa coluna</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>No se puede eliminar el usuario seleccionado porque está presente en alguna solicitud.</source>
        <translation>O usuário selecionado não pode ser excluído porque está presente em alguma solicitação.</translation>
    </message>
    <message>
        <source>Debe existir al menos un administrador...</source>
        <translation>Deve existir pelo menos um administrador...</translation>
    </message>
    <message>
        <source>¿Eliminar el usuario?</source>
        <translation>Excluir o usuário?</translation>
    </message>
    <message>
        <source>Será eliminado el usuario %1 de la base de datos.</source>
        <translation>O usuário %1 será excluído do banco de dados.</translation>
    </message>
    <message>
        <source>Para realizar el cambio de idioma de los programas del KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra el &quot;Centro de soporte&quot;.<byte value="xd"/>
2. Seleccione la pestaña &quot;Acerca del sistema&quot;.<byte value="xd"/>
3. De clic en el botón &quot;Cambiar idioma&quot; y seleccione el idioma deseado.</source>
        <translation>Para alterar o idioma dos programas do KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra o &quot;Centro de suporte&quot;.<byte value="xd"/>
2. Selecione a guia &quot;Sobre o sistema&quot;.<byte value="xd"/>
3. Clique no botão &quot;Alterar idioma&quot; e selecione o idioma desejado.</translation>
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
    <name>TfrmMovUsers</name>
    <message>
        <source>Imágenes (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>Todos los archivos (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Usuario de Solicitudes</source>
        <translation>Usuário de Solicitações</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Grupo 1:</source>
        <translation>Grupo 1:</translation>
    </message>
    <message>
        <source>Grupo 2:</source>
        <translation>Grupo 2:</translation>
    </message>
    <message>
        <source>Teléfono fijo:</source>
        <translation>Telefone fixo:</translation>
    </message>
    <message>
        <source>Correo electrónico:</source>
        <translation>E-mail:</translation>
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
        <source>(Este dato es requerido para poder enviar y/o recibir correos electrónicos de las solicitudes)</source>
        <translation>(Este dado é necessário para enviar e/ou receber e-mails das solicitações)</translation>
    </message>
    <message>
        <source>Fotografía</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Agregar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Acceso a Solicitudes</source>
        <translation>Acesso a Solicitações</translation>
    </message>
    <message>
        <source>Es usuario Administrador</source>
        <translation>É usuário Administrador</translation>
    </message>
    <message>
        <source>Es usuario Limitado</source>
        <translation>É usuário Limitado</translation>
    </message>
    <message>
        <source>Tiene acceso al </source>
        <translation>Tem acesso a </translation>
    </message>
    <message>
        <source>- Virozizeraviv id Oderavovira</source>
        <translation>- Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>- Administrador de usuarios de Solicitudes</source>
        <translation>- Administrador de Usuários de Solicitações</translation>
    </message>
    <message>
        <source>- Reporte de Solicitudes</source>
        <translation>- Relatório de Solicitações</translation>
    </message>
    <message>
        <source>Recordar contraseña...</source>
        <translation>Recuperar senha...</translation>
    </message>
    <message>
        <source>Al reportar solicitudes desde el navegador de Internet</source>
        <translation>Ao relatar solicitações pelo navegador de Internet</translation>
    </message>
    <message>
        <source>Este usuario tiene activa la opción de enviar su solicitud por correo electrónico</source>
        <translation>Este usuário tem ativa a opção de enviar sua solicitação por e-mail</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1.</source>
        <translation>Não foi possível ler o arquivo %1.</translation>
    </message>
    <message>
        <source>La imagen del archivo %1 es demasiado grande para una fotografía.</source>
        <translation>A imagem do arquivo %1 é grande demais para uma fotografia.</translation>
    </message>
    <message>
        <source>La imagen del archivo %1 está dañada y no se puede cargar.</source>
        <translation>A imagem do arquivo %1 está danificada e não pode ser carregada.</translation>
    </message>
    <message>
        <source>El archivo %1 no contiene una imagen que se pueda cargar.</source>
        <translation>O arquivo %1 não contém uma imagem que possa ser carregada.</translation>
    </message>
    <message>
        <source>La contraseña y la confirmación no son iguales. Trate de nuevo.</source>
        <translation>A senha e a confirmação não são iguais. Tente novamente.</translation>
    </message>
    <message>
        <source>El correo electrónico es requerido cuando tiene activa la opción de enviar su solicitud por correo electrónico.</source>
        <translation>O e-mail é obrigatório quando a opção de enviar a solicitação por e-mail está ativa.</translation>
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
<context>
    <name>modFieldBounds</name>
    <message>
        <source>Este campo admite a lo más %1 caracteres.</source>
        <translation>Este campo admite no máximo %1 caracteres.</translation>
    </message>
</context>
</TS>
