<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
<context>
    <name>modPublicDialogs</name>
    <message>
        <source>Sí</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Advertencia</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Ver más...</source>
        <translation>Mostra di più...</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Falta algún dato requerido.</source>
        <translation>Manca un dato obbligatorio.</translation>
    </message>
    <message>
        <source>Verifique los campos marcados con el signo *</source>
        <translation>Verificare i campi contrassegnati con il segno *</translation>
    </message>
    <message>
        <source>Ocurrió un error inesperado.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
</TS>
