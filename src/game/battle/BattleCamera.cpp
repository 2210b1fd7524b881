/*
 * Keeps both fighters in view. Each frame Follow derives a zoom from their horizontal distance,
 * eases the camera's size toward it, then steps the camera toward a point between them, held
 * inside the arena. Start stores the default size from which Init derives the zoom limits, and
 * Follow does nothing until Init has supplied a map. The fighters are looked up through the
 * BattleManager on every use, so replaced ones are picked up. Apart from following, the two
 * backdrops fade on BattleMenu events while the component is enabled.
 */
#include "game/battle/BattleCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/battle/MapInfo.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/GameManager.h"
#include "game/ui/battle/BattleMenu.h"

namespace game {
namespace {

float ScreenAspect() {
    const engine::Device& device = engine::Runtime::Current().device();
    // Both sides are converted before dividing; in integers 1920 by 1080 would give 1.
    return static_cast<float>(device.screenWidth()) / static_cast<float>(device.screenHeight());
}

// `from` moved toward `to` by at most `maxStep`.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 way = to - from;
    const float distance = way.magnitude();
    // Within reach the target itself is returned, so the move never overshoots and settles
    // exactly. The zero test also keeps the division below from dividing by zero.
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + way / distance * maxStep;
}

}  // namespace

void BattleCamera::Start() {
    engine::Camera* camera = GetComponentInChildren<engine::Camera>();
    mMainCamera = camera ? camera : engine::Camera::main();
    const engine::Device& device = engine::Runtime::Current().device();
    GameManager::SetCameraOrthoDefaultSize(
        GameManager::OrthoSizeForScreen(device.screenWidth(), device.screenHeight()));
    if (engine::Camera* main = mMainCamera.get()) {
        main->SetOrthographicSize(GameManager::CameraOrthoDefaultSize());
    }
}

void BattleCamera::OnEnable() {
    // Registered under this object as the key, which OnDisable uses to remove it; the captured
    // pointer must not stay in these events after the component is gone.
    BattleMenu::EventUpdateBlackSceenP1.Add(
        this, [this](bool on, engine::Transform* body) { UpdateBlackSceenP1(on, body); });
    BattleMenu::EventUpdateBlackSceenP2.Add(
        this, [this](bool on, engine::Transform* body) { UpdateBlackSceenP2(on, body); });
}

void BattleCamera::OnDisable() {
    BattleMenu::EventUpdateBlackSceenP1.Remove(this);
    BattleMenu::EventUpdateBlackSceenP2.Remove(this);
}

// The limits are computed once from the default size current at this moment, so a later change of
// that size has no effect until Init runs again.
void BattleCamera::Init(MapInfo* map) {
    const float defaultSize = GameManager::CameraOrthoDefaultSize();
    mMinCameraOrthographicSize = MinCameraOrthographicRatio * defaultSize;
    mMaxCameraOrthographicSize = MaxCameraOrthographicRatio * defaultSize;
    mOrthoDelta = mMaxCameraOrthographicSize - mMinCameraOrthographicSize;
    mMapInfo = map;
    mIsInitDone = true;
    if (CameraShake* shake = mCameraShake.get()) shake->SetData();
}

void BattleCamera::Unload() {
    mMapInfo = nullptr;
    mIsInitDone = false;
}

BaseCharacter* BattleCamera::mP1() const {
    const BattleManager* battle = BattleManager::Find();
    return battle ? battle->PlayerCharacter.get() : nullptr;
}

BaseCharacter* BattleCamera::mP2() const {
    const BattleManager* battle = BattleManager::Find();
    return battle ? battle->EnemyCharacter.get() : nullptr;
}

float BattleCamera::HalfWidth() const {
    const engine::Camera* camera = mMainCamera.get();
    // Orthographic size is half the view's height, so times the aspect it is half the width: size
    // 5 on a 1920 by 1080 screen gives about 8.9.
    return camera ? camera->orthographicSize() * ScreenAspect() : 0.0f;
}

float BattleCamera::GetLeft() const { return transform().position().x - HalfWidth(); }
float BattleCamera::GetRight() const { return transform().position().x + HalfWidth(); }

void BattleCamera::Update() {
    if (mIsInitDone) Follow();
}

void BattleCamera::Follow() {
    const BaseCharacter* player = mP1();
    const BaseCharacter* opponent = mP2();
    const MapInfo* map = mMapInfo.get();
    engine::Camera* camera = mMainCamera.get();
    if (player == nullptr || opponent == nullptr || map == nullptr || camera == nullptr) return;

    engine::Vector3 p1 = player->transform().position();
    engine::Vector3 p2 = opponent->transform().position();
    // Collapsing both points onto one fighter makes the distance zero, which brings the closest
    // zoom and puts the midpoint on that fighter, with no separate path needed.
    if (mShowOnlyP1) {
        p2 = p1;
    } else if (mShowOnlyP2) {
        p1 = p2;
    }

    // Zoom out as the fighters move apart.
    const float apart = std::fabs(p1.x - p2.x) - 2.0f * mMinCameraOrthographicSize;
    // With limits 4 and 6, fighters 14 apart give (14 - 8) / 12 = 0.5 and a target size of 5. Up
    // to 8 apart the zoom stays closest, and from 20 apart it stays widest.
    const float t = std::clamp(apart / (2.0f * mMaxCameraOrthographicSize), 0.0f, 1.0f);
    mTargetOrthographicSize = mMinCameraOrthographicSize + mOrthoDelta * t;
    const auto dt = static_cast<float>(engine::Runtime::Current().time().deltaTime());
    const float size = camera->orthographicSize();
    // Covers a share of the remaining gap, 4% for a frame of 0.02 seconds. The cap at 1 keeps
    // frames longer than half a second from overshooting the target.
    const float size2 = size + (mTargetOrthographicSize - size) * std::min(2.0f * dt, 1.0f);
    camera->SetOrthographicSize(size2);

    // Aim between them, inside the arena; the margin is the view's half-height, and the raise to
    // the left edge comes last, so an arena narrower than the view keeps its left edge in sight.
    const engine::Bounds& bound = map->MapBound();
    mTargetPosition = (p1 + p2) * 0.5f;
    // For an arena from 0 to 6 and a size of 5, this line gives at most 1 and the next raises it
    // to 5, so the left limit wins.
    mTargetPosition.x = std::min(mTargetPosition.x, bound.max().x - size2);
    mTargetPosition.x = std::max(mTargetPosition.x, bound.min().x + size2);
    // The height depends on the arena's floor alone, so jumps do not move the camera.
    mTargetPosition.y = bound.min().y + MinGroundToCameraOffsetY;
    // A step per frame, not scaled by the frame's length.
    transform().SetPosition(
        MoveTowards(transform().position(), mTargetPosition, 0.1f * mTargetOrthographicSize));
}

void BattleCamera::ShakeCamera(float amplitude, float duration) {
    if (CameraShake* shake = mCameraShake.get()) shake->Shake(amplitude, duration);
}

void BattleCamera::UpdateBlackSceenP1(bool on, engine::Transform* /*body*/) {
    FadeBackdrop(CutScene_BG_P1.get(), on);
}

void BattleCamera::UpdateBlackSceenP2(bool on, engine::Transform* /*body*/) {
    FadeBackdrop(CutScene_BG_P2.get(), on);
}

void BattleCamera::FadeBackdrop(engine::SpriteRenderer* backdrop, bool on) {
    if (backdrop == nullptr) return;
    // A fade still running would keep writing the same alpha, so it is stopped first; the new one
    // starts from whatever alpha was reached.
    engine::KillTweens(*backdrop);
    // The tween's callbacks hold a Ref and test it on each call, since the renderer may be
    // destroyed before the fade ends.
    engine::Ref<engine::SpriteRenderer> sprite = backdrop;
    auto alpha = [sprite] { return sprite.get() ? sprite.get()->color().a : 0.0f; };
    auto setAlpha = [sprite](float value) {
        if (engine::SpriteRenderer* s = sprite.get()) {
            engine::Color color = s->color();
            color.a = value;
            s->SetColor(color);
        }
    };
    GlobalInfo::I()->valueBlackSceen.Apply(engine::TweenFloat(*backdrop, alpha, setAlpha, on ? 1.0f : 0.0f,
                                                              GlobalInfo::I()->valueBlackSceen.Duration));
}

}  // namespace game
