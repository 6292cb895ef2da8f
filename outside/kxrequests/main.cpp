// kxrequests: creates and upgrades request databases where no main product does.
#include "kxrequests.h"

#include <QCoreApplication>
#include <QTextStream>

std::optional<kxrequests::Arguments> kxrequests::parseArguments(const QStringList& args,
                                                              const QStringList& optionsWithValue,
                                                              const QString& positionalName, const char* usage,
                                                              QTextStream& err)
{
    Arguments parsed;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (optionsWithValue.contains(arg)) {
            if (i + 1 >= args.size()) {
                err << "kxrequests: " << arg << " needs a value\n" << usage;
                return std::nullopt;
            }
            parsed.options.insert(arg, args.at(++i));
        } else if (arg.startsWith(QLatin1String("--"))) {
            err << "kxrequests: unknown option '" << arg << "'\n" << usage;
            return std::nullopt;
        } else if (parsed.positional.isEmpty()) {
            parsed.positional = arg;
        } else {
            err << "kxrequests: one " << positionalName << " only\n" << usage;
            return std::nullopt;
        }
    }
    if (parsed.positional.isEmpty()) {
        err << "kxrequests: the " << positionalName << " is missing\n" << usage;
        return std::nullopt;
    }
    return parsed;
}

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
