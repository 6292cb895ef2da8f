// Creation of a new request database file in its base shape: the tables Request,
// Request_Status, Status and Users, the four views of the module, the statuses 1 to 12
// and the administrator user 1. The service packages bring it up to date afterwards.
#pragma once

#include <QString>

// Creates FileName; never overwrites an existing file (false, the file untouched).
// AdminPassword is user 1's password, 1 to 10 characters. On failure no file is left.
bool CreateRequestsDatabase(const QString& FileName, const QString& AdminPassword, QString& MsgError);
