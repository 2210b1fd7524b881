/*
 * Holds the static delegates that carry a store wrapper's results to the service, and the
 * functions that raise them. Every wrapper shares these delegates, so a handler must be removed
 * before its owner goes; the static reset empties whatever is left.
 */
#include "framework/services/iap/IAPBaseWrapper.h"

#include "engine/scene/StaticReset.h"
#include "framework/services/iap/IAPManager.h"

namespace brume {

engine::MulticastDelegate<> IAPBaseWrapper::EventOnIAPPackRefreshed;
engine::MulticastDelegate<std::string, std::string, bool> IAPBaseWrapper::EventOnPurchaseSucceeded;
engine::MulticastDelegate<std::string, std::string> IAPBaseWrapper::EventOnPurchaseFailed;
engine::MulticastDelegate<std::string, double, std::string> IAPBaseWrapper::EventOnPriceUpdated;

namespace {

ENGINE_STATIC_RESET([] {
    IAPBaseWrapper::EventOnIAPPackRefreshed.Clear();
    IAPBaseWrapper::EventOnPurchaseSucceeded.Clear();
    IAPBaseWrapper::EventOnPurchaseFailed.Clear();
    IAPBaseWrapper::EventOnPriceUpdated.Clear();
});

}  // namespace

void IAPBaseWrapper::Init(const std::vector<std::any>& inputs) {
    if (inputs.empty()) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a first
    // input stored as a derived class's pointer leaves mManager as it was.
    if (IAPManager* const* manager = std::any_cast<IAPManager*>(&inputs[0])) mManager = *manager;
}

void IAPBaseWrapper::PurchaseSucceeded(const std::string& str, const std::string& receipt, bool validated) {
    EventOnPurchaseSucceeded.Invoke(str, receipt, validated);
}

void IAPBaseWrapper::PurchaseFailed(const std::string& str, const std::string& message) {
    EventOnPurchaseFailed.Invoke(str, message);
}

}  // namespace brume
