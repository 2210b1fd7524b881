/*
 * Reuses copies of a template object instead of creating and destroying them. A static map finds
 * the pool by the template's name; GetPool creates it on first use, and CachePool can fill it
 * ahead of time. GetObject takes the most recently returned copy or makes a new one, and AddObject
 * takes a copy back, parks it inactive under the pool's object and lists it again. Only waiting
 * copies are listed, so the pool does not track those in use.
 */
#include "framework/core/ObjectPool.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/res/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"

namespace brume {

std::unordered_map<std::string, engine::Ref<ObjectPool>> ObjectPool::sPoolObjs;

namespace {
ENGINE_STATIC_RESET([] { ObjectPool::sPoolObjs.clear(); });
}  // namespace

// Only the name counts: a template "Bullet" maps to "Bullet Pool", and another template of the
// same name shares that pool.
std::string ObjectPool::KeyOf(const PooledObject& pooledTemplate) { return pooledTemplate.name() + " Pool"; }

ObjectPool* ObjectPool::GetPool(PooledObject* pooledTemplate) {
    if (pooledTemplate == nullptr) return nullptr;
    const std::string key = KeyOf(*pooledTemplate);
    // A pool whose object was destroyed counts as missing, so callers never get a dead pool.
    if (ObjectPool* existing = sPoolObjs[key].get()) return existing;
    engine::SceneObject* holder = engine::SceneObject::Create(key);
    // The pool's object outlives scene changes, and so do the waiting copies parented under it.
    engine::SceneObject::DontDestroyOnLoad(holder);
    auto* pool = holder->AddComponent<ObjectPool>();
    pool->pooledTemplate = pooledTemplate;
    sPoolObjs[key] = pool;
    pooledTemplate->SetPool(pool);
    return pool;
}

void ObjectPool::CachePool(PooledObject* pooledTemplate, int count) {
    ObjectPool* pool = GetPool(pooledTemplate);
    if (pool == nullptr) return;
    // Destroyed copies would otherwise count towards the target and leave too few usable ones.
    pool->ForgetDestroyedCopies();
    // The count is a target for waiting copies, not a number to add: with 3 waiting and a count of
    // 5, two are made.
    while (static_cast<int>(pool->availableObjects.size()) < count) {
        PooledObject* copy = pool->MakeCopy();
        // Without this exit a pool that can't copy its template would loop forever, as the list
        // would never grow.
        if (copy == nullptr) return;
        pool->AddObject(copy);
    }
}

void ObjectPool::UseCustomPool(PooledObject* pooledTemplate, ObjectPool* pool) {
    if (pooledTemplate == nullptr || pool == nullptr) return;
    // Replaces the map entry only; a pool registered earlier under this key is not destroyed.
    sPoolObjs[KeyOf(*pooledTemplate)] = pool;
    pool->pooledTemplate = pooledTemplate;
    pooledTemplate->SetPool(pool);
}

void ObjectPool::RemovePool(PooledObject* pooledTemplate) {
    if (pooledTemplate == nullptr) return;
    const auto it = sPoolObjs.find(KeyOf(*pooledTemplate));
    if (it == sPoolObjs.end()) return;
    ObjectPool* pool = it->second.get();
    // Erased before the null test, so the entry of an already destroyed pool goes too.
    sPoolObjs.erase(it);
    if (pool == nullptr) return;
    for (const auto& copy : pool->availableObjects) {
        if (PooledObject* live = copy.get()) engine::SceneObject::Destroy(&live->gameObject());
    }
    pool->availableObjects.clear();
    engine::SceneObject::Destroy(&pool->gameObject());
}

PooledObject* ObjectPool::GetObject() {
    // Needed before back() is used below: each entry left refers to a live copy.
    ForgetDestroyedCopies();
    // There is no upper limit; an empty pool makes another copy on demand.
    if (availableObjects.empty()) return MakeCopy();
    PooledObject* copy = availableObjects.back().get();
    availableObjects.pop_back();
    copy->gameObject().SetActive(true);
    return copy;
}

void ObjectPool::AddObject(PooledObject* copy) {
    if (copy == nullptr) return;
    const bool waiting = std::any_of(availableObjects.begin(), availableObjects.end(),
                                     [copy](const engine::Ref<PooledObject>& r) { return r.get() == copy; });
    if (waiting) {
        // A second return would list the copy twice and hand one object to two spawns.
        engine::Log::Warning("ObjectPool " + gameObject().name() + ": " + copy->gameObject().name() +
                             " was returned twice; the second return is ignored");
        return;
    }
    copy->gameObject().SetParent(&gameObject(), true);
    copy->gameObject().SetActive(false);
    availableObjects.emplace_back(copy);
}

PooledObject* ObjectPool::MakeCopy() {
    PooledObject* source = pooledTemplate.get();
    if (source == nullptr) {
        engine::Log::Error("ObjectPool " + gameObject().name() + " has no template to copy");
        return nullptr;
    }
    // Under the pool's object with the template's local placement.
    PooledObject* copy = engine::Instantiate(source, &gameObject(), false);
    if (copy == nullptr) {
        engine::Log::Error("ObjectPool " + gameObject().name() + " could not copy " + source->name());
        return nullptr;
    }
    // Links the copy to this pool, as GetPool does for the template.
    copy->SetPool(this);
    return copy;
}

void ObjectPool::ForgetDestroyedCopies() {
    std::erase_if(availableObjects, [](const engine::Ref<PooledObject>& r) {
        // An object marked for destruction can still be reached until the destruction pass, so the
        // null test alone would let it be handed out.
        return r.get() == nullptr || r->gameObject().isPendingDestroy();
    });
}

}  // namespace brume
