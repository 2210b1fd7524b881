#pragma once
// The scene of an arena (Scenes/Arenas/<nameMap>), three roots in this order, so that each frame
// the camera moves before the arena puts its walls on the camera's edges:
//
//   "BattleManager"  the battle manager, its arena "Map"
//   "BattleCamera"   the rig; below it "Shake" (the shake), below that "Camera" (the main camera)
//                    with the two ultimate backdrops "CutScene_BG_P1" and "CutScene_BG_P2"
//   "Map"            the arena and its fog; below it the spawn points "P1Spawn" and "P2Spawn" on
//                    the floor, "Ground", the decor under "Decor", the looping effects under
//                    "Effects", "VFX_X2_Damage", the cut-ins "Cutscene_UltiSkill_P1" and "_P2", and
//                    "FX_Snow_01" when the arena shows the winter snow

#include "content/ArenaSheet.h"
#include "engine/io/Json.h"
#include "game/data/ConfigMap.h"

namespace content {

engine::Json ArenaScene(const ArenasSheet& sheet, const ArenaSheet& arena, const game::ConfigMapItem& row);

}  // namespace content
