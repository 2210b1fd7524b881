#pragma once
// The fighter sheets: what the content generator builds every fighter's files from.
//
// assets/sheets/Fighters.sheet, shared by every fighter:
//   "body":      {"capsule": [w, h], "shadowHeight": h, "shadowScale": s, "arrowHeight": y}
//   "opponent":  the opponent's alert flags {"alertNormalMove", "alertUltimateMove", "alertAtkCombo"}
//   "parts":     {"<part named by the fighter table>": "<bone it hangs from>", ...}
//   "skinColors": {"<skin name>": [r, g, b], ...}: the "_Color" of a skin's material
//   "sounds":    [["WALK", "Audio/fx_walk", volume, loop], ...]: the sound list, by sound index
//   "kit":       the fighting kit every fighter starts from (below)
//
// assets/sheets/fighters/<key>.sheet, one per fighter (the key is the first item of the fighter
// row's level_data, and the name of its CharacterInfo and CharacterPower files):
//   "model":  the model and animator name;  "female": true or false
//   "power":  {"move": x, "back": x, "jump": [x, y], "hp": n, "mp": n, "normalCost": n,
//              "ultimateCost": n, "damage": {"<hit index>": [damage, stun seconds], ...}}
//   "kit":    optional; its members replace the shared kit's, except "clips", which adds to and
//             overrides the shared clips by name
//
// The kit:
//   "moves":     {"idle", "forward", "backward", "jumpUp", "jumpDown", "block", "wake", "dead"}: clips
//   "clips":     {"<clip>": [length seconds, loops], ...}: every clip the kit names
//   "combo":     [{"clip", "lunge": [force x, force y, end, friction], "sound", "delay",
//                  "hits": [["Combat", "<hit index>", begin, end, [box x, box y], [w, h]], ...]}]
//   "reactions": {"normal": [clips], "hard": [clips], "custom": [clips]}: what the fighter's victims play
//   "skill":     {"phases": [clips], "destroyOnExit": bool}: the normal skill
//   "hits":      [["<hit index>", "<hit type>", [force x, force y], end, friction], ...]
//   "damageNumber": [x, y, z]: where the damage number shows over the fighter
//
// Later kinds of content (skills, effects, arenas) add members of their own to these objects.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/battle/HitEnums.h"
#include "game/shell/SoundData.h"

namespace content {

struct ClipSheet {
    float length = 0.0f;  // seconds
    bool loop = false;
};

struct ComboHitSheet {
    game::CombatType kind = game::CombatType::Combat;
    game::HitDataIndexName index = game::HitDataIndexName::NONE;
    float begin = 0.0f;
    float end = 0.0f;
    engine::Vector2 boxPosition;
    engine::Vector2 boxSize;
};

struct ComboStepSheet {
    std::string clip;
    engine::Vector2 lungeForce;
    float lungeEnd = 0.0f;
    float lungeFriction = 0.0f;
    game::SoundIndex sound = game::SoundIndex::ATK_1;
    float delay = 0.0f;  // seconds before the next step may be buffered (besides the clip's share)
    std::vector<ComboHitSheet> hits;
};

struct HitSheet {
    game::HitDataIndexName index = game::HitDataIndexName::NONE;
    game::HitType type = game::HitType::Normal;
    engine::Vector2 force;
    float end = 0.0f;
    float friction = 0.0f;
};

struct KitSheet {
    std::map<std::string, std::string> moves;  // role -> clip
    std::map<std::string, ClipSheet> clips;
    std::vector<ComboStepSheet> combo;
    std::vector<std::string> normalReactions;
    std::vector<std::string> hardReactions;
    std::vector<std::string> customReactions;
    std::vector<std::string> skillPhases;
    bool skillDestroyOnExit = true;
    std::vector<HitSheet> hits;
    engine::Vector3 damageNumber;
};

struct SoundSheet {
    game::SoundIndex index = game::SoundIndex::None;
    std::string clip;  // resource path of the audio clip
    float volume = 0.7f;
    bool loop = false;
};

struct SharedSheet {
    engine::Vector2 capsule{1.0f, 2.4f};
    float shadowHeight = 2.0f;
    float shadowScale = 1.0f;
    float arrowHeight = 3.0f;
    bool alertNormalMove = false;
    bool alertUltimateMove = false;
    bool alertAtkCombo = false;
    std::map<std::string, std::string> parts;  // part -> bone
    std::map<std::string, engine::Color> skinColors;
    std::vector<SoundSheet> sounds;
    KitSheet kit;
};

struct DamageSheet {
    game::HitDataIndexName index = game::HitDataIndexName::NONE;
    std::int32_t dame = 0;
    float stun = 0.0f;
};

struct FighterSheet {
    std::string key;
    std::string model;
    bool female = false;
    float moveSpeed = 0.0f;
    float backSpeed = 0.0f;
    engine::Vector2 jumpSpeed;
    std::int32_t maxHP = 0;
    std::int32_t maxMP = 0;
    std::int32_t normalCost = 0;
    std::int32_t ultimateCost = 0;
    std::vector<DamageSheet> damage;
    KitSheet kit;  // the shared kit with the fighter's own members
};

// The role names of KitSheet::moves, in the order the fighter asset lists them.
const std::vector<std::string>& MoveRoles();

// `file` names the sheet in errors (relative to the sheets folder). Throws engine::ContentError.
SharedSheet ReadSharedSheet(const std::string& path, const std::string& file);
FighterSheet ReadFighterSheet(const std::string& path, const std::string& file, const std::string& key,
                              const SharedSheet& shared);

}  // namespace content
