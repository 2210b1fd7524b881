#pragma once
// Makes the skills, projectiles and effects known to templates and Instantiate by name, with the
// methods that clip events and scripted actions call on them by name. Call it once before the first
// skill template is loaded; calling it again does nothing.

namespace game {

void RegisterSkillComponents();

}  // namespace game
