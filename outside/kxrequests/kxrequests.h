#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace kxrequests {
// The tool's texts: Spanish source texts, translated by kxrequests_<code>.qm.
inline QString tr(const char* text) { return QCoreApplication::translate("kxrequests", text); }
QString usage();

// The command line as given: the texts, and the bytes of each (a folder name need not be UTF-8).
struct CommandLine {
    QStringList args;
    QList<QByteArray> bytes;
};

// Each returns the process exit code and prints its own messages.
int runCreate(const CommandLine& line);   // create.cpp
int runUpgrade(const CommandLine& line);  // upgrade.cpp

// One positional argument and options that each take a value.
struct Arguments {
    QString positional;
    QByteArray positionalBytes;
    QHash<QString, QString> options;
    bool help = false;  // -h or --help: print the usage and end
};
// Prints what is wrong (with the usage) and gives nothing on a bad command line; `missing` and
// `extra` say that the one positional argument is missing or given twice.
std::optional<Arguments> parseArguments(const CommandLine& line, const QStringList& optionsWithValue,
                                        const QString& missing, const QString& extra, QTextStream& err);
}  // namespace kxrequests
