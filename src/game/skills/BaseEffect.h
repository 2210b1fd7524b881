#pragma once
// The base of the visual effects a fighter shows (sparks, guards, the damage number): pooled
// objects started with a fighter id and hidden back into their pool. Hiding an effect that is
// already hidden (back in its pool, or waiting to be destroyed) does nothing.

#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "framework/core/PooledObject.h"

namespace game {

class BaseCharacter;

class BaseEffect : public brume::PooledObject {
public:
    bool ChangeColorFX = false;           // recolour by the owner's skin where the spawner asks
    std::vector<std::string> namePrefab;  // descendants whose particle systems are recoloured

    ENGINE_REFLECT_DERIVED(brume::PooledObject, ChangeColorFX, namePrefab)

    // `id` is a fighter id chosen by the caller. The base shows nothing more.
    virtual void StartEffect(int /*id*/) {}
    virtual void HideEffect();

    // Switched off (back in a pool) or waiting to be destroyed.
    bool IsHidden() const;

    // With ChangeColorFX: the particle systems named by namePrefab take the colour of the skin
    // `fighter` wears, unless that is the plain hat-wearing skin (or a skin its row lacks).
    void TintBySkinOf(const BaseCharacter& fighter);
};

}  // namespace game
