// Used only when the tree is built without the upgrade engine.
#include "kxrequests.h"

#include <QTextStream>

int kxrequests::runUpgrade(const QStringList&)
{
    QTextStream(stderr) << "kxrequests: built without the upgrade engine\n";
    return 2;
}
