#include "engine/physics/Rigidbody3D.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/RuntimeModule.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// Steps every 3D body of the context after the components' physics steps, in creation order.
class RigidbodySteps3D : public RuntimeModule {
public:
    ~RigidbodySteps3D() override {
        for (Rigidbody3D* body : bodies_) body->listed_ = false;
    }

    void Add(Rigidbody3D* body) {
        bodies_.push_back(body);
        body->listed_ = true;
    }
    void Remove(Rigidbody3D* body) {
        bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
    }

    void OnFixedStep(double h) override {
        if (bodies_.empty()) return;
        // The project has one gravity setting; the die falls along world y by its y.
        const float gravityY = Physics2D::Current().gravity().y;
        // A body made or destroyed by a step waits for the next one.
        const size_t count = bodies_.size();
        for (size_t i = 0; i < count && i < bodies_.size(); ++i) {
            Rigidbody3D* body = bodies_[i];
            if (!body->isActiveAndEnabled()) continue;
            body->Step(static_cast<float>(h), gravityY);
        }
    }

private:
    std::vector<Rigidbody3D*> bodies_;  // creation order
};

Rigidbody3D::Rigidbody3D() {
    if (Runtime* rt = Runtime::TryCurrent()) rt->Module<RigidbodySteps3D>().Add(this);
}

Rigidbody3D::~Rigidbody3D() {
    if (!listed_) return;
    if (Runtime* rt = Runtime::TryCurrent()) {
        if (auto* steps = rt->FindModule<RigidbodySteps3D>()) steps->Remove(this);
    }
}

void Rigidbody3D::AddForce(Vector3 force, ForceMode mode) {
    if (mode == ForceMode::Impulse) {
        pendingImpulse_ += force;
    } else {
        pendingForce_ += force;
    }
}

void Rigidbody3D::Step(float h, float gravityY) {
    const Vector3 force = pendingForce_;
    const Vector3 impulse = pendingImpulse_;
    pendingForce_ = Vector3::zero();
    pendingImpulse_ = Vector3::zero();
    if (!isKinematic_) {
        velocity_ += force * (h / mass()) + impulse / mass();
        if (useGravity_) velocity_.y += gravityY;
    }
    Transform& placed = transform();
    placed.SetPosition(placed.position() + velocity_ * h);
}

}  // namespace engine
