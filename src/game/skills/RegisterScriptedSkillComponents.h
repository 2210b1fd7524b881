#pragma once
// Registers the scripted and the area, spawn, phased, punch-chain, charging and clone-army skills
// for templates, with the methods actions and clip events call by name. Idempotent.

namespace game {

void RegisterScriptedSkillComponents();

}  // namespace game
