/*
 * Builds the product groups in Awake, then carries each purchase from a screen to the store and
 * its answer back. PurchaseItem turns a pack name into the store id of the group's active product
 * and records who waits; an answer is queued to the main thread, where a coroutine takes the
 * matching record, grants, saves and calls back. The maps and the waiting list have no lock, so
 * the handlers on the store's thread touch just mSelf and their arguments. Awake has to run before
 * Start, which needs the wrapper and mSelf.
 */
#include "framework/services/iap/IAPManager.h"

#include <algorithm>
#include <any>
#include <utility>

#include "engine/io/Log.h"
#include "engine/rt/TextForms.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/core/SaveGameManager.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/iap/BillingWrapper.h"
#include "framework/ui/CanvasManager.h"

namespace brume {

engine::MulticastDelegate<> IAPManager::EventOnIAPPackRefreshed;

namespace {

ENGINE_STATIC_RESET([] { IAPManager::EventOnIAPPackRefreshed.Clear(); });

// The result has at least one part: an empty id gives one empty part, and "a..b" gives three with
// an empty one in the middle.
std::vector<std::string> SplitAtDots(const std::string& id) {
    std::vector<std::string> parts(1);
    for (const char c : id) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// The first four parts, as the group key of a sale variant.
std::string FirstFourParts(const std::vector<std::string>& parts) {
    // The caller must have checked that there are four parts. "a.b.c.gold.sale" gives
    // "a.b.c.gold", the store id its base product must have.
    return parts[0] + "." + parts[1] + "." + parts[2] + "." + parts[3];
}

const std::string& StoreId(const PackageInfo& product) { return product.PackageIdentifier.getString(); }

}  // namespace

// --- Creation --------------------------------------------------------------------------------------

void IAPManager::Awake() {
    if (FrameworkGlobalConfig* config = _Config.get()) config->CheckTester();
    CreateBillingSystem();
    BuildCatalogue();
    ManualSingletonMono<IAPManager>::Awake();
    // Start's lambdas capture copies of this reference, so it must be set by then; a copy taken
    // while it is empty would make the queued refreshes and prices find no service and do nothing.
    mSelf = this;
    // The queue's component must exist before the store answers from its own thread.
    (void)MainThreadDispatcher::I();
}

void IAPManager::CreateBillingSystem() {
    switch (BillingSystemType) {
        case eBillingSystem::BillingWrapper:
            mBillingSystem = gameObject().AddComponent<BillingWrapper>();
            return;
        case eBillingSystem::BaseWrapper:
            mBillingSystem = gameObject().AddComponent<IAPBaseWrapper>();
            return;
        case eBillingSystem::Invalid:
            break;
    }
    // The service lives on without a wrapper: Start then subscribes to nothing, and
    // IsBoughtPackage and RestorePurchase answer false.
    engine::Log::Error("IAPManager invalid iap system " +
                       std::to_string(static_cast<int>(BillingSystemType)));
}

void IAPManager::BuildCatalogue() {
    const IAPPackages* config = PackageConfig();
    if (config == nullptr) return;
    const std::vector<const PackageInfo*> products = config->CurrentData();

    // First pass: the copies, the names, and the fewest and most parts of a store id.
    std::size_t fewest = 999;
    // The starting values give way to the first product's count. An empty catalogue keeps 999 and
    // 0, and neither pass creates anything.
    std::size_t most = 0;
    for (const PackageInfo* product : products) {
        std::shared_ptr<PackageInfo> configured = product->Clone();
        // A price of 4.99 in USD reads "4.99 USD" until UpdatePrice writes the store's own form,
        // "$4.99". The text is set before the two clones below, so both carry it.
        configured->DisplayPrice = engine::FormatDouble(product->Price) + " " + product->Currency;
        // Each map needs a clone of its own; with one shared record, UpdatePrice would overwrite
        // the configured price too.
        mDefaultPackages.Set(product->PackageName, configured->Clone());
        mCurrentPackages.Set(product->PackageName, configured->Clone());
        mPackageIdToPackageNameMapping[StoreId(*product)] = product->PackageName;
        const std::size_t parts = SplitAtDots(StoreId(*product)).size();
        fewest = std::min(fewest, parts);
        most = std::max(most, parts);
    }
    // One length for every id: none of them is a variant.
    if (fewest == most) ++most;

    // Second pass: each id with the most parts joins the group of its first four.
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<PackageInfo>>>> groups;
    // This needs its own pass: the highest part count is known only after all ids were read, and a
    // variant may stand before its base product in the catalogue.
    for (const PackageInfo* product : products) {
        const std::vector<std::string> parts = SplitAtDots(StoreId(*product));
        // With "a.b.c.gold" and "a.b.c.gold.sale" the most is 5: the first has fewer parts and is
        // its own key, the second is cut to "a.b.c.gold" and joins it. If all ids have four parts,
        // the most was raised to 5, so each forms its own group. The test for fewer than four also
        // keeps FirstFourParts within the vector.
        const std::string key =
            parts.size() < most || parts.size() < 4 ? StoreId(*product) : FirstFourParts(parts);
        const auto base = mPackageIdToPackageNameMapping.find(key);
        if (base == mPackageIdToPackageNameMapping.end()) {
            engine::Log::Error("IAPManager: the sale variant " + StoreId(*product) + " has no product " +
                               key + " to join; it is not sold");
            // The product keeps its entries in the name maps, but belongs to no group, so
            // PurchaseItem cannot reach it. Should the store still report it as bought,
            // OnPurchaseSucceededEvent falls back to its own pack name.
            continue;
        }
        mPackageIdToGroupPackageNameMapping[StoreId(*product)] = base->second;
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
        // The groups sit in a vector and are searched one by one, which keeps them in the order
        // the catalogue first names them.
        if (group == groups.end()) group = groups.insert(groups.end(), {key, {}});
        // The group shares the record with mCurrentPackages, so a later price shows in both. The
        // lookup cannot miss, since the first pass stored every pack name.
        group->second.push_back(*mCurrentPackages.Find(product->PackageName));
    }

    for (auto& [key, members] : groups) {
        ActivePackageInfo info;
        info.mDefaultPackageIdentifier = key;
        for (const std::shared_ptr<PackageInfo>& member : members) {
            info.mPackageList[StoreId(*member)] = member;
            // The product whose id equals the key is the one on sale until SetActivePackages picks
            // a variant.
            if (StoreId(*member) == key) info.mCurrentActivePackage = member;
        }
        if (!info.mCurrentActivePackage) continue;  // its base product is a variant of another group
        // The name is copied out before the call below moves the group it is read from.
        std::string name = info.mCurrentActivePackage->PackageName;
        mActivePackages.Set(std::move(name), std::move(info));
    }
}

void IAPManager::Start() {
    IAPBaseWrapper* wrapper = billingSystem();
    if (wrapper == nullptr) return;
    // The any must hold exactly an IAPManager*, the type IAPBaseWrapper::Init asks for; here
    // `this` has that type even when the object is a game's derived service.
    wrapper->Init({std::any(this)});
    IAPBaseWrapper::EventOnPurchaseSucceeded.Add(
        this, [this](const std::string& id, const std::string& receipt, bool validated) {
            OnPurchaseSucceededEvent_AppUIThread(id, receipt, validated);
        });
    IAPBaseWrapper::EventOnPurchaseFailed.Add(
        this,
        [this](const std::string& id, const std::string& message) { OnPurchaseFailedEvent(id, message); });
    // The refresh and the prices come on the store's thread as well.
    IAPBaseWrapper::EventOnIAPPackRefreshed.Add(this, [self = mSelf] {
        // The reference is resolved inside the queued step, on the main thread, because the
        // service may be destroyed between the store's report and the moment the queue runs it.
        MainThreadDispatcher::Enqueue([self] {
            if (IAPManager* service = self.get()) service->OnIAPPackRefreshed();
        });
    });
    IAPBaseWrapper::EventOnPriceUpdated.Add(
        this, [self = mSelf](const std::string& id, double price, const std::string& currency) {
            MainThreadDispatcher::Enqueue([self, id, price, currency] {
                if (IAPManager* service = self.get()) service->UpdatePrice(id, price, currency);
            });
        });
}

void IAPManager::OnDestroy() {
    // The delegates are static and outlive the service, while the two result handlers capture a
    // plain `this`; left subscribed, they would be called on a destroyed object.
    IAPBaseWrapper::EventOnPurchaseSucceeded.Remove(this);
    IAPBaseWrapper::EventOnPurchaseFailed.Remove(this);
    IAPBaseWrapper::EventOnIAPPackRefreshed.Remove(this);
    IAPBaseWrapper::EventOnPriceUpdated.Remove(this);
    ManualSingletonMono<IAPManager>::OnDestroy();
}

IAPPackages* IAPManager::PackageConfig() const {
    const FrameworkGlobalConfig* config = _Config.get();
    return config ? config->IAPConfig() : nullptr;
}

// --- Purchases -------------------------------------------------------------------------------------

void IAPManager::PurchaseItem(const std::string& packageName, CallbackDelegate callback,
                              const std::string& purchaseLocation) {
    const ActivePackageInfo* group = mActivePackages.Find(packageName);
    if (group == nullptr || group->CurrentActivePackage() == nullptr) {
        engine::Log::Warning("IAPManager: no product group '" + packageName + "' is on sale");
        if (callback) callback(false, kUnknownPackage);
        return;
    }
    // The pack name stands for the whole group, so with a sale variant active the store is asked
    // for the variant's id, not the base product's.
    const std::string storeId = StoreId(*group->CurrentActivePackage());
    // The record keeps the group's pack name instead of the store id, so the answer still finds it
    // if SetActivePackages switches the group meanwhile.
    mWaiting.push_back({packageName, std::move(callback), purchaseLocation});
    mPurchaseLocation = purchaseLocation;
    if (IAPBaseWrapper* wrapper = billingSystem()) wrapper->PurchaseItem(storeId);
    if (TrackingManager* hub = TrackingManager::Find()) hub->TrackIAPClick(storeId, purchaseLocation);
    if (_ShowSimpleLoadingScreen) {
        ShowLoadingPopup();
        // An earlier purchase's timer must not hide this one's overlay. With purchases at 0 and 8
        // seconds, the old timer would hide it at 10, after two seconds; the new one runs until
        // 18.
        if (mAutohideLoading) StopCoroutine(mAutohideLoading);
        mAutohideLoading = StartCoroutine(CRAutohideLoading());
    }
}

engine::Routine IAPManager::CRAutohideLoading() {
    co_await engine::WaitForSeconds(kAutoHideLoadingSeconds);
    // Just the overlay goes. The waiting record stays, so an answer that comes after the ten
    // seconds still reaches its callback.
    if (_ShowSimpleLoadingScreen) HideLoadingPopup();
}

void IAPManager::OnPurchaseSucceededEvent_AppUIThread(const std::string& packageId,
                                                      const std::string& receipt, bool validated) {
    // The strings are captured by value, as the store's references may be gone when the queue runs
    // the step.
    MainThreadDispatcher::Enqueue([self = mSelf, packageId, receipt, validated] {
        if (IAPManager* service = self.get()) {
            service->StartCoroutine(service->CROnPurchaseSucceededEvent(packageId, receipt, validated));
        }
    });
}

// The strings are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first co_await.
engine::Routine IAPManager::CROnPurchaseSucceededEvent(std::string packageId, std::string receipt,
                                                       bool validated) {
    co_await engine::NextFrame{};
    while (!CanHandlePurchases()) co_await engine::NextFrame{};
    OnPurchaseSucceededEvent(packageId, receipt, validated);
}

void IAPManager::OnPurchaseSucceededEvent(const std::string& packageId, const std::string& receipt,
                                          bool validated) {
    if (_ShowSimpleLoadingScreen) HideLoadingPopup();
    // LastIAPPack answers "unknown" if the id turns out not to be in the catalogue; a known id
    // replaces it below.
    mLastPackId = "unknown";
    const PackageInfo* product = PackageIdentifierToPackageInfo(packageId, false);
    if (product == nullptr) {
        // The store sold what the catalogue does not hold: the purchase it answers hears a failure.
        std::optional<WaitingPurchase> waiting = TakeWaiting("");
        // The empty group name made TakeWaiting take the oldest purchase of any group, as an
        // unknown id tells nothing about which one was meant.
        if (waiting && waiting->callback) waiting->callback(false, kUnknownPackageId);
        EndLoading();
        return;
    }
    mLastPackId = packageId;
    std::string group = GroupPackageName(packageId);
    // A variant that found no base product has no group, so its own pack name is used for the
    // lookup and for the callback's text.
    if (group.empty()) group = product->PackageName;
    std::optional<WaitingPurchase> waiting = TakeWaiting(group);

    // A copy: a grant may reach code that replaces the product.
    const std::vector<RewardInfo> rewards = product->Rewards;
    for (const RewardInfo& reward : rewards) HandleReward(reward.Name, reward.Amount);
    // The save follows all reward lines and comes before the callback, so the grant is already
    // part of the saved profile when a screen reacts to it.
    SaveGameManager::I()->Save(true, true, true);
    if (waiting && waiting->callback) waiting->callback(true, group);
    // TakeWaiting has set the location: the purchase's own, or "launch" when none was waiting, in
    // which case CanTrackIAP refuses and nothing is reported.
    if (CanTrackIAP()) TrackPurchase(packageId, receipt, validated, mPurchaseLocation);
    OnIAPPackRefreshed();
    EndLoading();
}

void IAPManager::OnPurchaseFailedEvent(const std::string& packageId, const std::string& message) {
    MainThreadDispatcher::Enqueue([self = mSelf, packageId, message] {
        if (IAPManager* service = self.get()) {
            service->StartCoroutine(service->CROnPurchaseFailedEvent(packageId, message));
        }
    });
}

engine::Routine IAPManager::CROnPurchaseFailedEvent(std::string packageId, std::string message) {
    co_await engine::NextFrame{};
    if (_ShowSimpleLoadingScreen) HideLoadingPopup();
    // An id without a group gives an empty name here, and the failure then answers the oldest
    // waiting purchase of any group.
    std::optional<WaitingPurchase> waiting = TakeWaiting(GroupPackageName(packageId));
    if (waiting && waiting->callback) waiting->callback(false, message);
    EndLoading();
}

// New purchases are appended, so the first match is the oldest. With gold, gems, gold waiting,
// "gems" takes the second and an empty name takes the first gold.
std::optional<IAPManager::WaitingPurchase> IAPManager::TakeWaiting(const std::string& group) {
    const auto it = std::find_if(mWaiting.begin(), mWaiting.end(),
                                 [&](const WaitingPurchase& w) { return group.empty() || w.group == group; });
    if (it == mWaiting.end()) {
        mPurchaseLocation = kLaunchLocation;
        return std::nullopt;
    }
    // The record is moved out first, because erase destroys the element and invalidates the
    // iterator.
    WaitingPurchase taken = std::move(*it);
    mWaiting.erase(it);
    mPurchaseLocation = taken.location;
    return taken;
}

void IAPManager::EndLoading() {
    // This cancels the timer and leaves the overlay alone; the callers hide it themselves.
    if (mAutohideLoading) StopCoroutine(mAutohideLoading);
    mAutohideLoading = {};
}

void IAPManager::TrackPurchase(const std::string& packageId, const std::string& receipt, bool validated,
                               const std::string& location) {
    if (TrackingManager* hub = TrackingManager::Find())
        hub->TrackIAPPurchase(packageId, receipt, validated, location);
}

bool IAPManager::CanTrackIAP() const {
    const std::string& location = mPurchaseLocation;
    return !location.empty() && location != "unknown" && location != "restore" && location != kLaunchLocation;
}

void IAPManager::HandleReward(const std::string& /*rewardName*/, std::int32_t /*rewardAmount*/) {
    engine::Log::Info("Need to override");
}

bool IAPManager::CanRestoreReward(const std::string& /*rewardName*/) { return false; }

void IAPManager::RestoreReward(const std::string& rewardName, std::int32_t rewardAmount) {
    // CanRestoreReward answers false here, so a restore grants nothing until a game's class
    // overrides it to name the rewards that may be granted again.
    if (CanRestoreReward(rewardName)) HandleReward(rewardName, rewardAmount);
}

bool IAPManager::RestorePurchase() {
    IAPBaseWrapper* wrapper = billingSystem();
    if (wrapper == nullptr) return false;
    // This map holds sale variants as well as base products, so a product bought through a variant
    // is found under the variant's own store id.
    for (const auto& [name, product] : mCurrentPackages) {
        if (!wrapper->IsBoughtPackage(StoreId(*product))) continue;
        const std::vector<RewardInfo> rewards = product->Rewards;
        for (const RewardInfo& reward : rewards) RestoreReward(reward.Name, reward.Amount);
    }
    mPurchaseLocation = "restore";
    // The word goes through PurchaseItem in the place of a store id. No waiting record is made for
    // it, so the restore has no callback of its own.
    wrapper->PurchaseItem("restore");
    return true;
}

bool IAPManager::IsBoughtPackage(const std::string& productID) {
    IAPBaseWrapper* wrapper = billingSystem();
    return wrapper != nullptr && wrapper->IsBoughtPackage(productID);
}

// --- Catalogue -------------------------------------------------------------------------------------

void IAPManager::UpdatePrice(const std::string& identifier, double newPrice, const std::string& newCurrency) {
    const auto name = mPackageIdToPackageNameMapping.find(identifier);
    if (name == mPackageIdToPackageNameMapping.end()) return;
    std::shared_ptr<PackageInfo>* record = mCurrentPackages.Find(name->second);
    if (record == nullptr) return;
    // The record is changed in place, so the groups that share it see the new price at once, while
    // the configured copy keeps its own.
    PackageInfo& product = **record;
    product.Currency = newCurrency;
    product.Price = newPrice;
    product.DisplayPrice = newCurrency == "USD" ? "$" + engine::FormatDouble(newPrice)
                                                : engine::FormatDouble(newPrice) + " " + newCurrency;
}

void IAPManager::SetActivePackages(const std::vector<std::string>& newList) {
    for (const std::string& id : newList) {
        for (const auto& [groupName, info] : mActivePackages) {
            // A store id has to contain the group's pack name and be listed in the group.
            // "a.b.c.gold2.sale" contains both "gold" and "gold2", and the member lookup below
            // then settles which group owns it. If two ids name the same group, the later one
            // wins.
            if (id.find(groupName) == std::string::npos) continue;
            const auto member = info.mPackageList.find(id);
            if (member != info.mPackageList.end())
                mActivePackages.Find(groupName)->mCurrentActivePackage = member->second;
        }
    }
    // Raised once after the whole list, even when no group was switched.
    EventOnIAPPackRefreshed.Invoke();
}

const PackageInfo* IAPManager::PackageIdentifierToPackageInfo(const std::string& id,
                                                              bool defaultPackage) const {
    const auto name = mPackageIdToPackageNameMapping.find(id);
    if (name == mPackageIdToPackageNameMapping.end()) return nullptr;
    const auto& packages = defaultPackage ? mDefaultPackages : mCurrentPackages;
    const std::shared_ptr<PackageInfo>* record = packages.Find(name->second);
    // The pointer is borrowed from the map and lasts as long as the map or a group keeps the
    // record.
    return record ? record->get() : nullptr;
}

const ActivePackageInfo* IAPManager::PackageIdentifierToActivePackage(const std::string& id) const {
    const std::string group = GroupPackageName(id);
    return group.empty() ? nullptr : mActivePackages.Find(group);
}

std::string IAPManager::GroupPackageName(const std::string& id) const {
    const auto group = mPackageIdToGroupPackageNameMapping.find(id);
    // Empty covers two cases: an id the catalogue does not hold, and a variant whose base product
    // is missing.
    return group == mPackageIdToGroupPackageNameMapping.end() ? std::string() : group->second;
}

// --- Overlay and refresh ---------------------------------------------------------------------------

void IAPManager::ShowLoadingPopup() { CanvasManager::ShowSystemLoadingPopup(true); }

void IAPManager::HideLoadingPopup() { CanvasManager::ShowSystemLoadingPopup(false); }

// This raises the service's own event, not the wrapper's event of the same name, whose handler in
// Start leads here through the main-thread queue.
void IAPManager::OnIAPPackRefreshed() { EventOnIAPPackRefreshed.Invoke(); }

}  // namespace brume
