/*
 * Plays out purchases by script and keeps receipts of non-consumable products in memory and in a
 * file. Initialize loads that file and reports the kept purchases again; Purchase, ReleasePending
 * and DeliverUnrequested create a receipt, keep it if the product calls for it, and then schedule
 * the success notice. Succeed and Fail hand notices to the worker, which looks up the listener
 * when it runs. The mutex guards the listener, the receipts and their writable flag; products,
 * scripts and the pending list are used without it and belong to the main thread.
 */
#include "engine/sdk/SimulatedStore.h"

#include <algorithm>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/sdk/SdkDelivery.h"

namespace engine {

void SimulatedStore::SetListener(StoreListener listener) {
    const std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void SimulatedStore::Initialize(std::vector<StoreProduct> products) {
    std::vector<std::string> ids;
    for (const StoreProduct& product : products) ids.push_back(product.id);
    calls_.Record("Initialize", std::move(ids));
    // The products must be in place before the loop below, because IsConsumable looks them up and
    // would otherwise take every kept receipt for a consumable.
    products_ = std::move(products);
    initialized_ = true;
    LoadReceipts();
    // What the store holds of earlier runs comes back before anything is bought in this one.
    for (const StoreReceipt& kept : receipts()) {
        // A kept receipt whose product is now consumable or no longer listed isn't reported,
        // though it stays in receipts_.
        if (!IsConsumable(kept.id)) Succeed(kept.id, kept.receipt, 1);
    }
}

void SimulatedStore::Purchase(std::string storeId) {
    calls_.Record("Purchase", {storeId});
    // The reserved id asks for a restore; the simulation restores at every initialisation instead.
    if (storeId == kRestoreId) return;
    const PurchaseScript script = NextScript(storeId);
    // A notice comes one frame later at the earliest: a script with 0 or negative frames is
    // treated as 1.
    const int frames = std::max(1, script.frames);
    switch (script.outcome) {
        case PurchaseScript::Outcome::Success: {
            std::string receipt = NewReceipt(storeId);
            // Kept before the notice is scheduled, so IsBought is already true for a
            // non-consumable while its success is still on the way.
            KeepReceipt(storeId, receipt);
            // reportedId changes only the id in the notice. If "a" is bought with reportedId "b",
            // the receipt names and is kept under "a", but the listener hears of "b".
            Succeed(script.reportedId.empty() ? storeId : script.reportedId, std::move(receipt), frames);
            return;
        }
        case PurchaseScript::Outcome::Cancel:
            Fail(std::move(storeId), kCancelledMessage, frames);
            return;
        case PurchaseScript::Outcome::Failure:
            Fail(std::move(storeId), script.message, frames);
            return;
        case PurchaseScript::Outcome::Pending:
            // No receipt and no notice yet; both come from ReleasePending. The same id may wait
            // here several times.
            pending_.push_back(std::move(storeId));
            return;
    }
}

bool SimulatedStore::ReleasePending(std::string_view storeId) {
    // New entries go to the back, so the first match is the oldest.
    const auto it = std::find(pending_.begin(), pending_.end(), storeId);
    if (it == pending_.end()) return false;
    // The id is taken out before the erase destroys the element it lives in.
    std::string id = std::move(*it);
    pending_.erase(it);
    calls_.Record("ReleasePending", {id});
    std::string receipt = NewReceipt(id);
    KeepReceipt(id, receipt);
    Succeed(std::move(id), std::move(receipt), 1);
    return true;
}

// Follows the same path as a scripted success but records no call and leaves pending_ alone, even
// if the id is waiting there.
void SimulatedStore::DeliverUnrequested(std::string storeId) {
    std::string receipt = NewReceipt(storeId);
    KeepReceipt(storeId, receipt);
    Succeed(std::move(storeId), std::move(receipt), 1);
}

void SimulatedStore::ReportPrice(std::string storeId, double price, std::string currency) {
    delivery_.OnWorker(ReplyDelay::Frames(1),
                       [this, storeId = std::move(storeId), price, currency = std::move(currency)] {
                           if (const auto notice = Listener().onPriceUpdated)
                               notice(storeId, price, currency);
                       });
}

void SimulatedStore::RefreshProducts() {
    delivery_.OnWorker(ReplyDelay::Frames(1), [this] {
        if (const auto notice = Listener().onProductsRefreshed) notice();
    });
}

// A copy, so that no lock is held while a notice runs.
StoreListener SimulatedStore::Listener() const {
    const std::lock_guard lock(mutex_);
    return listener_;
}

bool SimulatedStore::IsBought(std::string_view storeId) const {
    const std::lock_guard lock(mutex_);
    // Looks at kept receipts only, so buying a consumable doesn't make this true.
    return std::any_of(receipts_.begin(), receipts_.end(),
                       [&](const StoreReceipt& r) { return r.id == storeId; });
}

std::vector<StoreReceipt> SimulatedStore::receipts() const {
    const std::lock_guard lock(mutex_);
    return receipts_;
}

std::filesystem::path SimulatedStore::receiptsPath() const {
    return Runtime::Current().device().persistentDataPath() / kStoreReceiptsFileName;
}

PurchaseScript SimulatedStore::NextScript(const std::string& storeId) {
    if (!queued_.empty()) {
        // A queued script is removed once used and applies to whatever product is bought next; the
        // scripts below are copied and stay in force.
        PurchaseScript script = std::move(queued_.front());
        queued_.pop_front();
        return script;
    }
    const auto scripted = scripts_.find(storeId);
    if (scripted != scripts_.end()) return scripted->second;
    return Runtime::Current().device().settings().store;
}

// A product the store was not told about counts as consumable: nothing of it is kept.
bool SimulatedStore::IsConsumable(std::string_view storeId) const {
    const auto it = std::find_if(products_.begin(), products_.end(),
                                 [&](const StoreProduct& p) { return p.id == storeId; });
    return it == products_.end() || it->consumable;
}

std::string SimulatedStore::NewReceipt(const std::string& storeId) {
    // The counter rises first, so the first receipt for "gems" reads "simulated:gems:1". It isn't
    // saved, so numbering begins again with each store object.
    return "simulated:" + storeId + ":" + std::to_string(++transactions_);
}

void SimulatedStore::KeepReceipt(const std::string& storeId, const std::string& receipt) {
    // IsBought locks mutex_ itself, so this check must stay outside the lock taken below. On a
    // repeat purchase the first receipt is the one kept, though the notice carries the new one.
    if (IsConsumable(storeId) || IsBought(storeId)) return;
    std::vector<StoreReceipt> kept;
    bool writable = false;
    {
        const std::lock_guard lock(mutex_);
        receipts_.push_back({storeId, receipt});
        // The list is copied under the lock and written after its release, so notices on the
        // worker don't wait for the disk.
        kept = receipts_;
        writable = receiptsWritable_;
    }
    if (!writable) return;
    const std::filesystem::path path = receiptsPath();
    std::error_code error;
    Files::CreateDirectories(path.parent_path());
    // The full list is written each time. If that fails, the receipt still counts in memory and
    // the purchase still succeeds.
    if (!Files::WriteAtomic(path, StoreReceiptsToJson(kept), &error)) {
        Log::Error("SimulatedStore: cannot write " + path.string() + ": " + error.message());
    }
}

void SimulatedStore::LoadReceipts() {
    const std::filesystem::path path = receiptsPath();
    // No file simply means nothing was kept; the list is unchanged and writing stays allowed.
    if (!Files::Exists(path)) return;
    std::error_code error;
    const std::optional<std::string> text = Files::ReadAll(path, &error);
    // A failed read is given the same shape as a failed parse, so both take the one error branch
    // below.
    StoreReceiptsRead read = text
                                 ? ReadStoreReceipts(*text, path.string())
                                 : StoreReceiptsRead{{}, path.string() + ": cannot read: " + error.message()};
    const std::lock_guard lock(mutex_);
    if (read.error) {
        // Left for a person to mend: overwriting it would lose every purchase it holds.
        Log::Error("SimulatedStore: " + *read.error +
                   "; the file is left as it is and this run's purchases are not kept in it");
        // Nothing sets this back to true, so file writing stays off for the life of this object.
        receiptsWritable_ = false;
        return;
    }
    receipts_ = std::move(read.receipts);
}

void SimulatedStore::Succeed(std::string reportedId, std::string receipt, int frames) {
    delivery_.OnWorker(ReplyDelay::Frames(frames),
                       [this, id = std::move(reportedId), receipt = std::move(receipt)] {
                           // The listener in force at delivery gets the notice, not the one set at
                           // purchase. Without a callback the notice is dropped, while a kept
                           // receipt remains.
                           if (const auto notice = Listener().onPurchaseSucceeded) notice(id, receipt, true);
                       });
}

void SimulatedStore::Fail(std::string storeId, std::string message, int frames) {
    delivery_.OnWorker(ReplyDelay::Frames(frames),
                       [this, id = std::move(storeId), message = std::move(message)] {
                           if (const auto notice = Listener().onPurchaseFailed) notice(id, message);
                       });
}

}  // namespace engine
