#pragma once
// One fighter preview of a pack: the fighter's name, damage and stars, and its live model in the
// shop camera holder's slot of the name set on the preview (none when that name is empty).
//
//   preview->SetData(row);   // once, when the pack's card or area is filled
//   preview->UpdateUI();     // every opening: the model plays its idle again

#include <optional>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/ui/roster/ChangeFighterItem.h"

namespace game {

class ShopFighterItem : public brume::BaseUIComp {
public:
    std::string mNameChangeFighterItem;  // object name of the model slot; empty: texts only
    engine::Ref<engine::Label> NameFighterText;
    engine::Ref<engine::Label> DmgText;
    std::vector<engine::Ref<engine::Image>> IconStar;

    ENGINE_REFLECT(mNameChangeFighterItem, NameFighterText, DmgText, IconStar)

    // Dresses the slot's model in skin 1 (skin 0 when the row has no second skin), without a hat.
    void SetData(const ConfigFighterRecord& config);
    void UpdateUI();

    // The fighter shown, or null before SetData.
    const ConfigFighterRecord* GetConfig() const { return mConfig ? &*mConfig : nullptr; }
    ChangeFighterItem* changeFighterItem() const { return mChangeFighterItem.get(); }

private:
    engine::Ref<ChangeFighterItem> mChangeFighterItem;
    std::optional<ConfigFighterRecord> mConfig;
};

}  // namespace game
