#pragma once
// An ultimate that plays owner animations and fires projectiles on a timeline, and ends the
// ultimate once every entry has run and the owner's animation is over. SnapSpawnBulletSkill fires
// each projectile no nearer than the opponent.

#include <vector>

#include "game/battle/ComboFireData.h"
#include "game/skills/BaseControlSkill.h"
#include "game/skills/SkillDataRecords.h"

namespace game {

class SpawnBulletSkill : public BaseControlSkill {
public:
    std::vector<AnimationTimeData> animList;  // owner animations by start time
    std::vector<ProjectileData> bulletList;   // projectiles by timeCreate, offset from the owner's body

    ENGINE_REFLECT_DERIVED(BaseControlSkill, animList, bulletList)

    // Both timelines cleared and the clock at zero (a pooled copy starts like a fresh one), then
    // the base start (the owner must be in its ultimate state).
    void StartSkill(BaseCharacter* owner) override;
    // Fires one projectile: placed at its offset from the owner's body, then started.
    virtual void SpawmBullet(const ProjectileData& data);

    float runSkillTime() const { return _runSkillTime; }

protected:
    void Awake() override;
    void Update() override;
    // While the owner is still in its ultimate, the end message of this run; then hides.
    void EndSkill();

    float _runSkillTime = 0.0f;
    std::vector<bool> isSpawnAnim;
    std::vector<bool> isSpawnBullet;
};

class SnapSpawnBulletSkill : public SpawnBulletSkill {
public:
    ENGINE_REFLECT_DERIVED(SpawnBulletSkill)

    // Fired as the base does, then moved out along x to the opponent's x when it would start short
    // of it, seen from the owner.
    void SpawmBullet(const ProjectileData& data) override;
};

}  // namespace game
