// soapKX --database FILE [--listen HOST:PORT] [--service-guid TEXT]
// The module's SOAP service in front of one request database.
#include "ServiceDatabase.h"
#include "ServiceIdentity.h"
#include "SoapKxServer.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kUsage = "uso: soapKX --database ARCHIVO [--listen 127.0.0.1:PUERTO] [--service-guid TEXTO]\n";

void onStopSignal(int) { soapkx::Server::requestStop(); }

int usage(const QString& message)
{
    std::fprintf(stderr, "soapKX: %s\n%s", message.toUtf8().constData(), kUsage);
    return 2;
}

// "host:port", "[v6]:port" or ":port"
bool parseListen(const QString& text, QString& host, int& port)
{
    const int colon = text.lastIndexOf(':');
    if (colon < 0)
        return false;
    bool ok = false;
    port = text.mid(colon + 1).toInt(&ok);
    if (!ok || port < 0 || port > 65535)
        return false;
    host = text.left(colon);
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    if (host.isEmpty())
        host = QStringLiteral("127.0.0.1");
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Every select builds and frees a few megabytes; keep them for the next request
    // rather than handing them back and faulting them in again each time.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the largest glibc takes everywhere
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    soapkx::ServerOptions options;
    options.serviceGuid = QString::fromLatin1(kxservice::DefaultServiceGUID);
    const QString fromEnvironment = qEnvironmentVariable(kxservice::ServiceGUIDEnvironmentVariable);
    if (!fromEnvironment.isEmpty())
        options.serviceGuid = fromEnvironment;

    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto value = [&](QString& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        QString text;
        if (arg == QLatin1String("--database")) {
            if (!value(options.databaseFile))
                return usage(QStringLiteral("falta el archivo tras --database"));
        } else if (arg == QLatin1String("--listen")) {
            if (!value(text) || !parseListen(text, options.host, options.port))
                return usage(QStringLiteral("--listen espera HOST:PUERTO"));
        } else if (arg == QLatin1String("--service-guid")) {
            if (!value(text) || text.isEmpty())
                return usage(QStringLiteral("falta el texto tras --service-guid"));
            options.serviceGuid = text;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            return usage(QStringLiteral("opción desconocida: %1").arg(arg));
        }
    }
    if (options.databaseFile.isEmpty())
        return usage(QStringLiteral("falta --database"));
    if (!QFileInfo(options.databaseFile).isFile()) {
        std::fprintf(stderr, "soapKX: No existe la base de datos: %s\n", options.databaseFile.toUtf8().constData());
        return 1;
    }
    options.databaseFile = QFileInfo(options.databaseFile).absoluteFilePath();
    try {
        // a locked or non-database file is reported now, not at the first request
        ado::Connection probe(soapkx::ServiceDatabase::connectionString(options.databaseFile));
        probe.open();
        probe.query(QStringLiteral("SELECT Count(*) FROM sqlite_master"));
    } catch (const ado::Error& e) {
        std::fprintf(stderr, "soapKX: %s: %s\n", options.databaseFile.toUtf8().constData(),
                     e.message().toUtf8().constData());
        return 1;
    }

    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    soapkx::Server server(options);
    QString error;
    if (!server.bind(error)) {
        std::fprintf(stderr, "soapKX: %s\n", error.toUtf8().constData());
        return 1;
    }
    const QString host = options.host.contains(':') ? "[" + options.host + "]" : options.host;
    std::printf("soapKX: escuchando en http://%s:%d\n", host.toUtf8().constData(), server.port());
    std::fflush(stdout);
    server.run();
    std::fprintf(stderr, "soapKX: detenido\n");
    return 0;
}
