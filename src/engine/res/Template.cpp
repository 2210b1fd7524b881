/*
 * Ties a tree's life to its asset, destroying it only while an engine context exists.
 */
#include "engine/res/Template.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Template::Template(SceneObject& root) : root_(&root) {}

Template::~Template() {
    if (Runtime::TryCurrent() && root_) SceneObject::Destroy(root_.get());
}

}  // namespace engine
