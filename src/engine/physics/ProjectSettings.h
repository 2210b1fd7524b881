#pragma once
// The project settings file (assets/ProjectSettings.json): the named layers, the 2D gravity and
// the fixed step. The fighters' mover adds the gravity once per fixed step, not scaled by the step,
// so it is a velocity change per step (units per second per step).
//
//   {
//     "layers": { "0": "Default", "5": "UI", "8": "PLAYER", ... },
//     "physics2D": { "gravity": { "x": 0, "y": -1.75 } },
//     "time": { "fixedDeltaTime": 0.02 }
//   }
//
// Loading is strict: a missing or unknown key, a value of the wrong type, a layer index outside
// 0..31, an empty or repeated layer name or a fixed step that is not a positive number up to one
// second is an error naming the file and the place inside it.

#include <string>
#include <variant>

#include "engine/math/Vector.h"
#include "engine/physics/Layers.h"

namespace engine {

struct ProjectSettings {
    Layers layers;
    Vector2 gravity{0.0f, -9.81f};
    double fixedDeltaTime = 0.02;

    // The file in the source tree's assets folder.
    static std::string DefaultPath();
    // The settings a project without a settings file would have: layers "Default" (0) and "UI" (5).
    static ProjectSettings Fallback();

    // The settings, or an error text of the form "<path>: <place>: <problem>".
    static std::variant<ProjectSettings, std::string> Load(const std::string& path);
    static std::variant<ProjectSettings, std::string> Parse(std::string_view text, const std::string& source);
};

}  // namespace engine
