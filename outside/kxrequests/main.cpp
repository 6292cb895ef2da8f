// kxrequests: creates and upgrades request databases where no main product does.
#include "kxrequests.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << "usage: kxrequests create FOLDER --admin-password PWD|-\n"
               "       kxrequests upgrade FILE [--last PKG-00N]\n";
        return 2;
    }
    const QString verb = args.first();
    const QStringList rest = args.mid(1);
    if (verb == "create")
        return kxrequests::runCreate(rest);
    if (verb == "upgrade")
        return kxrequests::runUpgrade(rest);
    err << "kxrequests: unknown command '" << verb << "'\n";
    return 2;
}
