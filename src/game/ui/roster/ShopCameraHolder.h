#pragma once
// The object that carries the model slots of the shop's and the pack popup's fighter previews, with
// the camera that films them. It stays hidden except while one of those screens is open.
//
//   ShopCameraHolder::Show(true);   // a screen with previews opens
//   ChangeFighterItem* slot = ShopCameraHolder::I()->GetFighterItem("ShopSlot_starterpack_0");

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/core/ManualSingletonMono.h"
#include "game/ui/roster/ChangeFighterItem.h"

namespace game {

class ShopCameraHolder : public brume::ManualSingletonMono<ShopCameraHolder> {
public:
    // Every model slot below the holder, inactive ones included, in hierarchy order.
    std::vector<engine::Ref<ChangeFighterItem>> fighterItemList;

    // The first slot of that object name, or null.
    ChangeFighterItem* GetFighterItem(const std::string& name) const;
    // Shows or hides the registered holder's object; nothing without one.
    static void Show(bool shown);

protected:
    void Awake() override;
};

}  // namespace game
