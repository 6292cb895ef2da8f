<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>CreateRequestsDatabase</name>
    <message>
        <source>Falta el nombre del archivo de la base de datos.</source>
        <translation>Falta o nome do arquivo da base de dados.</translation>
    </message>
    <message>
        <source>Ya existe el archivo: %1</source>
        <translation>O arquivo já existe: %1</translation>
    </message>
    <message>
        <source>No existe la carpeta: %1</source>
        <translation>A pasta não existe: %1</translation>
    </message>
    <message>
        <source>La contraseña del administrador debe tener entre 1 y 10 caracteres.</source>
        <translation>A senha do administrador deve ter entre 1 e 10 caracteres.</translation>
    </message>
    <message>
        <source>No se puede crear el archivo en la carpeta: %1 (%2)</source>
        <translation>Não é possível criar o arquivo na pasta: %1 (%2)</translation>
    </message>
    <message>
        <source>No se puede crear el archivo: %1 (%2)</source>
        <translation>Não é possível criar o arquivo: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TAdvAlertWindow</name>
    <message>
        <source>Siguiente</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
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
</context>
<context>
    <name>TDataBusinessADOActualizaSOL</name>
    <message>
        <source>Incorporado el envío de correos electrónicos.</source>
        <translation>Incorporado o envio de e-mails.</translation>
    </message>
    <message>
        <source>Mi Compañía</source>
        <translation>Minha Empresa</translation>
    </message>
    <message>
        <source>Mi Departamento</source>
        <translation>Meu Departamento</translation>
    </message>
    <message>
        <source>Incorporado el submenu de opciones de configuración en el menú de herramientas.</source>
        <translation>Incorporado o submenu de opções de configuração no menu de ferramentas.</translation>
    </message>
    <message>
        <source>Incorporado el control de claves ISO para el reporte.</source>
        <translation>Incorporado o controle de chaves ISO para o relatório.</translation>
    </message>
    <message>
        <source>Error al abrir la base de datos de Solicitudes.</source>
        <translation>Erro ao abrir a base de dados de Solicitações.</translation>
    </message>
</context>
<context>
    <name>TDataBusinessSOAP</name>
    <message>
        <source>Inicializando interfaz...</source>
        <translation>Inicializando a interface...</translation>
    </message>
    <message>
        <source>Ocurrió un error al intentar conectar con el servicio web.</source>
        <translation>Ocorreu um erro ao tentar conectar ao serviço web.</translation>
    </message>
    <message>
        <source>Desinicializando la interfaz...</source>
        <translation>Finalizando a interface...</translation>
    </message>
    <message>
        <source>Actualizando la base de datos de Solicitudes...</source>
        <translation>Atualizando a base de dados de Solicitações...</translation>
    </message>
    <message>
        <source>Listando los usuarios...</source>
        <translation>Listando os usuários...</translation>
    </message>
    <message>
        <source>Error HTTP %1</source>
        <translation>Erro HTTP %1</translation>
    </message>
    <message>
        <source>Error SOAP %1</source>
        <translation>Erro SOAP %1</translation>
    </message>
    <message>
        <source>La conexión SOAP del conjunto de datos no tiene dirección.</source>
        <translation>A conexão SOAP do conjunto de dados não tem endereço.</translation>
    </message>
    <message>
        <source>La interfaz SOAP no está enlazada.</source>
        <translation>A interface SOAP não está vinculada.</translation>
    </message>
    <message>
        <source>No hay ninguna dirección WSDL configurada.</source>
        <translation>Nenhum endereço WSDL está configurado.</translation>
    </message>
    <message>
        <source>El WSDL de %1 no indica ninguna dirección para IsoapdmKX9Port.</source>
        <translation>O WSDL em %1 não indica nenhum endereço para IsoapdmKX9Port.</translation>
    </message>
    <message>
        <source>Un texto que contiene el carácter NUL no se puede enviar al servicio web.</source>
        <translation>Um texto que contém o caractere NUL não pode ser enviado ao serviço web.</translation>
    </message>
    <message>
        <source>No se puede leer la foto.</source>
        <translation>Não é possível ler a foto.</translation>
    </message>
    <message>
        <source>La dirección del servicio no es válida: &quot;%1&quot;.</source>
        <translation>O endereço do serviço não é válido: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TDataBusinessSolicitudes</name>
    <message>
        <source>El módulo de conexión no está creado.</source>
        <translation>O módulo de conexão não foi criado.</translation>
    </message>
</context>
<context>
    <name>TDatos</name>
    <message>
        <source>No se puede abrir el archivo &quot;%1&quot;. %2</source>
        <translation type="vanished">Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Tiempo que ocurrió el error: </source>
        <translation>Hora em que ocorreu o erro: </translation>
    </message>
    <message>
        <source>  Clase de Error: </source>
        <translation>  Classe de Erro: </translation>
    </message>
    <message>
        <source>Mensaje de Error: </source>
        <translation>Mensagem de Erro: </translation>
    </message>
    <message>
        <source>No se puede crear el archivo &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Faltan valores para uno o más parámetros de la consulta.</source>
        <translation>Faltam valores para um ou mais parâmetros da consulta.</translation>
    </message>
</context>
<context>
    <name>TfrmSOAPProcessing</name>
    <message>
        <source>Solicitudes - Conexión remota</source>
        <translation>Solicitações - Conexão remota</translation>
    </message>
</context>
<context>
    <name>ado::ClientDataSet</name>
    <message>
        <source>Falta el proveedor de datos o el paquete de datos.</source>
        <translation>Falta o provedor de dados ou o pacote de dados.</translation>
    </message>
    <message>
        <source>No se puede realizar esta operación en un conjunto de datos cerrado.</source>
        <translation>Não é possível realizar esta operação em um conjunto de dados fechado.</translation>
    </message>
    <message>
        <source>El proveedor rechazó los cambios.</source>
        <translation>O provedor recusou as alterações.</translation>
    </message>
</context>
<context>
    <name>ado::DataPacket</name>
    <message>
        <source>El valor del campo %1 no es un entero.</source>
        <translation>O valor do campo %1 não é um inteiro.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es un número.</source>
        <translation>O valor do campo %1 não é um número.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es lógico.</source>
        <translation>O valor do campo %1 não é um valor lógico.</translation>
    </message>
    <message>
        <source>El valor del campo %1 no es una fecha y hora.</source>
        <translation>O valor do campo %1 não é uma data e hora.</translation>
    </message>
    <message>
        <source>El paquete de datos codifica como texto el campo %1.</source>
        <translation>O pacote de dados codifica o campo %1 como texto.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene un texto mal codificado en el campo %1.</source>
        <translation>O pacote de dados tem um texto mal codificado no campo %1.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene un valor de tipo %1 no válido en el campo %2.</source>
        <translation>O pacote de dados tem um valor do tipo %1 inválido no campo %2.</translation>
    </message>
    <message>
        <source>Una fila tiene %1 valores para %2 campos.</source>
        <translation>Uma linha tem %1 valores para %2 campos.</translation>
    </message>
    <message>
        <source>El paquete de datos supera el tamaño máximo de %1 MB.</source>
        <translation>O pacote de dados excede o tamanho máximo de %1 MB.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido (línea %1): %2</source>
        <translation>Pacote de dados inválido (linha %1): %2</translation>
    </message>
    <message>
        <source>texto inesperado</source>
        <translation>texto inesperado</translation>
    </message>
    <message>
        <source>declaraciones no admitidas</source>
        <translation>declarações não suportadas</translation>
    </message>
    <message>
        <source>el paquete está incompleto</source>
        <translation>o pacote está incompleto</translation>
    </message>
    <message>
        <source>se esperaba &lt;%1&gt;</source>
        <translation>esperava-se &lt;%1&gt;</translation>
    </message>
    <message>
        <source>se esperaba &lt;FIELD&gt;</source>
        <translation>esperava-se &lt;FIELD&gt;</translation>
    </message>
    <message>
        <source>campo sin nombre</source>
        <translation>campo sem nome</translation>
    </message>
    <message>
        <source>tipo de campo desconocido &quot;%1&quot;</source>
        <translation>tipo de campo desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tamaño de campo no válido</source>
        <translation>tamanho de campo inválido</translation>
    </message>
    <message>
        <source>&lt;FIELD&gt; no admite contenido</source>
        <translation>&lt;FIELD&gt; não admite conteúdo</translation>
    </message>
    <message>
        <source>se esperaba &lt;/METADATA&gt;</source>
        <translation>esperava-se &lt;/METADATA&gt;</translation>
    </message>
    <message>
        <source>se esperaba &lt;ROW&gt;</source>
        <translation>esperava-se &lt;ROW&gt;</translation>
    </message>
    <message>
        <source>índice de error no válido</source>
        <translation>índice de erro inválido</translation>
    </message>
    <message>
        <source>atributo desconocido &quot;%1&quot;</source>
        <translation>atributo desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&lt;ROW&gt; no admite contenido</source>
        <translation>&lt;ROW&gt; não admite conteúdo</translation>
    </message>
    <message>
        <source>se esperaba &lt;/DATAPACKET&gt;</source>
        <translation>esperava-se &lt;/DATAPACKET&gt;</translation>
    </message>
    <message>
        <source>contenido después de &lt;/DATAPACKET&gt;</source>
        <translation>conteúdo após &lt;/DATAPACKET&gt;</translation>
    </message>
    <message>
        <source>El paquete de datos está vacío.</source>
        <translation>O pacote de dados está vazio.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: una fila original sin su fila modificada.</source>
        <translation>Pacote de dados inválido: uma linha original sem a sua linha modificada.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: estado de fila &quot;%1&quot; desconocido.</source>
        <translation>Pacote de dados inválido: estado de linha &quot;%1&quot; desconhecido.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: un error sin índice.</source>
        <translation>Pacote de dados inválido: um erro sem índice.</translation>
    </message>
    <message>
        <source>Paquete de datos no válido: un conjunto de registros con estados de fila.</source>
        <translation>Pacote de dados inválido: um conjunto de registros com estados de linha.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene más de %1 valores.</source>
        <translation>O pacote de dados tem mais de %1 valores.</translation>
    </message>
    <message>
        <source>El paquete de datos tiene más de %1 campos.</source>
        <translation>O pacote de dados declara mais de %1 campos.</translation>
    </message>
    <message>
        <source>Un elemento del paquete de datos tiene más de %1 atributos.</source>
        <translation>Um elemento do pacote de dados tem mais de %1 atributos.</translation>
    </message>
</context>
<context>
    <name>ado::Error</name>
    <message>
        <source>No se puede escribir en la base de datos: el archivo o su carpeta es de solo lectura.</source>
        <translation>Não é possível gravar no banco de dados: o arquivo ou a sua pasta é somente leitura.</translation>
    </message>
    <message>
        <source>Otro programa tiene bloqueada la base de datos. Inténtelo de nuevo en unos momentos.</source>
        <translation>Outro programa bloqueou o banco de dados. Tente novamente em alguns instantes.</translation>
    </message>
    <message>
        <source>El registro ya no existe o fue modificado por otro usuario desde que se leyó. Vuelva a cargar los datos.</source>
        <translation>O registro já não existe ou foi alterado por outro usuário desde que foi lido. Carregue os dados novamente.</translation>
    </message>
    <message>
        <source>Un texto es más largo de lo que admite su campo y no se puede guardar.</source>
        <translation>Um texto é mais longo do que o seu campo admite e não pode ser salvo.</translation>
    </message>
    <message>
        <source>El archivo no es una base de datos de Solicitudes.</source>
        <translation>O arquivo não é um banco de dados de Solicitações.</translation>
    </message>
    <message>
        <source>No se puede conectar con el servicio web. Verifique la dirección del servicio y que el servidor esté en marcha.</source>
        <translation>Não é possível conectar ao serviço web. Verifique o endereço do serviço e se o servidor está em funcionamento.</translation>
    </message>
    <message>
        <source>El servicio web respondió con un error.</source>
        <translation>O serviço web respondeu com um erro.</translation>
    </message>
    <message>
        <source>El servicio web no respondió a tiempo.</source>
        <translation>O serviço web não respondeu a tempo.</translation>
    </message>
</context>
<context>
    <name>kx::FileError</name>
    <message>
        <source>No se puede escribir el archivo &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o arquivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kx::ProfileFile</name>
    <message>
        <source>otro proceso lo está escribiendo</source>
        <translation>outro processo o está gravando</translation>
    </message>
    <message>
        <source>no se puede crear su archivo de bloqueo</source>
        <translation>não é possível criar o seu arquivo de bloqueio</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>não é um arquivo normal</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>el archivo es de solo lectura</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>la carpeta &quot;%1&quot; no existe</source>
        <translation>a pasta &quot;%1&quot; não existe</translation>
    </message>
    <message>
        <source>la carpeta &quot;%1&quot; es de solo lectura</source>
        <translation>a pasta &quot;%1&quot; é somente leitura</translation>
    </message>
    <message>
        <source>nombre de sección no válido: &quot;%1&quot;</source>
        <translation>nome de seção inválido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre de clave no válido: &quot;%1&quot;</source>
        <translation>nome de chave inválido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>el valor contiene un salto de línea</source>
        <translation>o valor contém uma quebra de linha</translation>
    </message>
</context>
<context>
    <name>modPublicDialogs</name>
    <message>
        <source>Sí</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <source>Reintentar</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Advertencia</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Ver más...</source>
        <translation>Ver mais...</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Falta algún dato requerido.</source>
        <translation>Falta algum dado obrigatório.</translation>
    </message>
    <message>
        <source>Verifique los campos marcados con el signo *</source>
        <translation>Verifique os campos marcados com o sinal *</translation>
    </message>
    <message>
        <source>Ocurrió un error inesperado.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>reg::Registry</name>
    <message>
        <source>El valor &quot;%1&quot; de la clave &quot;\%2&quot; no es un texto.</source>
        <translation>O valor &quot;%1&quot; da chave &quot;\%2&quot; não é um texto.</translation>
    </message>
</context>
</TS>
