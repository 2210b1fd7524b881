#pragma once
// The store simulated locally; never a real store, and no key of any store. Each purchase answers by
// its script: the next one queued by a test, else the one a test set for its product, else the
// device settings' `store` (by default a success one frame later). Every notice comes on a worker
// thread. A success of a non-consumable product keeps its receipt in the data folder, and the next
// initialisation (a later run) delivers it again as a restored purchase. A receipts file that cannot
// be read is logged as an error and left as it is: the run keeps its new receipts in memory only.
// Receipts never appear in the call log or the engine's log.

#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/PurchaseScript.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/Store.h"
#include "engine/sdk/StoreReceipts.h"

namespace engine {

class SdkDelivery;

class SimulatedStore final : public Store {
public:
    static constexpr const char* kCancelledMessage = "Purchase cancelled";
    static constexpr const char* kRestoreId = "restore";

    explicit SimulatedStore(SdkDelivery& delivery) : delivery_(delivery) {}

    // --- Scripting and observing (tests; main thread).
    void SetPurchaseScript(std::string storeId, PurchaseScript script) {
        scripts_[std::move(storeId)] = script;
    }
    // Answers the next purchases, one script each, before any product's own.
    void QueuePurchaseScript(PurchaseScript script) { queued_.push_back(std::move(script)); }
    // Completes the oldest pending purchase of the id; false when none is pending.
    bool ReleasePending(std::string_view storeId);
    const std::vector<std::string>& pendingPurchases() const { return pending_; }
    // A completed purchase that no purchase of this run asked for (finished on another device, or
    // approved after the game was closed), reported next frame.
    void DeliverUnrequested(std::string storeId);
    void ReportPrice(std::string storeId, double price, std::string currency);
    void RefreshProducts();
    const SdkCallLog& calls() const { return calls_; }
    std::vector<StoreReceipt> receipts() const;
    std::filesystem::path receiptsPath() const;

    // --- The store.
    void SetListener(StoreListener listener) override;
    void Initialize(std::vector<StoreProduct> products) override;
    bool isInitialized() const override { return initialized_; }
    void Purchase(std::string storeId) override;
    bool IsBought(std::string_view storeId) const override;

private:
    StoreListener Listener() const;
    PurchaseScript NextScript(const std::string& storeId);
    bool IsConsumable(std::string_view storeId) const;
    // Keeps the receipt of a non-consumable product and writes the file; main thread.
    void KeepReceipt(const std::string& storeId, const std::string& receipt);
    void LoadReceipts();
    void Succeed(std::string reportedId, std::string receipt, int frames);
    void Fail(std::string storeId, std::string message, int frames);
    std::string NewReceipt(const std::string& storeId);

    SdkDelivery& delivery_;
    SdkCallLog calls_;
    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    std::map<std::string, PurchaseScript, std::less<>> scripts_;
    std::deque<PurchaseScript> queued_;
    std::vector<std::string> pending_;  // store ids, oldest first
    int transactions_ = 0;

    // Read by the notices on the store's thread.
    mutable std::mutex mutex_;
    StoreListener listener_;
    std::vector<StoreReceipt> receipts_;
    bool receiptsWritable_ = true;
};

}  // namespace engine
