// A request database full of users for the benchmarks: Users users, each in the five
// languages, with a photo (a few distinct JPEG pictures of a passport photo's size).
#pragma once

#include <QString>

// Creates File (it must not exist) brought to the current level; false with Error set.
bool MakeUsersBenchDatabase(const QString& File, int Users, QString* Error);
