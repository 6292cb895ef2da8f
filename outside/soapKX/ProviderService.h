// The dataset providers; one object per request, on its connection's database.
#pragma once

#include "soapIAppServerSOAPService.h"

namespace soapkx {

class ServiceDatabase;

class ProviderService : public IAppServerSOAPService {
public:
    ProviderService(struct soap* s, ServiceDatabase& db);
    IAppServerSOAPService* copy() override { return nullptr; }

    int AS_USCOREGetRecords(const std::string& ProviderName, const std::string& CommandText,
                            as__AS_USCOREGetRecordsResponse& response) override;
    int AS_USCOREApplyUpdates(const std::string& ProviderName, const xsd__base64Binary& Delta, int MaxErrors,
                              as__AS_USCOREApplyUpdatesResponse& response) override;

private:
    ServiceDatabase& db_;
};

}  // namespace soapkx
