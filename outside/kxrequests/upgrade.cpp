// kxrequests upgrade FILE [--last PKG-00N]
#include "kxrequests.h"

#include "Ado.h"
#include "modDataBusinessADOActualizaSOL.h"
#include "modDatos.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const char* const kUsage = "usage: kxrequests upgrade FILE [--last PKG-00N]\n";

}  // namespace

int kxrequests::runUpgrade(const QStringList& args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);

    QString file;
    int last = TDataBusinessADOActualizaSOL::UltimoPaqueteKX;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--last")) {
            static const QRegularExpression key(QStringLiteral("^PKG-00([1-7])$"));
            const QRegularExpressionMatch m = key.match(i + 1 < args.size() ? args.at(i + 1) : QString());
            if (!m.hasMatch()) {
                err << "kxrequests: --last needs a package key from PKG-001 to PKG-007\n" << kUsage;
                return 2;
            }
            last = m.captured(1).toInt();
            ++i;
        } else if (arg.startsWith(QLatin1String("--"))) {
            err << "kxrequests: unknown option '" << arg << "'\n" << kUsage;
            return 2;
        } else if (file.isEmpty()) {
            file = arg;
        } else {
            err << "kxrequests: one database file only\n" << kUsage;
            return 2;
        }
    }
    if (file.isEmpty()) {
        err << "kxrequests: the database file is missing\n" << kUsage;
        return 2;
    }
    // The provider would create a missing file; an upgrade needs an existing database.
    if (!QFileInfo(file).isFile()) {
        err << "kxrequests: no such database file: " << file << "\n";
        return 1;
    }

    const QString connection =
        QStringLiteral("Provider=%1;User ID=Admin;Data Source=%2;")
            .arg(QStringLiteral("Microsoft.Jet.OLEDB.4.0"), ConnectionStringValue(QFileInfo(file).absoluteFilePath()));
    QString msg;
    bool ok = false;
    try {
        TDataBusinessADOActualizaSOL engine(last);
        ok = engine.ActualizaEstructuraBD(connection, msg);
    } catch (const std::exception& e) {
        msg = ErrorMessage(e) + QStringLiteral(" Class.") + ErrorClassName(e);
    }
    if (!ok) {
        err << msg << "\n";
        return 1;
    }
    out << "ok\n";
    return 0;
}
