/*
 * Builds the arena's colliders once, then keeps the side walls on the camera's edges and switches
 * decor around ultimates. Start must run before the walls can follow, since it creates them and
 * computes the bounds that limit them. Battle screen events arrive through the handlers added in
 * OnEnable, and each black-screen event starts its own coroutine, so both sides' routines can
 * overlap; the shared ultimate flags decide when the decor returns.
 */
#include "game/battle/MapInfo.h"

#include <algorithm>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/battle/ArenaExtents.h"
#include "game/battle/BattleCamera.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/battle/BattleMenu.h"

namespace game {

void MapInfo::Start() {
    if (engine::SceneObject* snow = FX_Snow_01.get()) snow->SetActive(GameRemoteConfig::I()->IsEventNoel);
    // These begin hidden whatever state the scene was saved in; the events switch them on.
    for (const auto* effect : {&VFX_X2_Damage, &Cutscene_UltiSkill_P1, &Cutscene_UltiSkill_P2}) {
        if (engine::SceneObject* object = effect->get()) object->SetActive(false);
    }
    BuildColliders();
    const ArenaExtents extents{left, right, sky, ground};
    // The bounds hold half sizes, hence the 0.5.
    mMapBound = {extents.center(), extents.size(1.0f) * 0.5f};
}

void MapInfo::BuildColliders() {
    engine::SceneObject* holder = engine::SceneObject::Create("MapCollider", &gameObject());
    holder->transform().SetLocalPosition(engine::Vector3::zero());
    // The extra length carries floor and ceiling beyond the arena's edges: a 40 wide arena gets
    // boxes 1040 wide.
    const float width = right - left + 1000.0f;
    const float height = sky - ground + 500.0f;
    const float middle = (ground + sky) / 2.0f;
    // The centre lies half a thickness below the floor line: with ground at -2 it is at -7, and
    // the upper face is at -2.
    mBotCollider = AddCollider(*holder, "bottom", "MAP", {0.0f, ground - LeftRightOffset, 0.0f},
                               {width, ColliderSize}, engine::Vector2::zero());
    mTopCollider = AddCollider(*holder, "top", "MAP", {0.0f, sky + LeftRightOffset, 0.0f},
                               {width, ColliderSize}, engine::Vector2::zero());
    // Parked far outside until FollowCamera first places it. The offset pushes the box outward
    // from its object, so the object's x is the inner face and can be set straight to an edge.
    mLeftCollider = AddCollider(*holder, "left", "WALL", {-9999.0f, middle, 0.0f}, {ColliderSize, height},
                                {-LeftRightOffset, 0.0f});
    mRightCollider = AddCollider(*holder, "right", "WALL", {9999.0f, middle, 0.0f}, {ColliderSize, height},
                                 {LeftRightOffset, 0.0f});
}

engine::BoxCollider2D* MapInfo::AddCollider(engine::SceneObject& parent, const char* name, const char* layer,
                                            engine::Vector3 localPosition, engine::Vector2 size,
                                            engine::Vector2 offset) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &parent);
    // Fighters find these boxes by layer and name prefix, so both must match what
    // FighterPhysicController looks for.
    object->SetLayer(engine::LayerMask::NameToLayer(layer));
    object->transform().SetLocalPosition(localPosition);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

void MapInfo::OnEnable() {
    // Registered under this object as the key, which OnDisable uses to remove the handlers.
    BattleMenu::EventUpdateX2Damge.Add(this, [this] { UpdateX2Damge(); });
    BattleMenu::EventUpdateBlackSceenP1.Add(
        this, [this](bool on, engine::Transform* body) { UpdateBlackSceenP1(on, body); });
    BattleMenu::EventUpdateBlackSceenP2.Add(
        this, [this](bool on, engine::Transform* body) { UpdateBlackSceenP2(on, body); });
}

void MapInfo::OnDisable() {
    BattleMenu::EventUpdateX2Damge.Remove(this);
    BattleMenu::EventUpdateBlackSceenP1.Remove(this);
    BattleMenu::EventUpdateBlackSceenP2.Remove(this);
}

void MapInfo::Update() { FollowCamera(); }

// The walls stand on the camera's visible edges, but never outside the arena.
void MapInfo::FollowCamera() {
    const BattleCamera* camera = BattleCamera::Find();
    if (camera == nullptr) return;
    const float middle = (ground + sky) / 2.0f;
    if (engine::BoxCollider2D* wall = mLeftCollider.get()) {
        // The inner of the two edges wins: with the arena's edge at -10, a camera edge at -12
        // gives -10 and one at -6 gives -6.
        wall->transform().SetPosition({std::max(camera->GetLeft(), mMapBound.min().x), middle, 0.0f});
    }
    if (engine::BoxCollider2D* wall = mRightCollider.get()) {
        wall->transform().SetPosition({std::min(camera->GetRight(), mMapBound.max().x), middle, 0.0f});
    }
}

void MapInfo::UpdateX2Damge() {
    if (engine::SceneObject* effect = VFX_X2_Damage.get()) effect->SetActive(true);
}

void MapInfo::UpdateBlackSceenP1(bool on, engine::Transform* body) {
    StartCoroutine(CutInRoutine(Cutscene_UltiSkill_P1, on, body ? &body->gameObject() : nullptr));
}

void MapInfo::UpdateBlackSceenP2(bool on, engine::Transform* body) {
    StartCoroutine(CutInRoutine(Cutscene_UltiSkill_P2, on, body ? &body->gameObject() : nullptr));
}

// Both references are taken by value, so they live in the coroutine across its waits, and each is
// looked up again when used because its object may be gone by then.
engine::Routine MapInfo::CutInRoutine(engine::Ref<engine::SceneObject> cutIn, bool on,
                                      engine::Ref<engine::SceneObject> body) {
    co_await engine::WaitForEndOfFrame{};
    // This side's cut-in goes off at once even if the other ultimate is still running; only the
    // decor waits.
    if (engine::SceneObject* shown = cutIn.get()) shown->SetActive(on);
    if (on) {
        SetAllActive(mapObjs, false);
        if (engine::SceneObject* shown = cutIn.get(); shown && body.get()) {
            PlaceCutIn(*shown, body.get()->transform());
        }
        SetAllActive(mapEffects, false);
        co_return;
    }
    // Keeps the decor hidden while either side's ultimate runs, so the first to end doesn't reveal
    // it behind the other's cut-in.
    co_await engine::WaitUntil([] { return !BattleMenu::IsUltimateP1 && !BattleMenu::IsUltimateP2; });
    SetAllActive(mapObjs, true);
    SetAllActive(mapEffects, true);
}

// The cut-in takes the body's mirroring and stands beside the camera on the side the body faces;
// its parent is taken to sit at the world origin.
void MapInfo::PlaceCutIn(engine::SceneObject& cutIn, const engine::Transform& body) const {
    const engine::Vector3 scale = body.localScale();
    cutIn.transform().SetLocalScale(scale);
    const BattleCamera* camera = BattleCamera::Find();
    const engine::Vector3 rig = camera ? camera->transform().position() : engine::Vector3::zero();
    // With the camera at 3 and a distance of 5, a body facing right puts the cut-in at 8, and one
    // facing left at -2.
    const float x = scale.x > 0.0f ? rig.x + plusPosX : rig.x - plusPosX;
    cutIn.transform().SetLocalPosition({x, rig.y, cutIn.transform().localPosition().z});
}

void MapInfo::SetAllActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& ref : objects) {
        // Empty or vanished list entries are passed over.
        if (engine::SceneObject* object = ref.get()) object->SetActive(active);
    }
}

}  // namespace game
