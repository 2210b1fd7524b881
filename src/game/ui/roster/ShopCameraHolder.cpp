/*
 * Gathers the model slots below its object at Awake, then hides that object until Show turns it
 * on; GetFighterItem searches the gathered list by object name.
 */
#include "game/ui/roster/ShopCameraHolder.h"

#include "engine/scene/SceneObject.h"

namespace game {

void ShopCameraHolder::Awake() {
    ManualSingletonMono<ShopCameraHolder>::Awake();
    fighterItemList.clear();
    for (ChangeFighterItem* slot : gameObject().GetComponentsInChildren<ChangeFighterItem>(true))
        fighterItemList.emplace_back(slot);
    gameObject().SetActive(false);
}

ChangeFighterItem* ShopCameraHolder::GetFighterItem(const std::string& name) const {
    for (const engine::Ref<ChangeFighterItem>& slot : fighterItemList) {
        // A Ref that no longer leads to a slot is passed over.
        if (ChangeFighterItem* item = slot.get(); item && item->gameObject().name() == name) return item;
    }
    return nullptr;
}

void ShopCameraHolder::Show(bool shown) {
    if (ShopCameraHolder* holder = I()) holder->gameObject().SetActive(shown);
}

}  // namespace game
