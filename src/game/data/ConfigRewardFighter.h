#pragma once
// The story's reward fighters, in story order (rising LevelStory). The row class is also saved by
// value in the profile's list of upcoming reward fighters.

#include <cstdint>
#include <string>

#include "engine/rt/Reflect.h"
#include "game/data/KvDataTable.h"

namespace game {

struct ConfigRewardFigwhterRecord {
    std::string name;
    std::int32_t id = 0;  // the fighter won; rows with id 0 are skipped by the story
    std::string NameSkin;
    std::int32_t LevelStory = 0;  // the story level at which the fighter is won

    bool operator==(const ConfigRewardFigwhterRecord&) const = default;

    ENGINE_REFLECT(name, id, NameSkin, LevelStory)
};

class ConfigRewardFighter : public KvDataTable<ConfigRewardFigwhterRecord> {};

}  // namespace game
