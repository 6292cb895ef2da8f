#pragma once
#include <QStringList>

namespace kxrequests {
// Each returns the process exit code and prints its own messages.
int runCreate(const QStringList& args);   // create.cpp
int runUpgrade(const QStringList& args);  // upgrade.cpp
}
