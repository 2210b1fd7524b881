/*
 * Runs a three-stage ultimate: clones of the owner run at the opponent, a relay of clones then
 * dashes back and forth past them, and a series of projectiles follows. StartSkill resets the
 * state and schedules the first clones; Update advances the stages whose flags are up, and the end
 * of one stage raises the flag of the next. Delayed callbacks open and close the hit windows and
 * end the strikes, so they first check that the skill and their clone still exist. ReloadState is
 * the common way out, and HideSkill then destroys the clones and shows the owner again.
 */
#include "game/skills/CloneArmyUltimateSkill.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "framework/core/Utility.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/PoolManager.h"
#include "game/skills/HitboxArea.h"
#include "game/skills/SkillContact.h"
#include "game/skills/UltimateSkillBulletNew.h"
#include "game/ui/roster/ChangeFighterItem.h"

namespace game {
namespace {

float FrameTime() { return static_cast<float>(engine::Time::deltaTime()); }

engine::Vector3 Flat(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }

// The clone's turn about the vertical axis, the other two angles as the model has them.
void TurnAbout(engine::Transform& transform, float yaw) {
    engine::Vector3 euler = transform.localEulerAngles();
    euler.y = yaw;
    transform.SetLocalEulerAngles(euler);
}

}  // namespace

// ---- clones -------------------------------------------------------------------------------------

void CloneArmyUltimateSkill::CloneStrike::SpawnChar(const BaseCharacter& owner, const ConfigFighterRecord& config,
                                                    int indexSkin, engine::Vector3 Pos, bool isFacingRight,
                                                    float boxYaw) {
    // The flags are cleared before the model is loaded, so a failed spawn carries no strike over
    // from an earlier use. The only sign of failure is that fighter stays null, which SpawnPhase01
    // and MovePhase02 test.
    isCheckEvent = isEndPhase = isCheckHit = false;
    const std::string path =
        std::string(indexSkin > 0 ? GlobalInfo::CharacterSkin : GlobalInfo::CharacterColor) + config.AnimatorController;
    const std::shared_ptr<engine::Template> model = engine::Resources::Load<engine::Template>(path);
    if (!model) {
        engine::Log::Once(engine::LogLevel::Error, "Clone army: no fighter model \"" + path + "\"");
        return;
    }
    BattleManager* battle = BattleManager::Find();
    engine::SceneObject* clone = engine::Instantiate(model.get(), battle ? &battle->gameObject() : nullptr);
    clone->transform().SetPosition(Pos);
    TurnAbout(clone->transform(), isFacingRight ? 90.0f : -90.0f);
    clone->SetTag(GlobalInfo::TagUntimateSkill);
    fighter = clone;

    engine::SceneObject* box = engine::SceneObject::Create("boxTrans", clone);
    box->transform().SetLocalPosition(engine::Vector3::zero());
    // The box is a child of the turned clone, so its own yaw has to bring the collider back into
    // the 2D plane. A clone at 90 with a box at -90 gives 0; one at -90 with a box at -90 gives
    // -180, which is still in the plane but mirrored.
    TurnAbout(box->transform(), boxYaw);
    engine::BoxCollider2D* collider = box->AddComponent<engine::BoxCollider2D>();
    collider->SetOffset(offsetBox);
    collider->SetSize(sizeBox);
    boxCollider2D = collider;

    const auto skins = config.skinItems.size();
    // Index 0 and indexes past the end of the list keep the look of the loaded model.
    if (indexSkin > 0 && static_cast<size_t>(indexSkin) < skins) {
        ChangeFighterItem::ChangeSkin(&clone->transform(), config.nameMaterialWeapon, config.item_Noel,
                                      config.skinItems[static_cast<size_t>(indexSkin)]);
    }
    if (GlobalInfo::GetIndexSkinUseMask(config.id, indexSkin))
        ChangeFighterItem::ChangeSkinMask(&clone->transform(), config, owner.CharacterIndexSkinMask(), true);

    animator = clone->GetComponentInChildren<engine::Animator>();
    if (engine::Animator* clip = animator.get(); clip != nullptr && !AnimRun.empty()) clip->Play(AnimRun);
}

// The cast has no direction and no distance, so it is an overlap test of the clone's box, tilted
// by the owner's body angle. The first hurt box found closes the window, but the loop still
// reports the others of this pass until the action answers false. The action must answer false
// once the ultimate has ended, because the clone is gone by then.
template <class Action>
void CloneArmyUltimateSkill::CloneStrike::CheckHit(std::vector<engine::RaycastHit2D>& hits,
                                                   const BaseCharacter& owner, engine::LayerMask targetMask,
                                                   Action&& action) {
    const engine::BoxCollider2D* box = boxCollider2D.get();
    if (fighter.get() == nullptr || box == nullptr) return;
    const engine::Bounds bounds = box->bounds();
    const engine::Transform* body = owner.bodyTrans();
    engine::Physics2D::Current().BoxCastAll({bounds.center.x, bounds.center.y},
                                            {bounds.size().x, bounds.size().y}, body ? body->eulerAngles().z : 0.0f,
                                            engine::Vector2::zero(), 0.0f, targetMask, hits);
    for (const engine::RaycastHit2D& hit : hits) {
        if (hit.transform == &owner.transform()) continue;
        HitboxArea* area = SkillContact::HurtBoxOf(*hit.collider);
        if (area == nullptr) continue;
        // The action may end the ultimate, which destroys this clone: the entry is told first.
        isCheckHit = false;
        isCheckEvent = true;
        if (!action(*area, engine::Vector3{hit.point.x, hit.point.y, 0.0f})) return;
    }
}

// Clearing the handles makes a second call do nothing. It also disarms pending callbacks, which
// compare the clone they were made for with the one the entry holds now.
void CloneArmyUltimateSkill::CloneStrike::DestroyClone() {
    if (engine::SceneObject* clone = fighter.get()) engine::SceneObject::Destroy(clone);
    fighter = nullptr;
    animator = nullptr;
    boxCollider2D = nullptr;
}

bool CloneArmyUltimateSkill::IsFacingRight(const engine::SceneObject& clone) {
    // A left-facing clone is turned to -90, which counts as left only when read back as 270, so
    // this relies on angles from 0 to 360. Rounding keeps a right-facing clone that reads 90.2 on
    // the right side.
    return std::lround(clone.transform().eulerAngles().y) <= 90;
}

// The test is one-sided, so a clone that jumps past the target in one long frame still counts as
// near. With the target at x 10 and a distance of 2, a clone running right qualifies from 8 upward
// and one running left from 12 downward.
bool CloneArmyUltimateSkill::GetNearbyTarget(bool isFacingRight, engine::Vector3 pos, engine::Vector3 target,
                                             float DistanceNearby) {
    return isFacingRight ? pos.x >= target.x - DistanceNearby : pos.x <= target.x + DistanceNearby;
}

// ---- start and end ------------------------------------------------------------------------------

std::optional<std::string> CloneArmyUltimateSkill::TemplateProblem() const {
    // The frame code takes back() and size() - 1 of these lists without checking, and an empty
    // list would wrap that index. StartSkill therefore refuses such a template before any stage
    // begins.
    if (phase01.empty()) return "it has no phase01 entry";
    if (phase02.empty()) return "it has no phase02 entry";
    if (phase03.empty()) return "it has no phase03 entry";
    if (animInfos.size() < 2) return "it needs two animInfos (phase 1, then phase 2 on)";
    if (PoolManager::RootOf<UltimateSkillBulletNew>(bullet) == nullptr) return "its bullet names no projectile";
    return std::nullopt;
}

// Null when the table, the owner or the row is absent. StartSkill ends the use in that case, which
// is why the relay can dereference the result directly.
const ConfigFighterRecord* CloneArmyUltimateSkill::OwnerRow() const {
    const auto& table = ConfigDataManager::configFighter;
    const BaseCharacter* fighter = owner();
    return table && fighter ? table->GetRecord(fighter->CharacterId()) : nullptr;
}

// Every flag, index and clock is cleared before the first early return, so a reused copy does not
// resume in a later stage. A template or owner that cannot run still ends through ReloadState, so
// the end message goes out.
void CloneArmyUltimateSkill::StartSkill(BaseCharacter* owner) {
    BaseControlSkill::StartSkill(owner);
    indexAnim = 0;
    isMovePhase01 = isCheckHitPhase01 = isMovePhase02 = isCheckHitPhase02 = isMovePhase03 = false;
    _indexPhase02 = _indexPhase03 = 0;
    deltaTimeMove = 0.0f;
    mDirectionPhase02 = engine::Vector3::zero();
    currentHitData.reset();
    _ownerHidden = false;
    if (owner == nullptr) return;
    if (const std::optional<std::string> problem = TemplateProblem(); problem || OwnerRow() == nullptr) {
        engine::Log::Once(engine::LogLevel::Error, "Clone army " + gameObject().name() + " cannot run: " +
                                                       problem.value_or("its owner has no fighter row"));
        ReloadState();
        return;
    }
    // Kept in world space: the relay moves the owner, and its last clone has to get back to this x
    // before the projectiles start.
    mBackupPos = owner->transform().position();
    transform().SetParent(&owner->transform(), true);
    if (const engine::Transform* body = owner->bodyTrans()) transform().SetLocalScale(body->localScale());
    transform().SetLocalPosition(engine::Vector3::zero());
    mOwnerDirection = Flat(owner->GetAtkDirection(false));
    const engine::Vector3 base = owner->bodyTrans() ? owner->bodyTrans()->position() : mBackupPos;
    for (size_t i = 0; i < phase01.size(); ++i) {
        // The spawn point is fixed now, so a delayed clone appears where the owner stood at the
        // start. MovePhase01 skips entries whose clone has not appeared yet.
        const engine::Vector3 at = base + phase01[i].offset;
        StartCoroutine(brume::Utility::CRDelayFunction(phase01[i].delaySpawn, [this, i, at] { SpawnPhase01(i, at); }));
    }
    isMovePhase01 = true;
}

void CloneArmyUltimateSkill::SpawnPhase01(size_t index, engine::Vector3 at) {
    BaseCharacter* fighter = owner();
    const ConfigFighterRecord* row = OwnerRow();
    // The skill may have been hidden during the delay, and a clone made then would have nothing
    // left to remove it.
    if (fighter == nullptr || row == nullptr || IsHidden()) return;
    fighter->PlayAnimation(row->IdleAnim, true, false);
    PlayAnimOwner(indexAnim);
    phase01[index].SpawnChar(*fighter, *row, fighter->CharacterIndexSkin(), at, fighter->isFacingRight, -90.0f);
    // Without its clone (no model, logged) nothing would ever end the ultimate.
    if (phase01[index].fighter.get() == nullptr) ReloadState();
}

void CloneArmyUltimateSkill::PlayAnimOwner(int index) {
    BaseCharacter* fighter = owner();
    if (fighter == nullptr || index < 0 || static_cast<size_t>(index) >= animInfos.size()) return;
    const AnimInfo& anim = animInfos[static_cast<size_t>(index)];
    fighter->PlayAnimation(anim.NameAnim, anim.isLoop, false);
}

// The hidden test makes repeated calls within one use harmless, so any stage may end the ultimate
// without knowing whether another already did. The message is sent while the clones still stand.
void CloneArmyUltimateSkill::ReloadState() {
    if (IsHidden()) return;
    SendEndMessage();
    HideSkill();
}

void CloneArmyUltimateSkill::HideSkill() {
    if (IsHidden()) return;
    for (Phase01& entry : phase01) entry.DestroyClone();
    for (Phase02& entry : phase02) entry.DestroyClone();
    // The owner has to reappear whichever stage was interrupted. ShowOwner needs owner(), so it
    // runs before the base hide.
    if (_ownerHidden) ShowOwner(true);
    BaseControlSkill::HideSkill();
}

void CloneArmyUltimateSkill::ShowOwner(bool shown) {
    // The owner's model holder: hiding it hides the owner, its hurt box stays where it is.
    if (BaseCharacter* fighter = owner()) {
        if (engine::Transform* holder = fighter->animatorHolder()) holder->gameObject().SetActive(shown);
    }
    _ownerHidden = !shown;
}

// The latest stage is tested first because flags of an earlier one can still be up. Zero does not
// prove the ultimate is over: after the last clone of stage 1 has struck, both of that stage's
// flags can be down for a while.
int CloneArmyUltimateSkill::phase() const {
    if (isMovePhase03) return 3;
    if (isMovePhase02) return 2;
    return isMovePhase01 || isCheckHitPhase01 ? 1 : 0;
}

// The battle hosts the timer when there is one, so the action can run after this skill was hidden
// or started again. Callers therefore capture Refs and check them first.
template <class Action>
void CloneArmyUltimateSkill::Later(float seconds, Action&& action) {
    engine::Component* host = BattleManager::Find();
    if (host == nullptr) host = this;
    host->StartCoroutine(brume::Utility::CRDelayFunction(seconds, std::forward<Action>(action)));
}

// Needs a live owner, which Update has already checked. Without an opponent or a body the answer
// is the world origin.
engine::Vector3 CloneArmyUltimateSkill::OpponentBody() const {
    const BaseCharacter* opponent = owner()->opponent();
    const engine::Transform* body = opponent ? opponent->bodyTrans() : nullptr;
    return body ? body->position() : engine::Vector3::zero();
}

// ---- the frame ----------------------------------------------------------------------------------

void CloneArmyUltimateSkill::Update() {
    // Without an opponent the whole frame is skipped, so the stage clocks stand still too.
    // IsStarted is asked again before each later step because the one before it may have ended the
    // ultimate.
    if (!IsStarted() || HideWhenOwnerGone()) return;
    if (owner()->opponent() == nullptr) return;
    if (isMovePhase01) MovePhase01();
    if (isCheckHitPhase01 && IsStarted()) CheckHitPhase01();
    if (isMovePhase02 && IsStarted()) MovePhase02();
    if (isCheckHitPhase02 && IsStarted()) CheckHitPhase02();
    if (isMovePhase03 && IsStarted()) TimePhase03();
}

// With durationHit 0.2 and durationDisableHit 0.3 the window is open from 0.2 to 0.5 seconds after
// the strike begins, unless a contact closes it sooner. The raw entry pointer is used only after
// the skill is known to exist, and it stays valid only while the phase lists are not resized.
void CloneArmyUltimateSkill::OpenWindow(CloneStrike& entry, bool phaseTwo) {
    const engine::Ref<CloneArmyUltimateSkill> self(this);
    const engine::Ref<engine::SceneObject> clone = entry.fighter;
    CloneStrike* strike = &entry;
    Later(entry.durationHit, [self, clone, strike, phaseTwo] {
        CloneArmyUltimateSkill* skill = self.get();
        if (skill == nullptr || skill->IsHidden() || clone.get() == nullptr || strike->fighter.get() != clone.get())
            return;
        strike->isCheckHit = true;
        (phaseTwo ? skill->isCheckHitPhase02 : skill->isCheckHitPhase01) = true;
        skill->Later(skill->durationDisableHit, [self, clone, strike] {
            if (self.get() == nullptr || self->IsHidden() || strike->fighter.get() != clone.get()) return;
            strike->isCheckHit = false;
        });
    });
}

void CloneArmyUltimateSkill::MovePhase01() {
    // Read before the loop, so the stage goes on moving through the frame in which the last entry
    // strikes and stops at the end of the next one.
    const bool lastStruckBefore = phase01.back().isEndPhase;
    const engine::Vector3 target = OpponentBody();
    const brume::BruBaseAnimator* ownerAnimator = owner()->Animator();
    for (size_t i = 0; i < phase01.size(); ++i) {
        Phase01& entry = phase01[i];
        engine::SceneObject* clone = entry.fighter.get();
        if (entry.isEndPhase || clone == nullptr) continue;
        clone->transform().Translate(mOwnerDirection * (moveSpeed * FrameTime()));
        if (!GetNearbyTarget(IsFacingRight(*clone), clone->transform().position(), target, distanceNearby)) continue;
        // From here the clone stands still: entries with this flag are skipped above, which also
        // keeps the strike from starting twice.
        entry.isEndPhase = true;
        if (engine::Animator* clip = entry.animator.get()) clip->Play(entry.AnimAttack);
        OpenWindow(entry, false);
        const engine::Ref<CloneArmyUltimateSkill> self(this);
        const engine::Ref<engine::SceneObject> handle(clone);
        // The length comes from the owner's animator, looked up under the clone's attack name.
        // Without an animator it is 0 and the strike ends as soon as the timer runs.
        const float strikeLength = ownerAnimator ? ownerAnimator->GetAnimDuration(entry.AnimAttack) : 0.0f;
        Later(strikeLength, [self, handle, i] {
            CloneArmyUltimateSkill* skill = self.get();
            if (skill == nullptr || skill->IsHidden() || handle.get() == nullptr ||
                skill->phase01[i].fighter.get() != handle.get())
                return;
            skill->EndOfStrike01(i);
        });
    }
    if (lastStruckBefore) isMovePhase01 = false;
}

void CloneArmyUltimateSkill::CheckHitPhase01() {
    bool lastOpen = false;
    for (size_t i = 0; i < phase01.size() && IsStarted(); ++i) {
        Phase01& entry = phase01[i];
        if (!entry.isCheckHit || entry.fighter.get() == nullptr) continue;
        // Noted before the test, because a contact clears isCheckHit.
        if (i + 1 == phase01.size()) lastOpen = true;
        const std::string& beaten = entry.AnimBeaten;
        const HitDataIndexName index = entry.hitDataIndex;
        entry.CheckHit(raycastHits, *owner(), targetMask(), [&](HitboxArea& area, engine::Vector3 point) {
            CheckHit(area, point, index, beaten);
            return IsStarted();
        });
    }
    if (lastOpen) isCheckHitPhase01 = false;
}

void CloneArmyUltimateSkill::EndOfStrike01(size_t index) {
    Phase01& entry = phase01[index];
    if (index + 1 == phase01.size()) {
        // Only the contact of the last entry carries the ultimate into the relay. Hits by earlier
        // clones do not count here; their entries merely lose their clone when their strike ends.
        if (!entry.isCheckEvent) {
            entry.DestroyClone();
            ReloadState();
            return;
        }
        BaseCharacter* fighter = owner();
        ++indexAnim;
        PlayAnimOwner(indexAnim);
        isMovePhase02 = true;
        const engine::Vector3 base = fighter->bodyTrans() ? fighter->bodyTrans()->position() : mBackupPos;
        Phase02& first = phase02[static_cast<size_t>(_indexPhase02)];
        const bool right = fighter->isFacingRight;
        first.SpawnChar(*fighter, *OwnerRow(), fighter->CharacterIndexSkin(), base + first.offset, right,
                        right ? -90.0f : 90.0f);
        // The other components are still zero from StartSkill, so the first dash is purely
        // horizontal. Later dashes are aimed at the opponent.
        mDirectionPhase02.x = right ? 1.0f : -1.0f;
        ShowOwner(false);
    }
    entry.DestroyClone();
}

// One clone dashes at a time. When it has passed the opponent by moveTarget it is replaced, on the
// same spot, by the next one facing the other way, and after the last one the projectiles begin.
void CloneArmyUltimateSkill::MovePhase02() {
    if (static_cast<size_t>(_indexPhase02) >= phase02.size()) return;
    Phase02* entry = &phase02[static_cast<size_t>(_indexPhase02)];
    engine::SceneObject* clone = entry->fighter.get();
    if (clone == nullptr) {
        // A dash clone that could not be built (no model, logged) ends the relay and the ultimate.
        ReloadState();
        return;
    }
    deltaTimeMove += FrameTime();
    // The clock restarts with each clone, so delayMove holds every one of them back before its
    // dash.
    if (deltaTimeMove < entry->delayMove) return;

    BaseCharacter* fighter = owner();
    const BaseCharacter* opponent = fighter->opponent();
    const size_t last = phase02.size() - 1;
    bool right = IsFacingRight(*clone);
    clone->transform().Translate(mDirectionPhase02 * (moveSpeed * FrameTime()));
    engine::Vector3 at = clone->transform().position();
    // The hidden owner travels only with the first and the last clone; during the dashes between,
    // it stays where the first one left it.
    if (_indexPhase02 == 0 || static_cast<size_t>(_indexPhase02) == last) fighter->transform().SetPosition(at);
    // The turning point lies beyond the opponent on the side the clone runs to. With the opponent
    // at x 10 and a moveTarget x of 3, it is 13 for a clone running right and 7 for one running
    // left.
    const engine::Vector3 target = opponent->transform().position() + (right ? entry->moveTarget : entry->moveTarget * -1.0f);
    if (right ? target.x <= at.x : at.x <= target.x) {
        if (static_cast<size_t>(_indexPhase02) == last) {
            // The last clone must also reach the owner's starting x. Until then it keeps running,
            // and the owner stays hidden.
            if (!(right ? mBackupPos.x <= at.x : at.x <= mBackupPos.x)) return;
            ShowOwner(true);
            PlayAnimOwner(indexAnim);
        }
        // The same clock times the next clone's delay or, after the last one, the first
        // projectile, so both count from this moment.
        deltaTimeMove = 0.0f;
        ++_indexPhase02;
        entry->DestroyClone();
        if (static_cast<size_t>(_indexPhase02) >= phase02.size()) {
            isMovePhase02 = false;
            isMovePhase03 = true;
            FireVolley();
            return;
        }
        entry = &phase02[static_cast<size_t>(_indexPhase02)];
        right = !right;
        entry->SpawnChar(*fighter, *OwnerRow(), fighter->CharacterIndexSkin(), at, right, right ? -90.0f : 90.0f);
        if (entry->fighter.get() == nullptr) {
            ReloadState();
            return;
        }
        mDirectionPhase02 = (opponent->transform().position() - at).normalized();
    }

    // The strike of the current clone, once, when it comes near.
    if (entry->isCheckEvent || !GetNearbyTarget(right, at, OpponentBody(), distanceNearby)) return;
    // In this stage the flag means that the strike has begun, not that it touched anything as in
    // stage 1.
    entry->isCheckEvent = true;
    if (engine::Animator* clip = entry->animator.get()) clip->Play(entry->AnimAttack);
    OpenWindow(*entry, true);
    if (static_cast<size_t>(_indexPhase02) != last) return;
    const brume::BruBaseAnimator* ownerAnimator = fighter->Animator();
    const float strikeLength = ownerAnimator ? ownerAnimator->GetAnimDuration(entry->AnimAttack) : 0.0f;
    const engine::Ref<engine::Animator> clip = entry->animator;
    const std::string run = entry->AnimRun;
    // The last clone may still have to run to the starting point, so it goes back to its run
    // animation. The callback holds only the animator and a copy of the name, so it does not
    // depend on the entry.
    Later(strikeLength, [clip, run] {
        if (engine::Animator* live = clip.get()) live->Play(run);
    });
}

void CloneArmyUltimateSkill::CheckHitPhase02() {
    // The relay leaves the index one past the end while the hit flag is still up: with three
    // entries, 3 becomes 2. That entry has no clone any more, so the test below returns.
    _indexPhase02 = std::min(_indexPhase02, static_cast<int>(phase02.size()) - 1);
    Phase02& entry = phase02[static_cast<size_t>(_indexPhase02)];
    if (!entry.isCheckHit || entry.fighter.get() == nullptr) return;
    const std::string& beaten = entry.AnimBeaten;
    const HitDataIndexName index = entry.hitDataIndex;
    entry.CheckHit(raycastHits, *owner(), targetMask(), [&](HitboxArea& area, engine::Vector3 point) {
        CheckHit(area, point, index, beaten);
        return IsStarted();
    });
}

// The hit direction is the owner's attack direction from the start, even for a relay clone running
// the other way.
void CloneArmyUltimateSkill::CheckHit(HitboxArea& hitBoxArea, engine::Vector3 point, HitDataIndexName hitDataIndex,
                                      const std::string& AnimBeaten) {
    BaseCharacter* victim = hitBoxArea.parent();
    BaseCharacter* fighter = owner();
    if (victim == nullptr || fighter == nullptr) return;
    const HitData* hit = fighter->GetHitInfoData(hitDataIndex);
    // Cleared first, so a missing hit row does not leave the data of the previous hit behind.
    currentHitData.reset();
    if (hit != nullptr) {
        currentHitData = *hit;
        victim->OnGetHit(point, mOwnerDirection, *hit);
    }
    if (!AnimBeaten.empty()) {
        BaseCharacter* opponent = fighter->opponent();
        // The block is tested after OnGetHit, so it sees the opponent's state once the hit has
        // been delivered. A block ends the ultimate only for entries that name a beaten animation.
        if (opponent != nullptr && opponent->stateID() == StateID::BlockStateID) {
            ReloadState();
            return;
        }
        if (opponent != nullptr) {
            const brume::BruBaseAnimator* animator = opponent->Animator();
            opponent->hittedState->SetCustomHit(AnimBeaten, animator ? animator->GetAnimDuration(AnimBeaten) : -1.0f);
        }
    }
    if (victim->isDead()) ReloadState();
}

// ---- phase 3 ------------------------------------------------------------------------------------

void CloneArmyUltimateSkill::FireVolley() {
    const size_t index = std::min(static_cast<size_t>(_indexPhase03), phase03.size() - 1);
    phase03[index].SpawnProjectile(bullet, *owner(), mOwnerDirection, gameObject(), durationDisableHit);
}

// Each entry waits its duration before the next one fires, and the last waits durationEnd before
// the ultimate ends. With a duration of 0.5, a durationEnd of 2 and three entries, shots leave at
// about 0, 0.5 and 1 second and the end comes at about 3.
void CloneArmyUltimateSkill::TimePhase03() {
    const size_t last = phase03.size() - 1;
    const Phase03& current = phase03[std::min(static_cast<size_t>(_indexPhase03), last)];
    deltaTimeMove += FrameTime();
    if (static_cast<size_t>(_indexPhase03) >= last && deltaTimeMove >= current.durationEnd) {
        ReloadState();
        return;
    }
    if (deltaTimeMove < current.duration) return;
    ++_indexPhase03;
    // Beyond the last entry the index may keep growing, and the clamp above keeps the lookup in
    // range. The clock is not reset here, so durationEnd counts from the last shot.
    if (static_cast<size_t>(_indexPhase03) > last) return;
    deltaTimeMove = 0.0f;
    FireVolley();
}

void CloneArmyUltimateSkill::Phase03::SpawnProjectile(const engine::AssetRef<engine::Template>& bulletTemplate,
                                                      BaseCharacter& owner, engine::Vector3 ownerDirection,
                                                      engine::SceneObject& gameObject, float durationDisableHit) {
    UltimateSkillBulletNew* source = PoolManager::RootOf<UltimateSkillBulletNew>(bulletTemplate);
    UltimateSkillBulletNew* shot = source ? PoolManager::I()->GetSkill(source) : nullptr;
    // With no projectile to be had the shot is skipped, while the stage's clock runs on and still
    // ends the ultimate.
    if (shot == nullptr) return;
    const BaseCharacter* opponent = owner.opponent();
    const BaseCharacter* base = projectileValue.isSpawnInNPC && opponent ? opponent : &owner;
    shot->transform().SetPosition(base->transform().position() + projectileValue.offset);
    shot->transform().SetRight(ownerDirection);
    shot->StartSkill(&owner);
    // Written into the entry itself, so a parent set by the template is kept and this skill fills
    // only an empty one.
    if (projectileValue.parentSkill.get() == nullptr) projectileValue.parentSkill = &gameObject;
    shot->SetData(projectileValue);

    const engine::Ref<UltimateSkillBulletNew> handle(shot);
    const bool once = projectileValue.bulletHitType == BulletHitType::One_Hit;
    engine::Component* host = BattleManager::Find();
    if (host == nullptr) host = shot;
    // With durationHit 0.2 and durationDisableHit 0.5, a One_Hit projectile is switched on at 0.2
    // seconds and off at 0.7; other hit types are not switched off here. The Ref covers a
    // projectile destroyed before its timer runs.
    host->StartCoroutine(brume::Utility::CRDelayFunction(durationHit, [handle, once, durationDisableHit] {
        UltimateSkillBulletNew* live = handle.get();
        if (live == nullptr || !live->IsStarted()) return;
        live->SetCheckHit(true);
        if (!once) return;
        engine::Component* later = BattleManager::Find();
        if (later == nullptr) later = live;
        later->StartCoroutine(brume::Utility::CRDelayFunction(durationDisableHit, [handle] {
            if (UltimateSkillBulletNew* shotNow = handle.get()) shotNow->SetCheckHit(false);
        }));
    }));
}

}  // namespace game
