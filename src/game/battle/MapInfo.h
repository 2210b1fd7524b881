#pragma once
// The arena of an arena scene: its playing extents, the two spawn points, the invisible floor,
// ceiling and side walls it builds when the scene starts, walls that follow the camera's visible
// edges every frame, the double-damage effect and the full-screen cut-in behind an ultimate, with
// the arena's decor hidden while it runs.
//
// Built at start, under a child "MapCollider" at local zero, each a box on its own child:
//   "bottom" (layer MAP): upper face on `ground`;  "top" (MAP): lower face on `sky`;
//   "left", "right" (WALL): inner face on the object's x, moved each frame to the camera's edges
//   and kept inside the arena.
// The fighters stand on "bottom" and are stopped by "left" and "right".

#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/BaseUIComp.h"

namespace engine {
class Transform;
}

namespace game {

class MapInfo : public brume::BaseUIComp {
public:
    // Thickness of the generated colliders, and the half of it by which the walls are shifted out.
    static constexpr float ColliderSize = 10.0f;
    static constexpr float LeftRightOffset = 5.0f;

    float left = 0.0f;  // x of the arena's left and right edges
    float right = 0.0f;
    float sky = 0.0f;  // y of the arena's top and of its floor
    float ground = 0.0f;
    engine::Ref<engine::SceneObject> p1SpawmPoint;  // start positions of the player and the opponent
    engine::Ref<engine::SceneObject> p2SpawmPoint;
    engine::Ref<engine::SceneObject> MapGround;  // nothing reads it
    engine::Ref<engine::SceneObject> VFX_X2_Damage;
    std::vector<engine::Ref<engine::SceneObject>> mapObjs;     // decor hidden during a cut-in
    std::vector<engine::Ref<engine::SceneObject>> mapEffects;  // effects hidden during a cut-in
    engine::Ref<engine::SceneObject> Cutscene_UltiSkill_P1;
    engine::Ref<engine::SceneObject> Cutscene_UltiSkill_P2;
    engine::Ref<engine::SceneObject> FX_Snow_01;  // optional: the winter theme's snowfall
    float plusPosX = 5.0f;                        // horizontal distance of a cut-in from the camera

    ENGINE_REFLECT(left, right, sky, ground, p1SpawmPoint, p2SpawmPoint, MapGround, VFX_X2_Damage, mapObjs,
                   mapEffects, Cutscene_UltiSkill_P1, Cutscene_UltiSkill_P2, FX_Snow_01, plusPosX)

    // The arena's extents, from the start on: centre ((left + right) / 2, (sky + ground) / 2, 0), size
    // (right - left, sky - ground, 1).
    const engine::Bounds& MapBound() const { return mMapBound; }
    engine::BoxCollider2D* botCollider() const { return mBotCollider.get(); }
    engine::BoxCollider2D* topCollider() const { return mTopCollider.get(); }
    engine::BoxCollider2D* leftCollider() const { return mLeftCollider.get(); }
    engine::BoxCollider2D* rightCollider() const { return mRightCollider.get(); }

    // Shows the double-damage effect; it stays on for the rest of the arena's life.
    void UpdateX2Damge();
    // Start the cut-in routine of the player's (P1) or the opponent's (P2) ultimate: `on` when it
    // starts, off when it ends; `body` is that fighter's body.
    void UpdateBlackSceenP1(bool on, engine::Transform* body);
    void UpdateBlackSceenP2(bool on, engine::Transform* body);

protected:
    // While enabled it listens to the battle screen's double-damage and black-screen events.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void BuildColliders();
    engine::BoxCollider2D* AddCollider(engine::SceneObject& parent, const char* name, const char* layer,
                                       engine::Vector3 localPosition, engine::Vector2 size,
                                       engine::Vector2 offset);
    void FollowCamera();
    // At the end of the frame: shows the side's cut-in and hides the decor (on), or, once neither
    // ultimate runs any more, shows the decor again (off).
    engine::Routine CutInRoutine(engine::Ref<engine::SceneObject> cutIn, bool on,
                                 engine::Ref<engine::SceneObject> body);
    void PlaceCutIn(engine::SceneObject& cutIn, const engine::Transform& body) const;
    static void SetAllActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active);

    engine::Bounds mMapBound;
    engine::Ref<engine::BoxCollider2D> mBotCollider;
    engine::Ref<engine::BoxCollider2D> mTopCollider;
    engine::Ref<engine::BoxCollider2D> mLeftCollider;
    engine::Ref<engine::BoxCollider2D> mRightCollider;
};

}  // namespace game
