#pragma once
// The base of the visual effects a fighter shows (sparks, guards, the damage number): pooled
// objects started with a fighter id and hidden back into their pool.

#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "framework/core/PooledObject.h"

namespace game {

class BaseEffect : public brume::PooledObject {
public:
    bool ChangeColorFX = false;           // recolour by the owner's skin where the spawner asks
    std::vector<std::string> namePrefab;  // descendants whose particle systems are recoloured

    ENGINE_REFLECT_DERIVED(brume::PooledObject, ChangeColorFX, namePrefab)

    // `id` is a fighter id chosen by the caller. The base shows nothing more.
    virtual void StartEffect(int /*id*/) {}
    virtual void HideEffect() { ReturnToPool(); }
};

}  // namespace game
