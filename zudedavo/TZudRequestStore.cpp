#include "TZudRequestStore.h"

#include "TZudRequestStoreDirect.h"
#include "TZudRequestStoreSOAP.h"

std::unique_ptr<TZudRequestStore> TZudRequestStore::Create(TRequestsAccessMode Mode)
{
    switch (Mode) {
    case maDirectAccess:
        return std::make_unique<TZudRequestStoreDirect>();
    case maSOAPAccess:
        return std::make_unique<TZudRequestStoreSOAP>();
    default:
        return nullptr;
    }
}

void TZudRequestStore::CopyRows(const ado::DataSet& Source, ado::DataSet& Into)
{
    if (!Source.active() || Source.fieldCount() == 0)
        return;
    Into.setResult(ado::ResultSet{Source.fields(), Source.rows()});
}
