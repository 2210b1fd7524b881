#include "engine/render/RegisterRenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/res/RegisterComponent.h"

namespace engine {

void RegisterRenderComponents() {
    static const bool registered = [] {
        RegisterComponent<Camera>("Camera");
        RegisterComponent<ParticleSystem>("ParticleSystem");
        RegisterComponent<ParticleSystemRenderer>("ParticleSystemRenderer");
        RegisterComponent<MeshRenderer>("MeshRenderer");
        RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
        RegisterComponent<TrailRenderer>("TrailRenderer");
        RegisterComponent<SpriteRenderer>("SpriteRenderer");
        return true;
    }();
    (void)registered;
}

}  // namespace engine
