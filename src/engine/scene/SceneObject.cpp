/*
 * Keeps the scene tree consistent: an object hangs either from a parent or, as a root, from a
 * scene, and the list it sits in owns it. A move takes it out through DetachFromParent, which
 * clears both links, then sets one link and appends it to the new list. Effective activity flows
 * from parent to child, and the Runtime is told to sync when the switched or moved object's own
 * effective state flips. Creation and destruction requests go to the Runtime.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name)
    : name_(std::move(name)), transform_(*this), handle_(std::make_shared<HandleBlock>()) {
    handle_->target = this;
}

SceneObject::~SceneObject() {
    // The handle block is shared and may outlive the object, so its target is cleared before
    // teardown starts.
    handle_->target = nullptr;
    // Components first, while the object is still whole; then the children.
    components_.clear();
    children_.Clear();
    if (Runtime* rt = Runtime::TryCurrent()) rt->Forget(this);
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}

void SceneObject::Destroy(SceneObject* object) {
    if (object) Runtime::Current().RequestDestroy(object);
}

void SceneObject::Destroy(Component* component) {
    if (component) Runtime::Current().RequestDestroy(component);
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // Only roots carry a scene, so a nested object takes its whole tree along, from the topmost
    // ancestor down.
    SceneObject* top = object->root();
    Scene& persistent = Runtime::Current().scenes().persistentScene();
    if (top->scene_ == &persistent) return;
    auto owned = top->DetachFromParent();
    top->scene_ = &persistent;
    persistent.roots_.Append(std::move(owned));
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " is outside 0..31 on " + name_);
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    transform_.NotifyWatchers();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool before = activeInHierarchy_;
    RefreshActiveInHierarchy();
    // Under an inactive parent activeSelf_ can flip while the effective state stays false; the
    // sync is then skipped.
    if (before != activeInHierarchy_) Runtime::Current().SyncTree(this);
}

void SceneObject::RefreshActiveInHierarchy() {
    const bool before = activeInHierarchy_;
    // Reads the parent's stored result, so a parent must be refreshed before its children, as the
    // recursion below does.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (before != activeInHierarchy_) transform_.NotifyWatchers();
    for (SceneObject* child : children_) child->RefreshActiveInHierarchy();
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_.at(static_cast<size_t>(index));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    // The list is chosen from parent_ and scene_, so this comes before they are cleared. An object
    // without a parent must have a scene here.
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    std::unique_ptr<SceneObject> owned = siblings.Take(*this);
    parent_ = nullptr;
    scene_ = nullptr;
    return owned;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the object itself, so self-parenting is refused too. A cycle would make the
    // upward walks in root() and scene() endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot parent " + name_ + " under its own descendant " + parent->name_);
        return;
    }
    // World values and the scene are read while the old chain is intact; after the detach, scene()
    // would return null.
    const Vector3 worldPosition = transform_.position();
    const Quaternion worldRotation = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();
    Scene* oldScene = scene();

    auto owned = DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.Append(std::move(owned));
    } else {
        scene_ = oldScene;
        oldScene->roots_.Append(std::move(owned));
    }
    // Even with the local values kept, the world placement now comes from another chain.
    transform_.MarkPlacementChanged();

    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3::one();
        // Divides out the new parent's scale: world 6 under parent 2 gives local 3. A zero parent
        // component keeps the world value instead of dividing by zero.
        auto keep = [](float world, float p) { return p == 0.0f ? world : world / p; };
        transform_.SetLocalScale(
            {keep(worldScale.x, parentScale.x), keep(worldScale.y, parentScale.y), keep(worldScale.z, parentScale.z)});
    }
    const bool before = activeInHierarchy_;
    RefreshActiveInHierarchy();
    if (before != activeInHierarchy_) Runtime::Current().SyncTree(this);
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    return static_cast<int>(siblings.IndexOf(*this));
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int from = siblingIndex();
    // With four siblings, INT32_MAX becomes 3 and -5 becomes 0, which is how SetAsLastSibling
    // needs no count.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    siblings.Move(static_cast<size_t>(from), static_cast<size_t>(to));
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner is set before OnAttached, so the Runtime receives a component that already knows
    // its object.
    c->owner_ = this;
    components_.push_back(std::move(component));
    Runtime::Current().OnAttached(c);
    return c;
}

void SceneObject::SendMessage(std::string_view method, const MethodArg& arg) {
    // A handler may add or remove components: walk handles of the current set.
    std::vector<Ref<Component>> targets;
    // Components attached by a handler during this send are not in the list and miss the message.
    for (auto& c : components_) targets.emplace_back(c.get());
    bool any = false;
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || c->isPendingDestroy()) continue;
        // The call stands left of the ||, so later components are still called after one has
        // returned true.
        if (ComponentRegistry::Instance().FindMethod(typeid(*c), method)) any = c->CallMethod(method, arg) || any;
    }
    if (!any) Log::Once(LogLevel::Warning, "No receiver for " + std::string(method) + " on " + name_);
}

}  // namespace engine
