/*
 * Sorts the outcome of a flight into a hit list or a miss list. Landings are judged by the
 * victim's state, and each frame of flight compares the horizontal distance to the opponent. Both
 * routes to a miss go through OnMiss, whose flag is cleared at each start.
 */
#include "game/skills/NormalBulletWithHitMissAction.h"

#include "framework/core/Utility.h"
#include "game/battle/BaseCharacter.h"
#include "game/skills/HitboxArea.h"

namespace game {

void NormalBulletWithHitMissAction::StartSkill(BaseCharacter* owner) {
    NormalBullet::StartSkill(owner);
    isMissed = false;
    if (DelayDestroy > 0.0f) {
        StartCoroutine(brume::Utility::CRDelayFunction(DelayDestroy, [this] { HideSkill(); }));
    }
}

void NormalBulletWithHitMissAction::Update() {
    NormalBullet::Update();
    if (!IsStarted()) return;
    const BaseCharacter* fighter = owner();
    const BaseCharacter* opponent = fighter ? fighter->opponent() : nullptr;
    if (opponent == nullptr) return;
    // Signed distance: at x = 5 with the opponent at 3 it is 2, a miss when flying right (2 > 1.5)
    // but not when flying left.
    const float past = transform().position().x - opponent->transform().position().x;
    if ((_moveDirection.x > 0.0f && past > kRightwardMissDistance) ||
        (_moveDirection.x < 0.0f && past < -missDistance)) {
        OnMiss();
    }
}

void NormalBulletWithHitMissAction::OnHit(engine::Vector3 hitPos, HitboxArea* hitCharacter) {
    NormalBullet::OnHit(hitPos, hitCharacter);
    BaseCharacter* victim = hitCharacter ? hitCharacter->parent() : nullptr;
    // The state is read after the base landing, so a reaction set off by that landing already
    // counts.
    if (victim == nullptr || victim->stateID() != StateID::HittedStateID) {
        OnMiss();
        return;
    }
    hitActionList.Start(owner(), this);
}

void NormalBulletWithHitMissAction::OnMiss() {
    // The distance test stays true on later frames, so without this flag the list would restart
    // every frame.
    if (isMissed) return;
    isMissed = true;
    missActionList.Start(owner(), this);
}

}  // namespace game
