#pragma once
// A minimal 2D rigid body: it moves its object by its velocity and turns it about z by its angular
// velocity, once per fixed step, after every component's physics step, bodies in creation order.
// A dynamic body also takes the project's gravity (times its gravity scale) and the forces added
// since the last step; a kinematic one moves only by the velocity it is given. Bodies collide with
// nothing and nothing collides with them: there is no contact response.
//
//   body->SetBodyType(RigidbodyType2D::Dynamic);
//   body->AddForce({300, 100});        // one step's worth: dv = F / mass * h
//   body->SetAngularVelocity(720);     // degrees per second
//
// Gravity is the mover's: the project's gravity is a change of speed per fixed step (not an
// acceleration to be scaled by the step), so a body falls as a fighter does.

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

enum class RigidbodyType2D : std::int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class ForceMode2D : std::int32_t {
    Force = 0,    // spread over one step: dv = F / mass * h
    Impulse = 1,  // at once: dv = F / mass
};

class Rigidbody2D : public Component {
public:
    static constexpr float kMinMass = 0.0001f;

    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type) { bodyType_ = type; }
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // Kinematic, or back to dynamic.
    void SetIsKinematic(bool kinematic) {
        bodyType_ = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    // Degrees per second, about z.
    float angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }
    // Never below kMinMass.
    float mass() const { return mass_ < kMinMass ? kMinMass : mass_; }
    void SetMass(float mass) { mass_ = mass; }
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }

    // Taken by the next step of a dynamic body, then forgotten; a kinematic or static body drops it.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    template <class V>
    void Reflect(V& v) {
        v("bodyType", bodyType_);
        v("mass", mass_);
        v("gravityScale", gravityScale_);
    }

private:
    friend class RigidbodySteps2D;
    // One fixed step of length h under `gravity` (a change of speed per step).
    void Step(float h, Vector2 gravity);

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    Vector2 pendingForce_;    // sum of Force-mode forces since the last step
    Vector2 pendingImpulse_;  // sum of impulses since the last step
    bool listed_ = false;     // known to the stepping module
};

}  // namespace engine
