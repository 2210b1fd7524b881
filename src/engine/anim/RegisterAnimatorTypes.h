#pragma once
// Makes the animator known to content: the "AnimatorController" asset kind for files under
// Animators/ and the "Animator" component for templates. Call once before loading content (further
// calls do nothing).

namespace engine {

void RegisterAnimatorTypes();

}  // namespace engine
