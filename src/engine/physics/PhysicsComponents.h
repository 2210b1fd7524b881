#pragma once
// Makes the colliders known to templates and scenes by name ("BoxCollider2D", "CapsuleCollider2D",
// "CircleCollider2D"), with the fields they declare. Call it before the first template loads;
// calling it again changes nothing.

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
