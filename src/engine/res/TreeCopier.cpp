#include "engine/res/TreeCopier.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/res/FieldOps.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::vector<SceneObject*> TreeCopier::Copy(std::span<const SceneObject* const> sources, SceneObject* parent,
                                           const CopyOptions& options) {
    Runtime& rt = Runtime::Current();
    std::vector<SceneObject*> copies;
    // Nothing may wake before every field of every copy is set, so creation steps see the whole copy.
    rt.BeginActivationBatch();
    for (const SceneObject* source : sources) {
        SceneObject* copy = CopyObject(*source, parent, /*isRoot=*/true);
        if (options.cloneSuffix) copy->SetName(source->name() + "(Clone)");
        Place(*copy, *source, parent, options.placement);
        copies.push_back(copy);
    }
    for (const auto& [from, to] : components_) {
        const auto* info = ComponentRegistry::Instance().Find(typeid(*from));
        info->fields->copy(*from, *to, context_);
    }
    rt.EndActivationBatch(nullptr);
    // Roots were held inactive; giving them their own flag back runs the steps of an active copy.
    for (size_t i = 0; i < copies.size(); ++i) copies[i]->SetActive(sources[i]->activeSelf());
    return copies;
}

SceneObject* TreeCopier::CopyObject(const SceneObject& source, SceneObject* parent, bool isRoot) {
    SceneObject* copy = SceneObject::Create(source.name(), parent);
    // A root stays inactive until the end of the copy; inner objects take their own flag now.
    if (isRoot || !source.activeSelf()) copy->SetActive(false);
    copy->SetTag(source.tag());
    copy->SetLayer(source.layer());
    const Transform& from = source.transform();
    copy->transform().SetLocalPosition(from.localPosition());
    copy->transform().SetLocalRotation(from.localRotation());
    copy->transform().SetLocalScale(from.localScale());
    context_.Map(source, *copy);

    for (const auto& component : source.components()) {
        if (component->isPendingDestroy()) continue;
        const Component& original = *component;
        const auto* info = ComponentRegistry::Instance().Find(typeid(original));
        if (!info || !info->factory || !info->fields) {
            Log::Once(LogLevel::Error,
                      "Instantiate: " + original.typeName() + " on " + source.name() +
                          " is not registered with RegisterComponent; the copy goes without it");
            continue;
        }
        Component* made = copy->AddComponent(info->factory());
        made->SetEnabled(original.enabled());
        context_.Map(original, *made);
        components_.emplace_back(&original, made);
    }
    for (int i = 0; i < source.childCount(); ++i) {
        const SceneObject* child = source.GetChild(i);
        if (!child->isPendingDestroy()) CopyObject(*child, copy, /*isRoot=*/false);
    }
    return copy;
}

void TreeCopier::Place(SceneObject& copy, const SceneObject& source, SceneObject* parent,
                       Placement placement) {
    if (placement == Placement::KeepLocal) return;
    Transform& to = copy.transform();
    const Transform& from = source.transform();
    to.SetPosition(from.position());
    to.SetRotation(from.rotation());
    if (!parent) return;
    // Keep the world scale as far as a scale vector can be kept under the new parent.
    const Vector3 world = from.lossyScale();
    const Vector3 under = parent->transform().lossyScale();
    auto keep = [](float w, float p) { return p == 0.0f ? w : w / p; };
    to.SetLocalScale({keep(world.x, under.x), keep(world.y, under.y), keep(world.z, under.z)});
}

}  // namespace engine
