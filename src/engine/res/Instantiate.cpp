/*
 * Copies object trees for the game by handing one source object to a TreeCopier. The overloads for
 * a template and an object end in the same copy, while InstantiateOwnerOf copies the component's
 * whole object and then looks up the matching component. A null source is logged and answered with
 * null.
 */
#include "engine/res/Instantiate.h"

#include "engine/io/Log.h"
#include "engine/res/Template.h"
#include "engine/res/TreeCopier.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

CopyOptions InstantiateOptions(const SceneObject* parent, bool worldPositionStays) {
    return {.cloneSuffix = true,
            .placement = parent && !worldPositionStays ? Placement::KeepLocal : Placement::KeepWorld};
}

}  // namespace

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    const SceneObject* sources[] = {original};
    TreeCopier copier;
    return copier.Copy(sources, parent, InstantiateOptions(parent, worldPositionStays)).front();
}

SceneObject* Instantiate(const Template* original, SceneObject* parent, bool worldPositionStays) {
    if (!original || !original->root()) {
        Log::Error("Instantiate: the template to copy is null");
        return nullptr;
    }
    return Instantiate(original->root(), parent, worldPositionStays);
}

namespace detail {

Component* InstantiateOwnerOf(const Component* original, SceneObject* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the component to copy is null");
        return nullptr;
    }
    const SceneObject* sources[] = {&original->gameObject()};
    TreeCopier copier;
    copier.Copy(sources, parent, InstantiateOptions(parent, worldPositionStays));
    // The context is filled by Copy, so this lookup has to come after it.
    Component* copy = copier.context().Remap(const_cast<Component*>(original));
    // Remap answers its argument when it knows no counterpart, so getting the original back means
    // the component was not copied; null keeps callers from changing the source.
    return copy == original ? nullptr : copy;
}

}  // namespace detail
}  // namespace engine
