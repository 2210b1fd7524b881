#include "content/ArenaSheet.h"

#include "content/SheetReader.h"

namespace content {
namespace {

constexpr float kHuge = 1.0e5f;  // no arena reaches this far from the origin

// Reads member `name` of `object` with `read`, the reader standing on it.
template <class Read>
void Member(SheetReader& r, const engine::Json& object, const char* name, Read read) {
    auto at = r.Enter(name);
    read(object[name]);
}

ArenaCameraSheet ReadCamera(SheetReader& r, const engine::Json& value) {
    r.Object(value, {"minRatio", "maxRatio", "groundOffset", "maxGroundOffset", "distance"});
    ArenaCameraSheet camera;
    Member(r, value, "minRatio",
           [&](const engine::Json& v) { camera.minRatio = r.Number(v, 0.01f, 100.0f); });
    Member(r, value, "maxRatio",
           [&](const engine::Json& v) { camera.maxRatio = r.Number(v, 0.01f, 100.0f); });
    Member(r, value, "groundOffset",
           [&](const engine::Json& v) { camera.groundOffset = r.Number(v, -kHuge, kHuge); });
    Member(r, value, "maxGroundOffset",
           [&](const engine::Json& v) { camera.maxGroundOffset = r.Number(v, -kHuge, kHuge); });
    Member(r, value, "distance", [&](const engine::Json& v) { camera.distance = r.Number(v, 0.01f, kHuge); });
    if (camera.maxRatio < camera.minRatio) r.Fail("maxRatio is below minRatio");
    return camera;
}

engine::FogMode ReadFogMode(SheetReader& r, const engine::Json& value) {
    const std::string mode = r.Text(value);
    if (mode == "Linear") return engine::FogMode::Linear;
    if (mode == "Exponential") return engine::FogMode::Exponential;
    if (mode == "ExponentialSquared") return engine::FogMode::ExponentialSquared;
    r.Fail("\"" + mode + "\" is not Linear, Exponential or ExponentialSquared");
}

ArenaFogSheet ReadFog(SheetReader& r, const engine::Json& value) {
    r.Object(value, {"mode", "color", "start", "end", "density"});
    ArenaFogSheet fog;
    Member(r, value, "mode", [&](const engine::Json& v) { fog.mode = ReadFogMode(r, v); });
    Member(r, value, "color", [&](const engine::Json& v) { fog.color = r.Color(v); });
    Member(r, value, "start", [&](const engine::Json& v) { fog.start = r.Number(v, 0.0f, kHuge); });
    Member(r, value, "end", [&](const engine::Json& v) { fog.end = r.Number(v, 0.0f, kHuge); });
    Member(r, value, "density", [&](const engine::Json& v) { fog.density = r.Number(v, 0.0f, 1.0f); });
    if (fog.end < fog.start) r.Fail("the fog ends before it starts");
    return fog;
}

void ReadEdges(SheetReader& r, const engine::Json& value, ArenaSheet& arena) {
    r.Array(value, 4);
    float edge[4];
    for (std::size_t i = 0; i < 4; ++i) {
        auto at = r.Enter(i);
        edge[i] = r.Number(value[i], -kHuge, kHuge);
    }
    arena.left = edge[0];
    arena.right = edge[1];
    arena.ground = edge[2];
    arena.sky = edge[3];
    if (arena.right <= arena.left) r.Fail("right is not beyond left");
    if (arena.sky <= arena.ground) r.Fail("sky is not above ground");
}

void ReadSpawns(SheetReader& r, const engine::Json& value, ArenaSheet& arena) {
    const engine::Vector2 spawns = r.Vector2(value, -kHuge, kHuge);
    for (const float x : {spawns.x, spawns.y}) {
        if (x <= arena.left || x >= arena.right) r.Fail("a spawn point lies outside the arena's edges");
    }
    arena.playerSpawn = spawns.x;
    arena.opponentSpawn = spawns.y;
}

ArenaSheet ReadArena(SheetReader& r, const std::string& name, const engine::Json& value) {
    r.Object(value, {"edges", "spawns", "decor", "effects", "snow"}, {"fog"});
    ArenaSheet arena;
    arena.name = name;
    Member(r, value, "edges", [&](const engine::Json& v) { ReadEdges(r, v, arena); });
    Member(r, value, "spawns", [&](const engine::Json& v) { ReadSpawns(r, v, arena); });
    Member(r, value, "decor", [&](const engine::Json& v) {
        for (const auto& [decor, color] : r.Map(v).items()) {
            auto at = r.Enter(decor);
            arena.decor.emplace_back(decor, r.Color(color));
        }
    });
    Member(r, value, "effects", [&](const engine::Json& v) {
        arena.effects = r.Texts(v);
        for (std::size_t i = 0; i < arena.effects.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (arena.effects[i] != arena.effects[j]) continue;
                auto at = r.Enter(i);
                r.Fail("named twice");
            }
        }
    });
    Member(r, value, "snow", [&](const engine::Json& v) { arena.snow = r.Bool(v); });
    if (value.contains("fog"))
        Member(r, value, "fog", [&](const engine::Json& v) { arena.fog = ReadFog(r, v); });
    return arena;
}

}  // namespace

ArenasSheet ReadArenasSheet(const std::string& path, const std::string& file) {
    const engine::Json root = ReadSheetFile(path, file);
    SheetReader r(file);
    r.Object(root, {"camera", "cutIn", "arenas"});
    ArenasSheet sheet;
    Member(r, root, "camera", [&](const engine::Json& v) { sheet.camera = ReadCamera(r, v); });
    Member(r, root, "cutIn", [&](const engine::Json& v) {
        r.Object(v, {"distance"});
        Member(r, v, "distance",
               [&](const engine::Json& d) { sheet.cutInDistance = r.Number(d, 0.0f, kHuge); });
    });
    Member(r, root, "arenas", [&](const engine::Json& v) {
        for (const auto& [name, arena] : r.Map(v).items()) {
            auto at = r.Enter(name);
            sheet.arenas[name] = ReadArena(r, name, arena);
        }
    });
    return sheet;
}

}  // namespace content
