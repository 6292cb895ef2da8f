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

    const auto parsed = parseArguments(args, {QStringLiteral("--last")}, QStringLiteral("database file"), kUsage, err);
    if (!parsed)
        return 2;
    const QString file = parsed->positional;
    int last = TDataBusinessADOActualizaSOL::UltimoPaqueteKX;
    if (parsed->options.contains(QStringLiteral("--last"))) {
        static const QRegularExpression key(QStringLiteral("^PKG-00([1-7])$"));
        const QRegularExpressionMatch m = key.match(parsed->options.value(QStringLiteral("--last")));
        if (!m.hasMatch()) {
            err << "kxrequests: --last needs a package key from PKG-001 to PKG-007\n" << kUsage;
            return 2;
        }
        last = m.captured(1).toInt();
    }
    // The provider would create a missing file; an upgrade needs an existing database.
    if (!QFileInfo(file).isFile()) {
        err << "kxrequests: no such database file: " << file << "\n";
        return 1;
    }

    const QString connection = ado::jetConnectionString(QFileInfo(file).absoluteFilePath());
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
