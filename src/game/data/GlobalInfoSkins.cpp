// GlobalInfo's lookups over the fighter table and its own designer values: skins and hats by name,
// the all-skins check, the winter background, the colour gradients and the sound of a landed hit.

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/HitData.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameIAP.h"
#include "game/shell/AudioHandle.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

const ConfigFighterRecord* FighterRow(std::int32_t id) {
    return ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
}

bool NamesNothing(const std::string& name) { return name.empty() || name == "None"; }

template <class Item, class NameOf>
std::int32_t FirstNamed(const std::vector<Item>& items, const std::string& name, NameOf nameOf) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (nameOf(items[i]) == name) return static_cast<std::int32_t>(i);
    }
    return 0;
}

// The fighter's skin at the index, or null outside the row (or without a row).
const SkinItem* SkinAt(std::int32_t id, std::int32_t indexSkin) {
    const ConfigFighterRecord* row = FighterRow(id);
    if (row == nullptr || indexSkin < 0 || static_cast<std::size_t>(indexSkin) >= row->skinItems.size()) {
        return nullptr;
    }
    return &row->skinItems[static_cast<std::size_t>(indexSkin)];
}

bool AllSet(const std::vector<bool>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
}

// The anchored position of a winter background on every screen that is not 4:3.
constexpr engine::Vector2 kNoelBackgroundPosition{0.0f, -50.0f};

}  // namespace

std::int32_t GlobalInfo::GetIndextSkin(std::int32_t id, const std::string& nameSkin) {
    const ConfigFighterRecord* row = FighterRow(id);
    if (row == nullptr || NamesNothing(nameSkin)) return 0;
    return FirstNamed(row->skinItems, nameSkin, [](const SkinItem& skin) { return skin.NameSkin; });
}

std::int32_t GlobalInfo::GetIndextSkinMask(std::int32_t id, const std::string& nameSkin) {
    const ConfigFighterRecord* row = FighterRow(id);
    if (row == nullptr || NamesNothing(nameSkin)) return 0;
    return FirstNamed(row->skinMaskItems, nameSkin, [](const SkinMaskItem& hat) { return hat.NameSkinMask; });
}

bool GlobalInfo::GetIndexSkinUseMask(std::int32_t id, std::int32_t indexSkin) {
    const SkinItem* skin = SkinAt(id, indexSkin);
    return skin != nullptr && skin->NameSkin == NameSkinMask;
}

bool GlobalInfo::GetIndexSkinUseNoel(std::int32_t id, std::int32_t indexSkin) {
    const SkinItem* skin = SkinAt(id, indexSkin);
    return skin != nullptr && skin->IsEventNoel;
}

void GlobalInfo::CheckAllSkinPack() {
    GameData* profile = GameData::I();
    if (profile->IsUnlockAllSkin()) return;
    // Without a roster nothing is proven owned; a vacuous "all" would be saved for good.
    bool everyOwned = !ConfigDataManager::availableFighters.empty();
    for (const std::int32_t id : ConfigDataManager::availableFighters) {
        const CharacterSaveInfo* progress = profile->FindCharacterProgress(id);
        if (progress == nullptr || !AllSet(progress->StatusSkin()) || !AllSet(progress->StatusSkinMask())) {
            everyOwned = false;
            break;
        }
    }
    profile->SetIsUnlockAllSkin(everyOwned);
    GameIAP::I()->IAPPackOwnedList.Set("allskinpack", everyOwned);
}

void GlobalInfo::CheckBacgroundOnEvent(engine::Image* background, bool status) {
    if (!status || background == nullptr) return;
    const GlobalInfo* info = I();
    background->SetSprite(info->BG_Atlas ? info->BG_Atlas->GetSprite(BG_Noel) : nullptr);
    const GameManager* manager = ExistingGameManager();
    const engine::Camera* menuCamera = manager ? manager->MenuCamera.get() : nullptr;
    // Without a menu camera there is no aspect to compare; the wide-screen placement is the common one.
    const bool fourToThree = menuCamera != nullptr && menuCamera->aspect() == AspectIpad;
    if (fourToThree) return;
    if (auto* rect = background->gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(kNoelBackgroundPosition);
    }
}

const engine::Gradient* GlobalInfo::GetGradientColor(const std::string& nameColor) {
    const GlobalInfo* info = I();
    const std::pair<const char*, const engine::Gradient*> byName[] = {
        {"Green", &info->gradient_Green},       {"Yellow", &info->gradient_Yellow},
        {"Red", &info->gradient_Red},           {"Blue", &info->gradient_Blue},
        {"PaleBlue", &info->gradient_PaleBlue}, {"Pink", &info->gradient_Pink},
        {"Purple", &info->gradient_Purple},
    };
    for (const auto& [name, gradient] : byName) {
        if (nameColor == name) return gradient;
    }
    return nullptr;
}

SoundIndex GlobalInfo::HitSoundFor(StateID attackerState, const HitData* hitData, engine::Random& random) {
    const bool hard = hitData != nullptr && hitData->hitType == HitType::Hard;
    if (attackerState == StateID::UltimateSkillStateID) {
        return hard ? SoundIndex::START_HIT_ULTIMATE : SoundIndex::START_HIT_NORMAL_ULTIMATE;
    }
    if (attackerState == StateID::NormalSkillStateID && !hard) return SoundIndex::START_HIT_SKILL;
    if (hard) return SoundIndex::HIT_FINAL;
    // HIT_6 is never drawn.
    const int first = static_cast<int>(SoundIndex::HIT_1);
    const int last = static_cast<int>(SoundIndex::HIT_5);
    return static_cast<SoundIndex>(random.Range(first, last + 1));
}

void GlobalInfo::PlaySoundRandomHit(AudioHandle* victimSound, StateID attackerState, const HitData* hitData) {
    if (victimSound == nullptr) return;
    // Which of the equivalent hit sounds plays changes nothing in the fight.
    victimSound->PlaySound(HitSoundFor(attackerState, hitData, engine::Runtime::Current().cosmeticRandom()));
}

}  // namespace game
