/*
 * Links a copy to the pool it returns to, and lets a template look its pool up once and keep it
 * for later requests.
 */
#include "framework/core/PooledObject.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/ObjectPool.h"

namespace brume {

ObjectPool* PooledObject::Pool() const { return mPool.get(); }

void PooledObject::SetPool(ObjectPool* pool) { mPool = pool; }

void PooledObject::ReturnToPool() {
    // A pool waiting to be destroyed counts as gone: a copy added now would become its child.
    if (ObjectPool* pool = mPool.get(); pool != nullptr && !pool->gameObject().isPendingDestroy()) {
        pool->AddObject(this);
        return;
    }
    engine::SceneObject::Destroy(&gameObject());
}

PooledObject* PooledObject::TakeFromTemplatePool() {
    if (poolInstanceForTemplate.get() == nullptr) poolInstanceForTemplate = ObjectPool::GetPool(this);
    ObjectPool* pool = poolInstanceForTemplate.get();
    return pool ? pool->GetObject() : nullptr;
}

}  // namespace brume
