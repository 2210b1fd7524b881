/*
 * Keeps a list of bodies in a runtime module and moves them once per fixed step. A body joins the
 * list in its constructor if a Runtime is current; one built without a Runtime is not stepped.
 * AddForce only adds to pending sums, which Step spends on velocity before it moves and turns the
 * transform.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/RuntimeModule.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// Steps every body of the context after the components' physics steps, in creation order.
class RigidbodySteps2D : public RuntimeModule {
public:
    ~RigidbodySteps2D() override {
        // Bodies that outlive the module have nothing to leave, so clearing the flag makes their
        // destructors return early.
        for (Rigidbody2D* body : bodies_) body->listed_ = false;
    }

    void Add(Rigidbody2D* body) {
        bodies_.push_back(body);
        body->listed_ = true;
    }
    void Remove(Rigidbody2D* body) {
        bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
    }

    void OnFixedStep(double h) override {
        if (bodies_.empty()) return;
        const Vector2 gravity = Physics2D::Current().gravity();
        // A body made or destroyed by a step waits for the next one.
        const size_t count = bodies_.size();
        for (size_t i = 0; i < count && i < bodies_.size(); ++i) {
            Rigidbody2D* body = bodies_[i];
            // A skipped body keeps its pending forces, which then count in the next step it takes.
            if (!body->isActiveAndEnabled()) continue;
            body->Step(static_cast<float>(h), gravity);
        }
    }

private:
    std::vector<Rigidbody2D*> bodies_;  // creation order
};

Rigidbody2D::Rigidbody2D() {
    if (Runtime* rt = Runtime::TryCurrent()) rt->Module<RigidbodySteps2D>().Add(this);
}

Rigidbody2D::~Rigidbody2D() {
    if (!listed_) return;
    if (Runtime* rt = Runtime::TryCurrent()) {
        if (auto* steps = rt->FindModule<RigidbodySteps2D>()) steps->Remove(this);
    }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) {
        pendingImpulse_ += force;
    } else {
        pendingForce_ += force;
    }
}

void Rigidbody2D::Step(float h, Vector2 gravity) {
    const Vector2 force = pendingForce_;
    const Vector2 impulse = pendingImpulse_;
    // Cleared before the body type is looked at, so forces added to a static or kinematic body do
    // not pile up and act once it turns dynamic.
    pendingForce_ = Vector2::zero();
    pendingImpulse_ = Vector2::zero();
    if (bodyType_ == RigidbodyType2D::Static) return;
    if (bodyType_ == RigidbodyType2D::Dynamic) {
        // With gravity.y -1.75, scale 1, mass 2, h 0.02, force.y 300 and impulse.y 4, velocity.y
        // changes by -1.75 + 3 + 2 = 3.25.
        velocity_ += gravity * gravityScale_ + force * (h / mass()) + impulse / mass();
    }
    Transform& placed = transform();
    placed.SetPosition(placed.position() + Vector3{velocity_.x * h, velocity_.y * h, 0.0f});
    if (angularVelocity_ != 0.0f) {
        // 720 degrees per second at h = 0.02 is a turn of 14.4 degrees.
        placed.SetRotation(Quaternion::Euler(0.0f, 0.0f, angularVelocity_ * h) * placed.rotation());
    }
}

}  // namespace engine
