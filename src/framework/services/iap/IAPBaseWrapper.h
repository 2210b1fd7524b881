#pragma once
// The base of the purchase service's store wrappers: a component on the service's object. Its
// statics carry the store's reports to the service; they are raised on the store's thread, so a
// handler does no more than hand the work to the main thread.

#include <any>
#include <string>
#include <vector>

#include "engine/rt/MulticastDelegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace brume {

class IAPManager;

class IAPBaseWrapper : public engine::Behaviour {
public:
    // The first input is the service the wrapper reports to.
    virtual void Init(const std::vector<std::any>& inputs);
    // Starts the store's purchase of a store identifier.
    virtual void PurchaseItem(const std::string& /*packageName*/) {}
    // Whether the store holds a purchase of this non-consumable product.
    virtual bool IsBoughtPackage(const std::string& /*productID*/) { return false; }
    // The store's record of the product; no store of ours has one.
    virtual const void* GetProductInfo(const std::string& /*productID*/) { return nullptr; }

    // A completed purchase: the store id, the receipt and whether the store validated it.
    void PurchaseSucceeded(const std::string& str, const std::string& receipt, bool validated);
    // A failed or cancelled purchase of the store id, with the store's message.
    void PurchaseFailed(const std::string& str, const std::string& message);

    // Each new engine context starts them empty.
    static engine::MulticastDelegate<> EventOnIAPPackRefreshed;
    static engine::MulticastDelegate<std::string, std::string, bool> EventOnPurchaseSucceeded;
    static engine::MulticastDelegate<std::string, std::string> EventOnPurchaseFailed;
    // The store's local price of a store id: price and currency code.
    static engine::MulticastDelegate<std::string, double, std::string> EventOnPriceUpdated;

protected:
    engine::Ref<IAPManager> mManager;
};

}  // namespace brume
