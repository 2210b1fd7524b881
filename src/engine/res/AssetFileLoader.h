#pragma once
// Turns the tree of one content file into its asset, by the kind the file names in "type":
//   {"type": "Template", <object node>}                 a Template (see ObjectTreeReader.h)
//   {"type": "Scene", "roots": [node or template copy]}  a SceneAsset
//   {"type": "<data asset kind>", "fields": {...}}       a registered data asset (AssetTypeRegistry)
// Every problem is a ContentError naming the file and the JSON pointer.

#include <functional>
#include <memory>
#include <string>

#include "engine/io/Json.h"
#include "engine/res/ObjectTreeReader.h"

namespace engine {

class Asset;
class SceneObject;

struct AssetFileContext {
    std::string path;     // the resource path
    std::string file;     // the file name in messages: path + ".json"
    SceneObject* holder;  // the inactive, hidden object that loaded trees live under
    LayerLookup layers;
    // Called as soon as the asset exists, before its fields are read, so that a reference back to
    // the file being loaded finds this asset instead of loading it again.
    std::function<void(const std::shared_ptr<Asset>&)> started;
};

std::shared_ptr<Asset> LoadAssetFile(const Json& document, const AssetFileContext& context);

}  // namespace engine
