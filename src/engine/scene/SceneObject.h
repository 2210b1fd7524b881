#pragma once
// A scene object: name, tag, layer, own active flag, parent and ordered children, a transform and
// its components. Objects are created through SceneObject::Create (or by instantiating a template)
// and live until Destroy is carried out at the frame's destruction pass.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ChildList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class SceneObject {
public:
    // A new active object. Without a parent it goes to the active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // Destruction is deferred to the frame's destruction pass; the object leaves updates, finds
    // and queries at once. A second call is a no-op.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    // The object (a root) moves to the persistent scene that single-mode loads never unload.
    static void DontDestroyOnLoad(SceneObject* object);

    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isPendingDestroy() const { return pendingDestroy_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneObject* gameObject() { return this; }

    // The tree.
    SceneObject* parent() const { return parent_; }
    SceneObject* root();
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;
    SceneObject* FindChild(std::string_view name) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    bool IsChildOf(const SceneObject* ancestor) const;
    Scene* scene() const;

    // Components.
    template <class T, class... Args>
        requires std::derived_from<T, Component>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Attaches a component built elsewhere (a template's factory).
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->pendingDestroy_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->pendingDestroy_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (SceneObject* child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls a method by name on every component that registered it.
    void SendMessage(std::string_view method, const MethodArg& arg = {});

    const std::shared_ptr<HandleBlock>& handleBlock() const { return handle_; }
    uint64_t creationSerial() const { return serial_; }

private:
    friend class ChildList;
    friend class Runtime;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    explicit SceneObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (c->pendingDestroy_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (SceneObject* child : children_) child->CollectInChildren(out, includeInactive);
    }
    Component* Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> DetachFromParent();
    void RefreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    uint64_t serial_ = 0;
    size_t listIndex_ = SIZE_MAX;
    size_t siblingSlot_ = 0;  // place in the parent's (or the scene's) list, gaps counted
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only; children belong to their root's scene
    ChildList children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    std::shared_ptr<HandleBlock> handle_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine
