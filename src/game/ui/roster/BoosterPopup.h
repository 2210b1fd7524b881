#pragma once
// The one-fight booster popup at "Popup/BoosterPopup": a card per booster row (health, damage,
// energy), each taken for one rewarded advertisement and kept in the daily booster flags until a
// battle is left or the day changes. Taking the last booster, or Fight, closes the popup and starts
// the fight through the screen that opened it (the tournament screen in a tournament, else the main
// menu), which answers "OnFight" by name; the popup closes even when that screen is gone. Back (and
// the back key) closes it without fighting.
//
//   CanvasManager::Push(GlobalInfo::UIBoosterPopup, {std::function<void()>(fadeTheOpenerBackIn)});
//
// The opener's continuation runs once per opening, on Fight or Back. Fight reports each booster's
// use ("POWER_BOOST_HP", "POWER_BOOST_DMG", "POWER_BOOST_KI"); Back reports nothing.

#include <functional>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/SharedEnums.h"
#include "game/ui/roster/BoosterItem.h"

namespace engine {
class SceneObject;
}

namespace game {

class BoosterPopup : public brume::BaseUIMenu {
public:
    // The name the opening screen registers its fight start under.
    static constexpr const char* kOpenerFight = "OnFight";

    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Button> BackButton;
    std::vector<engine::Ref<BoosterItem>> Boosters;  // card k shows booster row k
    engine::Ref<engine::Button> FightButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, BackButton, Boosters, FightButton, AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { Back(); }

    void Booster(BoosterItem* booster);
    void Fight();
    void Back();

    // The reward a booster kind grants; None for anything else.
    static RewardType CheckBoosterType(BoosterType type);

    // Fight on the main menu or the tournament screen: `fightNow` at once before the first match or
    // with every booster taken; else `panel` fades out and the popup opens over it, fading it back
    // in when the popup closes.
    static void OpenOrFight(const engine::Ref<engine::CanvasGroup>& panel,
                            const std::function<void()>& fightNow);

protected:
    void Awake() override;

private:
    enum class Choice { Open, AdRequested, Claiming, Closing };

    void OnRewarded(engine::Ref<BoosterItem> booster);
    void StartFightThroughOpener();
    bool AllTaken() const;

    std::function<void()> mAction;
    Choice mChoice = Choice::Open;
};

}  // namespace game
