#pragma once
// The arena's camera rig, one per arena scene: it keeps both fighters in view, zooms out as they
// move apart, stays inside the arena, shakes on the heaviest ultimate blows and fades in the dark
// backdrop behind an ultimate.
//
//   BattleCamera::Find()->Init(map);            // last step of the battle's load: starts following
//   BattleCamera::Find()->ShakeCamera(0.3f, 0.25f);
//
// The rig carries this component and moves as a whole; below it the shake moves and rolls its own
// transform, and the camera hangs below the shake. The camera it drives is the first camera below
// the rig (the engine's main camera when the rig has none): while the arena loads, the game scene's
// menu camera is still on and would otherwise be the main camera.
//
// Reach it through Find(): it exists only while an arena scene is loaded, and the plain accessor
// would make an empty rig in the game scene that later battles would keep answering.

#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "framework/core/SingletonMono.h"
#include "game/battle/CameraShake.h"

namespace engine {
class Transform;
}

namespace game {

class BaseCharacter;
class MapInfo;

class BattleCamera : public brume::SingletonMono<BattleCamera> {
public:
    float MinCameraOrthographicRatio = 1.0f;  // nearest zoom, times the default size
    float MaxCameraOrthographicRatio = 1.2f;  // farthest zoom, times the default size
    // Height of the camera above the arena's floor line; each battle's load sets it from its arena.
    float MinGroundToCameraOffsetY = 2.5f;
    float MaxGroundToCameraOffsetY = 3.8f;  // nothing reads it
    engine::Ref<CameraShake> mCameraShake;
    engine::Ref<engine::SpriteRenderer> CutScene_BG_P1;  // backdrops behind each side's ultimate
    engine::Ref<engine::SpriteRenderer> CutScene_BG_P2;
    bool mShowOnlyP1 = false;  // frame only the player's fighter (or only the opponent's)
    bool mShowOnlyP2 = false;

    ENGINE_REFLECT(MinCameraOrthographicRatio, MaxCameraOrthographicRatio, MinGroundToCameraOffsetY,
                   MaxGroundToCameraOffsetY, mCameraShake, CutScene_BG_P1, CutScene_BG_P2, mShowOnlyP1,
                   mShowOnlyP2)

    // Zoom limits from the default size, the arena, the shake's rest pose; from now on it follows.
    void Init(MapInfo* map);
    // Forgets the arena and stops following.
    void Unload();

    // The x of the visible left and right edges: the rig's x -/+ the orthographic size times the
    // screen's width over its height.
    float GetLeft() const;
    float GetRight() const;

    // Starts a shake when the rig has its shake component.
    void ShakeCamera(float amplitude, float duration);
    // Fade that side's backdrop in (on) or out.
    void UpdateBlackSceenP1(bool on, engine::Transform* body);
    void UpdateBlackSceenP2(bool on, engine::Transform* body);

    float MinCameraOrthographicSize() const { return mMinCameraOrthographicSize; }
    float MaxCameraOrthographicSize() const { return mMaxCameraOrthographicSize; }
    float targetOrthographicSize() const { return mTargetOrthographicSize; }
    engine::Vector3 targetPosition() const { return mTargetPosition; }
    bool isInitDone() const { return mIsInitDone; }
    engine::Camera* mainCamera() const { return mMainCamera.get(); }
    // The battle manager's fighters, read afresh each time; null without a loaded battle.
    BaseCharacter* mP1() const;
    BaseCharacter* mP2() const;

protected:
    // While enabled it listens to the battle screen's black-screen events.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Follow();
    float HalfWidth() const;
    static void FadeBackdrop(engine::SpriteRenderer* backdrop, bool on);

    float mMinCameraOrthographicSize = 0.0f;
    float mMaxCameraOrthographicSize = 0.0f;
    bool mIsInitDone = false;
    engine::Ref<engine::Camera> mMainCamera;
    engine::Ref<MapInfo> mMapInfo;
    engine::Vector3 mTargetPosition;
    float mTargetOrthographicSize = 0.0f;
    float mOrthoDelta = 0.0f;
};

}  // namespace game
