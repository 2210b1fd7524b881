#pragma once
// The arena sheet, assets/sheets/Arenas.sheet: what the content generator builds every arena scene
// from (one scene per row of the arena table, named after the row's nameMap).
//
//   "camera":  the rig every arena shares: {"minRatio", "maxRatio", "groundOffset", "maxGroundOffset",
//              "distance" (how far the camera stands in front of the fighters)}
//   "cutIn":   {"distance": how far beside the camera an ultimate's cut-in stands}
//   "arenas":  {"<nameMap>": arena, ...}, one per row of the arena table, no others
//
// An arena:
//   "edges":   [left, right, ground, sky]; left < right, ground < sky
//   "spawns":  [player x, opponent x], both on the floor and inside the edges
//   "decor":   {"<name>": [r, g, b], ...}: backdrops, hidden while a cut-in runs
//   "effects": ["<name>", ...]: looping effects, hidden while a cut-in runs
//   "snow":    true when the arena shows the winter theme's snowfall
//   "fog":     optional {"mode": "Linear" | "Exponential" | "ExponentialSquared", "color": [r, g, b],
//              "start", "end", "density"}; without it the arena has no fog

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"

namespace content {

struct ArenaCameraSheet {
    float minRatio = 1.0f;
    float maxRatio = 1.2f;
    float groundOffset = 2.5f;
    float maxGroundOffset = 3.8f;
    float distance = 10.0f;
};

struct ArenaFogSheet {
    engine::FogMode mode = engine::FogMode::Linear;
    engine::Color color;
    float start = 0.0f;
    float end = 300.0f;
    float density = 0.01f;
};

struct ArenaSheet {
    std::string name;
    float left = 0.0f;
    float right = 0.0f;
    float ground = 0.0f;
    float sky = 0.0f;
    float playerSpawn = 0.0f;
    float opponentSpawn = 0.0f;
    std::vector<std::pair<std::string, engine::Color>> decor;  // in the sheet's order
    std::vector<std::string> effects;
    bool snow = false;
    std::optional<ArenaFogSheet> fog;
};

struct ArenasSheet {
    ArenaCameraSheet camera;
    float cutInDistance = 5.0f;
    std::map<std::string, ArenaSheet> arenas;  // by name
};

// Throws engine::ContentError naming `file` and the place inside it.
ArenasSheet ReadArenasSheet(const std::string& path, const std::string& file);

}  // namespace content
