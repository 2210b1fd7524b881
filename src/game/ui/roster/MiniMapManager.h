#pragma once
// The story strip of the main menu: a page of 11 nodes, those already passed, the current one and
// the boss nodes where a story reward fighter is fought. Story progress p is the count of versus
// wins: node p mod 11 of page p div 11. Each redraw also sets GlobalInfo's story boss (when the
// current node is a boss node) and whether the current node ends its page.

#include <memory>
#include <vector>

#include "engine/res/AssetRef.h"
#include "engine/res/Sprite.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BaseUIComp.h"
#include "game/ui/roster/PassedItem.h"

namespace game {

class MiniMapManager : public brume::BaseUIComp {
public:
    static constexpr int kNodesPerPage = 11;

    engine::Ref<PassedItem> PassedItemPrefab;  // hidden once the nodes are made
    std::vector<engine::Ref<PassedItem>> mListPasseds;
    engine::AssetRef<engine::Sprite> IconNormal;  // a passed node
    engine::AssetRef<engine::Sprite> IconActive;  // the current node

    ENGINE_REFLECT(PassedItemPrefab, IconNormal, IconActive)

    // Redraws the nodes and sets GlobalInfo's ConfigBoss, IndexSkinBoss and IsLastLevel.
    void UpdateUI();

protected:
    void Awake() override;
};

}  // namespace game
