#include "engine/res/AssetTypeRegistry.h"

#include "engine/res/AudioClip.h"
#include "engine/res/BuildList.h"
#include "engine/res/Material.h"
#include "engine/res/SceneAsset.h"
#include "engine/res/Sprite.h"
#include "engine/res/SpriteAtlas.h"
#include "engine/res/Template.h"
#include "engine/res/Texture.h"

namespace engine {

AssetTypeRegistry& AssetTypeRegistry::Instance() {
    static AssetTypeRegistry registry;
    return registry;
}

// The engine's kinds are registered here rather than from their own files: a static registration
// in an object file nothing else refers to would be dropped by the linker.
AssetTypeRegistry::AssetTypeRegistry() {
    Add("Template", typeid(Template));
    Add("Scene", typeid(SceneAsset));
    Register<Sprite>("Sprite");
    Register<SpriteAtlas>("SpriteAtlas");
    Register<AudioClip>("AudioClip");
    Register<Texture>("Texture");
    Register<Material>("Material");
    Register<BuildList>("BuildList");
}

AssetTypeRegistry::TypeInfo& AssetTypeRegistry::Add(std::string name, std::type_index type) {
    if ((name == "Template" || name == "Scene") && byName_.contains(name))
        throw std::logic_error("the asset type name " + name + " is taken");
    // A name or a type registered again replaces its earlier registration.
    if (const auto it = byName_.find(name); it != byName_.end() && it->second.type != type)
        names_.erase(it->second.type);
    if (const auto it = names_.find(type); it != names_.end() && it->second != name)
        byName_.erase(it->second);
    names_[type] = name;
    TypeInfo& info = byName_[name];
    info = TypeInfo{};
    info.name = std::move(name);
    info.type = type;
    return info;
}

const AssetTypeRegistry::TypeInfo* AssetTypeRegistry::FindByName(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : &it->second;
}

const AssetTypeRegistry::TypeInfo* AssetTypeRegistry::Find(std::type_index type) const {
    const auto it = names_.find(type);
    return it == names_.end() ? nullptr : FindByName(it->second);
}

}  // namespace engine
