#include "TReqmobileStore.h"

#include "TReqmobileStoreDirect.h"
#include "TReqmobileStoreSOAP.h"

std::unique_ptr<TReqmobileStore> TReqmobileStore::Create(TRequestsAccessMode Mode)
{
    switch (Mode) {
    case maDirectAccess:
        return std::make_unique<TReqmobileStoreDirect>();
    case maSOAPAccess:
        return std::make_unique<TReqmobileStoreSOAP>();
    default:
        return nullptr;
    }
}
