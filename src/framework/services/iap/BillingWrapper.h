#pragma once
// The store wrapper over the platform's store (engine::Store): it tells the store the catalogue's
// products, starts purchases and passes the store's notices on through the wrapper's events, on the
// store's own thread.

#include "framework/services/iap/IAPBaseWrapper.h"

namespace brume {

class BillingWrapper : public IAPBaseWrapper {
public:
    // Subscribes to the store and initialises it with the service's products.
    void Init(const std::vector<std::any>& inputs) override;
    void PurchaseItem(const std::string& packageName) override;
    bool IsBoughtPackage(const std::string& productID) override;
};

}  // namespace brume
