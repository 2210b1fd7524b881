/*
 * Passes a screen's advertisement request to the service and turns the outcome into the caller's
 * callbacks. Rewarded requests either play or fall back to a message popup. Interstitials are
 * thinned out by a static counter that lasts across calls until ResetStatics.
 */
#include "game/services/GameAds.h"

#include <any>

#include "engine/scene/StaticReset.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDailyTask.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameTracking.h"

namespace game {
namespace {

ENGINE_STATIC_RESET([] { GameAds::ResetStatics(); });

}  // namespace

std::int32_t GameAds::sInterstitialCount = -1;
bool GameAds::sIsShowAdsInter = false;

void GameAds::ResetStatics() {
    sInterstitialCount = -1;
    sIsShowAdsInter = false;
}

void GameAds::ShowRewardAds(brume::BaseUIMenu* menu, const std::string& item_type, Action action01,
                            Action action02, Action action03) {
    GameTracking::ADS_REWARD_TIEM_TYPE = item_type;
    const std::string location = menu != nullptr ? menu->UIIdentifier : std::string();
    brume::AdsManager* ads = brume::AdsManager::I();
    if (ads->IsRewardAvailable(location)) {
        ads->ShowRewardVideo(
            [action01, action02](bool result) {
                if (result) {
                    // Counted before action01, so the caller's reward code already sees the
                    // updated tasks.
                    CheckDailyTask();
                    if (action01) action01();
                } else if (action02) {
                    action02();
                }
            },
            location, item_type);
        return;
    }
    // Repeated presses never stack messages.
    if (brume::CanvasManager::IsSpecificUIShown(kMessagePopup) != nullptr) return;
    if (action03) action03();
    brume::CanvasManager::Push(kMessagePopup, {std::string(GlobalInfo::NoAdsTitle),
                                               std::string(GlobalInfo::NoAdsContent), std::move(action02)});
}

void GameAds::ShowInter(Action callBack, const std::string& location) {
    brume::AdsManager* ads = brume::AdsManager::I();
    if (!ads->IsAdsRemoved() && !GameData::I()->IsRemoveAdsLimit()) {
        // From -1 the first request gives 0, which is even and shows; the second gives 1 and goes
        // straight to callBack; the third gives 2 and shows. Requests made while advertisements
        // are removed skip this step, so the alternation resumes where it stopped.
        sInterstitialCount += 1;
        sIsShowAdsInter = sInterstitialCount % 2 == 0;
        if (sIsShowAdsInter) {
            ads->ShowInterstitial(
                [callBack](bool) {
                    if (callBack) callBack();
                },
                location);
            // The advertisement's callback now owns callBack; falling through would run it twice.
            return;
        }
    }
    if (callBack) callBack();
}

void GameAds::CheckDailyTask() {
    // No break after a match: each watch-ads entry advances, identified by its position in the
    // list.
    for (std::size_t i = 0; i < GlobalInfo::ConfigTask.size(); ++i) {
        if (GlobalInfo::ConfigTask[i].Task == TaskType::WatchADS) {
            DailyRewardManager::I()->CounterDailyTask(static_cast<std::int32_t>(i));
        }
    }
}

}  // namespace game
