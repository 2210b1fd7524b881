/*
 * Turns resource paths into shared assets. A request goes through Find, which checks the path,
 * then the cache, then the assets still being read, and after that has Read take the content from
 * the in-memory store or from a file under the root. Loading is recursive: a reference met while
 * reading comes back through LoadReferenced, so Find tracks the depth and the paths in progress,
 * and settles what may stay cached when the outermost load ends. Failures travel as text in
 * LoadResult, and LoadAsset logs them.
 */
#include "engine/res/Resources.h"

#include <algorithm>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/res/AssetFileLoader.h"
#include "engine/res/ContentError.h"
#include "engine/res/ContentJson.h"
#include "engine/res/ResourcePath.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::filesystem::path DefaultRoot() {
#ifdef DUEL_SOURCE_DIR
    return std::filesystem::path(DUEL_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

constexpr const char* kExtension = ".json";

}  // namespace

Resources::Resources() : root_(DefaultRoot()) {}

// The context destroys its scenes (the loaded trees among them) before its modules, so the cached
// templates let go of trees that are already gone; their handles make that a no-op.
Resources::~Resources() = default;

Resources& Resources::Current() { return Runtime::Current().Module<Resources>(); }

// The in-memory store and the request counts survive a change of root.
void Resources::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    cache_.clear();
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path) {
    LoadResult result = TryLoadAsset(path);
    if (result.asset) return result.asset;
    if (result.missing) {
        Log::Warning("Resources: " + result.error + " (resource root " + root_.string() + ")");
    } else {
        Log::Error("Resources: " + result.error);
    }
    return nullptr;
}

LoadResult Resources::TryLoadAsset(std::string_view path) {
    // Counted before the lookup, so refused, missing and cached paths count as requests too.
    Record(path);
    return Find(path);
}

LoadResult Resources::LoadReferenced(std::string_view path) { return Find(path); }

bool Resources::UnloadAsset(std::string_view path) { return cache_.erase(std::string(path)) > 0; }

bool Resources::IsCached(std::string_view path) const { return cache_.contains(std::string(path)); }

void Resources::AddText(std::string path, std::string json) {
    if (const auto problem = ResourcePathProblem(path)) {
        Log::Error("Resources: cannot register \"" + path + "\": " + *problem);
        return;
    }
    // Dropping the cached asset makes the next load read the new text, which is not parsed until
    // then.
    cache_.erase(path);
    store_[std::move(path)] = std::move(json);
}

void Resources::AddAsset(std::string path, std::shared_ptr<Asset> asset) {
    if (const auto problem = ResourcePathProblem(path)) {
        Log::Error("Resources: cannot register \"" + path + "\": " + *problem);
        return;
    }
    cache_.erase(path);
    store_[std::move(path)] = std::move(asset);
}

int Resources::loadCount(std::string_view path) const { return requests_.Get(std::string(path), 0); }

void Resources::Record(std::string_view path) { ++requests_[std::string(path)]; }

std::vector<std::string> Resources::ListFiles() const {
    std::vector<std::string> out;
    std::error_code error;
    // With the error code, a root that cannot be opened gives an empty list instead of an
    // exception.
    for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != kExtension) continue;
        std::filesystem::path relative = it->path().lexically_relative(root_);
        // <root>/UI/Menu/BattleMenu.json becomes "UI/Menu/BattleMenu", with forward slashes on
        // every platform, so it can be passed to Load.
        relative.replace_extension();
        out.push_back(relative.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool Resources::IsLoading(std::string_view path) const {
    return std::find(reading_.begin(), reading_.end(), path) != reading_.end();
}

LoadResult Resources::Find(std::string_view pathView) {
    if (const auto problem = ResourcePathProblem(pathView)) {
        return {nullptr, "refused path \"" + std::string(pathView) + "\": " + *problem, false};
    }
    const std::string path(pathView);
    if (const auto it = cache_.find(path); it != cache_.end()) return {it->second, {}, false};
    // A cycle ends here: when A refers to B and B back to A, B gets the unfinished A, the same
    // instance that A's load will return.
    if (const auto it = loading_.find(path); it != loading_.end()) return {it->second, {}, false};

    ++depth_;
    reading_.push_back(path);
    LoadResult result = Read(path);
    reading_.pop_back();
    --depth_;
    loading_.erase(path);
    if (result.asset) {
        cache_[path] = result.asset;
        // Remembered so that a failure of the outermost load can take it out of the cache again.
        if (depth_ > 0) cachedInLoad_.push_back(path);
    } else if (depth_ > 0) {
        // A nested failure leaves the list alone, since the outermost load is still running and
        // decides about it.
        return result;
    } else {
        // What nested loads cached may refer to the asset that failed (a cycle through it): drop it.
        for (const std::string& nested : cachedInLoad_) cache_.erase(nested);
    }
    if (depth_ == 0) cachedInLoad_.clear();
    return result;
}

LoadResult Resources::Read(const std::string& path) {
    const std::string file = path + kExtension;
    std::string text;
    if (const auto it = store_.find(path); it != store_.end()) {
        // A registered asset is handed out as it is, with no parsing; text goes through the same
        // steps as a file.
        if (const auto* asset = std::get_if<std::shared_ptr<Asset>>(&it->second)) return {*asset, {}, false};
        text = std::get<std::string>(it->second);
    } else if (auto bytes = Files::ReadAll(root_ / file)) {
        text = std::move(*bytes);
    } else {
        return {nullptr, "nothing at \"" + path + "\"", true};
    }
    try {
        const Json document = ParseContentJson(text, file);
        // The callback lets the loader publish the asset before it is finished, which is what
        // nested lookups of this path find. It holds path by reference, so it must not be called
        // after Read returns.
        AssetFileContext context{
            path, file, &holder(), layers_,
            [this, &path](const std::shared_ptr<Asset>& asset) { loading_[path] = asset; }};
        return {LoadAssetFile(document, context), {}, false};
    } catch (const ContentError& e) {
        loading_.erase(path);
        return {nullptr, e.what(), false};
    } catch (const std::exception& e) {
        loading_.erase(path);
        return {nullptr, file + ": " + e.what(), false};
    }
}

SceneObject& Resources::holder() {
    // The handle turns null when the object is destroyed, and the next load then makes a new
    // holder.
    if (SceneObject* existing = holder_.get()) return *existing;
    SceneObject* made = Runtime::Current().scenes().CreateHiddenRoot("Resources");
    // Inactive before anything is built below it, so the loaded trees stay inactive whatever their
    // own flags say.
    made->SetActive(false);
    holder_ = made;
    return *made;
}

}  // namespace engine
