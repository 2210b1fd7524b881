/*
 * Registers six component types under strings that match their class names; the three collider
 * shapes also pass Collider2D as a second type argument, while Collider2D itself and the two rigid
 * bodies are registered with one.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/res/RegisterComponent.h"

namespace engine {

void RegisterPhysicsComponents() {
    RegisterComponent<Collider2D>("Collider2D");
    RegisterComponent<BoxCollider2D, Collider2D>("BoxCollider2D");
    RegisterComponent<CapsuleCollider2D, Collider2D>("CapsuleCollider2D");
    RegisterComponent<CircleCollider2D, Collider2D>("CircleCollider2D");
    RegisterComponent<Rigidbody2D>("Rigidbody2D");
    RegisterComponent<Rigidbody3D>("Rigidbody3D");
}

}  // namespace engine
