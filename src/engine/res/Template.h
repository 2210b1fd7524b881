#pragma once
// A loaded template: a live, inactive object tree held by Resources where the game cannot see it
// (finds skip it and its components never get creation steps). Being live, a field written on the
// template at run time is seen by every later copy. The tree goes when the last holder of the
// template lets go of it.

#include "engine/res/Asset.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

class Template : public Asset {
public:
    explicit Template(SceneObject& root);
    ~Template() override;
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The template's root object; null only after the engine context has been torn down.
    SceneObject* root() const { return root_.get(); }

private:
    Ref<SceneObject> root_;
};

}  // namespace engine
