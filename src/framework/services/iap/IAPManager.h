#pragma once
// The purchase service: owns the product catalogue, groups each product with its sale variants,
// starts purchases through a store wrapper and turns the store's answers into rewards, a save of the
// profile, the calling screen's result callback and the purchase reports of the analytics hub. A
// game derives from it to say what each reward grants.
//
//   GameIAP::I()->PurchaseItem("goldpack1", [](bool ok, const std::string& text) { ... }, UIIdentifier);
//
// The store answers on its own thread; every answer (result, price, product refresh) reaches the
// service through the main-thread queue and is handled there, a result one frame after the queue
// ran it. Each started purchase keeps its own callback: a result answers the oldest waiting
// purchase of its product group only, and a result that no purchase of this run waits for grants
// and saves as at launch, answering no screen.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/AssetRef.h"
#include "engine/routine/Routine.h"
#include "engine/rt/KeyValueMap.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "framework/core/ManualSingletonMono.h"
#include "framework/services/iap/ActivePackageInfo.h"
#include "framework/services/iap/IAPBaseWrapper.h"
#include "framework/services/iap/IAPPackages.h"

namespace brume {

// Which store wrapper the service creates: the store's own, a kind with no behaviour of its own, or
// none.
enum class eBillingSystem : int { BillingWrapper = 0, BaseWrapper = 1, Invalid = 2 };

class IAPManager : public ManualSingletonMono<IAPManager> {
public:
    // (success, the group's pack name on success or the store's message on failure).
    using CallbackDelegate = std::function<void(bool success, const std::string& text)>;

    static constexpr const char* kLaunchLocation = "launch";
    static constexpr const char* kUnknownPackage = "unknown package";
    static constexpr const char* kUnknownPackageId = "unknow package id";
    // Seconds after a purchase starts before the loading overlay goes by itself.
    static constexpr float kAutoHideLoadingSeconds = 10.0f;

    // --- Designer settings.
    engine::AssetRef<FrameworkGlobalConfig> _Config;
    eBillingSystem BillingSystemType = eBillingSystem::BillingWrapper;
    bool _ShowSimpleLoadingScreen = true;

    ENGINE_REFLECT(_Config, BillingSystemType, _ShowSimpleLoadingScreen)

    // The purchase catalogue of the configuration, or null.
    virtual IAPPackages* PackageConfig() const;

    // Starts a purchase of the group's current product. A name that is no group answers
    // (false, "unknown package") at once and asks the store nothing.
    virtual void PurchaseItem(const std::string& packageName, CallbackDelegate callback,
                              const std::string& purchaseLocation);
    // The store's local price of a store id; nothing for an unknown id. Main thread.
    void UpdatePrice(const std::string& identifier, double newPrice, const std::string& newCurrency);
    // Switches groups to the listed variants when they hold them.
    virtual void SetActivePackages(const std::vector<std::string>& newList);
    bool IsBoughtPackage(const std::string& productID);
    // Re-grants the restorable rewards of every product the store holds; false without a wrapper.
    bool RestorePurchase();
    void RestoreReward(const std::string& rewardName, std::int32_t rewardAmount);
    virtual bool CanRestoreReward(const std::string& rewardName);
    // Grants one reward line of a bought product.
    virtual void HandleReward(const std::string& rewardName, std::int32_t rewardAmount);
    // False while the location is empty, "unknown", "restore" or "launch".
    bool CanTrackIAP() const;

    // The product of a store id (the configured copy when `defaultPackage`), or null.
    virtual const PackageInfo* PackageIdentifierToPackageInfo(const std::string& id,
                                                              bool defaultPackage = false) const;
    // The group of a store id, or null.
    const ActivePackageInfo* PackageIdentifierToActivePackage(const std::string& id) const;
    // The pack name of the group of a store id; empty for an unknown id.
    std::string GroupPackageName(const std::string& id) const;

    const std::string& LastIAPPack() const { return mLastPackId; }
    const std::string& PurchaseLocation() const { return mPurchaseLocation; }
    // Purchases started and not answered yet, oldest first.
    std::size_t WaitingPurchaseCount() const { return mWaiting.size(); }

    // Raised on the main thread when the products or their ownership changed. Each new engine context
    // starts it empty.
    static engine::MulticastDelegate<> EventOnIAPPackRefreshed;

    // Pack name to the configured copy and to the copy whose price follows the store.
    engine::KeyValueMap<std::string, std::shared_ptr<PackageInfo>> mDefaultPackages;
    engine::KeyValueMap<std::string, std::shared_ptr<PackageInfo>> mCurrentPackages;
    // The groups, keyed by their base product's pack name, in catalogue order.
    engine::KeyValueMap<std::string, ActivePackageInfo> mActivePackages;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void OnIAPPackRefreshed();
    // The game's steps before the service's own grant, save, callback and report.
    virtual void OnPurchaseSucceededEvent(const std::string& packageId, const std::string& receipt,
                                          bool validated);
    virtual void TrackPurchase(const std::string& packageId, const std::string& receipt, bool validated,
                               const std::string& location);
    // Whether the store's results may be handled yet; a result waits, frame by frame, until they may.
    virtual bool CanHandlePurchases() const { return true; }
    virtual void ShowLoadingPopup();
    virtual void HideLoadingPopup();

    IAPBaseWrapper* billingSystem() const { return mBillingSystem.get(); }

private:
    struct WaitingPurchase {
        std::string group;  // the pack name of the group bought
        CallbackDelegate callback;
        std::string location;
    };

    void BuildCatalogue();
    void CreateBillingSystem();
    // From the store's thread: hand the answer to the main thread.
    void OnPurchaseSucceededEvent_AppUIThread(const std::string& packageId, const std::string& receipt,
                                              bool validated);
    void OnPurchaseFailedEvent(const std::string& packageId, const std::string& message);
    engine::Routine CROnPurchaseSucceededEvent(std::string packageId, std::string receipt, bool validated);
    engine::Routine CROnPurchaseFailedEvent(std::string packageId, std::string message);
    engine::Routine CRAutohideLoading();
    // Takes the oldest purchase waiting for the group (any group when empty), setting the location
    // of the result being handled: the purchase's own, else "launch".
    std::optional<WaitingPurchase> TakeWaiting(const std::string& group);
    void EndLoading();

    engine::Ref<IAPBaseWrapper> mBillingSystem;
    engine::Ref<IAPManager> mSelf;  // copied to the store's thread, which may outlive the service
    std::vector<WaitingPurchase> mWaiting;
    std::string mPurchaseLocation = kLaunchLocation;
    std::map<std::string, std::string> mPackageIdToPackageNameMapping;
    std::map<std::string, std::string> mPackageIdToGroupPackageNameMapping;
    std::string mLastPackId = "unknown";
    engine::RoutineHandle mAutohideLoading;
};

}  // namespace brume
