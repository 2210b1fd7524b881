#include "engine/res/AssetFileLoader.h"

#include "engine/res/AssetTypeRegistry.h"
#include "engine/res/ContentReader.h"
#include "engine/res/ResourcePath.h"
#include "engine/res/SceneAsset.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadTemplate(const Json& document, const AssetFileContext& context,
                                    ContentReader& reader) {
    ObjectTreeReader tree(context.file, context.layers);
    SceneObject& root = tree.BuildObject(document, *context.holder, reader, ResourceName(context.path), true);
    // From here on the template owns the tree: dropping it on failure takes the tree along.
    auto asset = std::make_shared<Template>(root);
    asset->SetName(std::string(ResourceName(context.path)));
    context.started(asset);
    tree.ReadFields({&root});
    return asset;
}

std::shared_ptr<Asset> LoadScene(const Json& document, const AssetFileContext& context,
                                 ContentReader& reader) {
    for (const auto& [key, value] : document.items()) {
        if (key == "type" || key == "roots") continue;
        auto step = reader.Enter(key);
        reader.Fail("unknown field");
    }
    SceneObject* group = SceneObject::Create(std::string(ResourceName(context.path)), context.holder);
    auto asset = std::make_shared<SceneAsset>(*group);
    asset->SetName(std::string(ResourceName(context.path)));
    ObjectTreeReader tree(context.file, context.layers);
    if (const Json* roots = FindMember(document, "roots")) {
        auto step = reader.Enter("roots");
        if (!roots->is_array()) reader.WrongType(*roots, "an array of objects");
        for (std::size_t i = 0; i < roots->size(); ++i) {
            auto entry = reader.Enter(i);
            const Json& node = (*roots)[i];
            if (node.is_object() && node.contains("template")) {
                tree.BuildTemplateCopy(node, *group, reader);
            } else {
                tree.BuildObject(node, *group, reader, {});
            }
        }
    }
    tree.ReadFields(asset->roots());
    return asset;
}

std::shared_ptr<Asset> LoadDataAsset(const Json& document, const AssetFileContext& context,
                                     ContentReader& reader, const AssetTypeRegistry::TypeInfo& type) {
    for (const auto& [key, value] : document.items()) {
        if (key == "type" || key == "fields") continue;
        auto step = reader.Enter(key);
        reader.Fail("unknown field (a data asset keeps its values under \"fields\")");
    }
    std::shared_ptr<Asset> asset = type.factory();
    asset->SetName(std::string(ResourceName(context.path)));
    context.started(asset);
    auto step = reader.Enter("fields");
    if (const Json* fields = FindMember(document, "fields")) type.readFields(*asset, *fields, reader);
    asset->OnLoaded(reader);
    return asset;
}

}  // namespace

std::shared_ptr<Asset> LoadAssetFile(const Json& document, const AssetFileContext& context) {
    ContentReader reader(context.file);
    if (!document.is_object()) reader.WrongType(document, "an object with a \"type\"");
    const Json* type = FindMember(document, "type");
    if (!type) reader.Fail("missing \"type\"");
    const AssetTypeRegistry::TypeInfo* info = nullptr;
    {
        auto step = reader.Enter("type");
        if (!type->is_string()) reader.WrongType(*type, "an asset type name");
        info = AssetTypeRegistry::Instance().FindByName(type->get_ref<const std::string&>());
        if (!info) reader.Fail("unknown asset type \"" + type->get<std::string>() + "\"");
    }
    if (info->type == typeid(Template)) return LoadTemplate(document, context, reader);
    if (info->type == typeid(SceneAsset)) return LoadScene(document, context, reader);
    return LoadDataAsset(document, context, reader, *info);
}

}  // namespace engine
