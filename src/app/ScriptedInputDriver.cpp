#include "app/ScriptedInputDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/input/TouchControls.h"
#include "game/battle/BaseCharacter.h"

namespace duel {
namespace {

using game::StateID;

// About a fifth of a second at 60 frames per second: how long a player takes to see a blow coming.
constexpr int kReactionFrames = 12;
// A combo press every so many frames keeps the chain going without mashing every frame.
constexpr int kAttackEveryFrames = 6;
// Frames of walking without closing in before the driver strikes from where it stands.
constexpr int kStuckFrames = 10;
// After a combo the thumb rests for about two thirds of a second, as a player catching breath.
constexpr int kRestFrames = 40;

bool IsAttacking(StateID state) {
    return state == StateID::AtkComboStateID || state == StateID::NormalSkillStateID ||
           state == StateID::UltimateSkillStateID;
}

// The player can act: standing, walking or guarding (a skill or a combo is already under way).
bool IsFree(StateID state) {
    return state == StateID::IdleStateID || state == StateID::MoveStateID || state == StateID::BlockStateID;
}

}  // namespace

ScriptedInputDriver::ScriptedInputDriver(game::BaseCharacter& player, game::BaseCharacter& opponent)
    : player_(&player), opponent_(&opponent), reach_(ReachOf(player)) {}

float ScriptedInputDriver::ReachOf(const game::BaseCharacter& fighter) {
    float reach = 0.0f;
    const game::CharacterInfo* info = fighter.animInfo();
    if (info == nullptr || info->comboAtkAnim.empty()) return 1.0f;
    for (const game::HitEvent& event : info->comboAtkAnim.front().hitEvent) {
        if (event.combatType != game::CombatType::Combat) continue;
        const game::HitColliderInfo& box = event.hitCollider;
        reach = std::max(reach, std::abs(box.localPos.x) + box.size.x * 0.5f);
    }
    return reach > 0.0f ? reach : 1.0f;
}

void ScriptedInputDriver::Step() {
    ++frame_;
    game::BaseCharacter* player = player_.get();
    game::BaseCharacter* opponent = opponent_.get();
    if (player == nullptr || opponent == nullptr || player->isDead() || opponent->isDead()) {
        LetGo();
        return;
    }
    const float dx = opponent->transform().position().x - player->transform().position().x;
    const float distance = std::abs(dx);
    attackedFrames_ = OpponentAttacksClose(distance) ? attackedFrames_ + 1 : 0;
    const StateID state = player->stateID();
    if (wasInCombo_ && state != StateID::AtkComboStateID) restFrames_ = kRestFrames;
    wasInCombo_ = state == StateID::AtkComboStateID;
    if (restFrames_ > 0) --restFrames_;
    // Reeling, or in a skill: nothing to press until it is over.
    if (!IsFree(state) && state != StateID::AtkComboStateID) {
        LetGo();
        return;
    }
    engine::TouchControls& kit = engine::TouchControls::Current();
    if (attackedFrames_ >= kReactionFrames) {
        Walk(0.0f);
        Guard(true);
        return;
    }
    Guard(false);

    const game::CharacterPower& power = *player->powerInfo();
    if (IsFree(state) && player->MP() >= static_cast<float>(power.UltimateMoveCost)) {
        kit.TapButton("ULTIMATE");
        return;
    }
    if (IsFree(state) && distance > 2.0f * reach_ &&
        player->MP() >= static_cast<float>(power.NormalMoveCost)) {
        kit.TapButton("KI");
        return;
    }

    stuckFrames_ = walking_ && distance >= lastDistance_ - 0.001f ? stuckFrames_ + 1 : 0;
    lastDistance_ = distance;
    const bool inReach = distance <= reach_ || stuckFrames_ >= kStuckFrames;
    if (!inReach && state != StateID::AtkComboStateID) {
        Walk(dx > 0.0f ? 1.0f : -1.0f);
        return;
    }
    Walk(0.0f);
    if (restFrames_ == 0 && frame_ % kAttackEveryFrames == 0) kit.TapButton("ATK");
}

bool ScriptedInputDriver::OpponentAttacksClose(float distance) const {
    const game::BaseCharacter* opponent = opponent_.get();
    return opponent != nullptr && IsAttacking(opponent->stateID()) && distance <= 2.0f * reach_;
}

void ScriptedInputDriver::Guard(bool on) {
    if (on == guarding_) return;
    guarding_ = on;
    engine::TouchControls& kit = engine::TouchControls::Current();
    on ? kit.PressButton("BLOCK") : kit.ReleaseButton("BLOCK");
}

void ScriptedInputDriver::Walk(float direction) {
    engine::TouchControls& kit = engine::TouchControls::Current();
    walking_ = direction != 0.0f;
    if (walking_) {
        kit.MoveStick(kStick, {direction, 0.0f});
    } else {
        kit.ReleaseStick(kStick);
        stuckFrames_ = 0;
    }
}

void ScriptedInputDriver::LetGo() {
    Guard(false);
    Walk(0.0f);
}

}  // namespace duel
