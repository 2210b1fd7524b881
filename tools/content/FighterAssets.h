#pragma once
// A fighter's data files: its battle asset (CharacterInfo), its power table (CharacterPower), the
// animator controller of its model and the materials of its skins.

#include <string>
#include <vector>

#include "content/FighterSheet.h"
#include "engine/math/Color.h"

namespace content {

struct SkillContent;

// With the references to the skills and effects the skill sheets made for the fighter.
std::string CharacterInfoText(const FighterSheet& fighter, const SharedSheet& shared,
                              const SkillContent& skills);
std::string CharacterPowerText(const FighterSheet& fighter);

// The controller of a fighter's model: a state for every clip of its own kit, with idle first,
// then one for each clip any other fighter's reactions make a victim play (the attacker names the
// clip, the victim's model plays it), with the length the attacker's sheet gives it.
std::string AnimatorControllerText(const FighterSheet& fighter, const std::vector<FighterSheet>& everyone);

std::string MaterialText(engine::Color color);

}  // namespace content
