#include "game/services/GameIAP.h"

#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/GameData.h"

namespace game {

void GameIAP::ExternalPurchaseBattlePass(bool /*from_ads*/) {
    mSaveData.BattlePassOffer = true;
    mDataChanged = true;
}

void GameIAP::UpdateOwnedPack() {
    GameData* profile = GameData::I();
    for (const auto& [groupName, group] : mActivePackages) {
        const brume::PackageInfo* product = group.CurrentActivePackage();
        bool owned = false;
        if (product != nullptr && product->PackageName == FIRSTTIMEBONUS_Pack) {
            owned = !profile->IsFirstTimePack();
        } else if (product != nullptr && product->PackageName == ALLSKIN_Pack) {
            owned = profile->IsUnlockAllSkin();
        }
        IAPPackOwnedList.Set(groupName, owned);
    }
}

std::string GameIAP::GetData() { return engine::ToJson(mSaveData); }

void GameIAP::SetData(const std::string& text) {
    mSaveData = SaveData{};
    if (!text.empty() && !engine::FromJson(text, mSaveData, kSaveKey)) {
        engine::Log::Warning("GameIAP: the saved purchase record is not readable; starting afresh");
    }
}

void GameIAP::RegisterSaveData() { brume::SaveGameManager::I()->RegisterMandatoryData(kSaveKey, this); }

}  // namespace game
