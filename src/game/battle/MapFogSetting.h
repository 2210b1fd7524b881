#pragma once
// The arena's fog: applied to the engine's render settings each time the component is enabled.

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class MapFogSetting : public engine::Behaviour {
public:
    bool fogStatus = true;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    float fogDensity = 0.01f;

    ENGINE_REFLECT(fogStatus, fogColor, fogMode, fogStartDistance, fogEndDistance, fogDensity)

protected:
    void OnEnable() override;
};

}  // namespace game
