#include "UsersAccessFactory.h"

#include "TUsersAccessDirect.h"
#include "TUsersAccessSOAP.h"

TUsersAccess* CreateUsersAccess(TRequestsAccessMode Mode, QObject* Owner)
{
    switch (Mode) {
    case maDirectAccess:
        return new TUsersAccessDirect(Owner);
    case maSOAPAccess:
        return new TUsersAccessSOAP(Owner);
    default:
        return nullptr;
    }
}
