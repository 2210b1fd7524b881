#pragma once
// Makes the colliders ("BoxCollider2D", "CapsuleCollider2D", "CircleCollider2D") and the rigid body
// ("Rigidbody2D") known to templates and scenes by name, with the fields they declare. Call it
// before the first template loads; calling it again changes nothing.

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
