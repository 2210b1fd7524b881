#pragma once
// The game's pools: before each battle it fills the pools that each fighter declares and records
// them under the fighter's character id, so skills spawn by (character id, entry id) without
// creating objects during the fight. It also makes the plain, unpooled copies of skills and effects.

#include <concepts>
#include <cstdint>
#include <unordered_map>
#include <vector>

// clang-format off
#include "engine/scene/SceneObject.h"  // before Template.h, which needs it complete
// clang-format on
#include "engine/res/AssetRef.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Template.h"
#include "engine/scene/Ref.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/PooledObject.h"
#include "framework/core/SingletonMono.h"
#include "game/shell/IntPoolData.h"

namespace game {

class PoolManager : public brume::SingletonMono<PoolManager> {
public:
    // Fills the pool of every declared entry (at least `num` copies each) and records the entries
    // under the character id, replacing an earlier record. No entries: the earlier record stays.
    void CacheCharacterData(int characterId, const std::vector<IntPoolData>& poolEntries);
    // A copy from the pool recorded under (list id, entry id); null, with a warning once, for a pair
    // that was never recorded (nothing is recorded under -1), so the caller spawns nothing.
    brume::PooledObject* SpawnObject(int listId, int objectId);

    // A new copy of the template that no pool hands out (null without a template). It is destroyed
    // when it hides, unless its template carries a pool link.
    template <class TSkill>
    requires std::derived_from<TSkill, brume::PooledObject> TSkill* GetSkill(TSkill* skillTemplate) {
        return FreshCopy(skillTemplate);
    }
    template <class TEffect>
    requires std::derived_from<TEffect, brume::PooledObject> TEffect* GetEffect(TEffect* effectTemplate) {
        return FreshCopy(effectTemplate);
    }

    // The component of type T on the root of a referenced template, or null (no template, or its
    // root carries no T): what GetSkill and GetEffect copy.
    template <class T>
    static T* RootOf(const engine::AssetRef<engine::Template>& prefab) {
        const engine::Template* found = prefab.get();
        engine::SceneObject* root = found ? found->root() : nullptr;
        return root ? root->GetComponent<T>() : nullptr;
    }

    // Template object (by creation serial) to its pool.
    std::unordered_map<std::uint64_t, engine::Ref<brume::ObjectPool>> mObjectPool;
    // Character id to (entry id to template); holding the template keeps its pool's source alive.
    std::unordered_map<int, std::unordered_map<int, engine::AssetRef<engine::Template>>>
        mSceneObjectCacheMapping;

private:
    template <class T>
    static T* FreshCopy(T* original) {
        if (original == nullptr) return nullptr;
        return engine::Instantiate(original);
    }
};

}  // namespace game
