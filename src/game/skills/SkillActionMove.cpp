/*
 * Places a fighter at a destination, directly or by a tween, and tests whether an x lies outside
 * the visible range.
 */
#include "game/skills/SkillActionMove.h"

#include <algorithm>
#include <limits>

#include "engine/tween/TransformTweens.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"

namespace game {
namespace {

struct Edges {
    float left = -std::numeric_limits<float>::infinity();
    float right = std::numeric_limits<float>::infinity();
};

Edges CameraEdges() { return {}; }

}  // namespace

bool SkillActionMove::IsOutOfView(const BaseCharacter& owner, float x) {
    const engine::Collider2D* body = owner.bodyCollider();
    const float halfWidth = body ? body->bounds().size().x * 0.5f : 0.0f;
    const Edges camera = CameraEdges();
    float left = camera.left + halfWidth;
    float right = camera.right - halfWidth;
    // A battle can only narrow the range, since the larger left and the smaller right limit win;
    // an x exactly on a limit still counts as in view.
    if (const BattleManager* battle = BattleManager::Find()) {
        left = std::max(left, battle->MapBound().min().x);
        right = std::min(right, battle->MapBound().max().x);
    }
    return x < left || x > right;
}

void SkillActionMove::Move(BaseCharacter& target, engine::Vector3 destination, float seconds,
                           engine::Ease ease) {
    // Written as a negation so that NaN, like zero and negative times, takes the immediate path.
    if (!(seconds > 0.0f)) {
        target.transform().SetPosition(destination);
        return;
    }
    // Captured by value in the callback, this weak handle reads as null there once the fighter is
    // gone.
    const engine::Ref<FighterPhysicController> mover = target.physicHandler();
    if (FighterPhysicController* live = mover.get()) live->SetEnabled(false);
    engine::TweenMove(target.transform(), destination, seconds).SetEase(ease).OnKill([mover] {
        if (FighterPhysicController* live = mover.get()) live->SetEnabled(true);
    });
}

}  // namespace game
