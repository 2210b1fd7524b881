#pragma once
// Components and helpers shared by the resource tests: a small skill-like set of types whose fields
// cover every kind a template can set.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/res/AssetRef.h"
#include "engine/res/Material.h"
#include "engine/res/RegisterComponent.h"
#include "engine/res/Template.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine::restest {

// Lifecycle steps seen so far, as "<object>.<step>".
inline std::vector<std::string>& Steps() {
    static std::vector<std::string> steps;
    return steps;
}

enum class FireMode { Single = 0, Burst = 2 };

struct HitStep {
    float delay = 0.0f;
    int damage = 0;
    std::vector<int> frames;
    Vector2 offset;
    Ref<SceneObject> anchor;
    ENGINE_REFLECT(delay, damage, frames, offset, anchor)
};

class Hitbox : public Behaviour {
public:
    Vector2 size{1.0f, 1.0f};
    bool trigger = false;
    ENGINE_REFLECT(size, trigger)
};

class Launcher : public Behaviour {
public:
    Ref<Hitbox> hitbox;
    Ref<SceneObject> muzzle;
    Ref<SceneObject> target;
    AssetRef<Material> material;
    AssetRef<Template> bullet;
    HitStep first;
    std::vector<HitStep> steps;
    FireMode mode = FireMode::Single;
    std::string label;
    Color tint = Color::white();
    std::int64_t ticks = 0;
    double ratio = 0.0;
    Vector3 aim;
    std::vector<std::string> tags;

    int shotsFired = 0;  // run-time state, not a designer field

    ENGINE_REFLECT(hitbox, muzzle, target, material, bullet, first, steps, mode, label, tint, ticks, ratio,
                   aim, tags)
};

class HomingLauncher : public Launcher {
public:
    float turnRate = 0.0f;
    ENGINE_REFLECT_DERIVED(Launcher, turnRate)
};

// Records its lifecycle steps.
class StepProbe : public Behaviour {
public:
    int value = 0;
    ENGINE_REFLECT(value)

    int awakeValue = -1;  // `value` as the creation step saw it

protected:
    void Awake() override {
        awakeValue = value;
        Steps().push_back(gameObject().name() + ".Awake");
    }
    void OnEnable() override { Steps().push_back(gameObject().name() + ".OnEnable"); }
    void Start() override { Steps().push_back(gameObject().name() + ".Start"); }
};

// Registered with the engine's registry only, without field operations.
class Unlisted : public Behaviour {};

inline void RegisterTestComponents() {
    RegisterComponent<Hitbox>("Hitbox");
    RegisterComponent<Launcher>("Launcher");
    RegisterComponent<HomingLauncher, Launcher>("HomingLauncher");
    RegisterComponent<StepProbe>("StepProbe");
    ComponentRegistry::Instance().Register<Unlisted>("Unlisted");
}

}  // namespace engine::restest
