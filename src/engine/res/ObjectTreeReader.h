#pragma once
// Builds the object trees of template and scene files, in two passes: first every object and
// component (so the whole tree exists), then every component's fields, whose object references can
// then point anywhere in the file.
//
// An object node:
//   {"name": "Panel", "active": true, "layer": 5 or "UI", "tag": "Untagged",
//    "transform": {"position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z]},
//    "components": {"<registered type>": {"enabled": true, "<field>": value, ...}, ...},
//    "children": [node, ...]}
// A scene's root may instead copy a template: {"template": "<resource path>", "name": ...,
// "active": ..., "transform": {...}} (name, active and transform override the template's).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class ContentReader;
class SceneObject;
struct FieldOps;

// The layer number of a layer name, or nullopt when there is no such layer.
using LayerLookup = std::function<std::optional<int>(std::string_view name)>;

class ObjectTreeReader {
public:
    ObjectTreeReader(std::string file, LayerLookup layers);

    // Pass 1: the object of `node`, with its components and children, as a child of `parent`.
    // A node without "name" takes `fallbackName`, or is an error when that is empty. The top node
    // of a file may carry the file's "type". On failure nothing of the node is left behind.
    SceneObject& BuildObject(const Json& node, SceneObject& parent, ContentReader& reader,
                             std::string_view fallbackName, bool isFileTop = false);
    // Pass 1 for a scene root that copies a template.
    SceneObject& BuildTemplateCopy(const Json& node, SceneObject& parent, ContentReader& reader);
    // Pass 2: the fields of every component built so far; object references start at `tops`.
    void ReadFields(const std::vector<SceneObject*>& tops);

private:
    struct PendingFields {
        Ref<Component> component;
        const FieldOps* ops;
        const Json* fields;
        std::string pointer;
    };

    void ReadNode(const Json& node, SceneObject& object, ContentReader& reader, bool isFileTop);
    void ReadLayer(const Json& value, SceneObject& object, ContentReader& reader) const;
    static void ReadTransform(const Json& value, SceneObject& object, ContentReader& reader);
    void AddComponents(const Json& value, SceneObject& object, ContentReader& reader);
    void AddChildren(const Json& value, SceneObject& object, ContentReader& reader);

    std::string file_;
    LayerLookup layers_;
    std::vector<PendingFields> pending_;
};

}  // namespace engine
