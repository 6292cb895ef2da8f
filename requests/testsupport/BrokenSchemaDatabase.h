// A request database that no service package can bring up to date, for the paths where a
// program's schema update fails.
#pragma once

#include <QString>

namespace requests_test {

// Replaces File by a request database in its base shape whose table Request is a view: the
// packages cannot alter it, nor can a select of requests read it. False, with the reason in
// Error, when it cannot be made.
bool CreateBrokenSchemaDatabase(const QString& File, QString& Error);

}  // namespace requests_test
