#pragma once
// The one 3D rigid body: it moves its object by its velocity once per fixed step, after every
// component's physics step, bodies in creation order. A body that uses gravity takes the project's
// gravity on y (the mover's convention: a change of speed per step, not scaled by the step); a
// non-kinematic body also takes the forces added since the last step. It never turns its object
// (rotation belongs to whoever drives it, a physics-step tween for the die) and it collides with
// nothing.
//
//   body->AddForce({0, 300, 0});   // one step's worth: dv = F / mass * h, then forgotten

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode : std::int32_t {
    Force = 0,    // spread over one step: dv = F / mass * h
    Impulse = 1,  // at once: dv = F / mass
};

class Rigidbody3D : public Component {
public:
    static constexpr float kMinMass = 0.0001f;

    Rigidbody3D();
    ~Rigidbody3D() override;

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
    // Never below kMinMass.
    float mass() const { return mass_ < kMinMass ? kMinMass : mass_; }
    void SetMass(float mass) { mass_ = mass; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    // A kinematic body keeps the velocity it is given and drops forces and gravity.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }

    // Taken by the next step, then forgotten.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    template <class V>
    void Reflect(V& v) {
        v("mass", mass_);
        v("useGravity", useGravity_);
        v("isKinematic", isKinematic_);
    }

private:
    friend class RigidbodySteps3D;
    // One fixed step of length h under a gravity of `gravityY` (a change of speed per step).
    void Step(float h, float gravityY);

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 velocity_;
    Vector3 pendingForce_;    // sum of Force-mode forces since the last step
    Vector3 pendingImpulse_;  // sum of impulses since the last step
    bool listed_ = false;     // known to the stepping module
};

}  // namespace engine
