/*
 * Applies the game's two remote switches and keeps their raw texts in the saved record. A fetch
 * enters through UpdateGameParams, which stores each text and derives its state from it, lets the
 * framework apply its own keys, then raises the static event. The ads-pack state is always derived
 * from the stored status text, so that text has to be written before UpdateAdsPackData runs.
 * IsAdsPackAvailable then combines the derived prices with the promotion state held by GameData.
 */
#include "game/services/GameRemoteConfig.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "engine/rt/TextForms.h"
#include "engine/scene/StaticReset.h"
#include "framework/core/SaveGameManager.h"
#include "framework/core/Utility.h"
#include "game/data/GameData.h"
#include "game/services/GameIAP.h"
#include "game/services/PackageInfoCustom.h"

namespace game {
namespace {

ENGINE_STATIC_RESET([] { GameRemoteConfig::EventUpdateParam.Clear(); });

}  // namespace

const engine::DateTime GameRemoteConfig::EndEventNoel{2021, 12, 27};
engine::MulticastDelegate<> GameRemoteConfig::EventUpdateParam;

void GameRemoteConfig::SetStatusShowIAP_Ads(const std::string& status) {
    mSaveData.StatusShowIAP_Ads = status;
}

// Case is ignored but nothing is trimmed: "On" and "ON" give true, while "on " with a trailing
// space, "true" or an empty text give false.
bool GameRemoteConfig::GetStrStatus(const std::string& text) { return engine::ToLower(text) == "on"; }

void GameRemoteConfig::SetupDefaultConfig(engine::ConfigDefaults defaults) {
    defaults.Set(ADS_PACK, std::string());
    defaults.Set(BATTLE_PASS, std::string());
    // The map is moved away here, so the game's keys have to be set before this call.
    brume::BackendRemoteConfig::SetupDefaultConfig(std::move(defaults));
}

void GameRemoteConfig::UpdateGameParams() {
    // A key without a value leaves the stored text and the switch as they were.
    if (const auto adsPack = GetValue(ADS_PACK)) {
        mSaveData.StatusShowIAP_Ads = adsPack->GetStringValue();
        if (UpdateAdsPackData()) {
            mDataChanged = true;
            GameData::I()->RecheckAdPack();
        }
    }
    if (const auto battlePass = GetValue(BATTLE_PASS)) {
        mSaveData.StatusBattlePass = battlePass->GetStringValue();
        ShowBattlePass = GetStrStatus(mSaveData.StatusBattlePass);
    }
    brume::BackendRemoteConfig::UpdateGameParams();
    // Raised last, so listeners see the game's and the framework's values already applied.
    EventUpdateParam.Invoke();
}

bool GameRemoteConfig::UpdateAdsPackData() {
    // An empty text counts as no setting at all, unlike "off": the prices are dropped and the
    // caller is told to recheck.
    if (mSaveData.StatusShowIAP_Ads.empty()) {
        AdsPackPrice.reset();
        AdsPackFeatureAvailable = false;
        return true;
    }
    ShowIAP_Ads = GetStrStatus(mSaveData.StatusShowIAP_Ads);
    if (!ShowIAP_Ads) return false;
    AdsPackAvailableDay = 0;
    AdsPackHourLimit = 9999999;
    // Every pack of the catalogue, at its price in advertisements.
    engine::KeyValueMap<std::string, std::int32_t> prices;
    const brume::IAPPackages* catalogue = GameIAP::I()->PackageConfig();
    if (catalogue != nullptr) {
        for (const brume::PackageInfo* product : catalogue->CurrentData()) {
            // Products of another type have no advertisement price and are passed over.
            if (const auto* custom = dynamic_cast<const PackageInfoCustom*>(product)) {
                prices.Set(custom->PackageName, custom->PriceAds);
            }
        }
    }
    AdsPackFeatureAvailable = !prices.empty();
    AdsPackPrice = std::move(prices);
    return true;
}

bool GameRemoteConfig::IsAdsPackAvailable(const std::string& packName) const {
    return AdsPackFeatureAvailable && GameData::I()->IsAdsPromoRunning() && AdsPackPrice &&
           AdsPackPrice->Contains(packName);
}

std::string GameRemoteConfig::GetData() { return engine::ToJson(mSaveData); }

void GameRemoteConfig::SetData(const std::string& text) {
    // Reset before parsing, so an empty text, which skips the parse, leaves an empty record.
    mSaveData = SaveGameData{};
    if (!text.empty() && !engine::FromJson(text, mSaveData, kSaveKey)) {
        engine::Log::Warning(
            "GameRemoteConfig: the saved remote parameters are not readable; starting afresh");
    }
    // The ads-pack mode comes on only when a fetch of this run says so.
    mSaveData.StatusShowIAP_Ads = "Off";
    IsEventNoel = brume::Utility::GetCurrentTime() < EndEventNoel;
}

void GameRemoteConfig::OnAllDataLoaded() {
    // A status that is still empty gives true and prompts the recheck; the "Off" stored by SetData
    // does not.
    if (UpdateAdsPackData()) GameData::I()->RecheckAdPack();
}

void GameRemoteConfig::RegisterSaveData() {
    brume::SaveGameManager::I()->RegisterMandatoryData(kSaveKey, this);
}

}  // namespace game
