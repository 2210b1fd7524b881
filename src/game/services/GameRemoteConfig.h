#pragma once
// The game's remote parameters: the framework's service with the game's two switches, "ads_pack"
// (packs sold for rewarded advertisements) and "battlepass", their raw texts kept in the saved
// record "remote_config", the winter-theme flag (from the device's UTC date, not remote), and the
// event that announces every applied fetch. The switches are off until a fetch of this run turns
// them on; start-up opens the main menu at the first raise of EventUpdateParam, or after its own
// time-out.
//
//   GameRemoteConfig::I()->RegisterSaveData();      // the game manager, first of the records
//   if (GameRemoteConfig::I()->IsEventNoel) ...      // read afresh at every use
//   GameRemoteConfig::EventUpdateParam.Add(this, [this] { OpenMainMenu(); });

#include <cstdint>
#include <optional>
#include <string>

#include "engine/rt/DateTime.h"
#include "engine/rt/KeyValueMap.h"
#include "engine/rt/MulticastDelegate.h"
#include "engine/rt/Reflect.h"
#include "framework/core/ISaveData.h"
#include "framework/core/SceneSingletonSlot.h"
#include "framework/services/remote/BackendRemoteConfig.h"

namespace game {

class GameRemoteConfig : public brume::BackendRemoteConfig, public brume::ISaveData {
public:
    // The saved record. Field names are the keys of the saved text.
    struct SaveGameData {
        std::string StatusShowIAP_Ads;  // last remote text of "ads_pack"; "Off" after every load
        std::string StatusBattlePass;   // last remote text of "battlepass"; never applied at load

        ENGINE_REFLECT(StatusShowIAP_Ads, StatusBattlePass)
    };

    static constexpr const char* kSaveKey = "remote_config";
    static constexpr const char* ADS_PACK = "ads_pack";
    static constexpr const char* BATTLE_PASS = "battlepass";
    // The winter theme runs while the device's UTC clock is before this instant.
    static const engine::DateTime EndEventNoel;

    // Raised after remote parameters have been applied. Every new engine context starts it empty.
    static engine::MulticastDelegate<> EventUpdateParam;

    // The GameRemoteConfig of the loaded scenes, else a new "[@GameRemoteConfig]".
    static GameRemoteConfig* I() { return brume::detail::SceneSingletonSlot<GameRemoteConfig>::Access(); }
    static GameRemoteConfig* instance() { return I(); }
    static bool IsInstanceValid() { return brume::detail::SceneSingletonSlot<GameRemoteConfig>::IsValid(); }

    // Off until a fetch of this run turns them on.
    bool ShowIAP_Ads = false;
    bool ShowBattlePass = false;
    // Set when the record loads, from the device's UTC date; only the tester toggles it afterwards.
    bool IsEventNoel = false;
    // The ads-pack mode is on and has at least one price.
    bool AdsPackFeatureAvailable = false;
    // Days played before the promotion starts.
    std::int32_t AdsPackAvailableDay = 0;
    // Hours the promotion runs once started.
    std::int32_t AdsPackHourLimit = 0;
    // Pack name to the rewarded advertisements that buy it; absent until the ads-pack switch applies.
    std::optional<engine::KeyValueMap<std::string, std::int32_t>> AdsPackPrice;

    // The raw pack-advertisement status text of the saved record ("On", "Off", or a remote text).
    const std::string& StatusShowIAP_Ads() const { return mSaveData.StatusShowIAP_Ads; }
    void SetStatusShowIAP_Ads(const std::string& status);
    const std::string& StatusBattlePass() const { return mSaveData.StatusBattlePass; }

    // The text, lower-cased, is exactly "on".
    static bool GetStrStatus(const std::string& text);

    // The game's keys join the defaults, as empty texts.
    void SetupDefaultConfig(engine::ConfigDefaults defaults) override;
    // The game's switches, then the framework's keys, then EventUpdateParam.
    void UpdateGameParams() override;
    // Derives the ads-pack state from the stored status text; true when it may have changed. When on,
    // every pack of the purchase catalogue is priced at its advertisement price, and the feature is
    // available while the catalogue has packs.
    bool UpdateAdsPackData();
    // The feature is on, the promotion runs and the pack has an advertisement price.
    bool IsAdsPackAvailable(const std::string& packName) const;

    // --- Save interface.
    std::string GetData() override;
    // Reads the record (empty: a new one), stores "Off" as the pack status and sets the winter theme
    // from the device's UTC date.
    void SetData(const std::string& text) override;
    void OnAllDataLoaded() override;
    void RegisterSaveData() override;
    bool DataChanged() const override { return mDataChanged; }
    void SetDataChanged(bool changed) override { mDataChanged = changed; }

    const SaveGameData& saveData() const { return mSaveData; }

private:
    SaveGameData mSaveData;
    bool mDataChanged = false;
};

}  // namespace game
