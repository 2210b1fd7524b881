/*
 * Plays a started skill's entries against two clocks: deltaTime restarts with each entry and times
 * its end, its melee boxes and its effects, while deltaTimeBullet times the projectiles.
 * OnActionFinish sets an entry up by flags and indices, and Update runs just the steps those flags
 * allow. The box, effect and projectile steps each walk their list with an index of their own and
 * switch themselves off at its end. Ending is left to the form's EndSkill, which several steps can
 * call, so IsStarted is asked again between steps.
 */
#include "game/skills/AnimListSkill.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "game/battle/BaseCharacter.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/PoolManager.h"
#include "game/skills/BaseControlSkill.h"
#include "game/skills/HitboxArea.h"
#include "game/skills/UltimateSkillBulletNew.h"

namespace game {
namespace {

float FrameTime() { return static_cast<float>(engine::Time::deltaTime()); }

engine::Vector3 Flat(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }

}  // namespace

// Resets the run before looking at the owner, so a reused copy starts with its flags down. With a
// null owner they stay down, and the next Update hides the skill through HideWhenOwnerGone.
template <class Base>
void AnimListSkill<Base>::StartSkill(BaseCharacter* owner) {
    Base::StartSkill(owner);
    deltaTime = 0.0f;
    deltaTimeBullet = 0.0f;
    _currentIndex = 0;
    isPlayAnim = isMove = isCheckHit = isSpawnEffect = waitToEvent = isHitEvent = false;
    _combatType = CombatType::None;
    actionOnEvent.clear();
    if (owner == nullptr) return;

    engine::Transform& self = this->transform();
    self.SetParent(&owner->transform(), true);
    // A body flipped by a negative x scale flips the skill with it.
    if (const engine::Transform* body = owner->bodyTrans()) self.SetLocalScale(body->localScale());
    self.SetLocalPosition(engine::Vector3::zero());
    _ownerDirection = Flat(owner->GetAtkDirection(false));

    const brume::BruBaseAnimator* animator = owner->Animator();
    for (AnimInfo& entry : mListAnimInfo) {
        // The mark lives in the entry itself. Left set from an earlier run, it would keep
        // PlayListAnim from ever moving past this entry.
        entry.isFinishAnim = false;
        entry.SetData(animator ? animator->GetAnimDuration(entry.nameAnim) : -1.0f);
        actionOnEvent.reserve(actionOnEvent.size() + entry.listCombatValue.size());
    }
    // An empty list leaves isPlayAnim false, which also keeps front() from being called on
    // nothing.
    isPlayAnim = !mListAnimInfo.empty();
    if (isPlayAnim) OnActionFinish(mListAnimInfo.front());
}

// Switches the shared state over to `entry`. deltaTimeBullet is left as it is, so projectile times
// carry on from an earlier entry. Boxes already armed are kept too, unless this is a None entry,
// so one hit event can cover the boxes of several entries.
template <class Base>
void AnimListSkill<Base>::OnActionFinish(const AnimInfo& entry) {
    _combatType = entry.combatType;
    switch (_combatType) {
        case CombatType::SpawnProjectile:
            currentProjectitleIndex = 0;
            break;
        case CombatType::Combat:
            currentCombatIndex = 0;
            OnCombatEntry();
            break;
        case CombatType::None:
            actionOnEvent.clear();
            break;
    }
    currentEffectIndex = 0;
    isSpawnEffect = !entry.listEffectValue.empty();
    if (BaseCharacter* owner = this->owner()) owner->PlayAnimation(entry.nameAnim, entry.isLoop, false);
    // The speed is copied because PlayListAnim moves _currentIndex on while this entry's dash is
    // still under way.
    moveSpeed = entry.moveSpeed;
    isMove = moveSpeed > 0.0f;
    OnEntryStarted(entry);
}

template <class Base>
AnimInfo* AnimListSkill<Base>::CurrentEntry() {
    if (_currentIndex < 0 || static_cast<size_t>(_currentIndex) >= mListAnimInfo.size()) return nullptr;
    return &mListAnimInfo[static_cast<size_t>(_currentIndex)];
}

template <class Base>
void AnimListSkill<Base>::Update() {
    if (!this->IsStarted() || this->HideWhenOwnerGone()) return;
    // Each step runs only while the skill has not ended earlier in the frame.
    const auto running = [this] { return this->IsStarted(); };
    // PlayListAnim goes first because it advances deltaTime for the steps below. CheckHit goes
    // before Combat, so a box armed in this frame gets its first test in the next one.
    if (isPlayAnim) PlayListAnim();
    if (isMove && running()) Moving();
    if (running()) StepForm();
    if (isCheckHit && running()) CheckHit();
    if (isSpawnEffect && running()) SpawnEffect();
    if (running()) {
        if (_combatType == CombatType::SpawnProjectile) {
            SpawnProjectile();
        } else if (_combatType == CombatType::Combat) {
            Combat();
        }
    }
    if (running()) CheckOnHit();
}

// With three entries the index goes 0, 1, 2 and then stays at 2. Time past an entry's end is
// dropped: when a 0.5 s entry is left at 0.6 s, the next one starts at 0, not at 0.1.
template <class Base>
void AnimListSkill<Base>::AddIndex() {
    deltaTime = 0.0f;
    const int last = static_cast<int>(mListAnimInfo.size()) - 1;
    _currentIndex = _currentIndex + 1 > last ? last : _currentIndex + 1;
}

template <class Base>
void AnimListSkill<Base>::PlayListAnim() {
    AnimInfo* entry = CurrentEntry();
    if (entry == nullptr) return;
    deltaTime += FrameTime();
    const bool last = static_cast<size_t>(_currentIndex) + 1 == mListAnimInfo.size();
    // The last entry is tested first: the branches below would clamp back to it and start it
    // again.
    if (deltaTime >= entry->duration && last) {
        EndSkill();
        isPlayAnim = false;
    } else if (entry->isLoop && !entry->isFinishAnim) {
        // The list waits for the dash to reach the opponent.
        entry->isFinishAnim = true;
        // From here the index names the entry that follows the dash. In this class only Moving
        // raises isPlayAnim again, so a looping entry before the last needs a moveSpeed above
        // zero.
        AddIndex();
        isPlayAnim = false;
    } else if (deltaTime >= entry->duration && !entry->isFinishAnim) {
        entry->isFinishAnim = true;
        AddIndex();
        // CurrentEntry cannot be null here: the list holds at least the entry just finished, and
        // AddIndex stays inside it.
        OnActionFinish(*CurrentEntry());
    }
}

// Compares x alone, and being past the opponent counts as near. With the opponent at 5 and
// distanceNearby 1, an owner facing right is near from 4 upwards, one facing left from 6
// downwards. A missing body answers false, so the dash goes on.
template <class Base>
bool AnimListSkill<Base>::IsNearOpponent() const {
    const BaseCharacter* owner = this->owner();
    const BaseCharacter* opponent = owner ? owner->opponent() : nullptr;
    const engine::Transform* mine = owner ? owner->bodyTrans() : nullptr;
    const engine::Transform* theirs = opponent ? opponent->bodyTrans() : nullptr;
    if (mine == nullptr || theirs == nullptr) return false;
    const float x = mine->position().x;
    const float target = theirs->position().x;
    return owner->isFacingRight ? x >= target - distanceNearby : x <= target + distanceNearby;
}

template <class Base>
void AnimListSkill<Base>::Moving() {
    BaseCharacter* owner = this->owner();
    if (FighterPhysicController* mover = owner->physicHandler()) {
        mover->Move({_ownerDirection.x * moveSpeed * FrameTime(), 0.0f});
    }
    if (!IsNearOpponent()) return;
    isPlayAnim = true;
    // Lowered before OnActionFinish, which raises it again if the entry it starts has a speed of
    // its own.
    isMove = false;
    if (AnimInfo* entry = CurrentEntry()) OnActionFinish(*entry);
}

// Arms at most one box a frame, when deltaTime reaches its time, so boxes must be listed by rising
// duration. If waitToEvent is still set on the way in, CheckHit, which ran earlier in this frame,
// found no victim for that box.
template <class Base>
void AnimListSkill<Base>::Combat() {
    if (waitToEvent) {
        // The box armed last had to connect at its check and did not.
        EndSkill();
        isPlayAnim = false;
        if (!this->IsStarted()) return;
    }
    AnimInfo* entry = CurrentEntry();
    if (entry == nullptr || static_cast<size_t>(currentCombatIndex) >= entry->listCombatValue.size()) {
        // The last box was armed in an earlier frame and has had its test by now, so checking can
        // stop.
        _combatType = CombatType::None;
        isCheckHit = false;
        return;
    }
    const CombatValue& box = entry->listCombatValue[static_cast<size_t>(currentCombatIndex)];
    if (deltaTime >= box.duration) {
        if (engine::BoxCollider2D* melee = boxCollider2D.get()) {
            melee->SetOffset(box.OffsetBox);
            melee->SetSize(box.SizeBox);
        }
        // Cleared first, so a name without a row does not hit with the previous box's data.
        // Contact then still uses the box up, but OnGetHit is not called.
        currentHitData.reset();
        if (const HitData* row = this->owner()->GetHitInfoData(box.hitIndexName)) currentHitData = *row;
        ++currentCombatIndex;
        isCheckHit = true;
        actionOnEvent.push_back(&box);
        // The index has just been raised, so hitEvent counts boxes from 1: the third box is a hit
        // event when its hitEvent is 3, and 0 never matches.
        isHitEvent = currentCombatIndex == box.hitEvent;
        waitToEvent = box.waitToEvent;
    }
    // `box` is still the one just armed, so this drops a box reached too late. With duration 0.3
    // and durationDisableHit 0.1, arming at 0.35 leaves it on, while at 0.45 it goes off before
    // CheckHit sees it. A durationDisableHit of zero drops every box.
    if (deltaTime >= box.duration + durationDisableHit) isCheckHit = false;
}

// Casts the melee box where it stands, over zero distance, turned by the angle of the owner's
// body. Contacts without a HitboxArea, or whose area has no parent, are passed over and leave the
// box armed.
template <class Base>
void AnimListSkill<Base>::CheckHit() {
    const engine::BoxCollider2D* melee = boxCollider2D.get();
    BaseCharacter* owner = this->owner();
    if (melee == nullptr) return;
    const engine::Bounds box = melee->bounds();
    const engine::Transform* body = owner->bodyTrans();
    const float angle = body ? body->eulerAngles().z : 0.0f;
    engine::Physics2D::Current().BoxCastAll({box.center.x, box.center.y}, {box.size().x, box.size().y}, angle,
                                            engine::Vector2::zero(), 0.0f, this->targetMask(), raycastHits);
    for (const engine::RaycastHit2D& hit : raycastHits) {
        if (!this->IsStarted()) return;
        if (hit.transform == &this->transform()) continue;
        const HitboxArea* area = hit.collider->template GetComponent<HitboxArea>();
        BaseCharacter* victim = area ? area->parent() : nullptr;
        if (victim == nullptr) continue;
        const engine::Vector3 point{hit.point.x, hit.point.y, 0.0f};
        // A hit event takes the place of the plain hit: the victim gets no OnGetHit from this box.
        if (isHitEvent) {
            RaiseHitEvent(point);
        } else if (currentHitData) {
            victim->OnGetHit(point, _ownerDirection, *currentHitData);
        }
        waitToEvent = false;
        if (victim->isDead()) EndSkill();
        // Stops the tests of later frames only. The loop still serves the remaining contacts
        // unless the skill has ended.
        isCheckHit = false;
    }
}

template <class Base>
void AnimListSkill<Base>::RaiseHitEvent(engine::Vector3 /*point*/) {
    // Handlers are pointers into this skill's own list, which does not change while it runs.
    for (size_t i = 0; i < actionOnEvent.size() && this->IsStarted(); ++i) HitEventOf(*actionOnEvent[i]);
}

template <class Base>
void AnimListSkill<Base>::HitEventOf(const CombatValue& box) {
    BaseCharacter* opponent = this->owner()->opponent();
    if (opponent == nullptr) return;
    // A block ends the skill, which also stops RaiseHitEvent before the handlers that follow.
    if (opponent->stateID() == StateID::BlockStateID) {
        EndSkill();
        return;
    }
    // Offsets of several armed boxes add up: x values of 0.5 and 0.25 move the body by 0.75 in
    // all.
    if (engine::Transform* body = opponent->bodyTrans())
        body->SetPosition(body->position() + box.PosToPlayAnim);
    const brume::BruBaseAnimator* animator = opponent->Animator();
    const float stun = animator ? animator->GetAnimDuration(box.nameAnimOpponent) : -1.0f;
    opponent->hittedState->SetCustomHit(box.nameAnimOpponent, stun);
}

// Places at most one effect a frame, in list order: two effects both due at 0.1 appear on
// consecutive frames, and one listed after a later time waits for it. Effects not reached when the
// next entry starts are dropped.
template <class Base>
void AnimListSkill<Base>::SpawnEffect() {
    AnimInfo* entry = CurrentEntry();
    if (entry == nullptr || static_cast<size_t>(currentEffectIndex) >= entry->listEffectValue.size()) {
        isSpawnEffect = false;
        return;
    }
    const EffectValue& effect = entry->listEffectValue[static_cast<size_t>(currentEffectIndex)];
    if (deltaTime < effect.duration) return;
    BaseCharacter* owner = this->owner();
    const BaseCharacter* opponent = owner->opponent();
    const BaseCharacter* at = effect.isSpawnInNPC && opponent ? opponent : owner;
    GlobalInfo::SpawnEffect(owner, at->transform().position(), effect);
    ++currentEffectIndex;
}

// The clock advances only in this step and is not reset between shots, so durations count from a
// common start: 0.2 and 0.5 fire at 0.2 and 0.5, not at 0.2 and 0.7.
template <class Base>
void AnimListSkill<Base>::SpawnProjectile() {
    AnimInfo* entry = CurrentEntry();
    if (entry == nullptr ||
        static_cast<size_t>(currentProjectitleIndex) >= entry->listProjectitleValue.size()) {
        _combatType = CombatType::None;
        return;
    }
    ProjectileValue& value = entry->listProjectitleValue[static_cast<size_t>(currentProjectitleIndex)];
    deltaTimeBullet += FrameTime();
    if (deltaTimeBullet < value.duration) return;
    // Advanced before the lookup, so an entry without a template is passed over instead of being
    // tried again each frame.
    ++currentProjectitleIndex;

    BaseCharacter* owner = this->owner();
    UltimateSkillBulletNew* source = nullptr;
    if (value.indexBullet >= 0 && static_cast<size_t>(value.indexBullet) < bullets.size()) {
        source = PoolManager::RootOf<UltimateSkillBulletNew>(bullets[static_cast<size_t>(value.indexBullet)]);
    }
    if (source == nullptr) {
        engine::Log::Once(engine::LogLevel::Error, "Skill " + this->gameObject().name() + ": projectile " +
                                                       std::to_string(value.indexBullet) +
                                                       " names no projectile template; it is not fired");
    } else if (UltimateSkillBulletNew* bullet = PoolManager::I()->GetSkill(source)) {
        const BaseCharacter* opponent = owner->opponent();
        const BaseCharacter* base = value.isSpawnInNPC && opponent ? opponent : owner;
        const engine::Vector3 offset = value.offset;
        // Offsets are written for an owner facing right. Facing left, an x of 1.5 becomes -1.5,
        // even when the projectile is placed at the opponent.
        bullet->transform().SetPosition(
            base->transform().position() +
            (owner->isFacingRight ? offset : engine::Vector3{-offset.x, offset.y, offset.z}));
        bullet->transform().SetRight(_ownerDirection);
        OnProjectilePlaced(*bullet);
        bullet->StartSkill(owner);
        // Filled in before SetData so that the projectile receives it. The value stays in the
        // entry for later shots.
        if (value.parentSkill.get() == nullptr) value.parentSkill = &this->gameObject();
        bullet->SetData(value);
    }
    if (value.isBulletHitEvent) {
        // Spawning waits for that projectile's hit event (an ultimate's only).
        deltaTimeBullet = 0.0f;
        // The clock stands still while the type is None and the index has already moved on, so the
        // next projectile's duration counts from the moment SetCombatType resumes spawning.
        _combatType = CombatType::None;
    }
}

// Runs last, so a death caused by this frame's own steps can end the skill in the same frame.
template <class Base>
void AnimListSkill<Base>::CheckOnHit() {
    const BaseCharacter* owner = this->owner();
    const BaseCharacter* opponent = owner->opponent();
    if (owner->stateID() == StateID::HittedStateID || (opponent != nullptr && opponent->isDead())) EndSkill();
}

// The member bodies are visible only in this source file, so a further base needs its own line
// here to link.
template class AnimListSkill<BaseSkill>;
template class AnimListSkill<BaseControlSkill>;

}  // namespace game
