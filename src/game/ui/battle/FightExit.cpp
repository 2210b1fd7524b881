/*
 * Puts an interstitial between a fight and the step that leaves it, once story progress has
 * reached LevelStoryToShowAdsInter; below that, the step runs at once.
 */
#include "game/ui/battle/FightExit.h"

#include <utility>

#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"

namespace game::FightExit {
namespace {

void ApplyInterstitialRule(Rule rule) {
    if (rule == Rule::AfterQuit || GameRemoteConfig::I()->ShowIAP_Ads) {
        GlobalInfo::CheckShowAdsRemoveAdsLimit(true);
    } else if (GameAds::IsShowAdsInter()) {
        GlobalInfo::IsShowRemoveAds = true;
    }
}

}  // namespace

void Leave(const std::string& location, Rule rule, std::function<void()> leave) {
    if (GameData::I()->GetStoryModeProgress() < GlobalInfo::LevelStoryToShowAdsInter) {
        if (leave) leave();
        return;
    }
    GameAds::ShowInter(
        [rule, leave = std::move(leave)] {
            // Applied before leaving, so the next screen finds the remove-ads state already
            // updated.
            ApplyInterstitialRule(rule);
            if (leave) leave();
        },
        location);
}

}  // namespace game::FightExit
