#pragma once
// The store behind the game's billing wrapper: initialisation with the catalogue's products,
// purchases by store id, the owned query for non-consumable products, and the store's notices. The
// calls are made on the main thread; the notices come on the store's own thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StoreProduct {
    std::string id;
    // A consumable product can be bought again; a non-consumable one is owned once bought and
    // restored by the store.
    bool consumable = true;
};

// Every notice runs on the store's thread, never on the main thread.
struct StoreListener {
    std::function<void(const std::string& storeId, const std::string& receipt, bool validated)>
        onPurchaseSucceeded;
    // A cancelled purchase fails too, with the store's text.
    std::function<void(const std::string& storeId, const std::string& message)> onPurchaseFailed;
    std::function<void()> onProductsRefreshed;
    std::function<void(const std::string& storeId, double price, const std::string& currency)> onPriceUpdated;
};

class Store {
public:
    virtual ~Store() = default;

    virtual void SetListener(StoreListener listener) = 0;
    virtual void Initialize(std::vector<StoreProduct> products) = 0;
    virtual bool isInitialized() const = 0;
    virtual void Purchase(std::string storeId) = 0;
    // Whether the store holds a purchase of this non-consumable product.
    virtual bool IsBought(std::string_view storeId) const = 0;
};

}  // namespace engine
