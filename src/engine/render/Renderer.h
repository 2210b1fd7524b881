#pragma once
// Renderers as state: the material each wears (shared: a material the resource cache has let go
// stays alive while a renderer wears it) and the enabled flag. Nothing is drawn.
//
// There is no per-renderer instance of a material: the game copies one (Material::Copy) where it
// wants its own.

#include <memory>

#include "engine/res/AssetRef.h"
#include "engine/res/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
public:
    const std::shared_ptr<Material>& material() const { return material_.shared(); }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    template <class V>
    void Reflect(V& v) {
        v("material", material_);
    }

private:
    AssetRef<Material> material_;
};

class MeshRenderer : public Renderer {};

class SkinnedMeshRenderer : public Renderer {};

// The renderer of a particle system on the same object.
class ParticleSystemRenderer : public Renderer {};

}  // namespace engine
