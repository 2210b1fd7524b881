/*
 * Assembles fighters from JSON text and records made in code, so that a test works with known
 * numbers instead of shipped assets. The free functions make the pieces: templates, table rows,
 * hits, character info and power. FighterWorld installs them in its constructor and then hands out
 * fighters, either bare through Spawn or ready to fight through MakeFight. The pieces find each
 * other by string, so names used in Row, Info and ModelTemplate must match the paths and states
 * that InstallContent adds. The tables sit in static members of ConfigDataManager, so constructing
 * a world replaces those set before.
 */
#pragma once
// The smallest world a fighter needs: a fresh engine context with the time source and a new
// profile, a fighter table of two rows, the booster, story-strip and AI tables, and in-memory
// content: a player and an opponent template (body capsule on its side's layer, attack box, model
// holder, shadow, mover, sound handle), one model "Dummy" in both looks with its animator
// controller, its skin materials and one hat. An arena is a floor "bottom" on "MAP" at y 0 and two
// walls "left" and "right" on "WALL", made on demand.
//
//   FighterWorld w;
//   auto [player, npc] = w.MakeFight();        // both built, each other's opponent, idle
//   npc->OnGetHit(pos, dir, w.Hit(HitDataIndexName::ATK_COMBO_1));

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "framework/core/TimeServer.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/NpcControl.h"
#include "game/battle/PlayerControl.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/GameManager.h"
#include "game/shell/RegisterGameTypes.h"

namespace game::fighter_world {

// InstallTables makes one row for each of these ids, and MakeFight passes them to InitFighter; an
// id used elsewhere in a test needs a row as well.
inline constexpr int kPlayerId = 1;
inline constexpr int kNpcId = 2;

// A fighter template; `side` is the body's layer and `other` the opponent's.
inline std::string FighterTemplate(const std::string& root, const std::string& fighter,
                                   const std::string& side, const std::string& other) {
    // The raw string closes and reopens around each inserted value. The root name also begins the
    // shadow's path, so root "NPC" gives "NPC/Shadow". Only the exact fighter name "NpcControl"
    // adds an AIControl; its leading comma belongs to the inserted part, which keeps the JSON
    // valid when it is left out.
    return R"({"type": "Template", "name": ")" + root + R"(",
      "components": {
        ")" +
           fighter + R"(": {},
        "FighterPhysicController": {"mOpponentLayerMask": [")" +
           other + R"("], "shadowObject": ")" + root + R"(/Shadow"},
        "AudioHandle": {})" +
           std::string(fighter == "NpcControl" ? R"(, "AIControl": {"alertAtkCombo": true})" : "") + R"(
      },
      "children": [
        {"name": "BODY", "layer": ")" +
           side + R"(", "components": {
           "CapsuleCollider2D": {"size": [1, 2], "offset": [0, 1]}, "HitboxArea": {}},
         "children": [
           {"name": "AnimatorHolder", "transform": {"rotation": [0, 90, 0]}},
           {"name": "ATK_COLLIDER", "components": {"BoxCollider2D": {"enabled": false}}}]},
        {"name": "Shadow"}
      ]})";
}

// The model; the skinnable look ("Ver1") carries a marker child.
inline std::string ModelTemplate(bool skinnable) {
    // The last children list stays open until the end: the marker is inserted with its own comma,
    // or nothing is, and "]}" then closes the list and the object. Scarf, Hair and Weapon are the
    // names that Row refers to. Scarf starts inactive and Hair active, so switching either one
    // shows up.
    return std::string(R"({"type": "Template", "name": "Dummy",
      "components": {
        "Animator": {"controller": "Animators/Dummy"},
        "FighterElementItem": {"SkinsMesh_head": "Dummy/Mesh/Head",
          "Character1_Neck": "Dummy/Character1_Hips/Character1_Neck",
          "Character1_Head": "Dummy/Character1_Hips/Character1_Neck/Character1_Head"}
      },
      "children": [
        {"name": "Mesh", "children": [
          {"name": "Body", "components": {"SkinnedMeshRenderer": {}}},
          {"name": "Head", "components": {"SkinnedMeshRenderer": {}}}]},
        {"name": "Character1_Hips", "children": [
          {"name": "Character1_Neck", "children": [
            {"name": "Character1_Head", "children": [{"name": "Hair", "components": {"MeshRenderer": {}}}]},
            {"name": "Scarf", "active": false, "components": {"MeshRenderer": {}}}]},
          {"name": "Character1_LeftHand_2", "children": [
            {"name": "Trail_L", "components": {"TrailRenderer": {}}}]},
          {"name": "Character1_RightHand_2", "children": [
            {"name": "Weapon", "components": {"MeshRenderer": {}}, "children": [
              {"name": "WeaponTrail", "components": {"TrailRenderer": {}}}]}]}]})") +
           (skinnable ? R"(, {"name": "Ver1"})" : "") + "]}";
}

inline SkinItem Skin(const std::string& name, const std::string& material, bool winter = false) {
    SkinItem skin;
    skin.NameSkin = name;
    skin.MaterialLink = material;
    skin.IsEventNoel = winter;
    return skin;
}

// Skins: 0 Default, 1 Red, 2 Blue, 3 Winter, 4 SkinMask (wears the hat). Hats: 0 Cap.
inline ConfigFighterRecord Row(int id) {
    // Rows differ in id and name only: Row(2) is "Fighter2" and shares its model, skins and hat
    // with Row(1).
    ConfigFighterRecord row;
    row.id = id;
    row.name = "Fighter" + std::to_string(id);
    row.level_data = "dummy";
    row.AnimatorController = "Dummy";
    row.IdleAnim = "Idle";
    // The position in this list is the skin index, so reordering it changes what a saved index
    // means. Skins 0 and 4 share one material, which is why five skins need four material files.
    row.skinItems = {Skin("Default", "Dummy_Default"), Skin("Red", "Dummy_Red"), Skin("Blue", "Dummy_Blue"),
                     Skin("Winter", "Dummy_Winter", true), Skin("SkinMask", "Dummy_Default")};
    SkinMaskItem cap;
    cap.NameSkinMask = "Cap";
    // Must equal the last part of the path "SkinMaskObject/Hat_Cap" and the name handed to
    // CacheSkinMaskObject.
    cap.NameSkinPrefabMask = "Hat_Cap";
    row.skinMaskItems = {cap};
    row.nameMaterialWeapon = {"Weapon"};
    row.item_Noel = {"Scarf"};
    row.item_Disable = {"Hair"};
    row.IsChangeTrailColor = true;
    return row;
}

// Only the vector varies; hits made with this helper differ in direction and strength, with the
// other force settings held equal.
inline ForceInfo Push(float x, float y) {
    return ForceInfo(FighterForceMode::OneTime, {x, y}, 10.0f, 0.0f, 0.2f);
}

// Fields not set here keep HitData's own defaults. Without a force argument the push is purely
// horizontal.
inline HitData MakeHit(HitDataIndexName index, HitType type, ForceInfo force = Push(4, 0)) {
    HitData hit;
    hit.hitIndex = index;
    hit.hitType = type;
    hit.hitForce = force;
    return hit;
}

// Returns a new object on each call, so a test may change one fighter's data without touching the
// opponent's.
inline std::shared_ptr<CharacterInfo> Info() {
    auto info = std::make_shared<CharacterInfo>();
    info->animatorController = "Dummy";
    info->idleAnim = "Idle";
    AnimationHitData step;
    step.animeName = "Attack_1";
    HitEvent event;
    event.combatType = CombatType::Combat;
    event.hitIndex = HitDataIndexName::ATK_COMBO_1;
    event.hitCollider.localPos = {1.0f, 1.0f, 0.0f};
    event.hitCollider.size = {1.0f, 1.0f};
    step.hitEvent = {event};
    // Both steps are copies of the same one, so the second blow plays Attack_1 and carries
    // ATK_COMBO_1 just like the first.
    info->comboAtkAnim = {step, step};
    info->hittedNormalAnim = {"Hit_1"};
    info->hittedHardAnim = {"HitHard"};
    // One entry for each hit type used here. Power lists a record for the same three indexes; keep
    // the two in step when adding a hit.
    info->HitDataList = {MakeHit(HitDataIndexName::ATK_COMBO_1, HitType::Normal),
                         MakeHit(HitDataIndexName::ATK_COMBO_2, HitType::Hard),
                         MakeHit(HitDataIndexName::NORMAL_MOVE, HitType::Broken)};
    // The sounds carry an index but no clip, enough for tests that count or look up entries.
    SoundData walk;
    walk.soundIndex = SoundIndex::WALK;
    SoundData block;
    block.soundIndex = SoundIndex::BLOCK;
    info->SoundDataList = {walk, block};
    return info;
}

// Only the health varies between callers. As with Info, each call makes a separate object.
inline std::shared_ptr<CharacterPower> Power(int maxHP = 1000) {
    auto power = std::make_shared<CharacterPower>();
    power->primaryKeyName = "id";
    power->MaxHP = maxHP;
    power->MaxMP = 100;
    power->records = {{HitDataIndexName::ATK_COMBO_1, 100, 0.2f},
                      {HitDataIndexName::ATK_COMBO_2, 5, 0.3f},
                      {HitDataIndexName::NORMAL_MOVE, 10, 0.4f}};
    return power;
}

// The fighters and boxes it returns are plain pointers into the scene of its engine context; use
// them only while the world lives and do not delete them.
class FighterWorld {
public:
    FighterWorld() {
        // Comes before any template is instantiated, because templates name their components by
        // string, such as "NpcControl".
        RegisterGameTypes();
        engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
        // A routine host only: disabled before its first frame, it never runs the start-up.
        GameManager::I()->SetEnabled(false);
        InstallTables();
        GameData::I()->SetData("");
        InstallContent();
        // Follows InstallContent, which adds the hat named here.
        GameManager::CacheSkinMaskObject({"Hat_Cap"});
    }

    engine::testkit::Harness& harness() { return harness_; }
    GameData& profile() { return *GameData::I(); }
    DailyRewardManager& daily() { return *DailyRewardManager::I(); }

    // A fighter from its template, not yet built.
    template <class T>
    T* Spawn(const char* templatePath, engine::Vector3 at = {}) {
        // The path must be one that InstallContent or the test has added: the loaded pointer goes
        // to Instantiate unchecked.
        auto fighterTemplate = engine::Resources::Load<engine::Template>(templatePath);
        engine::SceneObject* object = engine::Instantiate(fighterTemplate.get());
        // The place is set before the caller can run InitFighter, so a fighter is built where it
        // will stand.
        object->transform().SetPosition(at);
        return object->GetComponent<T>();
    }
    PlayerControl* SpawnPlayer(engine::Vector3 at = {}) { return Spawn<PlayerControl>("Test/Player", at); }
    // With Info's numbers the two start out of reach: a hit box centred 1 ahead and 1 wide ends at
    // x 1.5, while a body 1 wide standing at 3 begins at 2.5.
    NpcControl* SpawnNpc(engine::Vector3 at = {3, 0, 0}) { return Spawn<NpcControl>("Test/Npc", at); }

    // Both fighters built, linked and started, then released.
    std::pair<PlayerControl*, NpcControl*> MakeFight(int playerHP = 1000, int npcHP = 1000) {
        // Goes stage by stage, not fighter by fighter: both are built before either is linked, and
        // both are linked before either starts, so each meets a finished opponent. No frame runs
        // here and no arena is made; a test that needs a floor calls MakeArena itself.
        PlayerControl* player = SpawnPlayer();
        NpcControl* npc = SpawnNpc();
        player->InitFighter(kPlayerId, Info(), Power(playerHP));
        npc->InitFighter(kNpcId, Info(), Power(npcHP));
        player->SetEnemy(npc);
        npc->SetEnemy(player);
        player->StartFight();
        npc->StartFight();
        return {player, npc};
    }

    // The floor's top at y 0 from x -10 to 10, the walls beyond.
    static void MakeArena(float left = -10.0f, float right = 10.0f) {
        // The extra 20 of width carries the floor under both walls. With the defaults it is 40
        // wide and spans x -20 to 20, the walls fill -20 to -10 and 10 to 20, and no gap is left
        // in the corners. A centre at -5 with height 10 puts the top at 0.
        Box("bottom", "MAP", {(left + right) * 0.5f, -5.0f}, {right - left + 20.0f, 10.0f});
        Box("left", "WALL", {left - 5.0f, 0.0f}, {10.0f, 100.0f});
        Box("right", "WALL", {right + 5.0f, 0.0f}, {10.0f, 100.0f});
    }

    // The size is the full extent, not half of it, and the position is the box's centre.
    static engine::BoxCollider2D* Box(const char* name, const char* layer, engine::Vector2 center,
                                      engine::Vector2 size) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetLayer(engine::LayerMask::NameToLayer(layer));
        object->transform().SetPosition({center.x, center.y, 0.0f});
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    // Replaces the whole table, so a test can call it after construction to override the 0.1, 0.1
    // and 0.5 installed there.
    static void InstallBoosters(float hp, float dmg, float mp) {
        auto table = std::make_shared<ConfigBooster>();
        table->primaryKeyName = "boosterType";
        table->records = {
            {BoosterType::HP, hp, "", {}}, {BoosterType::DMG, dmg, "", {}}, {BoosterType::MP, mp, "", {}}};
        ConfigDataManager::configBooster = table;
    }

    static void InstallStory(std::vector<int> hp) {
        auto table = std::make_shared<ConfigLevelMapNPC>();
        table->primaryKeyName = "id";
        // The position becomes the id, counted from 0: {50, 80} gives the records (0, 50) and (1,
        // 80). An empty list gives a table without rows.
        for (size_t i = 0; i < hp.size(); ++i) table->records.push_back({static_cast<int>(i), hp[i]});
        ConfigDataManager::configLevelMapNPC = table;
    }

    // Takes the booster of that kind for the next fight.
    void TakeBooster(BoosterType type) {
        daily().AddStatusBooster(3);
        // The kind is passed as its integer value, so the numbering of BoosterType matters here.
        daily().SetStatusBooster(static_cast<int>(type));
    }

private:
    void InstallTables() {
        auto fighters = std::make_shared<ConfigFighter>();
        fighters->primaryKeyName = "id";
        fighters->records = {Row(kPlayerId), Row(kNpcId)};
        ConfigDataManager::configFighter = fighters;
        InstallBoosters(0.1f, 0.1f, 0.5f);
        InstallStory({});
        auto ai = std::make_shared<ConfigAI>();
        ai->primaryKeyName = "id";
        // A single record with default values. StateWorld's ai() takes the front of this list, so
        // it must not be empty.
        ai->records.emplace_back();
        ConfigDataManager::configAI = ai;
    }

    void InstallContent() {
        auto& res = harness_.resources();
        // Side and opponent layers are swapped between the two templates, so each fighter's mask
        // names the other's body layer.
        res.AddText("Test/Player", FighterTemplate("PLAYER", "PlayerControl", "PLAYER", "NPC"));
        res.AddText("Test/Npc", FighterTemplate("NPC", "NpcControl", "NPC", "PLAYER"));
        res.AddText("Prefabs/Characters/Ver_Color/Dummy", ModelTemplate(false));
        res.AddText("Prefabs/Characters/Ver1/Dummy", ModelTemplate(true));
        // Has to list each clip that Info names. StateWorld adds its longer list under this same
        // path once this constructor is done.
        res.AddText("Animators/Dummy", R"({"type": "AnimatorController", "fields": {"states": [
            {"name": "Idle", "length": 1, "loop": true}, {"name": "Attack_1", "length": 0.6},
            {"name": "Hit_1", "length": 0.4}, {"name": "HitHard", "length": 0.8}]}})");
        // A skin added to Row needs its material listed here as well.
        for (const char* name : {"Dummy_Default", "Dummy_Red", "Dummy_Blue", "Dummy_Winter"}) {
            res.AddText(std::string("SkinMaterials/") + name, R"({"type": "Material", "fields": {}})");
        }
        // An empty object is enough for the hat: tests can tell that it is worn by finding its
        // instance by name.
        res.AddText("SkinMaskObject/Hat_Cap", R"({"type": "Template", "name": "Hat_Cap"})");
    }

    // Being a member, it is constructed before the constructor's body runs, so the engine context
    // is there for the first scene object.
    engine::testkit::Harness harness_;
};

}  // namespace game::fighter_world
