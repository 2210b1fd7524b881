#pragma once
// The skills and effects the content generator builds from the skill sheets (see SkillSheet.h):
// "Effects/<Name>" for each shared effect and "Effects/DameHit" for the damage number, and for each
// fighter with a skill sheet "Skills/<key>_Special", "Skills/<key>_Ultimate" and the projectiles of
// its animation lists, "Skills/<key>_<Special or Ultimate>_<bullet>". Each fighter's battle asset then names
// its special, its ultimate, the effects its pool list warms, the spark of its hits, its guard and its
// number.
//
//   const SkillContent skills = ReadSkillContent(sheets, fighters);
//   DressWithSkills(skills, fighter.key, info);     // while its CharacterInfo is built
//   AddSkillFiles(skills, out);

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/ContentGenerator.h"
#include "content/FighterSheet.h"
#include "content/SkillSheet.h"
#include "game/data/CharacterInfo.h"

namespace content {

struct SkillContent {
    SharedSkillSheet shared;
    std::map<std::string, FighterSkillSheet> fighters;  // by key
};

// Reads Skills.sheet (when there is one) and skills/<key>.sheet of each fighter that has one; a
// sheet no fighter has, or an entry naming a clip its fighter lacks, is an error.
SkillContent ReadSkillContent(const std::filesystem::path& sheets, const std::vector<FighterSheet>& fighters);

// Appends the templates of the effects and of every fighter's skills.
void AddSkillFiles(const SkillContent& content, std::vector<GeneratedFile>& out);

// The references of fighter `key`'s battle asset to what the skill sheets made.
void DressWithSkills(const SkillContent& content, const std::string& key, game::CharacterInfo& info);

}  // namespace content
