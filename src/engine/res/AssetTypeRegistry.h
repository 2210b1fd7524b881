#pragma once
// The data asset kinds a content file can name in its "type": each registered with a name, a
// factory and its field reading (from T::Reflect). Later modules add their kinds:
//
//   RegisterAssetType<AnimatorController>("AnimatorController");
//
// "Template" and "Scene" are the two kinds with a file form of their own; their names are taken.

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/io/Json.h"
#include "engine/res/Asset.h"
#include "engine/res/ContentField.h"

namespace engine {

class AssetTypeRegistry {
public:
    struct TypeInfo {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::shared_ptr<Asset>()> factory;  // empty for Template and Scene
        // Reads the file's "fields" object into a new asset of this kind.
        void (*readFields)(Asset& asset, const Json& fields, ContentReader& reader) = nullptr;
    };

    // The registry, with the engine's own kinds (Sprite, SpriteAtlas, AudioClip, Texture, Material,
    // BuildList, and the names Template and Scene) already in it.
    static AssetTypeRegistry& Instance();

    template <class T>
    requires std::derived_from<T, Asset> && std::default_initializable<T>
    void Register(std::string name) {
        TypeInfo& info = Add(std::move(name), typeid(T));
        info.factory = [] { return std::shared_ptr<Asset>(std::make_shared<T>()); };
        info.readFields = [](Asset& asset, const Json& fields, ContentReader& reader) {
            ReadContentFields(fields, static_cast<T&>(asset), reader);
        };
    }

    const TypeInfo* FindByName(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;

private:
    AssetTypeRegistry();
    TypeInfo& Add(std::string name, std::type_index type);

    std::unordered_map<std::string, TypeInfo> byName_;
    std::unordered_map<std::type_index, std::string> names_;
};

template <class T>
void RegisterAssetType(std::string name) {
    AssetTypeRegistry::Instance().Register<T>(std::move(name));
}

}  // namespace engine
