#pragma once
// A loaded scene: the root objects it owns. An object belongs to the scene of its root.

#include <string>
#include <vector>

#include "engine/scene/ChildList.h"

namespace engine {

class SceneObject;

class Scene {
public:
    Scene(int buildIndex, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<SceneObject*> rootObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Runtime;

    int buildIndex_;
    std::string name_;
    bool loaded_ = true;
    ChildList roots_;
};

}  // namespace engine
