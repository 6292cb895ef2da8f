<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>modPublicDialogs</name>
    <message>
        <source>Sí</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reintentar</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Advertencia</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Ver más...</source>
        <translation>Voir plus...</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Falta algún dato requerido.</source>
        <translation>Une donnée obligatoire est manquante.</translation>
    </message>
    <message>
        <source>Verifique los campos marcados con el signo *</source>
        <translation>Vérifiez les champs marqués du signe *</translation>
    </message>
    <message>
        <source>Ocurrió un error inesperado.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
</TS>
