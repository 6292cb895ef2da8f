// kxrequests upgrade FILE [--last PKG-00N]
#include "kxrequests.h"

#include "Ado.h"
#include "modDataBusinessADOActualizaSOL.h"
#include "modDatos.h"
#include "modPublicDialogs.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// The last package recorded in the database, said in the user's language; a database that
// cannot be read is said to be so, never taken for one without packages.
QString level(const QString& connection)
{
    try {
        ado::Connection cn(connection);
        cn.open();
        const ado::ResultSet tables = cn.query(QStringLiteral(
            "SELECT Count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = 'kxservicepack'"));
        if (tables.rows.value(0).value(0).toInt() > 0) {
            const ado::ResultSet rs = cn.query(QStringLiteral("SELECT Max(spClave) FROM kxservicepack"));
            const QString last = rs.rows.value(0).value(0).toString();
            if (!last.isEmpty())
                return kxrequests::tr("La base de datos está en %1.").arg(last);
        }
    } catch (const std::exception& e) {
        return kxrequests::tr("No se pudo leer en qué paquete de servicio está la base de datos: %1")
            .arg(UserErrorMessage(e));
    }
    return kxrequests::tr("La base de datos no tiene ningún paquete de servicio aplicado.");
}

}  // namespace

int kxrequests::runUpgrade(const CommandLine& line)
{
    QTextStream out(stdout);
    QTextStream err(stderr);

    const auto parsed = parseArguments(line, {QStringLiteral("--last")}, tr("falta el archivo de la base de datos"),
                                       tr("se admite un solo archivo de base de datos"), err);
    if (!parsed)
        return 2;
    if (parsed->help) {
        out << usage();
        return 0;
    }
    const QString file = parsed->positional;
    int last = TDataBusinessADOActualizaSOL::UltimoPaqueteKX;
    if (parsed->options.contains(QStringLiteral("--last"))) {
        static const QRegularExpression key(QStringLiteral("^PKG-00([1-7])$"));
        const QRegularExpressionMatch m = key.match(parsed->options.value(QStringLiteral("--last")));
        if (!m.hasMatch()) {
            err << "kxrequests: " << tr("--last necesita la clave de un paquete, de PKG-001 a PKG-007") << "\n"
                << usage();
            return 2;
        }
        last = m.captured(1).toInt();
    }
    if (!QFileInfo(file).isFile()) {
        err << "kxrequests: " << tr("no existe el archivo de base de datos: %1").arg(file) << "\n";
        return 1;
    }

    const QString connection = ado::jetConnectionString(QFileInfo(file).absoluteFilePath());
    QString msg;
    bool ok = false;
    try {
        TDataBusinessADOActualizaSOL engine(last);
        ok = engine.ActualizaEstructuraBD(connection, msg);
    } catch (const std::exception& e) {
        msg = UserErrorMessage(e) + QStringLiteral(" Class.") + ErrorClassName(e);
    }
    if (!ok) {
        err << msg << "\n" << level(connection) << "\n";
        return 1;
    }
    out << "ok\n" << level(connection) << "\n";
    return 0;
}
