/*
 * Resolves (character id, entry id) to a pool in two steps: one map gives the template, the other
 * gives the pool by the creation serial of the template's root. CacheCharacterData fills both and
 * SpawnObject reads them, so characters declaring the same template share one pool record.
 */
#include "game/shell/PoolManager.h"

#include <string>

#include "engine/io/Log.h"

namespace game {
void PoolManager::CacheCharacterData(int characterId, const std::vector<IntPoolData>& poolEntries) {
    if (poolEntries.empty()) return;
    std::unordered_map<int, engine::AssetRef<engine::Template>> entries;
    for (const IntPoolData& entry : poolEntries) {
        brume::PooledObject* pooledTemplate = RootOf<brume::PooledObject>(entry.pooledTemplate);
        if (pooledTemplate == nullptr) {
            engine::Log::Warning("PoolManager: character " + std::to_string(characterId) +
                                 " declares entry " + std::to_string(entry.id) +
                                 " without a poolable template; it is skipped");
            continue;
        }
        // With a repeated id the later template wins: id 3 for A, then for B, leaves 3 leading to
        // B, though A's pool was filled too.
        entries[entry.id] = entry.pooledTemplate;
        brume::ObjectPool::CachePool(pooledTemplate, entry.num);
        mObjectPool[pooledTemplate->gameObject().creationSerial()] = pooledTemplate->Pool();
    }
    // When every entry was skipped, an empty record still replaces the earlier one; mObjectPool
    // keeps the pools from earlier calls.
    mSceneObjectCacheMapping[characterId] = std::move(entries);
}

brume::PooledObject* PoolManager::SpawnObject(int listId, int objectId) {
    brume::ObjectPool* pool = nullptr;
    if (const auto list = mSceneObjectCacheMapping.find(listId); list != mSceneObjectCacheMapping.end()) {
        if (const auto entry = list->second.find(objectId); entry != list->second.end()) {
            // A miss at any of these lookups leaves pool null, so they share the one warning
            // below.
            if (const engine::SceneObject* templateObject = entry->second ? entry->second->root() : nullptr) {
                if (const auto found = mObjectPool.find(templateObject->creationSerial());
                    found != mObjectPool.end()) {
                    pool = found->second.get();
                }
            }
        }
    }
    if (pool == nullptr) {
        engine::Log::Once(engine::LogLevel::Warning, "PoolManager: nothing to spawn for list " +
                                                         std::to_string(listId) + ", entry " +
                                                         std::to_string(objectId));
        return nullptr;
    }
    return pool->GetObject();
}

}  // namespace game
