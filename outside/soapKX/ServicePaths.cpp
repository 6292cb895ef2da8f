#include "ServicePaths.h"

#include "soapH.h"

namespace soapkx {

QString requestPath(const struct soap* s)
{
    QString path = QString::fromUtf8(s->path);
    const int query = path.indexOf('?');
    return query >= 0 ? path.left(query) : path;
}

bool samePath(const QString& path, const char* expected)
{
    return path.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

}  // namespace soapkx
