#pragma once
// The ultimates of the scripted and the other non-list forms, built from the ultimate sheets:
// "Skills/<key>_Ultimate" for each fighter with one, its parts "Skills/<key>_Ultimate_<Part>" (the
// projectiles, bombs and areas it fires), and its additions to the fighter's pool list.
//
// assets/sheets/ultimates/<key>.sheet (optional; a fighter has either this or an animation-list
// ultimate in its skill sheet):
//   "form":   the ultimate's component: "PhaseSkillControl", "UltimateHitPunchControlSkill",
//             "BullControlSkill", "BullForwardSkill", "CloneArmyUltimateSkill", "SpawnBulletSkill"
//             or "SnapSpawnBulletSkill"
//   "box":    [w, h] of the trigger box on the ultimate's root (default [1, 1])
//   "fields": the component's designer fields, by their names; enums by their names, scripted
//             actions as ["<kind>", {"<parameter>": value, ...}] with an "obj_id" given by pool name
//   "parts":  {"<Part>": {"form": <a skill form>, "box": [w, h], "small": bool, "fields": {...}}}
//   "pool":   [["<effect or @Part>", copies], ...]: appended to the fighter's pool list
// In any field, the text "@" is the template's own root (a reference to its own collider) and
// "@<Part>" is that part's template.
//
//   UltimateContent ultimates = ReadUltimateContent(sheets, fighters, skillSheets);
//   AddUltimateFiles(ultimates, out);
//   DressWithUltimate(ultimates, key, info);   // after the skill sheet's pool list

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/ContentGenerator.h"
#include "content/FighterSheet.h"
#include "content/SkillSheet.h"
#include "engine/io/Json.h"
#include "game/data/CharacterInfo.h"

namespace content {

struct UltimatePart {
    std::string form;
    engine::Vector2 box{1.0f, 1.0f};
    bool small = false;
    engine::Json fields = engine::Json::object();  // in content form
};

struct UltimateSheet {
    UltimatePart root;
    std::map<std::string, UltimatePart> parts;
    std::vector<std::pair<std::string, std::int32_t>> pool;  // effect name or "@Part", copies
};

struct UltimateContent {
    std::map<std::string, UltimateSheet> fighters;  // by key
};

// Reads ultimates/<key>.sheet of each fighter that has one; a sheet no fighter has, a fighter whose
// skill sheet already has an ultimate, an unknown form, field, enum name, action, parameter, part
// or pool name, or an action whose parameters its kind refuses, is an error naming the place.
UltimateContent ReadUltimateContent(const std::filesystem::path& sheets,
                                    const std::vector<FighterSheet>& fighters, const SharedSkillSheet& shared,
                                    const std::map<std::string, FighterSkillSheet>& skillSheets);

void AddUltimateFiles(const UltimateContent& content, std::vector<GeneratedFile>& out);

// The fighter's ultimate and its pool additions, when it has an ultimate sheet.
void DressWithUltimate(const UltimateContent& content, const std::string& key, game::CharacterInfo& info);

}  // namespace content
