#pragma once
// One pool per template: deactivated copies waiting to be handed out again, newest last. Pools are
// found by the template's name (two templates of one name share the first one's pool), live on an
// object of their own that survives scene changes, and never shrink.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/core/PooledObject.h"

namespace brume {

class ObjectPool : public engine::Behaviour {
public:
    // The template's pool, keyed by the template's name + " Pool"; created on first use.
    static ObjectPool* GetPool(PooledObject* pooledTemplate);
    // The template's pool, filled until it holds at least `count` copies ready to hand out (copies
    // handed out do not count).
    static void CachePool(PooledObject* pooledTemplate, int count);
    // Registers `pool` for the template (replacing an earlier one) and links both ways.
    static void UseCustomPool(PooledObject* pooledTemplate, ObjectPool* pool);
    // Forgets the template's pool and destroys it with every copy it holds.
    static void RemovePool(PooledObject* pooledTemplate);

    // A copy to use: the most recently returned one, activated; or, when none is waiting, a new copy
    // made under the pool's object, left as created and not counted until it is returned. Null only
    // when no copy can be made.
    PooledObject* GetObject();
    // Takes a copy back: child of the pool's object, deactivated, waiting last. A copy already
    // waiting here is not added twice.
    void AddObject(PooledObject* copy);

    // Every pool of the run, by key.
    static std::unordered_map<std::string, engine::Ref<ObjectPool>> sPoolObjs;

    engine::Ref<PooledObject> pooledTemplate;
    std::vector<engine::Ref<PooledObject>> availableObjects;

private:
    static std::string KeyOf(const PooledObject& pooledTemplate);
    PooledObject* MakeCopy();
    // Drops copies destroyed while they waited (a destroy by tag, a scene change).
    void ForgetDestroyedCopies();
};

}  // namespace brume
