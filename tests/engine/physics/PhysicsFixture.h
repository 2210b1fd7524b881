#pragma once
// A fresh engine context with helpers that place colliders in it.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics_test {

// Where a test collider sits: position, turn about z in degrees, scale and layer.
struct Pose {
    Vector3 position{};
    float degrees = 0.0f;
    Vector3 scale = Vector3::one();
    int layer = 0;
};

class PhysicsTest : public ::testing::Test {
public:
    SceneObject* Place(const std::string& name, const Pose& pose, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->transform().SetLocalPosition(pose.position);
        o->transform().SetLocalEulerAngles({0.0f, 0.0f, pose.degrees});
        o->transform().SetLocalScale(pose.scale);
        o->SetLayer(pose.layer);
        return o;
    }
    BoxCollider2D* Box(const std::string& name, const Pose& pose, Vector2 size) {
        auto* c = Place(name, pose)->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        return c;
    }
    CapsuleCollider2D* Capsule(const std::string& name, const Pose& pose, Vector2 size) {
        auto* c = Place(name, pose)->AddComponent<CapsuleCollider2D>();
        c->SetSize(size);
        return c;
    }
    CircleCollider2D* Circle(const std::string& name, const Pose& pose, float radius) {
        auto* c = Place(name, pose)->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }

    Runtime rt;
    Physics2D& physics = Physics2D::Current();
};

// Names of the hit colliders' objects, in the order the query gave them.
inline std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->gameObject().name());
    return out;
}

}  // namespace engine::physics_test
