<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>FilterRules</name>
    <message>
        <source>Zudedavo.grt: la regla %1 del filtro se descartó: %2</source>
        <translation>Zudedavo.grt: a regra %1 do filtro foi descartada: %2</translation>
    </message>
    <message>
        <source>condición desconocida.</source>
        <translation>condição desconhecida.</translation>
    </message>
</context>
<context>
    <name>TDataZudedavo</name>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Error en el archivo de solicitudes enviadas</source>
        <translation>Erro no arquivo de solicitações enviadas</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo de solicitudes enviadas</source>
        <translation>Não é possível abrir o arquivo de solicitações enviadas</translation>
    </message>
    <message>
        <source>El archivo de solicitudes enviadas no está abierto.</source>
        <translation>O arquivo de solicitações enviadas não está aberto.</translation>
    </message>
    <message>
        <source>El archivo de solicitudes enviadas no es de este programa (%1)</source>
        <translation>O arquivo de solicitações enviadas não é deste programa (%1)</translation>
    </message>
</context>
<context>
    <name>TfrmZudedavo</name>
    <message>
        <source>Guardar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Configuración general</source>
        <translation>Configuração geral</translation>
    </message>
    <message>
        <source>Filtro para recibir avisos</source>
        <translation>Filtro para receber avisos</translation>
    </message>
    <message>
        <source>Iniciar la aplicación automáticamente al iniciar Windows.</source>
        <translation>Iniciar o aplicativo automaticamente ao iniciar o Windows.</translation>
    </message>
    <message>
        <source>Recibir avisos</source>
        <translation>Receber avisos</translation>
    </message>
    <message>
        <source>en la barra de tareas</source>
        <translation>na barra de tarefas</translation>
    </message>
    <message>
        <source>al correo electrónico</source>
        <translation>por e-mail</translation>
    </message>
    <message>
        <source>Durante</source>
        <translation>Durante</translation>
    </message>
    <message>
        <source>min. mostrar las nuevas solicitudes en la barra de tareas.</source>
        <translation>min. mostrar as novas solicitações na barra de tarefas.</translation>
    </message>
    <message>
        <source>Cada</source>
        <translation>A cada</translation>
    </message>
    <message>
        <source>min. verificar si hay nuevas solicitudes reportadas.</source>
        <translation>min. verificar se há novas solicitações reportadas.</translation>
    </message>
    <message>
        <source>Solo recibir avisos que cumplan con</source>
        <translation>Receber somente avisos que cumpram</translation>
    </message>
    <message>
        <source>las reglas seleccionadas:</source>
        <translation>das regras selecionadas:</translation>
    </message>
    <message>
        <source>Nombre de usuario</source>
        <translation>Nome de usuário</translation>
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
        <source>Descripción de la solicitud</source>
        <translation>Descrição da solicitação</translation>
    </message>
    <message>
        <source>Prioridad de la solicitud</source>
        <translation>Prioridade da solicitação</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Urgente</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Recibir todos los avisos (sin excepción)</source>
        <translation>Receber todos os avisos (sem exceção)</translation>
    </message>
    <message>
        <source>Abrir Virozizeraviv id Oderavovira</source>
        <translation>Abrir Virozizeraviv id Oderavovira</translation>
    </message>
    <message>
        <source>Configurar ...</source>
        <translation>Configurar ...</translation>
    </message>
    <message>
        <source>Actualizar ventana de Avisos</source>
        <translation>Atualizar a janela de avisos</translation>
    </message>
    <message>
        <source>Activa servicio de Avisos</source>
        <translation>Ativa o serviço de avisos</translation>
    </message>
    <message>
        <source>Pausar servicio de Avisos</source>
        <translation>Pausar o serviço de avisos</translation>
    </message>
    <message>
        <source>Iniciar servicio de Avisos</source>
        <translation>Iniciar o serviço de avisos</translation>
    </message>
    <message>
        <source>Cambiar Idioma</source>
        <translation>Mudar idioma</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%d de %d</source>
        <translation>%d de %d</translation>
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
        <source>No existe la base de datos: </source>
        <translation>O banco de dados não existe: </translation>
    </message>
    <message>
        <source>KX - Zedod iz Ozoririzode<byte value="xd"/>
%1</source>
        <translation>KX - Zedod iz Ozoririzode<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Error al actualizar la base de datos de Solicitudes.</source>
        <translation>Erro ao atualizar o banco de dados de solicitações.</translation>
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
        <source>Debe seleccionar algún medio por el cual desea recibir los avisos.</source>
        <translation>Selecione algum meio pelo qual deseja receber os avisos.</translation>
    </message>
    <message>
        <source>Está mal, o no ha sido configurado el servidor de correo en esta base de datos de solicitudes.</source>
        <translation>O servidor de e-mail deste banco de dados de solicitações está errado ou não foi configurado.</translation>
    </message>
    <message>
        <source>Si desea recibir avisos al correo electrónico debe configurar el servidor de correo desde el &quot;Virozizeraviv id Oderavovira&quot;.</source>
        <translation>Para receber avisos por e-mail configure o servidor de e-mail no &quot;Virozizeraviv id Oderavovira&quot;.</translation>
    </message>
    <message>
        <source>Debe teclear el correo electrónico.</source>
        <translation>Digite o endereço de e-mail.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Mantener abierta la ventana de Aviso&quot; no debe ser menor a %1 minutos.</source>
        <translation>O tempo para &quot;Manter aberta a janela de aviso&quot; não deve ser menor que %1 minutos.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Mantener abierta la ventana de Aviso&quot; no debe ser mayor a %1 minutos.</source>
        <translation>O tempo para &quot;Manter aberta a janela de aviso&quot; não deve ser maior que %1 minutos.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Verificar si hay Solicitudes reportadas&quot; no debe ser menor a %1 minutos.</source>
        <translation>O tempo para &quot;Verificar se há solicitações reportadas&quot; não deve ser menor que %1 minutos.</translation>
    </message>
    <message>
        <source>El tiempo para &quot;Verificar si hay Solicitudes reportadas&quot; no debe ser mayor a %1 minutos.</source>
        <translation>O tempo para &quot;Verificar se há solicitações reportadas&quot; não deve ser maior que %1 minutos.</translation>
    </message>
    <message>
        <source>Debe seleccionar como desea que se cumplan las reglas seleccionadas.</source>
        <translation>Selecione como deseja que as regras selecionadas sejam cumpridas.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al nombre del usuario.</source>
        <translation>Selecione o tipo de condição que será aplicado ao nome do usuário.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al Grupo 1.</source>
        <translation>Selecione o tipo de condição que será aplicado ao Grupo 1.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará al &quot;Grupo 2&quot;...</source>
        <translation>Selecione o tipo de condição que será aplicado ao &quot;Grupo 2&quot;...</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de condición que aplicará a la descripción de la solicitud.</source>
        <translation>Selecione o tipo de condição que será aplicado à descrição da solicitação.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el nombre del usuario.</source>
        <translation>Digite o texto que será usado para filtrar o nome do usuário.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el Grupo 1.</source>
        <translation>Digite o texto que será usado para filtrar o Grupo 1.</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar el &quot;Grupo 2&quot;...</source>
        <translation>Digite o texto que será usado para filtrar o &quot;Grupo 2&quot;...</translation>
    </message>
    <message>
        <source>Debe teclear el texto que se usará para filtrar la descripción de la solicitud.</source>
        <translation>Digite o texto que será usado para filtrar a descrição da solicitação.</translation>
    </message>
    <message>
        <source>Debe seleccionar el tipo de prioridad.</source>
        <translation>Selecione o tipo de prioridade.</translation>
    </message>
    <message>
        <source>KX - Solicitudes sin leer</source>
        <translation>KX - Solicitações não lidas</translation>
    </message>
    <message>
        <source>Solicitud:   </source>
        <translation>Solicitação: </translation>
    </message>
    <message>
        <source>              ¡URGENTE!</source>
        <translation>              URGENTE!</translation>
    </message>
    <message>
        <source>Fecha:       </source>
        <translation>Data:        </translation>
    </message>
    <message>
        <source>Estado:      </source>
        <translation>Estado:      </translation>
    </message>
    <message>
        <source>Solicitante: </source>
        <translation>Solicitante: </translation>
    </message>
    <message>
        <source>Descripción: </source>
        <translation>Descrição: </translation>
    </message>
    <message>
        <source>Comentarios: </source>
        <translation>Comentários: </translation>
    </message>
    <message>
        <source>Solicitud KX %1: </source>
        <translation>Solicitação KX %1: </translation>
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
        <translation>todas</translation>
    </message>
    <message>
        <source>cualquiera de</source>
        <translation>qualquer uma</translation>
    </message>
    <message>
        <source>contiene</source>
        <translation>contém</translation>
    </message>
    <message>
        <source>no contiene</source>
        <translation>não contém</translation>
    </message>
    <message>
        <source>es</source>
        <translation>é</translation>
    </message>
    <message>
        <source>no es</source>
        <translation>não é</translation>
    </message>
    <message>
        <source>empieza con</source>
        <translation>começa com</translation>
    </message>
    <message>
        <source>termina con</source>
        <translation>termina com</translation>
    </message>
    <message>
        <source>KX - Zedod iz Ozoririzode</source>
        <translation>KX - Zedod iz Ozoririzode</translation>
    </message>
    <message>
        <source>Para acceder al Zedod iz Ozoririzode primero debe configurar el modo de conexión desde el programa &quot;Virozizeraviv id Oderavovira&quot;. </source>
        <translation>Para acessar o Zedod iz Ozoririzode configure primeiro o modo de conexão no programa &quot;Virozizeraviv id Oderavovira&quot;. </translation>
    </message>
    <message>
        <source>Solo está permitido escribir letras y números.</source>
        <translation>Somente letras e números são permitidos.</translation>
    </message>
</context>
<context>
    <name>modPublicEmail</name>
    <message>
        <source>Debe teclear el correo electrónico...</source>
        <translation>Digite o endereço de e-mail...</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Es muy corto.</source>
        <translation>O e-mail está escrito errado. É muito curto.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Es demasiado largo.</source>
        <translation>O e-mail está escrito errado. É longo demais.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Debe contener un @.</source>
        <translation>O e-mail está escrito errado. Deve conter um @.</translation>
    </message>
    <message>
        <source>El correo electrónico está mal escrito. Sintaxis incorrecta.</source>
        <translation>O e-mail está escrito errado. Sintaxe incorreta.</translation>
    </message>
    <message>
        <source>El archivo KXmail.dll no existe.</source>
        <translation>O arquivo KXmail.dll não existe.</translation>
    </message>
    <message>
        <source>Error desconocido al enviar el correo.</source>
        <translation>Erro desconhecido ao enviar o e-mail.</translation>
    </message>
</context>
</TS>
