#pragma once
// The game's advertising over the simulated ad network for the roster screens' tests: both kinds
// loaded, each ready one second of game time after its load.

#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "game/services/GameAds.h"

namespace game::roster_world {

inline void StartAds(engine::testkit::Harness& harness) {
    auto* ads = engine::SceneObject::Create("GameAds")->AddComponent<GameAds>();
    ads->_Config = engine::AssetRef<brume::FrameworkGlobalConfig>(
        engine::Resources::Load<brume::FrameworkGlobalConfig>("Config/FrameworkGlobalConfig"));
    ads->SetData("");
    ads->OnAllDataLoaded();
    harness.RunFrames(180);
}

}  // namespace game::roster_world
