#pragma once
// The scene's render settings that the game sets: fog. Global state of the engine context (a fresh
// context starts with the defaults below); nothing is drawn.

#include "engine/math/Color.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct FogSettings {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode mode = FogMode::ExponentialSquared;
    float startDistance = 0.0f;  // linear fog
    float endDistance = 300.0f;  // linear fog
    float density = 0.01f;       // exponential fogs

    bool operator==(const FogSettings&) const = default;
};

class RenderSettings final : public RuntimeModule {
public:
    static bool fog() { return Get().enabled; }
    static void SetFog(bool enabled) { Get().enabled = enabled; }
    static Color fogColor() { return Get().color; }
    static void SetFogColor(Color color) { Get().color = color; }
    static FogMode fogMode() { return Get().mode; }
    static void SetFogMode(FogMode mode) { Get().mode = mode; }
    static float fogStartDistance() { return Get().startDistance; }
    static void SetFogStartDistance(float distance) { Get().startDistance = distance; }
    static float fogEndDistance() { return Get().endDistance; }
    static void SetFogEndDistance(float distance) { Get().endDistance = distance; }
    static float fogDensity() { return Get().density; }
    static void SetFogDensity(float density) { Get().density = density; }

    // All fog values at once, for tests.
    static FogSettings fogSettings() { return Get(); }

private:
    static FogSettings& Get();
    FogSettings fog_;
};

}  // namespace engine
