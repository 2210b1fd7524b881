/*
 * Turns fighter sheets already read into memory into the text of data assets. Each public function
 * fills a game data object or a JSON object and hands it to WriteDataAssetText under the asset's
 * type name. Nothing here checks the sheets: the at() lookups count on the roles and clips that
 * the sheet reader has already required, and throw if one is absent. CharacterInfoText and
 * AnimatorControllerText both work from the fighter's merged kit, so the clip names in the battle
 * asset are also states of the controller.
 */
#include "content/FighterAssets.h"

#include <set>

#include "content/ContentText.h"
#include "content/SkillGenerator.h"
#include "engine/io/Json.h"
#include "game/data/CharacterInfo.h"
#include "game/data/CharacterPower.h"
#include "game/data/ContentJsonWriter.h"

namespace content {
namespace {

// Gives the reference a null object and the path alone, so a sound can be named without loading
// it.
template <class T>
engine::AssetRef<T> PathOnly(const std::string& path) {
    return engine::AssetRef<T>(nullptr, path);
}

// Copies one combo step field by field, its hits in sheet order. The lunge becomes a OneTime
// force, built the same way as the hit forces in CharacterInfoText.
game::AnimationHitData ComboStep(const ComboStepSheet& sheet) {
    game::AnimationHitData step;
    step.animeName = sheet.clip;
    step.forceInfo = game::ForceInfo(game::FighterForceMode::OneTime, sheet.lungeForce, sheet.lungeFriction,
                                     0.0f, sheet.lungeEnd);
    for (const ComboHitSheet& hit : sheet.hits) {
        game::HitEvent event;
        event.combatType = hit.kind;
        event.hitIndex = hit.index;
        event.hitBeginTime = hit.begin;
        event.hitEndTime = hit.end;
        // The sheet gives the box a flat position, so depth is set to zero.
        event.hitCollider.localPos = {hit.boxPosition.x, hit.boxPosition.y, 0.0f};
        event.hitCollider.size = hit.boxSize;
        step.hitEvent.push_back(event);
    }
    step.delayToReturnStateIdle = sheet.delay;
    step.soundIndex = sheet.sound;
    return step;
}

void AddState(engine::Json& states, std::set<std::string>& listed, const std::string& name,
              const ClipSheet& clip) {
    // The first state of a name wins and later ones are dropped, whatever their length. If two
    // attackers list a clip "fall" at 0.6 and 0.9 seconds, the one earlier in the list sets 0.6,
    // and the victim's own "fall" beats both.
    if (!listed.insert(name).second) return;
    states.push_back({{"name", name}, {"length", Num(clip.length)}, {"loop", clip.loop}});
}

}  // namespace

std::string CharacterInfoText(const FighterSheet& fighter, const SharedSheet& shared,
                              const SkillContent& skills) {
    const KitSheet& kit = fighter.kit;
    game::CharacterInfo info;
    info.animatorController = fighter.model;
    info.IsFemale = fighter.female;
    // Every role looked up here must be one that MoveRoles lists, since at() throws on a missing
    // one.
    info.idleAnim = kit.moves.at("idle");
    info.moveForwardAnim = kit.moves.at("forward");
    info.moveBackwardAnim = kit.moves.at("backward");
    info.jumpUpAnim = kit.moves.at("jumpUp");
    info.jumpDownAnim = kit.moves.at("jumpDown");
    info.blockAnim = kit.moves.at("block");
    info.wakeAnim = kit.moves.at("wake");
    info.DeadAnim = kit.moves.at("dead");
    for (const ComboStepSheet& step : kit.combo) info.comboAtkAnim.push_back(ComboStep(step));
    info.hittedNormalAnim = kit.normalReactions;
    info.hittedHardAnim = kit.hardReactions;
    info.hittedCustomAnim = kit.customReactions;
    info.effectDameHit.offset = kit.damageNumber;
    info.normalMoveData.animeName = kit.skillPhases;
    info.normalMoveData.CanDestroyBulletOnExit = kit.skillDestroyOnExit;
    for (const HitSheet& sheet : kit.hits) {
        game::HitData hit;
        hit.hitIndex = sheet.index;
        hit.hitType = sheet.type;
        hit.hitForce =
            game::ForceInfo(game::FighterForceMode::OneTime, sheet.force, sheet.friction, 0.0f, sheet.end);
        info.HitDataList.push_back(hit);
    }
    for (const SoundSheet& sheet : shared.sounds) {
        game::SoundData sound;
        sound.soundIndex = sheet.index;
        sound.clip = PathOnly<engine::AudioClip>(sheet.clip);
        sound.volume = sheet.volume;
        sound.isLoop = sheet.loop;
        info.SoundDataList.push_back(sound);
    }
    // The skills go in before the line below turns info into text; anything added later would not
    // reach the asset.
    DressWithSkills(skills, fighter.key, info);
    return game::WriteDataAssetText("CharacterInfo", game::ToContentJson(info));
}

std::string CharacterPowerText(const FighterSheet& fighter) {
    game::CharacterPower power;
    power.primaryKeyName = "id";
    for (const DamageSheet& row : fighter.damage) power.records.push_back({row.index, row.dame, row.stun});
    // The sheet holds walking speeds as single numbers, while the power table wants vectors, so
    // the second component is zero.
    power.moveSpd = {fighter.moveSpeed, 0.0f};
    power.backSpd = {fighter.backSpeed, 0.0f};
    power.jumpSpd = fighter.jumpSpeed;
    power.MaxHP = fighter.maxHP;
    power.MaxMP = fighter.maxMP;
    power.NormalMoveCost = fighter.normalCost;
    power.UltimateMoveCost = fighter.ultimateCost;
    power.IsFemale = fighter.female;
    return game::WriteDataAssetText("CharacterPower", game::ToContentJson(power));
}

std::string AnimatorControllerText(const FighterSheet& fighter, const std::vector<FighterSheet>& everyone) {
    const KitSheet& kit = fighter.kit;
    engine::Json states = engine::Json::array();
    std::set<std::string> listed;
    const std::string& idle = kit.moves.at("idle");
    // Idle goes in ahead of the loop, which meets it again and has it refused by the set, so it
    // keeps first place without appearing twice.
    AddState(states, listed, idle, kit.clips.at(idle));
    for (const auto& [name, clip] : kit.clips) AddState(states, listed, name, clip);
    // Sheets come in key order and each one's reactions in its own order, so the list is stable.
    for (const FighterSheet& attacker : everyone) {
        for (const auto& list :
             {attacker.kit.normalReactions, attacker.kit.hardReactions, attacker.kit.customReactions}) {
            // The length comes from the attacker's clips, where CheckKit has made sure each
            // reaction is listed.
            for (const std::string& clip : list) AddState(states, listed, clip, attacker.kit.clips.at(clip));
        }
    }
    engine::Json fields = engine::Json::object();
    fields["defaultState"] = idle;
    fields["states"] = states;
    return game::WriteDataAssetText("AnimatorController", fields);
}

std::string MaterialText(engine::Color color) {
    engine::Json fields = engine::Json::object();
    // Only red, green and blue are written; the alpha of the color is left out.
    fields["colors"] = {{"_Color", engine::Json::array({Num(color.r), Num(color.g), Num(color.b)})}};
    return game::WriteDataAssetText("Material", fields);
}

}  // namespace content
