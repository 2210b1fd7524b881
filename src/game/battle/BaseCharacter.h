#pragma once
// A fighter: the component on the root of "Characters/PLAYER" (a PlayerControl) and
// "Characters/NPC" (an NpcControl), present twice in every fight. It owns its health and energy,
// its states, its input snapshot and its hit handling, keeps a registry of named events for
// scripted skill actions, places effects and projectiles relative to its body, and reports health,
// energy and hit counts to its panel on the battle screen.
//
//   fighter->InitFighter(id, info, power);   // model, sounds, hat, states; in the null state
//   fighter->SetEnemy(other);
//   fighter->StartFight();                   // idle, paused until the battle screen releases it
//
// The template it lives on has a direct child "BODY" (its collider is the body and hurt box; its
// layer is the fighter's side; it is mirrored for facing) and, at any depth below the root,
// "AnimatorHolder" (parent of the model) and "ATK_COLLIDER" (the movable attack box). The root also
// carries the fighter's mover and sound handle.
//
// Each frame, unless paused: the input snapshot is refreshed, then the current state's step and
// its transition test run. Movement is applied in the mover's physics step, which runs even while
// the fighter is paused or dead.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Routine.h"
#include "engine/rt/KeyValueMap.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/DigestRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/BruBaseAnimator.h"
#include "game/battle/BasicState.h"
#include "game/battle/CharacterAtkComboState.h"
#include "game/battle/CharacterBlockState.h"
#include "game/battle/CharacterDeadState.h"
#include "game/battle/CharacterHittedState.h"
#include "game/battle/CharacterIdleState.h"
#include "game/battle/CharacterMoveState.h"
#include "game/battle/CharacterNormalSkillState.h"
#include "game/battle/CharacterUltimateSkillState.h"
#include "game/battle/ComboFireData.h"
#include "game/battle/Controller.h"
#include "game/battle/FighterPhysicController.h"
#include "game/battle/HitData.h"
#include "game/battle/HitEvent.h"
#include "game/battle/UpdatePosIndicatorArrow.h"
#include "game/data/CharacterInfo.h"
#include "game/data/CharacterPower.h"
#include "game/shell/AudioHandle.h"
#include "game/ui/battle/BattleInfo.h"

namespace game {

class BaseEffect;
class BaseSkill;
class ConfigFighterRecord;

class BaseCharacter : public engine::Behaviour, public engine::DigestSource {
public:
    engine::Ref<UpdatePosIndicatorArrow> IndicatorArrow;  // the marker over the fighter

    ENGINE_REFLECT(IndicatorArrow)

    BaseCharacter();
    ~BaseCharacter() override;

    // --- Set-up and the fight's course (virtual, in the game's slot order) -------------------------

    // Builds the fighter for fighter `id` from its two battle assets: counters, maximum health and
    // energy, attack box, skin, model, dress, hat, sounds and states. Ends in the null state.
    virtual void InitFighter(int id, std::shared_ptr<CharacterInfo> anim,
                             std::shared_ptr<CharacterPower> power);
    // Animator on at speed 1, idle, paused.
    virtual void StartFight();
    // On the ground: the root's right axis while facing right, its opposite otherwise. In the air:
    // the way to the opponent in x and y. The flag changes nothing.
    virtual engine::Vector2 GetAtkDirection(bool horizontalOnly) const;
    virtual void PlayAnimation(int hash, bool loop, bool force);
    virtual void PlayAnimation(std::string_view name, bool loop, bool force);
    // Starts the death wait (see CheckDeadOnUltimateSkill).
    virtual void OnDead();
    // Half the maximum health (rounded down), body collider on, alive, idle.
    virtual void OnReborn();
    // On the ground only: faces the opponent (strictly to the right means facing right) by
    // mirroring the body.
    virtual void UpdateFacingEnemy();
    // Builds the states, loads their data and makes the null state current.
    virtual void MakeFSM();

    void SetEnemy(BaseCharacter* enemy) { _opponent = enemy; }
    // Refused while the fighter is dead. Changing to the current state exits and enters it again.
    void ChangeState(BasicState* nextState);

    // --- Health and energy --------------------------------------------------------------------------

    int HP() const { return _hp; }
    // At or below zero: refilled in training, otherwise the death wait starts (again at every such
    // write). Then the panel gets the health fraction.
    void SetHP(int value);
    float MP() const { return _mp; }
    // In training energy stays full and nothing is reported; otherwise limited to 0..maxMP and
    // reported to the panel.
    void SetMP(float value);
    int maxHP() const { return _maxHP; }
    float maxMP() const { return _maxMP; }

    // --- Hits (the fighter as attacker and as victim) ------------------------------------------------

    // Poses the attack box for the event, casts it against the opponent's body and delivers the hit
    // when it overlaps. Answers whether a hit was delivered.
    bool CheckAtkComboHit(const HitEvent& hitEvent);
    // Delivers a hit to the opponent; a combo step that connects is told so, and gains energy unless
    // the hit was guarded.
    void hitOpponent(engine::Vector3 position, engine::Vector3 direction, const HitData& hitData);
    // On the victim: a guard stops everything but a Broken hit; otherwise the hit reaction, the
    // spark and the damage. Answers whether the hit was handled (guarded or landed).
    bool OnGetHit(engine::Vector3 position, engine::Vector3 direction, const HitData& hit);
    // On the victim: the attacker's damage for that hit, with every bonus, off the health.
    void OnGetDame(HitDataIndexName hitDataIndex);
    // The attacker's (the opponent's) damage and stun row for that hit, or null (logged once).
    const HitPowerConfigRecord* GetHitPowerData(HitDataIndexName index) const;
    // The fighter's own definition of that hit, or null (logged once).
    const HitData* GetHitInfoData(HitDataIndexName index) const;
    // The floating damage number over the fighter.
    void EffectDame(int hp);

    // --- Spawning -------------------------------------------------------------------------------------

    // A fresh copy of the record's template placed at the record's offset in the body's mirrored
    // space and left unparented; the caller starts it. Null when the record names no template of
    // that kind (logged).
    BaseEffect* SpawnFX(const EffectData& data);
    BaseSkill* SpawnProjectile(const ProjectileData& data);
    // The hit spark: placed just in front of `pos`, facing `direction`, started with `id`. Nothing
    // without a template.
    static void SpawnHitEffect(BaseEffect* hitEffect, engine::Vector3 pos, engine::Vector3 direction, int id);

    // --- Named events of scripted skill actions -------------------------------------------------------

    // Registers `caller`'s method `functionName` for the event; a second registration of the same
    // object replaces the name.
    void RegisterEvent(const std::string& eventName, engine::SceneObject* caller,
                       const std::string& functionName);
    void UnRegisterEvent(const std::string& eventName, const engine::SceneObject* caller);
    // Calls each registered method by name, in registration order, on a copy of the list, so
    // handlers may change the registry. Receivers destroyed since they registered are skipped and
    // dropped from the registry; the others are still called.
    void SendEvent(const std::string& eventName);

    // --- Read-only state --------------------------------------------------------------------------

    int CharacterId() const { return _characterId; }
    int CharacterIndexSkin() const { return _characterIndexSkin; }
    int CharacterIndexSkinMask() const { return _characterIndexSkinMask; }
    int characterMask() const { return _characterMask; }
    StateID stateID() const { return currentState ? currentState->ID() : StateID::NullStateID; }
    float GravityScale() const { return 1.0f; }
    float FrictionValue() const { return 10.0f; }  // units per second, taken off once per step
    bool isTraining() const;
    // Whether this fighter is the computer opponent.
    virtual bool IsOpponentSide() const { return false; }
    bool isDead() const { return _isDead; }
    bool isPause() const { return _isPause; }
    void SetIsPause(bool paused) { _isPause = paused; }
    int CounterHits() const { return counterHits; }
    // The panel clears the count when its hit counter has faded out.
    void SetCounterHits(int hits) { counterHits = hits; }
    int TotalHits() const { return _totalHits; }

    BaseCharacter* opponent() const { return _opponent.get(); }
    BattleInfo* battleInfo() const { return _battleInfo.get(); }
    void SetBattleInfo(BattleInfo* info);
    engine::Transform* bodyTrans() const;
    engine::Collider2D* bodyCollider() const { return _bodyCollider.get(); }
    engine::BoxCollider2D* HitCollider() const { return _hitCollider.get(); }
    brume::BruBaseAnimator* Animator() const { return _animator.get(); }
    Controller* inputCtr() const { return _inputCtr.get(); }
    void SetInputCtr(std::unique_ptr<Controller> controller) { _inputCtr = std::move(controller); }
    FighterPhysicController* physicHandler() const { return _physicHandler.get(); }
    AudioHandle* audioHandle() const { return _audioHandle.get(); }
    const CharacterInfo* animInfo() const { return _animInfo.get(); }
    const CharacterPower* powerInfo() const { return _powerInfo.get(); }
    engine::Transform* animatorHolder() const;
    // The model made under "AnimatorHolder" by InitFighter, or null.
    engine::SceneObject* model() const { return _model.get(); }

    void WriteDigest(engine::StateDigest& digest) const override;

    // --- Run-time flags and states -------------------------------------------------------------------

    bool isFacingRight = true;
    bool isBulletReturn = false;  // a returning projectile holds the normal skill open

    BasicState* currentState = nullptr;
    std::unique_ptr<BasicState> nullState;
    std::unique_ptr<CharacterIdleState> idleState;
    std::unique_ptr<CharacterMoveState> moveState;
    std::vector<std::unique_ptr<CharacterAtkComboState>> atkComboState;
    std::unique_ptr<CharacterBlockState> blockState;
    std::unique_ptr<CharacterNormalSkillState> normalSkillState;
    std::unique_ptr<CharacterUltimateSkillState> ultimateSkillState;
    std::unique_ptr<CharacterHittedState> hittedState;
    std::unique_ptr<CharacterDeadState> deadState;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Calls LoadData of the idle, move, combo (in order), normal-skill and ultimate states.
    void LoadStateData();

    // The death wait: while the opponent's ultimate, and then its normal skill, is still running the
    // fighter stays alive (it can be hit again); then, unless it was revived meanwhile, its body
    // collider goes off and it is dead.
    engine::Routine CheckDeadOnUltimateSkill();
    bool OpponentIn(StateID state) const;
    // Whether the opponent's skill of that state (the ultimate or the normal skill) has ended; true
    // once the opponent is gone.
    bool OpponentSkillEnded(StateID state) const;

private:
    struct Receiver {
        engine::Ref<engine::SceneObject> object;
        std::string method;
    };
    // Keyed by the receiver's creation serial, in registration order.
    using ReceiverList = engine::KeyValueMap<std::uint64_t, Receiver>;

    int MaxHealthFor(const CharacterPower& power) const;
    const ConfigFighterRecord* FighterRow() const;
    void LoadModel();
    void DressModel(const ConfigFighterRecord* row);
    // The skin and hat indexes of the row to wear; an index the row does not have is refused.
    int ChooseSkin(const ConfigFighterRecord* row);
    void WearHat(const ConfigFighterRecord* row);
    // A copy of `prefab` placed at `offset` in the body's space and then unparented.
    template <class T>
    T* SpawnInBody(const engine::AssetRef<engine::Template>& prefab, engine::Vector3 offset,
                   const char* kind);

    int _characterId = 0;
    int _characterIndexSkin = 0;
    int _characterIndexSkinMask = 0;
    int _characterMask = 0;
    engine::Ref<BattleInfo> _battleInfo;
    engine::Ref<BaseCharacter> _opponent;
    engine::Ref<engine::SceneObject> _body;
    engine::Ref<engine::Collider2D> _bodyCollider;
    engine::Ref<engine::BoxCollider2D> _hitCollider;
    engine::Ref<brume::BruBaseAnimator> _animator;
    engine::Ref<engine::SceneObject> _model;
    std::unique_ptr<Controller> _inputCtr;
    engine::Ref<FighterPhysicController> _physicHandler;
    engine::Ref<AudioHandle> _audioHandle;
    engine::Ref<engine::SceneObject> _animatorHolder;
    int _maxHP = 0;
    int _hp = 0;
    float _maxMP = 0.0f;
    float _mp = 0.0f;
    int counterHits = 0;
    int _totalHits = 0;
    bool _isDead = false;
    bool _isPause = false;
    std::shared_ptr<CharacterInfo> _animInfo;
    std::shared_ptr<CharacterPower> _powerInfo;
    std::map<std::string, ReceiverList> eventList;
};

}  // namespace game
