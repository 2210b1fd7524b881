#pragma once
// The arena the game's benchmarks fight in: the game's types, tables and a fresh profile, a floor
// and two walls, and fighters made from their templates with one character's info and power.

#include <stdexcept>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/TimeServer.h"
#include "game/data/CharacterInfo.h"
#include "game/data/CharacterPower.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/RegisterGameTypes.h"

namespace bench_arena {

inline void Wall(const char* name, const char* layer, float x, float y, float w, float h) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetLayer(engine::LayerMask::NameToLayer(layer));
    object->transform().SetPosition({x, y, 0.0f});
    object->AddComponent<engine::BoxCollider2D>()->SetSize({w, h});
}

// Call with a runtime current: loads what a fight needs, then lays the floor and the walls.
inline void SetUp() {
    game::RegisterGameTypes();
    engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
    game::GameManager::I()->SetEnabled(false);
    game::ConfigDataManager::I()->Init({});
    if (!game::ConfigDataManager::I()->InitDone()) throw std::runtime_error("the tables did not load");
    game::GameData::I()->SetData("");
    Wall("bottom", "MAP", 0, -5, 40, 10);
    Wall("left", "WALL", -15, 0, 10, 100);
    Wall("right", "WALL", 15, 0, 10, 100);
}

// A fighter of `templatePath` at (x, 0) with the info and power of character `key`.
template <class T>
T* Fighter(const char* templatePath, int id, const char* key, float x) {
    auto fighterTemplate = engine::Resources::Load<engine::Template>(templatePath);
    T* fighter = engine::Instantiate(fighterTemplate.get())->GetComponent<T>();
    fighter->transform().SetPosition({x, 0.0f, 0.0f});
    fighter->InitFighter(id,
                         engine::Resources::Load<game::CharacterInfo>(std::string("CharacterInfo/") + key),
                         engine::Resources::Load<game::CharacterPower>(std::string("CharacterPower/") + key));
    return fighter;
}

}  // namespace bench_arena
