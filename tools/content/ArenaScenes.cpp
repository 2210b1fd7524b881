#include "content/ArenaScenes.h"

#include "content/ContentText.h"

namespace content {
namespace {

using engine::Json;

Json Vec(float x, float y, float z) { return Json::array({Num(x), Num(y), Num(z)}); }
Json Rgba(const engine::Color& c, float alpha) {
    return Json::array({Num(c.r), Num(c.g), Num(c.b), Num(alpha)});
}

Json Node(const std::string& name, Json components = Json::object()) {
    Json node = Json::object();
    node["name"] = name;
    if (!components.empty()) node["components"] = std::move(components);
    return node;
}

Json At(Json node, float x, float y, float z) {
    node["transform"] = {{"position", Vec(x, y, z)}};
    return node;
}

Json Hidden(Json node) {
    node["active"] = false;
    return node;
}

void AddChild(Json& parent, Json child) {
    if (!parent.contains("children")) parent["children"] = Json::array();
    parent["children"].push_back(std::move(child));
}

Json Sprite(const engine::Color& color, float alpha) {
    return {{"SpriteRenderer", {{"color", Rgba(color, alpha)}}}};
}

Json Looping() {
    return {{"ParticleSystem",
             {{"duration", 5}, {"looping", true}, {"startLifetime", 2}, {"playOnAwake", true}}}};
}

Json Manager() { return Node("BattleManager", {{"BattleManager", {{"mCurrentMap", "Map"}}}}); }

Json Camera(const ArenasSheet& sheet, const ArenaSheet& arena, const game::ConfigMapItem& row) {
    const ArenaCameraSheet& c = sheet.camera;
    Json rig = Node("BattleCamera", {{"BattleCamera",
                                      {{"MinCameraOrthographicRatio", Num(c.minRatio)},
                                       {"MaxCameraOrthographicRatio", Num(c.maxRatio)},
                                       {"MinGroundToCameraOffsetY", Num(c.groundOffset)},
                                       {"MaxGroundToCameraOffsetY", Num(c.maxGroundOffset)},
                                       {"mCameraShake", "BattleCamera/Shake"},
                                       {"CutScene_BG_P1", "BattleCamera/Shake/Camera/CutScene_BG_P1"},
                                       {"CutScene_BG_P2", "BattleCamera/Shake/Camera/CutScene_BG_P2"}}}});
    // It starts where it will aim: between the spawn points, at the arena's camera height.
    rig =
        At(std::move(rig), (arena.playerSpawn + arena.opponentSpawn) / 2.0f, arena.ground + row.ViewY, 0.0f);
    Json camera = At(Node("Camera", {{"Camera", {{"orthographic", true}, {"orthographicSize", 5}}}}), 0.0f,
                     0.0f, -c.distance);
    camera["tag"] = "MainCamera";
    const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    AddChild(camera, At(Node("CutScene_BG_P1", Sprite(black, 0.0f)), 0.0f, 0.0f, 1.0f));
    AddChild(camera, At(Node("CutScene_BG_P2", Sprite(black, 0.0f)), 0.0f, 0.0f, 1.0f));
    Json shake = Node("Shake", {{"CameraShake", Json::object()}});
    AddChild(shake, std::move(camera));
    AddChild(rig, std::move(shake));
    return rig;
}

Json Fog(const ArenaSheet& arena) {
    if (!arena.fog) return {{"fogStatus", false}};
    const ArenaFogSheet& fog = *arena.fog;
    return {{"fogStatus", true},
            {"fogColor", Rgba(fog.color, 1.0f)},
            {"fogMode", static_cast<int>(fog.mode)},
            {"fogStartDistance", Num(fog.start)},
            {"fogEndDistance", Num(fog.end)},
            {"fogDensity", Num(fog.density)}};
}

Json MapFields(const ArenasSheet& sheet, const ArenaSheet& arena) {
    Json objs = Json::array();
    for (const auto& [name, color] : arena.decor) objs.push_back("Map/Decor/" + name);
    Json effects = Json::array();
    for (const std::string& name : arena.effects) effects.push_back("Map/Effects/" + name);
    Json fields = {{"left", Num(arena.left)},
                   {"right", Num(arena.right)},
                   {"sky", Num(arena.sky)},
                   {"ground", Num(arena.ground)},
                   {"p1SpawmPoint", "Map/P1Spawn"},
                   {"p2SpawmPoint", "Map/P2Spawn"},
                   {"MapGround", "Map/Ground"},
                   {"VFX_X2_Damage", "Map/VFX_X2_Damage"},
                   {"mapObjs", objs},
                   {"mapEffects", effects},
                   {"Cutscene_UltiSkill_P1", "Map/Cutscene_UltiSkill_P1"},
                   {"Cutscene_UltiSkill_P2", "Map/Cutscene_UltiSkill_P2"}};
    if (arena.snow) fields["FX_Snow_01"] = "Map/FX_Snow_01";
    fields["plusPosX"] = Num(sheet.cutInDistance);
    return fields;
}

Json Map(const ArenasSheet& sheet, const ArenaSheet& arena) {
    Json map = Node("Map", {{"MapInfo", MapFields(sheet, arena)}, {"MapFogSetting", Fog(arena)}});
    AddChild(map, At(Node("P1Spawn"), arena.playerSpawn, arena.ground, 0.0f));
    AddChild(map, At(Node("P2Spawn"), arena.opponentSpawn, arena.ground, 0.0f));
    AddChild(map, At(Node("Ground", {{"MeshRenderer", Json::object()}}), 0.0f, arena.ground, 0.0f));
    Json decor = Node("Decor");
    for (const auto& [name, color] : arena.decor) AddChild(decor, Node(name, Sprite(color, 1.0f)));
    AddChild(map, std::move(decor));
    Json effects = Node("Effects");
    for (const std::string& name : arena.effects) AddChild(effects, Node(name, Looping()));
    AddChild(map, std::move(effects));
    AddChild(map, Hidden(Node("VFX_X2_Damage", Looping())));
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    AddChild(map, Hidden(Node("Cutscene_UltiSkill_P1", Sprite(white, 1.0f))));
    AddChild(map, Hidden(Node("Cutscene_UltiSkill_P2", Sprite(white, 1.0f))));
    if (arena.snow) AddChild(map, Node("FX_Snow_01", Looping()));
    return map;
}

}  // namespace

engine::Json ArenaScene(const ArenasSheet& sheet, const ArenaSheet& arena, const game::ConfigMapItem& row) {
    Json scene = Json::object();
    scene["type"] = "Scene";
    scene["roots"] = Json::array({Manager(), Camera(sheet, arena, row), Map(sheet, arena)});
    return scene;
}

}  // namespace content
