// GlobalInfo's shared popup fade and the offer checks the main menu chains on each visit. An offer
// popup these open gets an empty continuation slot, so the caller's chain stops at the first offer
// that opens.

#include <algorithm>
#include <any>

#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/GameHelper.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"

namespace game {
namespace {

bool IsShown(const char* path) { return brume::CanvasManager::IsSpecificUIShown(path) != nullptr; }

bool AdsRemoved() { return GameAds::I()->IsAdsRemoved(); }

void Run(const std::function<void()>& action) {
    if (action) action();
}

// A featured pack the player may still buy. A name the purchase service does not list is no offer:
// its popup would find no pack to show.
bool Offerable(const std::string& pack) {
    const bool* owned = GameIAP::I()->IAPPackOwnedList.Find(pack);
    return owned != nullptr && !*owned;
}

}  // namespace

// The fade runs on unscaled time: popups open while the game's time stands (pause, the end of a
// fight) and must still fade in, and fade out to run their continuation.
void GlobalInfo::AnimFadePopup(engine::CanvasGroup* canvasGroup, bool isDisablePopup,
                               std::function<void()> action, bool isSlowTimeScale) {
    const brume::TweenPreset& preset = valueAnimPopup;
    if (canvasGroup != nullptr) {
        if (!isDisablePopup) canvasGroup->SetAlpha(0.0f);
        canvasGroup->SetInteractable(!isDisablePopup);
        engine::KillTweens(*canvasGroup);
        const float end = isDisablePopup ? preset.V2End.y : preset.V2End.x;
        engine::TweenHandle fade = preset.Apply(engine::TweenFade(*canvasGroup, end, preset.Duration));
        fade.SetUpdate(true);
        if (action) fade.OnComplete(std::move(action));
        return;
    }
    if (!isSlowTimeScale) return;
    mSlowTimeValue = 1.0f;
    engine::TweenHandle slow = preset.Apply(engine::TweenFloat(
        *this, [this] { return mSlowTimeValue; }, [this](float value) { mSlowTimeValue = value; }, 0.0f,
        preset.Duration));
    slow.SetUpdate(true);
    slow.OnComplete([this] { engine::Time::SetTimeScale(mSlowTimeValue); });
}

void GlobalInfo::StopSlowTimeScale() { engine::KillTweens(*this); }

void GlobalInfo::CheckRemoveAds(std::function<void()> action) {
    if (IsShowRemoveAds && !AdsRemoved()) {
        IsShowRemoveAds = false;
        const bool noel = IsEventNoel();
        const char* path = noel ? UIIAPPackPopup : UIRemoveAdsPopup;
        if (!IsShown(path)) {
            brume::CanvasManager::Push(path, noel ? brume::InitParams{std::string("removeads"), std::any()}
                                                  : brume::InitParams{std::any()});
            return;
        }
    }
    Run(action);
}

void GlobalInfo::CheckRemoveAdsLimit(std::int32_t counterVisit, std::function<void()> action) {
    const GameData* profile = GameData::I();
    if (counterVisit % 5 == 0 && profile->IsActiveRemoveAdsLimit() && !AdsRemoved()) {
        // The limited offer already runs: the chain stops here.
        if (profile->IsRemoveAdsLimit()) return;
        if (!IsShown(UIRemoveAdsLimitPopup)) {
            brume::CanvasManager::Push(UIRemoveAdsLimitPopup, {std::any()});
            return;
        }
    }
    Run(action);
}

void GlobalInfo::CheckShowFullMP(std::int32_t /*counterVisit*/, std::function<void()> action) { Run(action); }

void GlobalInfo::CheckShowIAPPack(std::int32_t counterVisit, std::function<void()> action) {
    const bool due = counterVisit != 0 && counterVisit % 3 == 0 && GameData::I()->GetStoryModeProgress() > 3;
    if (!due) {
        Run(action);
        return;
    }
    std::vector<std::string> packs = ListShowPack;
    brume::GameHelper::Shuffle(packs, engine::Runtime::Current().random());
    const auto pack = std::find_if(packs.begin(), packs.end(), Offerable);
    // Every featured pack owned: the chain stops here.
    if (pack == packs.end()) return;
    if (IsShown(UIIAPPackPopup)) {
        Run(action);
        return;
    }
    brume::CanvasManager::Push(UIIAPPackPopup, {*pack, std::any()});
}

void GlobalInfo::CheckShowAdsRemoveAdsLimit(bool isShow) {
    GameData* profile = GameData::I();
    std::int32_t fights = profile->CounterShowAdsRemoveAdsLimit();
    if (isShow) {
        fights = std::clamp(fights - 1, 0, LongestRemoveAdsLimit);
        profile->SetCounterShowAdsRemoveAdsLimit(fights);
    }
    profile->SetIsRemoveAdsLimit(fights > 0);
}

void GlobalInfo::CheckShowBattlePassPremium(std::int32_t counterVisit, std::function<void()> action) {
    const bool due = counterVisit % 3 == 0 && !GameIAP::I()->BattlePassOffer() &&
                     !GameRemoteConfig::I()->ShowIAP_Ads && IsEventNoel() &&
                     !IsShown(UIBattlePassPremiumPopup);
    if (!due) return;
    brume::CanvasManager::Push(UIBattlePassPremiumPopup, {action ? std::any(std::move(action)) : std::any()});
}

}  // namespace game
