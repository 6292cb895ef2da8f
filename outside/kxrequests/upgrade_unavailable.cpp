// Used only when the tree is built without the upgrade engine.
#include "kxrequests.h"

#include <QTextStream>

int kxrequests::runUpgrade(const CommandLine&)
{
    QTextStream(stderr) << "kxrequests: " << tr("compilado sin el motor de actualización") << "\n";
    return 2;
}
