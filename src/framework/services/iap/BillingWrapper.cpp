/*
 * Connects the purchase layer to the engine's store: Init passes the store a listener and the
 * product list, and from then on the store's notices come back as the wrapper's events. Purchases
 * and ownership queries go straight to the store.
 */
#include "framework/services/iap/BillingWrapper.h"

#include "engine/sdk/Sdk.h"
#include "framework/services/iap/IAPManager.h"

namespace brume {

void BillingWrapper::Init(const std::vector<std::any>& inputs) {
    IAPBaseWrapper::Init(inputs);
    engine::Store& store = engine::Sdk::Current().store();

    // The notices come on the store's thread: they only raise the wrapper's events, and hold nothing
    // of the wrapper, which may be gone by then.
    engine::StoreListener listener;
    listener.onPurchaseSucceeded = [](const std::string& id, const std::string& receipt, bool validated) {
        EventOnPurchaseSucceeded.Invoke(id, receipt, validated);
    };
    listener.onPurchaseFailed = [](const std::string& id, const std::string& message) {
        EventOnPurchaseFailed.Invoke(id, message);
    };
    listener.onProductsRefreshed = [] { EventOnIAPPackRefreshed.Invoke(); };
    listener.onPriceUpdated = [](const std::string& id, double price, const std::string& currency) {
        EventOnPriceUpdated.Invoke(id, price, currency);
    };
    // Set before Initialize so that notices raised during initialisation already find the
    // listener.
    store.SetListener(std::move(listener));

    // Without a manager the store is still initialised, with an empty list. The flag is true for
    // consumables only; subscriptions and non-consumables both give false.
    std::vector<engine::StoreProduct> products;
    if (const IAPManager* manager = mManager.get()) {
        for (const auto& [name, product] : manager->mCurrentPackages) {
            products.push_back(
                {product->PackageIdentifier.getString(), product->Type == eProductType::Consumable});
        }
    }
    store.Initialize(std::move(products));
}

void BillingWrapper::PurchaseItem(const std::string& packageName) {
    // Returns no outcome; success or failure arrives through the listener's events.
    engine::Sdk::Current().store().Purchase(packageName);
}

bool BillingWrapper::IsBoughtPackage(const std::string& productID) {
    return engine::Sdk::Current().store().IsBought(productID);
}

}  // namespace brume
