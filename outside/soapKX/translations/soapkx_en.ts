<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>soapKX</name>
    <message>
        <source>No quedan números libres: el mayor ya es %1.</source>
        <translation>No free numbers left: the largest is already %1.</translation>
    </message>
    <message>
        <source>Proveedor desconocido: %1</source>
        <translation>Unknown provider: %1</translation>
    </message>
    <message>
        <source>El proveedor %1 no admite cambios</source>
        <translation>The provider %1 does not accept changes</translation>
    </message>
    <message>
        <source>No existe la tabla %1</source>
        <translation>The table %1 does not exist</translation>
    </message>
    <message>
        <source>Columna desconocida: %1</source>
        <translation>Unknown column: %1</translation>
    </message>
    <message>
        <source>El paquete de cambios tiene más valores de los que su tamaño permite.</source>
        <translation>The change packet holds more values than its size allows.</translation>
    </message>
    <message>
        <source>No existe la tabla Users</source>
        <translation>The table Users does not exist</translation>
    </message>
    <message>
        <source>Falta la columna clave %1</source>
        <translation>The key column %1 is missing</translation>
    </message>
    <message>
        <source>Paquete de cambios mal formado</source>
        <translation>Malformed change packet</translation>
    </message>
    <message>
        <source>No se encontró el registro para actualizar.</source>
        <translation>The record to update was not found.</translation>
    </message>
    <message>
        <source>Operación no disponible en este servicio: %1</source>
        <translation>Operation not available in this service: %1</translation>
    </message>
    <message>
        <source>Fecha y hora no válida: %1</source>
        <translation>Invalid date and time: %1</translation>
    </message>
    <message>
        <source>El valor de %1 tiene más de %2 bytes.</source>
        <translation>The value of %1 is longer than %2 bytes.</translation>
    </message>
    <message>
        <source>El mensaje MIME está mal formado.</source>
        <translation>The MIME message is malformed.</translation>
    </message>
    <message>
        <source>El mensaje SOAP debe ser la primera parte MIME.</source>
        <translation>The SOAP message must be the first MIME part.</translation>
    </message>
    <message>
        <source>No se puede escuchar en %1:%2: %3</source>
        <translation>Cannot listen on %1:%2: %3</translation>
    </message>
    <message>
        <source>dirección desconocida</source>
        <translation>unknown address</translation>
    </message>
    <message>
        <source>la dirección ya está en uso</source>
        <translation>the address is already in use</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>la dirección no es de esta máquina</source>
        <translation>the address does not belong to this machine</translation>
    </message>
    <message>
        <source>cortada: la petición no llegó entera en %1 s</source>
        <translation>cut: the request did not arrive whole within %1 s</translation>
    </message>
    <message>
        <source>no se pudo crear un hilo: %1</source>
        <translation>could not create a thread: %1</translation>
    </message>
    <message>
        <source>Se esperaba un mensaje SOAP</source>
        <translation>A SOAP message was expected</translation>
    </message>
    <message>
        <source>Número mal formado en la posición %1</source>
        <translation>Malformed number at position %1</translation>
    </message>
    <message>
        <source>Texto sin cerrar en la posición %1</source>
        <translation>Unclosed text at position %1</translation>
    </message>
    <message>
        <source>Nombre entre corchetes no permitido en la posición %1</source>
        <translation>Bracketed name not allowed at position %1</translation>
    </message>
    <message>
        <source>Comentario no permitido en la posición %1</source>
        <translation>Comment not allowed at position %1</translation>
    </message>
    <message>
        <source>Solo se admite una sentencia</source>
        <translation>Only one statement is accepted</translation>
    </message>
    <message>
        <source>Carácter no permitido &apos;%1&apos; en la posición %2</source>
        <translation>Character &apos;%1&apos; not allowed at position %2</translation>
    </message>
    <message>
        <source>Este proveedor no admite combinaciones de tablas</source>
        <translation>This provider does not accept table joins</translation>
    </message>
    <message>
        <source>Anidamiento excesivo en la sentencia</source>
        <translation>Excessive nesting in the statement</translation>
    </message>
    <message>
        <source>Sentencia incompleta</source>
        <translation>Incomplete statement</translation>
    </message>
    <message>
        <source>Subconsulta no permitida</source>
        <translation>Subquery not allowed</translation>
    </message>
    <message>
        <source>Sintaxis no permitida cerca de &apos;%1&apos; (posición %2)</source>
        <translation>Syntax not allowed near &apos;%1&apos; (position %2)</translation>
    </message>
    <message>
        <source>Llamada a función no permitida: %1</source>
        <translation>Function call not allowed: %1</translation>
    </message>
    <message>
        <source>Tabla no permitida: %1</source>
        <translation>Table not allowed: %1</translation>
    </message>
    <message>
        <source>Columna desconocida: %1.%2</source>
        <translation>Unknown column: %1.%2</translation>
    </message>
    <message>
        <source>Columna ambigua: %1</source>
        <translation>Ambiguous column: %1</translation>
    </message>
    <message>
        <source>La tabla %1 aparece dos veces</source>
        <translation>The table %1 appears twice</translation>
    </message>
    <message>
        <source>Solo se admiten combinaciones INNER JOIN</source>
        <translation>Only INNER JOIN joins are accepted</translation>
    </message>
    <message>
        <source>Alias de tabla no permitido</source>
        <translation>Table alias not allowed</translation>
    </message>
    <message>
        <source>Condición no permitida para borrar el historial de e-mail</source>
        <translation>Condition not allowed for deleting the e-mail history</translation>
    </message>
    <message>
        <source>El mensaje XML está incompleto.</source>
        <translation>The XML message is incomplete.</translation>
    </message>
    <message>
        <source>El mensaje XML está mal formado (posición %1).</source>
        <translation>The XML message is malformed (position %1).</translation>
    </message>
    <message>
        <source>El mensaje XML contiene un carácter nulo.</source>
        <translation>The XML message contains a null character.</translation>
    </message>
    <message>
        <source>El mensaje XML no admite declaraciones de tipo de documento.</source>
        <translation>The XML message accepts no document type declarations.</translation>
    </message>
    <message>
        <source>Un elemento del mensaje XML tiene más de %1 atributos.</source>
        <translation>An element of the XML message has more than %1 attributes.</translation>
    </message>
    <message>
        <source>El mensaje XML declara más de %1 espacios de nombres a la vez.</source>
        <translation>The XML message declares more than %1 namespaces at once.</translation>
    </message>
    <message>
        <source>El mensaje XML anida más de %1 elementos.</source>
        <translation>The XML message nests more than %1 elements.</translation>
    </message>
    <message>
        <source>Etiqueta de cierre &lt;/%1&gt; donde se esperaba &lt;/%2&gt;.</source>
        <translation>End tag &lt;/%1&gt; where &lt;/%2&gt; was expected.</translation>
    </message>
    <message>
        <source>uso: soapKX --database ARCHIVO [--listen 127.0.0.1:PUERTO] [--service-guid TEXTO]</source>
        <translation>usage: soapKX --database FILE [--listen 127.0.0.1:PORT] [--service-guid TEXT]</translation>
    </message>
    <message>
        <source>falta el archivo tras --database</source>
        <translation>the file after --database is missing</translation>
    </message>
    <message>
        <source>--listen espera HOST:PUERTO</source>
        <translation>--listen expects HOST:PORT</translation>
    </message>
    <message>
        <source>falta el texto tras --service-guid</source>
        <translation>the text after --service-guid is missing</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>falta --database</source>
        <translation>--database is missing</translation>
    </message>
    <message>
        <source>No existe la base de datos: %1</source>
        <translation>The database does not exist: %1</translation>
    </message>
    <message>
        <source>escuchando en %1</source>
        <translation>listening on %1</translation>
    </message>
    <message>
        <source>detenido</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>     soapKX --help | --version
sin --listen escucha en 127.0.0.1:8080; con el PUERTO 0, en uno libre.</source>
        <translation>       soapKX --help | --version
without --listen it listens on 127.0.0.1:8080; with PORT 0, on a free one.</translation>
    </message>
</context>
</TS>
