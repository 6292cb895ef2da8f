<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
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
</TS>
