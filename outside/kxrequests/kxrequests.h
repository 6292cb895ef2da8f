#pragma once
#include <QHash>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace kxrequests {
// Each returns the process exit code and prints its own messages.
int runCreate(const QStringList& args);   // create.cpp
int runUpgrade(const QStringList& args);  // upgrade.cpp

// One positional argument and options that each take a value.
struct Arguments {
    QString positional;
    QHash<QString, QString> options;
};
// Prints what is wrong (with the usage) and gives nothing on a bad command line.
std::optional<Arguments> parseArguments(const QStringList& args, const QStringList& optionsWithValue,
                                        const QString& positionalName, const char* usage, QTextStream& err);
}  // namespace kxrequests
