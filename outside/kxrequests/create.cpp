// kxrequests create FOLDER --admin-password PWD|-
#include "kxrequests.h"

#include "modCreaBaseSolicitudes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder as the system names it: its bytes need not be UTF-8, which a QString could not
// carry; then it is reached through an open descriptor, whose /proc name is plain ASCII.
class Folder {
public:
    ~Folder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Opens `bytes`, making it when it is missing (its parent must exist). Empty on success,
    // else what went wrong.
    QString open(const QByteArray& bytes)
    {
        bytes_ = bytes;
        struct stat st {};
        if (::stat(bytes.constData(), &st) != 0) {
            if (errno != ENOENT || ::mkdir(bytes.constData(), 0777) != 0)
                return QString::fromLocal8Bit(std::strerror(errno));
            made_ = true;
        } else if (!S_ISDIR(st.st_mode)) {
            return kxrequests::tr("no es una carpeta");
        }
        fd_ = ::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        const bool utf8 = QFile::encodeName(QFile::decodeName(bytes)) == bytes;
        path_ = utf8 ? QFile::decodeName(bytes) : QStringLiteral("/proc/self/fd/%1").arg(fd_);
        return {};
    }
    const QString& path() const { return path_; }
    // A folder that this run made goes again when the run fails (only while it is empty).
    void discard()
    {
        if (made_)
            ::rmdir(bytes_.constData());
    }

private:
    QByteArray bytes_;
    QString path_;
    int fd_ = -1;
    bool made_ = false;
};

}  // namespace

int kxrequests::runCreate(const CommandLine& line)
{
    QTextStream out(stdout);
    QTextStream err(stderr);

    const auto parsed = parseArguments(line, {QStringLiteral("--admin-password")}, tr("falta la carpeta"),
                                       tr("se admite una sola carpeta"), err);
    if (!parsed)
        return 2;
    if (parsed->help) {
        out << usage();
        return 0;
    }
    if (!parsed->options.contains(QStringLiteral("--admin-password"))) {
        err << "kxrequests: " << tr("falta la contraseña del administrador (--admin-password CLAVE o -)") << "\n"
            << usage();
        return 2;
    }
    QString password = parsed->options.value(QStringLiteral("--admin-password"));
    if (password == QLatin1String("-")) {
        std::string text;
        if (!std::getline(std::cin, text)) {
            err << "kxrequests: " << tr("no hay contraseña en la entrada estándar") << "\n";
            return 2;
        }
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        password = utf8(QByteArrayView(text.data(), qsizetype(text.size())));
        if (utf8.hasError()) {
            err << "kxrequests: " << tr("la contraseña de la entrada estándar no es texto UTF-8 válido") << "\n";
            return 2;
        }
    }
    if (password.isEmpty()) {
        err << "kxrequests: " << tr("la contraseña del administrador está vacía") << "\n";
        return 2;
    }

    const QString shown = parsed->positional;  // for messages only
    Folder folder;
    const QString problem = folder.open(parsed->positionalBytes);
    if (!problem.isEmpty()) {
        err << "kxrequests: " << tr("no se puede usar la carpeta %1: %2").arg(shown, problem) << "\n";
        return 1;
    }
    if (!QFileInfo(folder.path()).isWritable()) {
        err << "kxrequests: " << tr("no se puede escribir en la carpeta: %1").arg(shown) << "\n";
        folder.discard();
        return 1;
    }

    const QString file = QDir(folder.path()).filePath(QStringLiteral("Requests.mdb"));
    QString msgError;
    if (!CreateRequestsDatabase(file, password, msgError)) {
        err << "kxrequests: " << msgError.replace(folder.path(), shown) << "\n";
        folder.discard();
        return 1;
    }
    out << tr("Creada %1: tablas Request, Request_Status, Status y Users, sus vistas, los estados 1 a 12 y el "
              "usuario administrador 1 (Administrador)")
               .arg(QDir::cleanPath(QDir(shown).filePath(QStringLiteral("Requests.mdb"))))
        << "\n";
    return 0;
}
