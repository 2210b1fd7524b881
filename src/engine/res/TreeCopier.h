#pragma once
// Deep copies of object trees, the work behind Instantiate and scene building: every object with
// its name, tag, layer, active flag and local transform, every registered component with its
// enabled flag and declared fields. References inside the copied trees are remapped (one context
// for all trees of one copy, so references between them follow too).

#include <span>
#include <utility>
#include <vector>

#include "engine/res/FieldCopy.h"

namespace engine {

class Component;
class SceneObject;

// Where a copy's root goes: at the source's local placement under the new parent, or at the
// source's place in the world.
enum class Placement { KeepLocal, KeepWorld };

struct CopyOptions {
    bool cloneSuffix = true;  // the root is named source name + "(Clone)"
    Placement placement = Placement::KeepLocal;
};

class TreeCopier {
public:
    // Copies each source tree under `parent` (or as a root of the scene new objects go to). Every
    // copy keeps its source's active flags; a copy that ends up active in hierarchy has its creation
    // and enable steps run inside this call, top-down, once all fields are in place (unless an
    // activation batch is open around it, whose end runs them).
    std::vector<SceneObject*> Copy(std::span<const SceneObject* const> sources, SceneObject* parent,
                                   const CopyOptions& options);

    // Which copy stands for which source object and component.
    const CopyContext& context() const { return context_; }

private:
    SceneObject* CopyObject(const SceneObject& source, SceneObject* parent, bool isRoot);
    static void Place(SceneObject& copy, const SceneObject& source, SceneObject* parent, Placement placement);

    CopyContext context_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace engine
