#pragma once
// The base of every poolable object (skills, projectiles, effects). A copy knows the pool it belongs
// to and goes back into it when it hides; without a live pool it is destroyed instead.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace brume {

class ObjectPool;

class PooledObject : public engine::Behaviour {
public:
    // The pool this object belongs to: set on every copy a pool makes, and on the template itself
    // when its pool is created.
    ObjectPool* Pool() const;
    void SetPool(ObjectPool* pool);

    // Back into the pool (deactivated, last in first out), or destroyed when the pool is gone.
    virtual void ReturnToPool();

    // Called on a template: a copy from the template's pool (created on first use), as T; null when
    // the copy is not a T.
    template <class T>
    T* GetPooledInstance();

    // On a template: the pool found for it by GetPooledInstance. Run-time only, never copied.
    engine::Ref<ObjectPool> poolInstanceForTemplate;

    // The pool link is a field: set on a template, it is copied into every later copy.
    template <class V>
    void Reflect(V& v) {
        v("Pool", mPool);
    }

private:
    PooledObject* TakeFromTemplatePool();

    engine::Ref<ObjectPool> mPool;
};

template <class T>
T* PooledObject::GetPooledInstance() {
    return dynamic_cast<T*>(TakeFromTemplatePool());
}

}  // namespace brume
