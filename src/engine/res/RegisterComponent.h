#pragma once
// Registers a component type for templates and Instantiate:
//
//   RegisterComponent<NormalBullet, BaseSkill>("NormalBullet");
//
// fills the engine's component registry (name, factory, base for methods called by name) and the
// field operations read from T::Reflect. T's Reflect must list its base's fields as well
// (ENGINE_REFLECT_DERIVED), and must be public. A type with no Reflect has no fields. Register every
// type before the first template that uses it is loaded.

#include <string>

#include "engine/res/FieldOps.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

template <class T, class Base = void>
ComponentRegistry::TypeInfo& RegisterComponent(std::string name) {
    ComponentRegistry::TypeInfo& info = ComponentRegistry::Instance().Register<T, Base>(std::move(name));
    info.fields = &FieldOpsFor<T>();
    return info;
}

}  // namespace engine
