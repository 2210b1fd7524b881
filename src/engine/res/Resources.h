#pragma once
// The resource registry: templates, scenes and data assets by resource path, under one root folder
// (by default the repository's assets/). A path like "UI/Menu/BattleMenu" names the file
// <root>/UI/Menu/BattleMenu.json; see ResourcePath.h for what a path may be and docs/ASSETS.md for
// the files.
//
//   auto menu = Resources::Load<Template>("UI/Menu/BattleMenu");   // null when missing or broken
//   SceneObject* screen = Instantiate(menu.get(), canvas);
//
// One instance per path: every loader gets the same shared asset until it is unloaded, and an
// unloaded asset lives on for whoever still holds it. A broken file is logged with the file and the
// place inside it, and answers null; TryLoad gives the error text instead. Tests register content
// in memory (AddText, AddAsset), which takes precedence over files, and read what was requested
// (loadCount).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/res/Asset.h"
#include "engine/res/ObjectTreeReader.h"
#include "engine/rt/KeyValueMap.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class SceneObject;

struct LoadResult {
    std::shared_ptr<Asset> asset;  // null on failure
    std::string error;             // why there is no asset: a ContentError's text, or what was missing
    bool missing = false;          // true when nothing exists at the path (rather than a broken file)
};

class Resources : public RuntimeModule {
public:
    Resources();
    ~Resources() override;

    // The registry of the current engine context.
    static Resources& Current();

    // The asset at `path` when it is a T, else null (missing, broken, or another kind). Missing and
    // broken assets and refused paths are logged.
    template <class T = Asset>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Current().LoadAsset(path));
    }
    static LoadResult TryLoad(std::string_view path) { return Current().TryLoadAsset(path); }
    static bool Unload(std::string_view path) { return Current().UnloadAsset(path); }

    std::shared_ptr<Asset> LoadAsset(std::string_view path);
    LoadResult TryLoadAsset(std::string_view path);
    // The cache lets go of the asset; holders keep theirs. True when it was cached.
    bool UnloadAsset(std::string_view path);
    bool IsCached(std::string_view path) const;
    // True while the asset at `path` is being read (a load of it has started and not finished).
    bool IsLoading(std::string_view path) const;

    // Settings.
    const std::filesystem::path& root() const { return root_; }
    // Changing the root empties the cache.
    void SetRoot(std::filesystem::path root);
    // How layer names in templates become numbers (the project's layer table); without it only
    // numbers are accepted.
    void SetLayerLookup(LayerLookup lookup) { layers_ = std::move(lookup); }

    // The in-memory store: content registered under a path is found before any file. Registering
    // replaces what the path had, in the store and in the cache.
    void AddText(std::string path, std::string json);
    void AddAsset(std::string path, std::shared_ptr<Asset> asset);

    // How often each path was requested through Load or TryLoad (references followed while loading
    // are not requests), in the order paths were first requested.
    int loadCount(std::string_view path) const;
    const KeyValueMap<std::string, int>& loadRequests() const { return requests_; }

    // Every content file under the root, as resource paths, sorted (for the content test).
    std::vector<std::string> ListFiles() const;

    // For the loaders: an asset that a file being loaded refers to.
    LoadResult LoadReferenced(std::string_view path);

private:
    using StoreEntry = std::variant<std::string, std::shared_ptr<Asset>>;

    LoadResult Find(std::string_view path);
    LoadResult Read(const std::string& path);
    SceneObject& holder();
    void Record(std::string_view path);

    std::filesystem::path root_;
    LayerLookup layers_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> loading_;  // started but not finished
    std::unordered_map<std::string, StoreEntry> store_;
    KeyValueMap<std::string, int> requests_;
    Ref<SceneObject> holder_;
    int depth_ = 0;                          // nested loads in progress
    std::vector<std::string> reading_;       // the files being read, outermost first
    std::vector<std::string> cachedInLoad_;  // cached by nested loads of the outermost one
};

}  // namespace engine
