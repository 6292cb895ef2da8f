<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>soapKX</name>
    <message>
        <source>No quedan números libres: el mayor ya es %1.</source>
        <translation>Plus aucun numéro libre : le plus grand est déjà %1.</translation>
    </message>
    <message>
        <source>Proveedor desconocido: %1</source>
        <translation>Fournisseur inconnu : %1</translation>
    </message>
    <message>
        <source>El proveedor %1 no admite cambios</source>
        <translation>Le fournisseur %1 n&apos;accepte pas de modifications</translation>
    </message>
    <message>
        <source>No existe la tabla %1</source>
        <translation>La table %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Columna desconocida: %1</source>
        <translation>Colonne inconnue : %1</translation>
    </message>
    <message>
        <source>El paquete de cambios tiene más valores de los que su tamaño permite.</source>
        <translation>Le paquet de modifications contient plus de valeurs que sa taille ne le permet.</translation>
    </message>
    <message>
        <source>No existe la tabla Users</source>
        <translation>La table Users n&apos;existe pas</translation>
    </message>
    <message>
        <source>Falta la columna clave %1</source>
        <translation>La colonne clé %1 manque</translation>
    </message>
    <message>
        <source>Paquete de cambios mal formado</source>
        <translation>Paquet de modifications mal formé</translation>
    </message>
    <message>
        <source>No se encontró el registro para actualizar.</source>
        <translation>L&apos;enregistrement à mettre à jour est introuvable.</translation>
    </message>
    <message>
        <source>Operación no disponible en este servicio: %1</source>
        <translation>Opération non disponible dans ce service : %1</translation>
    </message>
    <message>
        <source>Fecha y hora no válida: %1</source>
        <translation>Date et heure non valides : %1</translation>
    </message>
    <message>
        <source>El valor de %1 tiene más de %2 bytes.</source>
        <translation>La valeur de %1 dépasse %2 octets.</translation>
    </message>
    <message>
        <source>El mensaje MIME está mal formado.</source>
        <translation>Le message MIME est mal formé.</translation>
    </message>
    <message>
        <source>El mensaje SOAP debe ser la primera parte MIME.</source>
        <translation>Le message SOAP doit être la première partie MIME.</translation>
    </message>
    <message>
        <source>No se puede escuchar en %1:%2: %3</source>
        <translation>Impossible d&apos;écouter sur %1:%2 : %3</translation>
    </message>
    <message>
        <source>dirección desconocida</source>
        <translation>adresse inconnue</translation>
    </message>
    <message>
        <source>la dirección ya está en uso</source>
        <translation>l&apos;adresse est déjà utilisée</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>la dirección no es de esta máquina</source>
        <translation>l&apos;adresse n&apos;appartient pas à cette machine</translation>
    </message>
    <message>
        <source>cortada: la petición no llegó entera en %1 s</source>
        <translation>coupée : la requête n&apos;est pas arrivée entière en %1 s</translation>
    </message>
    <message>
        <source>no se pudo crear un hilo: %1</source>
        <translation>impossible de créer un thread : %1</translation>
    </message>
    <message>
        <source>Se esperaba un mensaje SOAP</source>
        <translation>Un message SOAP était attendu</translation>
    </message>
    <message>
        <source>Número mal formado en la posición %1</source>
        <translation>Nombre mal formé à la position %1</translation>
    </message>
    <message>
        <source>Texto sin cerrar en la posición %1</source>
        <translation>Texte non fermé à la position %1</translation>
    </message>
    <message>
        <source>Nombre entre corchetes no permitido en la posición %1</source>
        <translation>Nom entre crochets non autorisé à la position %1</translation>
    </message>
    <message>
        <source>Comentario no permitido en la posición %1</source>
        <translation>Commentaire non autorisé à la position %1</translation>
    </message>
    <message>
        <source>Solo se admite una sentencia</source>
        <translation>Une seule instruction est acceptée</translation>
    </message>
    <message>
        <source>Carácter no permitido &apos;%1&apos; en la posición %2</source>
        <translation>Caractère &apos;%1&apos; non autorisé à la position %2</translation>
    </message>
    <message>
        <source>Este proveedor no admite combinaciones de tablas</source>
        <translation>Ce fournisseur n&apos;accepte pas de jointures de tables</translation>
    </message>
    <message>
        <source>Anidamiento excesivo en la sentencia</source>
        <translation>Imbrication excessive dans l&apos;instruction</translation>
    </message>
    <message>
        <source>Sentencia incompleta</source>
        <translation>Instruction incomplète</translation>
    </message>
    <message>
        <source>Subconsulta no permitida</source>
        <translation>Sous-requête non autorisée</translation>
    </message>
    <message>
        <source>Sintaxis no permitida cerca de &apos;%1&apos; (posición %2)</source>
        <translation>Syntaxe non autorisée près de &apos;%1&apos; (position %2)</translation>
    </message>
    <message>
        <source>Llamada a función no permitida: %1</source>
        <translation>Appel de fonction non autorisé : %1</translation>
    </message>
    <message>
        <source>Tabla no permitida: %1</source>
        <translation>Table non autorisée : %1</translation>
    </message>
    <message>
        <source>Columna desconocida: %1.%2</source>
        <translation>Colonne inconnue : %1.%2</translation>
    </message>
    <message>
        <source>Columna ambigua: %1</source>
        <translation>Colonne ambiguë : %1</translation>
    </message>
    <message>
        <source>La tabla %1 aparece dos veces</source>
        <translation>La table %1 apparaît deux fois</translation>
    </message>
    <message>
        <source>Solo se admiten combinaciones INNER JOIN</source>
        <translation>Seules les jointures INNER JOIN sont acceptées</translation>
    </message>
    <message>
        <source>Alias de tabla no permitido</source>
        <translation>Alias de table non autorisé</translation>
    </message>
    <message>
        <source>Condición no permitida para borrar el historial de e-mail</source>
        <translation>Condition non autorisée pour effacer l&apos;historique des e-mails</translation>
    </message>
    <message>
        <source>El mensaje XML está incompleto.</source>
        <translation>Le message XML est incomplet.</translation>
    </message>
    <message>
        <source>El mensaje XML está mal formado (posición %1).</source>
        <translation>Le message XML est mal formé (position %1).</translation>
    </message>
    <message>
        <source>El mensaje XML contiene un carácter nulo.</source>
        <translation>Le message XML contient un caractère nul.</translation>
    </message>
    <message>
        <source>El mensaje XML no admite declaraciones de tipo de documento.</source>
        <translation>Le message XML n&apos;accepte pas de déclarations de type de document.</translation>
    </message>
    <message>
        <source>Un elemento del mensaje XML tiene más de %1 atributos.</source>
        <translation>Un élément du message XML a plus de %1 attributs.</translation>
    </message>
    <message>
        <source>El mensaje XML declara más de %1 espacios de nombres a la vez.</source>
        <translation>Le message XML déclare plus de %1 espaces de noms à la fois.</translation>
    </message>
    <message>
        <source>El mensaje XML anida más de %1 elementos.</source>
        <translation>Le message XML imbrique plus de %1 éléments.</translation>
    </message>
    <message>
        <source>Etiqueta de cierre &lt;/%1&gt; donde se esperaba &lt;/%2&gt;.</source>
        <translation>Balise de fin &lt;/%1&gt; là où &lt;/%2&gt; était attendue.</translation>
    </message>
    <message>
        <source>uso: soapKX --database ARCHIVO [--listen 127.0.0.1:PUERTO] [--service-guid TEXTO]</source>
        <translation>usage : soapKX --database FICHIER [--listen 127.0.0.1:PORT] [--service-guid TEXTE]</translation>
    </message>
    <message>
        <source>falta el archivo tras --database</source>
        <translation>le fichier après --database manque</translation>
    </message>
    <message>
        <source>--listen espera HOST:PUERTO</source>
        <translation>--listen attend HÔTE:PORT</translation>
    </message>
    <message>
        <source>falta el texto tras --service-guid</source>
        <translation>le texte après --service-guid manque</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>option inconnue : %1</translation>
    </message>
    <message>
        <source>falta --database</source>
        <translation>--database manque</translation>
    </message>
    <message>
        <source>No existe la base de datos: %1</source>
        <translation>La base de données n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>escuchando en %1</source>
        <translation>à l&apos;écoute sur %1</translation>
    </message>
    <message>
        <source>detenido</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>     soapKX --help | --version
sin --listen escucha en 127.0.0.1:8080; con el PUERTO 0, en uno libre.</source>
        <translation>        soapKX --help | --version
sans --listen il écoute sur 127.0.0.1:8080 ; avec le PORT 0, sur un port libre.</translation>
    </message>
</context>
</TS>
