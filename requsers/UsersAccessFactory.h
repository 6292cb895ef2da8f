// Where Requsers picks its data access: once, by the access mode of the settings.
#pragma once

#include "RequestsSettings.h"

class QObject;
class TUsersAccess;

// The access of Mode owned by Owner; none without a mode.
TUsersAccess* CreateUsersAccess(TRequestsAccessMode Mode, QObject* Owner = nullptr);
