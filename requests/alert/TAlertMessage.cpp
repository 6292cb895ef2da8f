#include "TAlertMessage.h"

QString AlertHtmlEscape(const QString& Value)
{
    // Line breaks of the data show as one break each (a CR LF would otherwise count twice).
    QString Text = Value.toHtmlEscaped();
    Text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Text;
}
