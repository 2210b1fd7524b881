/*
 * Builds the surroundings in which the battle pass menu can be opened, tapped and left by a test.
 * The constructor sets up the recording return screens and the purchase service. A test then
 * chooses the mode with Remote, installs its tiers with Pass, sets story progress or ad views, and
 * calls Open. The tiers, the mode flags and the recorded returns live in static or global state,
 * so each test has to set what it relies on before opening. The helpers that open, leave or close
 * something also run time past the popup fade, so the screens have settled when they return.
 */
#pragma once
// The battle pass's world: the result screens' world (advertising over the simulated network) with
// the purchase service on the shipped catalogue over the simulated store, a pass table of the test's
// own, and a stand-in for each screen the pass goes back to that records what it was opened with.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/RegisterComponent.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/events/BattlePassMenu.h"
#include "game/ui/events/BattlePassPremiumPopup.h"
#include "game/ui/events/RewardPopup.h"

namespace game::battle_pass_world {

// Remembers the values of its last opening, then closes.
class ReturnScreen : public brume::BaseUIMenu {
public:
    // Static, so the entries outlive the screens that wrote them; the world's constructor empties
    // it for each test. Each opening adds its own identifier and values.
    static inline std::vector<std::pair<std::string, brume::InitParams>> opened;
    void Init(const brume::InitParams& initParams) override { opened.push_back({UIIdentifier, initParams}); }
};

struct Tier {
    std::int32_t level;
    RewardData reward;
    bool gold = false;
    std::string nameSkin = "";
    // Paid in place of a fighter whose named skin or hat the player already owns.
    RewardData alternative = RewardData(RewardType::GOLD, 50);
};

inline std::vector<ConfigBattlePassRecord> Rows(const std::vector<Tier>& tiers) {
    std::vector<ConfigBattlePassRecord> rows;
    for (const Tier& t : tiers) {
        ConfigBattlePassRecord row;
        // The id is the row's position, 0 for the first tier, which is also the index used for
        // claim status and reports.
        row.id = static_cast<std::int32_t>(rows.size());
        row.level = t.level;
        row.reward = t.reward;
        row.NameSkin = t.nameSkin;
        row.IsFrameGold = t.gold;
        row.reward_Alternative = t.alternative;
        rows.push_back(row);
    }
    return rows;
}

class BattlePassWorld : public result_screens::ResultScreensWorld {
protected:
    BattlePassWorld() {
        ReturnScreen::opened.clear();
        engine::RegisterComponent<ReturnScreen, brume::BaseUIMenu>("TestReturnScreen");
        // Both return paths get the same small template, so either one opens the recording screen
        // instead of a real menu.
        for (const char* path : {GlobalInfo::UIChooseFighterMenu, GlobalInfo::UIFusionMenu}) {
            h().resources().AddText(
                std::string("UI/") + path,
                R"({"type": "Template", "components": {"TestReturnScreen": {"_UILayer": 1}}})");
        }
        StartPurchases();
    }

    // The purchase service on the shipped catalogue, every record loaded.
    void StartPurchases() {
        // A manager from an earlier setup is destroyed and given a frame to go before the new one
        // is made.
        if (brume::IAPManager* made = brume::IAPManager::I()) {
            engine::SceneObject::Destroy(&made->gameObject());
            Frames(1);
        }
        engine::SceneObject* holder = engine::SceneObject::Create("GameIAP");
        // Kept inactive while the component is added and configured, so the service is switched on
        // only with its config in place.
        holder->SetActive(false);
        iap = holder->AddComponent<GameIAP>();
        iap->_Config = engine::AssetRef<brume::FrameworkGlobalConfig>(
            engine::Resources::Load<brume::FrameworkGlobalConfig>("Config/FrameworkGlobalConfig"));
        iap->_ShowSimpleLoadingScreen = false;
        holder->SetActive(true);
        iap->OnAllDataLoaded();
        iap->UpdateOwnedPack();
        Frames(2);
    }

    // Can be called again to replace the tiers, but has to come before Open, whose menu shows the
    // table installed at that time. The daily manager is told both tier counts for its claim
    // flags.
    void Pass(const std::vector<Tier>& normal, const std::vector<Tier>& special) {
        auto table = std::make_shared<ConfigBattlePass>();
        table->ConfigNormal = Rows(normal);
        table->ConfigSpecial = Rows(special);
        ConfigDataManager::configBattlePass = table;
        world.daily().AddStatusBattlePassNormal(static_cast<std::int32_t>(normal.size()));
        world.daily().AddStatusBattlePassSpecial(static_cast<std::int32_t>(special.size()));
    }

    BattlePassMenu* Open(brume::InitParams params = {}) {
        auto* pass = Push<BattlePassMenu>(BattlePassMenu::kPath, std::move(params));
        Seconds(Fade() + 0.1);
        return pass;
    }
    void Leave(BattlePassMenu* pass) {
        pass->Back();
        Seconds(Fade() + 0.1);
    }
    static BattlePassPremiumPopup* Offer() {
        return Shown<BattlePassPremiumPopup>(GlobalInfo::UIBattlePassPremiumPopup);
    }
    static RewardPopup* Reward() { return Shown<RewardPopup>(GlobalInfo::UIRewardPopup); }
    static double Fade() { return GlobalInfo::I()->valueAnimPopup.Duration; }
    // A button that is absent counts as not shown, so callers need no null check.
    static bool Active(const engine::Button* button) {
        return button && button->gameObject().activeInHierarchy();
    }
    static BattlePassItem* Item(BattlePassMenu* pass, bool special, std::size_t index) {
        // Uses at(), so an index beyond the track throws instead of reading past its end.
        return pass->items(special).at(index).get();
    }
    static void Remote(bool adsPack, bool winter) {
        GameRemoteConfig::I()->ShowIAP_Ads = adsPack;
        GameRemoteConfig::I()->IsEventNoel = winter;
    }
    void Progress(std::int32_t story) { world.profile().SetStoryModeProgress(story); }
    void WatchAds(int count) {
        for (int i = 0; i < count; ++i) {
            GameAds::ShowRewardAds(
                nullptr, "", [] {}, [] {}, [] {});
            // Each ad is run to its end before the next starts, so that each one counts as a view.
            LetTheAdEnd();
        }
    }
    engine::SimulatedStore& Store() { return engine::Sdk::Current().simulatedStore(); }
    // Closes every reward popup as it comes; the rewards shown, in order.
    std::vector<RewardType> CloseRewards() {
        std::vector<RewardType> shown;
        // The bound of 20 ends the loop even if reward popups kept coming.
        for (int guard = 0; guard < 20 && Reward() != nullptr; ++guard) {
            shown.push_back(Reward()->reward().Type());
            world.ContinueReward();
            Seconds(Fade() + 0.1);
        }
        return shown;
    }

    // Set by StartPurchases, and so valid from the constructor on.
    GameIAP* iap = nullptr;
};

}  // namespace game::battle_pass_world
