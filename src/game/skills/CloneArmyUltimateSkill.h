#pragma once
// The clone-army ultimate: copies of the owner fighter fight for it in three phases.
//   1. Clones appear one after another beside the owner, run at the opponent and strike it.
//   2. If the last of them connects, the owner's model is hidden and a relay of clones dashes
//      through the opponent, each new clone starting where the previous one passed the opponent and
//      heading back at it; the owner follows the first and the last, and shows again once the last
//      has run past the owner's starting point.
//   3. A series of projectile volleys, after which the ultimate ends.
// Clones are full fighter models dressed in the owner's skin and hat, with no fighter logic: this
// skill moves them, plays their clips by name and tests their strike boxes.
//
// Clone spawns are delayed calls on the skill and die with it. Strike windows, strike ends and
// volley windows are delayed calls on the battle manager that hold weak handles: when the skill,
// the clone or the projectile is gone by then, the call does nothing. However the ultimate ends,
// its clones are destroyed and the owner is shown again.

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/res/AssetRef.h"
#include "engine/scene/Ref.h"
// clang-format off
#include "engine/scene/SceneObject.h"  // before Template.h, which needs it complete
// clang-format on
#include "engine/res/Template.h"
#include "game/battle/HitData.h"
#include "game/battle/HitEnums.h"
#include "game/skills/BaseControlSkill.h"
#include "game/skills/SkillDataRecords.h"

namespace game {

class ConfigFighterRecord;
class HitboxArea;

class CloneArmyUltimateSkill : public BaseControlSkill {
public:
    // An animation of the owner itself.
    struct AnimInfo {
        std::string NameAnim;
        bool isLoop = false;

        ENGINE_REFLECT(NameAnim, isLoop)
    };

    // What a running or dashing clone shares; the handles and flags are run-time.
    struct CloneStrike {
        std::string AnimRun;     // the clone's run clip
        std::string AnimAttack;  // the clone's strike clip
        std::string AnimBeaten;  // the opponent's reaction to a strike; empty for none
        float durationHit = 0.0f;  // seconds from the strike's start to its hit window
        engine::Vector3 offset;    // from the owner's body at the start (phase 2: the first clone only)
        engine::Vector2 offsetBox;
        engine::Vector2 sizeBox;
        HitDataIndexName hitDataIndex = HitDataIndexName::ULTI_MOVE_SMALL;  // the owner's hit delivered

        ENGINE_REFLECT(AnimRun, AnimAttack, AnimBeaten, durationHit, offset, offsetBox, sizeBox, hitDataIndex)

        engine::Ref<engine::SceneObject> fighter;  // the clone
        engine::Ref<engine::Animator> animator;    // the clone model's
        engine::Ref<engine::BoxCollider2D> boxCollider2D;
        bool isEndPhase = false;    // has stopped and struck (phase 1)
        bool isCheckHit = false;    // the hit window is open
        bool isCheckEvent = false;  // the strike connected (phase 2: the strike has started)

        // Builds the clone at `Pos` under the battle manager, facing right or left, dressed in the
        // row's skin `indexSkin` and, where that skin wears one, the owner's hat; its strike box hangs
        // turned by `boxYaw` about the vertical axis. Null (logged) when the model cannot be found.
        void SpawnChar(const BaseCharacter& owner, const ConfigFighterRecord& config, int indexSkin,
                       engine::Vector3 Pos, bool isFacingRight, float boxYaw);
        // Tests the strike box against the target mask; each fighter touched gets `action`, and the
        // window closes.
        template <class Action>
        void CheckHit(std::vector<engine::RaycastHit2D>& raycastHits, const BaseCharacter& owner,
                      engine::LayerMask targetMask, Action&& action);
        void DestroyClone();
    };

    struct Phase01 : CloneStrike {
        float delaySpawn = 0.0f;  // seconds after the start at which the clone is built

        ENGINE_REFLECT_DERIVED(CloneStrike, delaySpawn)
    };

    struct Phase02 : CloneStrike {
        engine::Vector3 moveTarget;  // the point, from the opponent, that the clone must pass
        float delayMove = 0.0f;      // seconds the clone waits before it moves

        ENGINE_REFLECT_DERIVED(CloneStrike, moveTarget, delayMove)
    };

    struct Phase03 {
        ProjectileValue projectileValue;
        float duration = 0.0f;     // seconds to the next volley
        float durationEnd = 0.0f;  // seconds after the last volley to the end
        float durationHit = 0.0f;  // seconds from firing to the projectile's hit window

        ENGINE_REFLECT(projectileValue, duration, durationEnd, durationHit)

        // Fires the volley's projectile for `owner` (a fresh copy of `bullet`) and opens its hit
        // window after durationHit, for durationDisableHit when it hits once.
        void SpawnProjectile(const engine::AssetRef<engine::Template>& bullet, BaseCharacter& owner,
                             engine::Vector3 ownerDirection, engine::SceneObject& gameObject,
                             float durationDisableHit);
    };

    std::vector<AnimInfo> animInfos;  // 0 plays during phase 1, 1 from phase 2 on
    std::vector<Phase01> phase01;
    std::vector<Phase02> phase02;
    std::vector<Phase03> phase03;
    engine::AssetRef<engine::Template> bullet;  // an UltimateSkillBulletNew, fired by every volley
    float moveSpeed = 0.0f;                     // units per second of running and dashing clones
    float durationDisableHit = 0.0f;            // seconds of every strike window
    float distanceNearby = 0.0f;                // how close in x a clone comes before it strikes

    ENGINE_REFLECT_DERIVED(BaseControlSkill, animInfos, phase01, phase02, phase03, bullet, moveSpeed,
                           durationDisableHit, distanceNearby)

    // The base start (the owner must be in its ultimate state), hung on the owner, and each phase-1
    // clone scheduled at a spawn point fixed now.
    void StartSkill(BaseCharacter* owner) override;
    // Every clone destroyed, the owner shown again, then the base hide. Nothing when already hidden.
    void HideSkill() override;
    // The end message of this run while the owner is in its ultimate; then hides.
    void ReloadState();
    void PlayAnimOwner(int index);
    // A strike that connected: the owner's hit delivered, the reaction forced, the end when the
    // opponent guards a strike with a reaction or dies.
    void CheckHit(HitboxArea& hitBoxArea, engine::Vector3 point, HitDataIndexName hitDataIndex,
                  const std::string& AnimBeaten);

    static bool GetNearbyTarget(bool isFacingRight, engine::Vector3 pos, engine::Vector3 target,
                                float DistanceNearby);
    // A clone faces right when its turn about the vertical axis, in whole degrees, is at most 90.
    static bool IsFacingRight(const engine::SceneObject& clone);

    std::optional<std::string> TemplateProblem() const override;

    int phase() const;  // 1, 2 or 3; 0 before the first clone moves
    int indexPhase02() const { return _indexPhase02; }
    int indexPhase03() const { return _indexPhase03; }
    bool ownerHidden() const { return _ownerHidden; }

protected:
    void Update() override;

private:
    void MovePhase01();
    void CheckHitPhase01();
    void MovePhase02();
    void CheckHitPhase02();
    void TimePhase03();

    void SpawnPhase01(size_t index, engine::Vector3 at);
    void OpenWindow(CloneStrike& entry, bool phaseTwo);
    void EndOfStrike01(size_t index);
    // Shows or hides the owner's model.
    void ShowOwner(bool shown);
    void FireVolley();
    // Runs `action` after `seconds` on the battle manager (on this skill without one).
    template <class Action>
    void Later(float seconds, Action&& action);
    const ConfigFighterRecord* OwnerRow() const;
    engine::Vector3 OpponentBody() const;

    int indexAnim = 0;
    bool isMovePhase01 = false;
    bool isCheckHitPhase01 = false;
    bool isMovePhase02 = false;
    bool isCheckHitPhase02 = false;
    int _indexPhase02 = 0;
    bool isMovePhase03 = false;
    int _indexPhase03 = 0;
    engine::Vector3 mOwnerDirection;
    engine::Vector3 mDirectionPhase02;
    float deltaTimeMove = 0.0f;
    engine::Vector3 mBackupPos;
    std::optional<HitData> currentHitData;
    bool _ownerHidden = false;
    std::vector<engine::RaycastHit2D> raycastHits;  // kept, so casts do not allocate
};

}  // namespace game
