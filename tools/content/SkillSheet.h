#pragma once
// The skill sheets: what the content generator builds every fighter's skills and the shared
// effects from.
//
// assets/sheets/Skills.sheet, shared (optional; without it no effect is made):
//   "effects":  {"<Name>": {"plain": [seconds, lifetime], "winter": [seconds, lifetime],
//                           "tint": bool, "timed": seconds}, ...}
//               a particle effect "Effects/<Name>": its ordinary particles play for the seconds
//               given with particles living `lifetime`; "winter" adds the winter visual, "tint"
//               colours the ordinary particles by the owner's skin, "timed" hides it after a fixed
//               time instead of waiting for its particles
//   "damageNumber": {"duration": s, "end": [x, y, z], "hops": n, "power": [low, high]}: the number
//               over a hit fighter ("Effects/DameHit"): it grows to `end` and jumps within it
//   "hitSpark", "guard": the effects every fighter shows where a hit lands and when it guards
//
// assets/sheets/skills/<key>.sheet, one per fighter that has skills (optional):
//   "pool":     [["<effect>", copies], ...]: the effects its skills place, warmed before a fight;
//               their entry ids are their positions from 1
//   "special":  the normal special attack ("Skills/<key>_Special"), fired by the normal-skill state
//               at "at": [seconds, x, y] (in the body's space)
//   "ultimate": optional, an animation-list ultimate ("Skills/<key>_Ultimate")
//
// A skill is either a projectile of one of the projectile forms:
//   {"form": "NormalBullet" | "NormalBulletWithAnimation" | "NormalBulletWithEndForce" |
//            "NormalBulletWithHitMissAction", "at": [...], "box": [w, h], "small": bool,
//    "body": [mass, gravityScale] (end force only: thrown off by a rigid body),
//    "fields": {<the form's designer fields>}}
// or an animation list ("form": "list"), with "window" (durationDisableHit), "near"
// (distanceNearby), "entries" and "bullets":
//   entry:  {"clip", "plus", "dash", "slide", "loop", "boxes": [box...], "projectiles": [shot...],
//            "effects": [effect...]}   (boxes make a Combat entry, projectiles a SpawnProjectile one)
//   box:    {"at", "offset": [x, y], "size": [w, h], "hit", "event": n, "wait": bool,
//            "react": "<clip>", "shift": [x, y, z]}
//   shot:   {"bullet": "<name>", "at", "offset": [x, y, z], "speed", "size": [w, h], "hit", "last",
//            "direction", "mode", "event": bool, "chain": bool, "react", "keep": bool, "hide",
//            "delay", "aim": [x, y, z], "atOpponent": bool, "effects": [effect...],
//            "firstHitEffects": bool, "lastHitEffects": bool}
//   effect: {"effect": "<name in the pool>", "at", "offset": [x, y, z], "atOpponent": bool}
//   bullets: {"<name>": {"form": "UltimateSkillBulletNew" | "UltimateSkillBulletWithAnim",
//                        "fields": {<its designer fields>}}}  ("Skills/<key>_<part>_<name>")

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/math/Vector.h"
#include "game/skills/SkillDataRecords.h"

namespace content {

struct EffectSheet {
    engine::Vector2 plain;  // seconds played, particle lifetime
    std::optional<engine::Vector2> winter;
    bool tint = false;
    std::optional<float> timed;
};

struct DamageNumberSheet {
    float duration = 0.8f;
    engine::Vector3 end{1, 1, 1};
    std::int32_t hops = 1;
    engine::Vector2 power{0.5f, 1.0f};
};

struct SharedSkillSheet {
    std::map<std::string, EffectSheet> effects;
    std::optional<DamageNumberSheet> damageNumber;
    std::string hitSpark;  // empty: none
    std::string guard;
};

struct BulletSheet {
    std::string form;
    engine::Json fields = engine::Json::object();
};

struct SkillSheet {
    std::string form;   // a projectile form, or "list"
    float time = 0.0f;  // when the normal-skill state fires it
    engine::Vector3 offset;
    // Projectile forms.
    engine::Vector2 box{0.5f, 0.5f};
    bool small = false;
    std::optional<engine::Vector2> body;  // mass, gravity scale
    engine::Json fields = engine::Json::object();
    // Animation lists.
    float window = 0.0f;
    float near = 1.0f;
    std::vector<game::AnimInfo> entries;
    std::map<std::string, BulletSheet> bullets;
    std::vector<std::string> bulletOrder;  // as the shots name them first: indexBullet
};

struct FighterSkillSheet {
    std::vector<std::pair<std::string, std::int32_t>> pool;  // effect, copies; ids from 1
    std::optional<SkillSheet> special;
    std::optional<SkillSheet> ultimate;
};

// `file` names the sheet in errors (relative to the sheets folder). Throws engine::ContentError.
SharedSkillSheet ReadSharedSkillSheet(const std::string& path, const std::string& file);
FighterSkillSheet ReadFighterSkillSheet(const std::string& path, const std::string& file,
                                        const SharedSkillSheet& shared);

}  // namespace content
