<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>soapKX</name>
    <message>
        <source>No quedan números libres: el mayor ya es %1.</source>
        <translation>Não restam números livres: o maior já é %1.</translation>
    </message>
    <message>
        <source>Proveedor desconocido: %1</source>
        <translation>Provedor desconhecido: %1</translation>
    </message>
    <message>
        <source>El proveedor %1 no admite cambios</source>
        <translation>O provedor %1 não aceita alterações</translation>
    </message>
    <message>
        <source>No existe la tabla %1</source>
        <translation>A tabela %1 não existe</translation>
    </message>
    <message>
        <source>Columna desconocida: %1</source>
        <translation>Coluna desconhecida: %1</translation>
    </message>
    <message>
        <source>El paquete de cambios tiene más valores de los que su tamaño permite.</source>
        <translation>O pacote de alterações tem mais valores do que o seu tamanho permite.</translation>
    </message>
    <message>
        <source>No existe la tabla Users</source>
        <translation>A tabela Users não existe</translation>
    </message>
    <message>
        <source>Falta la columna clave %1</source>
        <translation>Falta a coluna chave %1</translation>
    </message>
    <message>
        <source>Paquete de cambios mal formado</source>
        <translation>Pacote de alterações mal formado</translation>
    </message>
    <message>
        <source>No se encontró el registro para actualizar.</source>
        <translation>O registo a atualizar não foi encontrado.</translation>
    </message>
    <message>
        <source>Operación no disponible en este servicio: %1</source>
        <translation>Operação não disponível neste serviço: %1</translation>
    </message>
    <message>
        <source>Fecha y hora no válida: %1</source>
        <translation>Data e hora inválidas: %1</translation>
    </message>
    <message>
        <source>El valor de %1 tiene más de %2 bytes.</source>
        <translation>O valor de %1 tem mais de %2 bytes.</translation>
    </message>
    <message>
        <source>El mensaje MIME está mal formado.</source>
        <translation>A mensagem MIME está mal formada.</translation>
    </message>
    <message>
        <source>El mensaje SOAP debe ser la primera parte MIME.</source>
        <translation>A mensagem SOAP deve ser a primeira parte MIME.</translation>
    </message>
    <message>
        <source>No se puede escuchar en %1:%2: %3</source>
        <translation>Não é possível escutar em %1:%2: %3</translation>
    </message>
    <message>
        <source>dirección desconocida</source>
        <translation>endereço desconhecido</translation>
    </message>
    <message>
        <source>la dirección ya está en uso</source>
        <translation>o endereço já está em uso</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>la dirección no es de esta máquina</source>
        <translation>o endereço não pertence a esta máquina</translation>
    </message>
    <message>
        <source>cortada: la petición no llegó entera en %1 s</source>
        <translation>cortada: o pedido não chegou inteiro em %1 s</translation>
    </message>
    <message>
        <source>no se pudo crear un hilo: %1</source>
        <translation>não foi possível criar uma thread: %1</translation>
    </message>
    <message>
        <source>Se esperaba un mensaje SOAP</source>
        <translation>Era esperada uma mensagem SOAP</translation>
    </message>
    <message>
        <source>Número mal formado en la posición %1</source>
        <translation>Número mal formado na posição %1</translation>
    </message>
    <message>
        <source>Texto sin cerrar en la posición %1</source>
        <translation>Texto sem fechar na posição %1</translation>
    </message>
    <message>
        <source>Nombre entre corchetes no permitido en la posición %1</source>
        <translation>Nome entre parênteses retos não permitido na posição %1</translation>
    </message>
    <message>
        <source>Comentario no permitido en la posición %1</source>
        <translation>Comentário não permitido na posição %1</translation>
    </message>
    <message>
        <source>Solo se admite una sentencia</source>
        <translation>Só é aceite uma instrução</translation>
    </message>
    <message>
        <source>Carácter no permitido &apos;%1&apos; en la posición %2</source>
        <translation>Carácter &apos;%1&apos; não permitido na posição %2</translation>
    </message>
    <message>
        <source>Este proveedor no admite combinaciones de tablas</source>
        <translation>Este provedor não aceita junções de tabelas</translation>
    </message>
    <message>
        <source>Anidamiento excesivo en la sentencia</source>
        <translation>Aninhamento excessivo na instrução</translation>
    </message>
    <message>
        <source>Sentencia incompleta</source>
        <translation>Instrução incompleta</translation>
    </message>
    <message>
        <source>Subconsulta no permitida</source>
        <translation>Subconsulta não permitida</translation>
    </message>
    <message>
        <source>Sintaxis no permitida cerca de &apos;%1&apos; (posición %2)</source>
        <translation>Sintaxe não permitida perto de &apos;%1&apos; (posição %2)</translation>
    </message>
    <message>
        <source>Llamada a función no permitida: %1</source>
        <translation>Chamada de função não permitida: %1</translation>
    </message>
    <message>
        <source>Tabla no permitida: %1</source>
        <translation>Tabela não permitida: %1</translation>
    </message>
    <message>
        <source>Columna desconocida: %1.%2</source>
        <translation>Coluna desconhecida: %1.%2</translation>
    </message>
    <message>
        <source>Columna ambigua: %1</source>
        <translation>Coluna ambígua: %1</translation>
    </message>
    <message>
        <source>La tabla %1 aparece dos veces</source>
        <translation>A tabela %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>Solo se admiten combinaciones INNER JOIN</source>
        <translation>Só são aceites junções INNER JOIN</translation>
    </message>
    <message>
        <source>Alias de tabla no permitido</source>
        <translation>Alias de tabela não permitido</translation>
    </message>
    <message>
        <source>Condición no permitida para borrar el historial de e-mail</source>
        <translation>Condição não permitida para apagar o histórico de e-mail</translation>
    </message>
    <message>
        <source>El mensaje XML está incompleto.</source>
        <translation>A mensagem XML está incompleta.</translation>
    </message>
    <message>
        <source>El mensaje XML está mal formado (posición %1).</source>
        <translation>A mensagem XML está mal formada (posição %1).</translation>
    </message>
    <message>
        <source>El mensaje XML contiene un carácter nulo.</source>
        <translation>A mensagem XML contém um carácter nulo.</translation>
    </message>
    <message>
        <source>El mensaje XML no admite declaraciones de tipo de documento.</source>
        <translation>A mensagem XML não aceita declarações de tipo de documento.</translation>
    </message>
    <message>
        <source>Un elemento del mensaje XML tiene más de %1 atributos.</source>
        <translation>Um elemento da mensagem XML tem mais de %1 atributos.</translation>
    </message>
    <message>
        <source>El mensaje XML declara más de %1 espacios de nombres a la vez.</source>
        <translation>A mensagem XML declara mais de %1 espaços de nomes de uma vez.</translation>
    </message>
    <message>
        <source>El mensaje XML anida más de %1 elementos.</source>
        <translation>A mensagem XML aninha mais de %1 elementos.</translation>
    </message>
    <message>
        <source>Etiqueta de cierre &lt;/%1&gt; donde se esperaba &lt;/%2&gt;.</source>
        <translation>Etiqueta de fecho &lt;/%1&gt; onde se esperava &lt;/%2&gt;.</translation>
    </message>
    <message>
        <source>uso: soapKX --database ARCHIVO [--listen 127.0.0.1:PUERTO] [--service-guid TEXTO]</source>
        <translation>uso: soapKX --database FICHEIRO [--listen 127.0.0.1:PORTA] [--service-guid TEXTO]</translation>
    </message>
    <message>
        <source>falta el archivo tras --database</source>
        <translation>falta o ficheiro depois de --database</translation>
    </message>
    <message>
        <source>--listen espera HOST:PUERTO</source>
        <translation>--listen espera HOST:PORTA</translation>
    </message>
    <message>
        <source>falta el texto tras --service-guid</source>
        <translation>falta o texto depois de --service-guid</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>opção desconhecida: %1</translation>
    </message>
    <message>
        <source>falta --database</source>
        <translation>falta --database</translation>
    </message>
    <message>
        <source>No existe la base de datos: %1</source>
        <translation>A base de dados não existe: %1</translation>
    </message>
    <message>
        <source>escuchando en %1</source>
        <translation>a escutar em %1</translation>
    </message>
    <message>
        <source>detenido</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>     soapKX --help | --version
sin --listen escucha en 127.0.0.1:8080; con el PUERTO 0, en uno libre.</source>
        <translation>     soapKX --help | --version
sem --listen escuta em 127.0.0.1:8080; com a PORTA 0, numa livre.</translation>
    </message>
</context>
</TS>
