// soapKX --database FILE [--listen HOST:PORT] [--service-guid TEXT] | --help | --version
// The module's SOAP service in front of one request database.
#include "ServiceDatabase.h"
#include "ServiceIdentity.h"
#include "SoapKxServer.h"
#include "modPublicIdioma.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray usageText()
{
    return QCoreApplication::translate("soapKX", "uso: soapKX --database ARCHIVO [--listen 127.0.0.1:PUERTO] "
                                                 "[--service-guid TEXTO]")
               .toUtf8() +
           '\n' +
           QCoreApplication::translate("soapKX", "     soapKX --help | --version\n"
                                                 "sin --listen escucha en 127.0.0.1:8080; con el PUERTO 0, en uno libre.")
               .toUtf8() +
           '\n';
}

void onStopSignal(int) { soapkx::Server::requestStop(); }

int usage(const QString& message)
{
    std::fprintf(stderr, "soapKX: %s\n%s", message.toUtf8().constData(), usageText().constData());
    return 2;
}

// The language the programs use: the one stored for this program, else the installation's
// (DllsLN.dat beside it); Spanish, the source, when neither names one. A service stores none.
void setUpLanguage()
{
    const QString program = QCoreApplication::applicationFilePath();
    QString code = ReadLanguage(program);
    if (!IsKnownLanguageCode(code))
        code = ReadLanguageFile(QCoreApplication::applicationDirPath());
    if (IsKnownLanguageCode(code))
        SwitchLanguage(program, code);
}

void say(FILE* stream, const QString& text)
{
    std::fprintf(stream, "soapKX: %s\n", text.toUtf8().constData());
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
    // rather than handing them back and faulting them in again each time. What a large
    // request freed goes back: a serving thread's heap is only ever trimmed past this
    // (malloc_trim leaves the top of a thread's heap alone).
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the largest glibc takes everywhere
    QCoreApplication app(argc, argv);
    setUpLanguage();
    const QStringList args = app.arguments().mid(1);

    soapkx::ServerOptions options;
    options.serviceGuid = kxservice::ServiceGUIDText();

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
                return usage(QCoreApplication::translate("soapKX", "falta el archivo tras --database"));
        } else if (arg == QLatin1String("--listen")) {
            if (!value(text) || !parseListen(text, options.host, options.port))
                return usage(QCoreApplication::translate("soapKX", "--listen espera HOST:PUERTO"));
        } else if (arg == QLatin1String("--service-guid")) {
            if (!value(text) || text.isEmpty())
                return usage(QCoreApplication::translate("soapKX", "falta el texto tras --service-guid"));
            options.serviceGuid = text;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(usageText().constData(), stdout);
            return 0;
        } else if (arg == QLatin1String("--version")) {
            std::fputs("soapKX " KX_VERSION "\n", stdout);
            return 0;
        } else {
            return usage(QCoreApplication::translate("soapKX", "opción desconocida: %1").arg(arg));
        }
    }
    if (options.databaseFile.isEmpty())
        return usage(QCoreApplication::translate("soapKX", "falta --database"));
    if (!QFileInfo(options.databaseFile).isFile()) {
        say(stderr, QCoreApplication::translate("soapKX", "No existe la base de datos: %1").arg(options.databaseFile));
        return 1;
    }
    options.databaseFile = QFileInfo(options.databaseFile).absoluteFilePath();
    try {
        // a locked or non-database file is reported now, not at the first request
        ado::Connection probe(soapkx::ServiceDatabase::connectionString(options.databaseFile));
        probe.open();
        probe.query(QStringLiteral("SELECT Count(*) FROM sqlite_master"));
    } catch (const ado::Error& e) {
        say(stderr, options.databaseFile + QStringLiteral(": ") + e.message());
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
        say(stderr, error);
        return 1;
    }
    const QString host = options.host.contains(':') ? "[" + options.host + "]" : options.host;
    say(stdout, QCoreApplication::translate("soapKX", "escuchando en %1").arg(QStringLiteral("http://%1:%2").arg(host).arg(server.port())));
    std::fflush(stdout);
    server.run();
    say(stderr, QCoreApplication::translate("soapKX", "detenido"));
    return 0;
}
