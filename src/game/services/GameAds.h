#pragma once
// The game's advertising: the one instance of the advertising service (AdsManager::I() finds it in
// the game scene), and the two calls every screen makes. A rewarded request that finds nothing to
// show opens the "No Reward Ads" message; interstitials show on every second request unless
// advertisements are removed or the limited remove-ads reward runs; every rewarded view counts on
// each watch-ads daily task of today.
//
//   GameAds::ShowRewardAds(this, "", onReward, onFailure, onNoAds);
//   GameAds::ShowInter([this] { Leave(); }, UIIdentifier);

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/SceneSingletonSlot.h"
#include "framework/services/ads/AdsManager.h"

namespace brume {
class BaseUIMenu;
}

namespace game {

class GameAds : public brume::AdsManager {
public:
    using Action = std::function<void()>;

    static constexpr const char* kMessagePopup = "Popup/MessagePopup";

    // The game's own accessor: the GameAds of the loaded scenes, else a new "[@GameAds]".
    static GameAds* I() { return brume::detail::SceneSingletonSlot<GameAds>::Access(); }
    static GameAds* instance() { return I(); }
    static bool IsInstanceValid() { return brume::detail::SceneSingletonSlot<GameAds>::IsValid(); }

    // A rewarded advertisement for the screen `menu` (its path is the location). With the reward:
    // the watch-ads tasks count, then action01; without it (closed early, failed): action02. With
    // nothing to show: action03 at once and the "No Reward Ads" message, whose close runs action02;
    // while that message is open, nothing at all. Any action may be empty.
    static void ShowRewardAds(brume::BaseUIMenu* menu, const std::string& item_type, Action action01,
                              Action action02, Action action03);
    // An interstitial on every second request (the first after start-up shows); callBack always
    // runs, at once or when the advertisement closes.
    static void ShowInter(Action callBack, const std::string& location);
    // The last counted interstitial request fell on a showing turn.
    static bool IsShowAdsInter() { return sIsShowAdsInter; }
    // One more on every watch-ads task of today's list.
    static void CheckDailyTask();

    // Interstitial requests counted since start-up, minus one.
    static std::int32_t sInterstitialCount;
    static bool sIsShowAdsInter;

    static void ResetStatics();
};

}  // namespace game
