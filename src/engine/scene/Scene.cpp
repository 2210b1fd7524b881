/*
 * Sets up a scene's index and name, and hands out its roots as a separate vector that later
 * changes to roots_ leave untouched.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::rootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (SceneObject* r : roots_) out.push_back(r);
    return out;
}

}  // namespace engine
