#include "game/ui/roster/BoosterPopup.h"

#include <any>
#include <utility>

#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/AudioManager.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace game {

void BoosterPopup::Awake() {
    const auto& boosters = ConfigDataManager::configBooster;
    DailyRewardManager::I()->AddStatusBooster(boosters ? boosters->rowCount() : 0);
    if (engine::Button* fight = FightButton.get()) fight->onClick.AddListener(this, [this] { Fight(); });
    if (engine::Button* back = BackButton.get()) back->onClick.AddListener(this, [this] { Back(); });
}

void BoosterPopup::Init(const brume::InitParams& initParams) {
    BaseUIMenu::Init(initParams);
    const auto* action = initParams.empty() ? nullptr : std::any_cast<std::function<void()>>(&initParams[0]);
    mAction = action ? *action : std::function<void()>();
    GlobalInfo::I()->AnimFadePopup(Holder.get(), false, {});
}

void BoosterPopup::Fight() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    GlobalInfo::I()->AnimFadePopup(Holder.get(), true, [this] {
        // The tournament's own fight start arrives with its screen.
        if (GameData::I()->CurrentGameMode() == GameMode::TOURNAMENT) return;
        auto* menu =
            dynamic_cast<ChooseFighterMenu*>(brume::CanvasManager::GetMenu(GlobalInfo::UIChooseFighterMenu));
        if (menu == nullptr) return;
        menu->OnFight();
        Pop();
    });
    if (std::function<void()> action = mAction) action();
}

void BoosterPopup::Back() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (std::function<void()> action = mAction) action();
    GlobalInfo::I()->AnimFadePopup(Holder.get(), true, [this] { Pop(); });
}

}  // namespace game
