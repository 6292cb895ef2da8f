// kxrequests create FOLDER --admin-password PWD|-
#include "kxrequests.h"

#include "modCreaBaseSolicitudes.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <iostream>
#include <string>

namespace {

const char* const kUsage = "usage: kxrequests create FOLDER --admin-password PWD|-\n";

}  // namespace

int kxrequests::runCreate(const QStringList& args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);

    const auto parsed = parseArguments(args, {QStringLiteral("--admin-password")}, QStringLiteral("folder"), kUsage, err);
    if (!parsed)
        return 2;
    const QString folder = parsed->positional;
    if (!parsed->options.contains(QStringLiteral("--admin-password"))) {
        err << "kxrequests: the administrator's password is missing (--admin-password PWD or -)\n" << kUsage;
        return 2;
    }
    QString password = parsed->options.value(QStringLiteral("--admin-password"));
    if (password == QLatin1String("-")) {
        std::string line;
        if (!std::getline(std::cin, line)) {
            err << "kxrequests: no password on standard input\n";
            return 2;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        password = QString::fromLocal8Bit(line.c_str(), qsizetype(line.size()));
    }
    if (password.isEmpty()) {
        err << "kxrequests: the administrator's password is empty\n";
        return 2;
    }

    const QFileInfo dir(folder);
    if (!dir.isDir()) {
        err << "kxrequests: no such folder: " << folder << "\n";
        return 1;
    }
    if (!dir.isWritable()) {
        err << "kxrequests: the folder cannot be written: " << folder << "\n";
        return 1;
    }

    const QString file = QDir(folder).filePath(QStringLiteral("Requests.mdb"));
    QString msgError;
    if (!CreateRequestsDatabase(file, password, msgError)) {
        err << "kxrequests: " << msgError << "\n";
        return 1;
    }
    out << "Created " << QDir::cleanPath(file)
        << ": tables Request, Request_Status, Status, Users, their views, statuses 1 to 12 and "
           "the administrator user 1 (Administrador)\n";
    return 0;
}
