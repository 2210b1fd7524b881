/*
 * Builds scene objects from the JSON of a template or scene file in two phases. BuildObject and
 * the methods it calls create the tree, with its names, transforms and empty components, and note
 * each component's JSON in pending_. ReadFields then fills the components, once the top objects
 * exist, so a reference may point to an object that comes later in the file. The JSON tree must
 * stay alive and unchanged between the phases, because pending_ points into it.
 */
#include "engine/res/ObjectTreeReader.h"

#include <exception>
#include <initializer_list>

#include "engine/res/ContentField.h"
#include "engine/res/ContentReader.h"
#include "engine/res/FieldOps.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/res/TreeCopier.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A transform as a file writes it: local values, the rotation as Euler degrees.
struct TransformFields {
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::one();
    ENGINE_REFLECT(position, rotation, scale)
};

void RefuseUnknownKeys(const Json& node, ContentReader& reader,
                       std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : node.items()) {
        bool found = false;
        for (std::string_view k : known) found = found || k == key;
        if (found) continue;
        // Entered before failing so that the error's pointer names the unknown key itself.
        auto step = reader.Enter(key);
        reader.Fail("unknown field");
    }
}

// The key must be present, since operator[] on a const JSON object does not allow a missing one;
// callers check with contains first.
std::string ReadText(const Json& node, const char* key, ContentReader& reader) {
    auto step = reader.Enter(key);
    std::string value;
    ReadContent(node[key], value, reader);
    return value;
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(std::string file, LayerLookup layers)
    : file_(std::move(file)), layers_(std::move(layers)) {}

SceneObject& ObjectTreeReader::BuildObject(const Json& node, SceneObject& parent, ContentReader& reader,
                                           std::string_view fallbackName, bool isFileTop) {
    if (!node.is_object()) reader.WrongType(node, "an object");
    // A written name wins over the fallback. Children are built with an empty fallback, so for
    // them "name" is required.
    std::string name(fallbackName);
    if (node.contains("name")) {
        name = ReadText(node, "name", reader);
    } else if (name.empty()) {
        reader.Fail("missing \"name\"");
    }
    SceneObject* object = SceneObject::Create(std::move(name), &parent);
    // The object already hangs under its parent, so a failure further down must remove it before
    // the error goes on. Each enclosing BuildObject does the same on the way out, and no half-read
    // tree stays behind.
    try {
        ReadNode(node, *object, reader, isFileTop);
    } catch (...) {
        SceneObject::Destroy(object);
        throw;
    }
    return *object;
}

void ObjectTreeReader::ReadNode(const Json& node, SceneObject& object, ContentReader& reader,
                                bool isFileTop) {
    // "type" is accepted only on the file's top object; on a child it is an unknown field.
    if (isFileTop) {
        RefuseUnknownKeys(node, reader,
                          {"type", "name", "active", "layer", "tag", "transform", "components", "children"});
    } else {
        RefuseUnknownKeys(node, reader,
                          {"name", "active", "layer", "tag", "transform", "components", "children"});
    }
    if (const Json* active = FindMember(node, "active")) {
        auto step = reader.Enter("active");
        bool value = true;
        ReadContent(*active, value, reader);
        object.SetActive(value);
    }
    if (const Json* layer = FindMember(node, "layer")) ReadLayer(*layer, object, reader);
    if (node.contains("tag")) object.SetTag(ReadText(node, "tag", reader));
    if (const Json* transform = FindMember(node, "transform")) ReadTransform(*transform, object, reader);
    if (const Json* components = FindMember(node, "components")) AddComponents(*components, object, reader);
    if (const Json* children = FindMember(node, "children")) AddChildren(*children, object, reader);
}

void ObjectTreeReader::ReadLayer(const Json& value, SceneObject& object, ContentReader& reader) const {
    auto step = reader.Enter("layer");
    int layer = 0;
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        // Without a lookup function names cannot be resolved, but numbers still work.
        if (!layers_) reader.Fail("layer names are not known here; use the layer's number");
        const std::optional<int> found = layers_(name);
        if (!found) reader.Fail("unknown layer \"" + name + "\"");
        layer = *found;
    } else if (value.is_number()) {
        ReadContent(value, layer, reader);
    } else {
        reader.WrongType(value, "a layer number or name");
    }
    // Checked after both branches, so a number that came from the name lookup must be in range
    // too.
    if (layer < 0 || layer > 31) reader.Fail("layer " + std::to_string(layer) + " is outside 0..31");
    object.SetLayer(layer);
}

void ObjectTreeReader::ReadTransform(const Json& value, SceneObject& object, ContentReader& reader) {
    auto step = reader.Enter("transform");
    Transform& t = object.transform();
    // Starts from the object's current values rather than defaults. This matters for a template
    // copy, whose transform already holds what the template gave it.
    TransformFields fields{t.localPosition(), t.localEulerAngles(), t.localScale()};
    const bool rotationGiven = value.is_object() && value.contains("rotation");
    ReadContentFields(value, fields, reader);
    t.SetLocalPosition(fields.position);
    // Only a written rotation replaces the current one: Euler angles read back need not round-trip.
    if (rotationGiven) t.SetLocalEulerAngles(fields.rotation);
    t.SetLocalScale(fields.scale);
}

void ObjectTreeReader::AddComponents(const Json& value, SceneObject& object, ContentReader& reader) {
    auto step = reader.Enter("components");
    if (!value.is_object()) reader.WrongType(value, "an object of component type -> fields");
    for (const auto& [typeName, fields] : value.items()) {
        auto entry = reader.Enter(typeName);
        // All checks come before AddComponent, so a refused entry adds nothing to the object.
        // Types are member names here, which are unique in a JSON object, so one entry list gives
        // an object at most one component per type.
        const auto* info = ComponentRegistry::Instance().FindByName(typeName);
        if (!info) reader.Fail("unknown component type");
        if (!info->fields) reader.Fail(typeName + " has no field table (register it with RegisterComponent)");
        if (!info->factory)
            reader.Fail(typeName + " cannot be created (abstract, or no default constructor)");
        if (!fields.is_object()) reader.WrongType(fields, "an object of fields");
        Component* component = object.AddComponent(info->factory());
        // Only noted, not read: a reference among the fields may need objects that are not built
        // yet. The pointer is saved as text, for example /children/1/components/Button, because
        // the reader's own pointer shrinks again when the steps end.
        pending_.push_back({Ref<Component>(component), info->fields, &fields, reader.pointer()});
    }
}

void ObjectTreeReader::AddChildren(const Json& value, SceneObject& object, ContentReader& reader) {
    auto step = reader.Enter("children");
    if (!value.is_array()) reader.WrongType(value, "an array of objects");
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto child = reader.Enter(i);
        // The "template" member alone decides that a child is a copy of another file's tree;
        // BuildTemplateCopy relies on this check and reads the member without testing for it.
        if (value[i].is_object() && value[i].contains("template")) {
            BuildTemplateCopy(value[i], object, reader);
        } else {
            BuildObject(value[i], object, reader, {});
        }
    }
}

SceneObject& ObjectTreeReader::BuildTemplateCopy(const Json& node, SceneObject& parent,
                                                 ContentReader& reader) {
    // A copy can change only its root's name, active flag and transform. Components, children,
    // layer and tag come from the template, and writing them here is an error.
    RefuseUnknownKeys(node, reader, {"template", "name", "active", "transform"});
    const std::string path = ReadText(node, "template", reader);
    std::shared_ptr<Template> source;
    {
        auto step = reader.Enter("template");
        // A template still being read is one that holds a copy of itself, directly or through others.
        if (Resources::Current().IsLoading(path)) reader.Fail("\"" + path + "\" holds a copy of itself");
        // The cast gives null for an asset of another kind. The shared pointer is declared outside
        // the block so that the template stays alive while its tree is copied.
        source = std::dynamic_pointer_cast<Template>(reader.LoadAsset(path));
        if (!source) reader.Fail("\"" + path + "\" is not a template");
    }
    const SceneObject* sources[] = {source->root()};
    TreeCopier copier;
    // Keeps the template's local placement and its plain name, which the members read below may
    // then replace. Nothing goes to pending_, as the copier brings the components' fields along.
    SceneObject* copy =
        copier.Copy(sources, &parent, {.cloneSuffix = false, .placement = Placement::KeepLocal}).front();
    try {
        if (node.contains("name")) copy->SetName(ReadText(node, "name", reader));
        if (const Json* active = FindMember(node, "active")) {
            auto step = reader.Enter("active");
            bool value = true;
            ReadContent(*active, value, reader);
            copy->SetActive(value);
        }
        if (const Json* transform = FindMember(node, "transform")) ReadTransform(*transform, *copy, reader);
    } catch (...) {
        SceneObject::Destroy(copy);
        throw;
    }
    return *copy;
}

void ObjectTreeReader::ReadFields(const std::vector<SceneObject*>& tops) {
    // Entries are in build order: an object's components come before those of its children. Each
    // gets a fresh reader that starts at the saved pointer, so errors name the same place as in
    // the first phase.
    for (const PendingFields& pending : pending_) {
        Component* component = pending.component.get();
        // The Ref is empty when the component no longer exists; there is nothing left to fill.
        if (!component) continue;
        ContentReader reader(file_, pending.pointer);
        reader.SetReferenceTops(tops);
        pending.ops->read(*component, *pending.fields, reader);
    }
    // A second loop, because a check may follow a reference to a component whose entry comes
    // later, and that one must have its fields by then. These readers get no reference tops, so a
    // check cannot resolve object paths.
    for (const PendingFields& pending : pending_) {
        Component* component = pending.component.get();
        if (!component || !pending.ops->check) continue;
        ContentReader reader(file_, pending.pointer);
        pending.ops->check(*component, reader);
    }
}

}  // namespace engine
