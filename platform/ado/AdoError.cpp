#include "AdoError.h"

#include <QCoreApplication>

namespace ado {

Error::Error(QString className, QString message, ErrorKind kind)
    : className_(std::move(className)), message_(std::move(message)), kind_(kind), what_(message_.toUtf8())
{
}

QString Error::userMessage() const
{
    const QString text = kindText(kind_);
    return text.isEmpty() ? message_ : text + QStringLiteral("\n\n") + message_;
}

QString kindText(ErrorKind kind)
{
    const char* text = nullptr;
    switch (kind) {
    case ErrorKind::Other: return {};
    case ErrorKind::ReadOnly:
        text = QT_TRANSLATE_NOOP("ado::Error", "No se puede escribir en la base de datos: el archivo o su carpeta es "
                                               "de solo lectura.");
        break;
    case ErrorKind::Locked:
        text = QT_TRANSLATE_NOOP("ado::Error", "Otro programa tiene bloqueada la base de datos. Inténtelo de nuevo en "
                                               "unos momentos.");
        break;
    case ErrorKind::RowGone:
        text = QT_TRANSLATE_NOOP("ado::Error", "El registro ya no existe o fue modificado por otro usuario desde que se "
                                               "leyó. Vuelva a cargar los datos.");
        break;
    case ErrorKind::WidthExceeded:
        text = QT_TRANSLATE_NOOP("ado::Error", "Un texto es más largo de lo que admite su campo y no se puede guardar.");
        break;
    case ErrorKind::NotDatabase:
        text = QT_TRANSLATE_NOOP("ado::Error", "El archivo no es una base de datos de Solicitudes.");
        break;
    case ErrorKind::ServiceUnreachable:
        text = QT_TRANSLATE_NOOP("ado::Error", "No se puede conectar con el servicio web. Verifique la dirección del "
                                               "servicio y que el servidor esté en marcha.");
        break;
    case ErrorKind::ServiceStatus:
        text = QT_TRANSLATE_NOOP("ado::Error", "El servicio web respondió con un error.");
        break;
    case ErrorKind::Timeout:
        text = QT_TRANSLATE_NOOP("ado::Error", "El servicio web no respondió a tiempo.");
        break;
    }
    return QCoreApplication::translate("ado::Error", text);
}

}  // namespace ado
