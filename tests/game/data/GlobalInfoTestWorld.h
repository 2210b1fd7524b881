#pragma once
// The smallest game scene GlobalInfo's operations need: a fresh engine context, the screen stack on
// the "UI/" root with the repository's screen templates, GlobalInfo from its template, the game
// manager as a routine host (disabled, so the start-up sequence never runs), the time source, small
// tables, and a profile and daily state loaded as a new player. Screens opened and analytics sent
// are read back as plain texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "framework/core/SaveGameManager.h"
#include "framework/core/TimeServer.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/RegisterBattleComponents.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/data/RegisterGlobalInfoComponents.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/GameTracking.h"
#include "game/services/PackageInfoCustom.h"
#include "game/shell/GameManager.h"
#include "game/ui/battle/RegisterBattleScreens.h"
#include "game/ui/events/RegisterEventScreens.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/roster/RegisterRosterComponents.h"
#include "support/AnalyticsLog.h"
#include "support/framework/TrackingTestKit.h"
#include "support/game/TestRoster.h"

namespace game::global_info_world {

inline ConfigFighterRecord Fighter(std::int32_t id, std::vector<std::string> skins,
                                   std::vector<std::string> hats = {},
                                   CurrencyType currency = CurrencyType::GOLD) {
    ConfigFighterRecord row;
    row.id = id;
    row.name = "Fighter" + std::to_string(id);
    row.price_type = currency;
    row.unlock_price = id == 1 || id == 8 ? 0 : 500;
    for (const auto& name : skins) {
        SkinItem skin;
        skin.NameSkin = name;
        skin.MaterialLink = "Mat_" + std::to_string(id) + "_" + name;
        skin.IsEventNoel = name == "Winter";
        row.skinItems.push_back(skin);
    }
    for (const auto& name : hats) {
        SkinMaskItem hat;
        hat.NameSkinMask = name;
        row.skinMaskItems.push_back(hat);
    }
    return row;
}

// Purchasable fighters 1, 2, 3, 4, 5, 6 and 8, of which 1 and 8 are free (and so owned by a new
// player) and 4 and 6 are never handed out by the first-time pack; and 7, which only the
// random-reward advertisement offers.
inline std::vector<ConfigFighterRecord> Roster() {
    std::vector<ConfigFighterRecord> rows;
    for (std::int32_t id : {1, 2, 3, 4, 5, 6, 8})
        rows.push_back(Fighter(id, {"Default", "Skin" + std::to_string(id)}));
    rows.push_back(Fighter(7, {"Default", "Skin7"}, {}, CurrencyType::RANDOM_ADS));
    return rows;
}

using testsupport::InstallRoster;

inline void InstallArenas(int rows) {
    auto table = std::make_shared<ConfigMap>();
    for (int i = 0; i < rows; ++i) {
        ConfigMapItem row;
        row.id = i;
        row.nameMap = "Arena" + std::to_string(i);
        table->records.push_back(row);
    }
    ConfigDataManager::configMap = std::move(table);
}

struct RewardRow {
    std::int32_t id;
    std::int32_t levelStory;
};

inline void InstallRewardFighters(const std::vector<RewardRow>& rows) {
    auto table = std::make_shared<ConfigRewardFighter>();
    for (const RewardRow& r : rows) {
        ConfigRewardFigwhterRecord row;
        row.id = r.id;
        row.LevelStory = r.levelStory;
        row.name = "Reward" + std::to_string(r.id);
        table->records.push_back(row);
    }
    ConfigDataManager::configRewardFighter = std::move(table);
}

// A pack on sale in the purchase service: reward lines by name and amount.
inline void PutPackOnSale(const std::string& group, std::vector<brume::RewardInfo> rewards,
                          std::vector<brume::RewardInfo> adsRewards = {}) {
    auto product = std::make_shared<PackageInfoCustom>();
    product->PackageName = group;
    product->Rewards = std::move(rewards);
    product->RewardsIOS = std::move(adsRewards);
    brume::ActivePackageInfo info;
    info.mCurrentActivePackage = product;
    GameIAP::I()->mActivePackages.Set(group, info);
}

class World {
public:
    World() { Build(); }

    engine::testkit::Harness& harness() { return harness_; }
    GameData& profile() { return *GameData::I(); }
    DailyRewardManager& daily() { return *DailyRewardManager::I(); }
    GlobalInfo& info() { return *GlobalInfo::I(); }

    // A second launch over the same data folder: the scene and the records are rebuilt and loaded
    // from what was saved.
    void Relaunch() {
        harness_.Relaunch();
        Build();
    }

    void ForgetReports() {
        analytics_.Mark();
        opened_.clear();
    }

    // Analytics events since the last ForgetReports, as "name(key=value, ...)".
    std::vector<std::string> Analytics() const { return analytics_.Lines(); }
    // Only the events of one name.
    std::vector<std::string> Analytics(const std::string& name) const { return analytics_.Lines(name); }

    // Paths of the screens opened since the last ForgetReports, in order.
    const std::vector<std::string>& Opened() const { return opened_; }
    // The open screen of the path, or null.
    static brume::BaseUIMenu* Shown(const std::string& path) {
        return brume::CanvasManager::IsSpecificUIShown(path);
    }
    static RewardPopup* ShownReward() { return dynamic_cast<RewardPopup*>(Shown(GlobalInfo::UIRewardPopup)); }

    // Presses the reward popup's continue button and lets its fade-out finish.
    void ContinueReward() {
        RewardPopup* popup = ShownReward();
        ASSERT_NE(popup, nullptr) << "no reward popup is open";
        ASSERT_NE(popup->ContinueButton.get(), nullptr);
        engine::Ui::Tap(*popup->ContinueButton);
        harness_.RunFrames(30);
    }

    GameManager* gameManager() const { return gameManager_; }

private:
    void Build() {
        RegisterGlobalInfoComponents();
        RegisterEventScreens();
        RegisterRosterComponents();
        RegisterBattleComponents();
        RegisterBattleScreens();
        engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
        engine::Canvas::Create()->gameObject().AddComponent<brume::CanvasManager>();
        brume::CanvasManager::Init(GlobalInfo::UIDefaultPath, "Menu/TestMenuA");
        engine::Instantiate(engine::Resources::Load<engine::Template>("Prefabs/GlobalInfo").get());
        // A routine host only: disabled before its first frame, so it never starts the game.
        gameManager_ = engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        gameManager_->SetEnabled(false);

        InstallRoster(Roster());
        InstallArenas(4);
        InstallRewardFighters({});
        brume::CanvasManager::EventOnMenuPushed.Add(
            this, [this](brume::BaseUIMenu* screen) { opened_.push_back(screen->UIIdentifier); });

        // The game's analytics, ready as they are in a running game.
        engine::SceneObject::Create("GameTracking")->AddComponent<GameTracking>();
        testsupport::MakeTrackingReady(harness_);
        GameData::I()->RegisterSaveData();
        DailyRewardManager::I()->RegisterSaveData();
        brume::SaveGameManager::I()->Load(true, false, true);
        ForgetReports();
    }

    engine::testkit::Harness harness_;
    GameManager* gameManager_ = nullptr;
    testsupport::AnalyticsLog analytics_;
    std::vector<std::string> opened_;
};

}  // namespace game::global_info_world
