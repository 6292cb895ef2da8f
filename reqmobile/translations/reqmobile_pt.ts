<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Reqmobile</name>
    <message>
        <source>KXcloud</source>
        <translation>KXcloud</translation>
    </message>
</context>
<context>
    <name>TfrmKXCloud</name>
    <message>
        <source>Servicio de descarga de solicitudes de la nube</source>
        <translation>Serviço de download de solicitações da nuvem</translation>
    </message>
    <message>
        <source>Este servicio se esta ejecutando en la barra de tareas.</source>
        <translation>Este serviço está sendo executado na barra de tarefas.</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Estado del servicio</source>
        <translation>Estado do serviço</translation>
    </message>
    <message>
        <source>ACTIVO</source>
        <translation>ATIVO</translation>
    </message>
    <message>
        <source>Iniciar la aplicación automáticamente al iniciar Windows.</source>
        <translation>Iniciar o aplicativo automaticamente ao iniciar o Windows.</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abrir Virozizeraviv id Oderavovira</source>
        <translation>Abrir Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>Descargar manualmente</source>
        <translation>Baixar manualmente</translation>
    </message>
    <message>
        <source>Descargar manualmente solicitudes pendientes en la nube</source>
        <translation>Baixar manualmente as solicitações pendentes na nuvem</translation>
    </message>
    <message>
        <source>Mostrar ventana de avisos</source>
        <translation>Mostrar a janela de avisos</translation>
    </message>
    <message>
        <source>Configurar ...</source>
        <translation>Configurar ...</translation>
    </message>
    <message>
        <source>Cambiar Idioma</source>
        <translation>Mudar Idioma</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>%d de %d</source>
        <translation>%d de %d</translation>
    </message>
    <message>
        <source>KX - Descarga solicitudes de la nube<byte value="xd"/>
%1</source>
        <translation>KX - Baixa solicitações da nuvem<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Erro ao atualizar o banco de dados de Solicitações.</translation>
    </message>
    <message>
        <source>En este momento no hay avisos por mostrar.</source>
        <translation>No momento não há avisos para mostrar.</translation>
    </message>
    <message>
        <source>Para realizar el cambio de idioma de los programas del KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra el &quot;Centro de soporte&quot;.<byte value="xd"/>
2. Seleccione la pestaña &quot;Acerca del sistema&quot;.<byte value="xd"/>
3. De clic en el botón &quot;Cambiar idioma&quot; y seleccione el idioma deseado.</source>
        <translation>Para mudar o idioma dos programas do KX: <byte value="xd"/>
<byte value="xd"/>
1. Abra o &quot;Centro de suporte&quot;.<byte value="xd"/>
2. Selecione a guia &quot;Sobre o sistema&quot;.<byte value="xd"/>
3. Clique no botão &quot;Mudar idioma&quot; e selecione o idioma desejado.</translation>
    </message>
    <message>
        <source>En este momento se están descargando solicitudes de la nube.<byte value="xd"/>
Espere un momento para poder cerrar la aplicación.</source>
        <translation>Neste momento estão sendo baixadas solicitações da nuvem.<byte value="xd"/>
Aguarde um momento para poder fechar o aplicativo.</translation>
    </message>
    <message>
        <source>Menú</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>TKXCloudCycle</name>
    <message>
        <source>Imposible conectarse a la nube, favor de revisar su conexión a Internet.</source>
        <translation>Não foi possível conectar-se à nuvem, verifique sua conexão com a Internet.</translation>
    </message>
    <message>
        <source>Usted no tiene activa la cuenta KXmobile.<byte value="xd"/>
<byte value="xd"/>
Contacte a soporte técnico de KXsoftware o envíe un correo electrónico a </source>
        <translation>Você não tem a conta KXmobile ativa.<byte value="xd"/>
<byte value="xd"/>
Entre em contato com o suporte técnico da KXsoftware ou envie um e-mail para </translation>
    </message>
    <message>
        <source> indicando este mensaje.</source>
        <translation> informando esta mensagem.</translation>
    </message>
    <message>
        <source>KX - Solicitudes de la nube</source>
        <translation>KX - Solicitações da nuvem</translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitud nueva de KXmobile fue agregada a su base de datos de solicitudes.</source>
        <translation>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitação nova do KXmobile foi adicionada ao seu banco de dados de solicitações.</translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitudes nuevas de KXmobile fueron agregadas a su base de datos de solicitudes.</source>
        <translation>&lt;B&gt;&lt;FONT size=&quot;10&quot;&gt; %1&lt;/FONT&gt;&lt;/B&gt; solicitações novas do KXmobile foram adicionadas ao seu banco de dados de solicitações.</translation>
    </message>
</context>
<context>
    <name>TReqmobileStoreDirect</name>
    <message>
        <source>No existe la base de datos: </source>
        <translation>O banco de dados não existe: </translation>
    </message>
</context>
<context>
    <name>modKXCloud_Config</name>
    <message>
        <source>Falta la configuración de la nube. Escriba el servidor, el catálogo, el usuario, la contraseña y el número de cuenta de la nube en el archivo &quot;%1&quot; y vuelva a iniciar el programa.</source>
        <translation>Falta a configuração da nuvem. Escreva o servidor, o catálogo, o usuário, a senha e o número da conta da nuvem no arquivo &quot;%1&quot; e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>El archivo de configuración de la nube &quot;%1&quot; no es un archivo de su usuario.</source>
        <translation>O arquivo de configuração da nuvem &quot;%1&quot; não é um arquivo do seu usuário.</translation>
    </message>
    <message>
        <source>El archivo de configuración de la nube &quot;%1&quot; puede ser leído o modificado por otros usuarios. Permita el acceso solo a su usuario (chmod 600) y vuelva a iniciar el programa.</source>
        <translation>O arquivo de configuração da nuvem &quot;%1&quot; pode ser lido ou modificado por outros usuários. Permita o acesso somente ao seu usuário (chmod 600) e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>El número de cuenta de la nube (CuentaNube) del archivo &quot;%1&quot; debe tener solo dígitos.</source>
        <translation>O número da conta da nuvem (CuentaNube) do arquivo &quot;%1&quot; deve ter somente dígitos.</translation>
    </message>
    <message>
        <source>La configuración de la nube del archivo &quot;%1&quot; no se puede usar: %2</source>
        <translation>A configuração da nuvem do arquivo &quot;%1&quot; não pode ser usada: %2</translation>
    </message>
</context>
<context>
    <name>modKXCloud_Public</name>
    <message>
        <source>Para recibir las solicitudes reportadas en la nube primero debe configurar el modo de conexión desde el programa &quot;Virozizeraviv id Oderavovira&quot;. </source>
        <translation>Para receber as solicitações reportadas na nuvem primeiro você deve configurar o modo de conexão no programa &quot;Virozizeraviv id Oderavovira&quot;. </translation>
    </message>
</context>
</TS>
