// kxrequests: creates and upgrades request databases where no main product does.
#include "kxrequests.h"

#include "modPublicIdioma.h"

#include <QLocale>

QString kxrequests::usage()
{
    return tr("uso: kxrequests create CARPETA --admin-password CLAVE|-\n"
              "     kxrequests upgrade ARCHIVO [--last PKG-00N]\n"
              "     kxrequests --help | --version\n"
              "create: crea CARPETA/Requests.mdb (y CARPETA, cuando falta y su carpeta superior existe) con la "
              "contraseña del administrador; con \"-\" la lee de la entrada estándar.\n"
              "upgrade: aplica los paquetes de servicio hasta PKG-007 (o hasta el indicado) y dice en cuál queda "
              "la base de datos.\n");
}

std::optional<kxrequests::Arguments> kxrequests::parseArguments(const CommandLine& line,
                                                              const QStringList& optionsWithValue,
                                                              const QString& missing, const QString& extra,
                                                              QTextStream& err)
{
    Arguments parsed;
    const QStringList& args = line.args;
    bool havePositional = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            parsed.help = true;
            return parsed;
        }
        if (optionsWithValue.contains(arg)) {
            if (i + 1 >= args.size()) {
                err << "kxrequests: " << tr("%1 necesita un valor").arg(arg) << "\n" << usage();
                return std::nullopt;
            }
            parsed.options.insert(arg, args.at(++i));
        } else if (arg.startsWith(QLatin1String("--"))) {
            err << "kxrequests: " << tr("opción desconocida: \"%1\"").arg(arg) << "\n" << usage();
            return std::nullopt;
        } else if (!havePositional) {
            havePositional = true;
            parsed.positional = arg;
            parsed.positionalBytes = line.bytes.value(i);
        } else {
            err << "kxrequests: " << extra << "\n" << usage();
            return std::nullopt;
        }
    }
    if (!havePositional || parsed.positional.isEmpty()) {
        err << "kxrequests: " << missing << "\n" << usage();
        return std::nullopt;
    }
    return parsed;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The user's language, through the same catalogues as the programs (Spanish is the source).
    const QString language = QLocale::system().name().section(QLatin1Char('_'), 0, 0).toUpper();
    if (!language.isEmpty() && language != QLatin1String("ES") && language != QLatin1String("C"))
        SwitchLanguage(QCoreApplication::applicationFilePath(), language);

    kxrequests::CommandLine line;
    for (int i = 2; i < argc; ++i) {
        line.bytes << QByteArray(argv[i]);
        line.args << QString::fromLocal8Bit(argv[i]);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString verb = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (verb == QLatin1String("-h") || verb == QLatin1String("--help")) {
        out << kxrequests::usage();
        return 0;
    }
    if (verb == QLatin1String("--version")) {
        out << "kxrequests " KX_VERSION "\n";
        return 0;
    }
    if (verb.isEmpty()) {
        err << kxrequests::usage();
        return 2;
    }
    if (verb == QLatin1String("create"))
        return kxrequests::runCreate(line);
    if (verb == QLatin1String("upgrade"))
        return kxrequests::runUpgrade(line);
    err << "kxrequests: " << kxrequests::tr("orden desconocida: \"%1\"").arg(verb) << "\n" << kxrequests::usage();
    return 2;
}
