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

    QString folder;
    QString password;
    bool havePassword = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--admin-password")) {
            if (i + 1 >= args.size()) {
                err << "kxrequests: --admin-password needs a value (or - for standard input)\n" << kUsage;
                return 2;
            }
            password = args.at(++i);
            havePassword = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            err << "kxrequests: unknown option '" << arg << "'\n" << kUsage;
            return 2;
        } else if (folder.isEmpty()) {
            folder = arg;
        } else {
            err << "kxrequests: one folder only\n" << kUsage;
            return 2;
        }
    }
    if (folder.isEmpty()) {
        err << "kxrequests: the folder is missing\n" << kUsage;
        return 2;
    }
    if (!havePassword) {
        err << "kxrequests: the administrator's password is missing (--admin-password PWD or -)\n" << kUsage;
        return 2;
    }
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
