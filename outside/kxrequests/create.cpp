#include "kxrequests.h"

#include <QTextStream>

int kxrequests::runCreate(const QStringList&)
{
    QTextStream(stderr) << "kxrequests: create is not built yet\n";
    return 2;
}
