/*
 * Defines the sound kinds, their text names and the record that pairs a kind with its playback
 * settings. The three parts have to change together: a new kind needs a number in the enum and a
 * row in the name table before text can refer to it. Sound consumes the record, copying clip, loop
 * flag and volume to its audio source when either is set, and pitch when it plays.
 */
#pragma once
// A fighter's battle sounds: which sound an entry of the fighter's sound list is, and the entry
// itself (clip, volume, pitch, loop), as designers set it on the fighter's battle asset.

#include <cstdint>

#include "engine/res/AssetRef.h"
#include "engine/res/AudioClip.h"
#include "engine/rt/Reflect.h"
#include "game/data/EnumText.h"

namespace game {

// Values are stored in content and battle data as integers.
enum class SoundIndex : std::int32_t {
    // The default of a fresh SoundData; it has no row in the name table.
    None = 0,
    WALK = 1,
    RUN = 2,
    JUMP = 3,
    BLOCK = 4,
    DEAD = 5,
    ATK_1 = 6,
    ATK_2 = 7,
    ATK_3 = 8,
    ATK_4 = 9,
    ATK_5 = 10,
    ATK_6 = 11,
    ATK_FINAL = 12,
    // The hit kinds mirror the attack kinds seven higher: ATK_1 is 6 and HIT_1 is 13, ATK_FINAL is
    // 12 and HIT_FINAL is 19.
    HIT_1 = 13,
    HIT_2 = 14,
    HIT_3 = 15,
    HIT_4 = 16,
    HIT_5 = 17,
    HIT_6 = 18,
    HIT_FINAL = 19,
    // From here to 34 the kinds come in START, RELOAD, END triples, such as 20, 21, 22 for the
    // skill.
    START_SKILL = 20,
    RELOAD_SKILL = 21,
    END_SKILL = 22,
    START_ULTIMATE = 23,
    RELOAD_ULTIMATE = 24,
    END_ULTIMATE = 25,
    START_HIT_SKILL = 26,
    RELOAD_HIT_SKILL = 27,
    END_HIT_SKILL = 28,
    START_HIT_NORMAL_ULTIMATE = 29,
    RELOAD_HIT_NORMAL_ULTIMATE = 30,
    // The double underscore also appears in the name table's text, so a sheet has to spell it the
    // same way.
    END_HIT_NORMAL__ULTIMATE = 31,
    START_HIT_ULTIMATE = 32,
    RELOAD_HIT_ULTIMATE = 33,
    END_HIT_ULTIMATE = 34,
    // A new kind should take 36 or higher, since renumbering would change the meaning of stored
    // integers.
    SPAWN_BULLET = 35,
};

// The names content sheets write.
template <>
struct EnumTexts<SoundIndex> {
    // Holds one row for each kind from 1 to 35.
    static constexpr engine::EnumNameEntry<SoundIndex> kTable[] = {
        {SoundIndex::WALK, "WALK"},
        {SoundIndex::RUN, "RUN"},
        {SoundIndex::JUMP, "JUMP"},
        {SoundIndex::BLOCK, "BLOCK"},
        {SoundIndex::DEAD, "DEAD"},
        {SoundIndex::ATK_1, "ATK_1"},
        {SoundIndex::ATK_2, "ATK_2"},
        {SoundIndex::ATK_3, "ATK_3"},
        {SoundIndex::ATK_4, "ATK_4"},
        {SoundIndex::ATK_5, "ATK_5"},
        {SoundIndex::ATK_6, "ATK_6"},
        {SoundIndex::ATK_FINAL, "ATK_FINAL"},
        {SoundIndex::HIT_1, "HIT_1"},
        {SoundIndex::HIT_2, "HIT_2"},
        {SoundIndex::HIT_3, "HIT_3"},
        {SoundIndex::HIT_4, "HIT_4"},
        {SoundIndex::HIT_5, "HIT_5"},
        {SoundIndex::HIT_6, "HIT_6"},
        {SoundIndex::HIT_FINAL, "HIT_FINAL"},
        {SoundIndex::START_SKILL, "START_SKILL"},
        {SoundIndex::RELOAD_SKILL, "RELOAD_SKILL"},
        {SoundIndex::END_SKILL, "END_SKILL"},
        {SoundIndex::START_ULTIMATE, "START_ULTIMATE"},
        {SoundIndex::RELOAD_ULTIMATE, "RELOAD_ULTIMATE"},
        {SoundIndex::END_ULTIMATE, "END_ULTIMATE"},
        {SoundIndex::START_HIT_SKILL, "START_HIT_SKILL"},
        {SoundIndex::RELOAD_HIT_SKILL, "RELOAD_HIT_SKILL"},
        {SoundIndex::END_HIT_SKILL, "END_HIT_SKILL"},
        {SoundIndex::START_HIT_NORMAL_ULTIMATE, "START_HIT_NORMAL_ULTIMATE"},
        {SoundIndex::RELOAD_HIT_NORMAL_ULTIMATE, "RELOAD_HIT_NORMAL_ULTIMATE"},
        {SoundIndex::END_HIT_NORMAL__ULTIMATE, "END_HIT_NORMAL__ULTIMATE"},
        {SoundIndex::START_HIT_ULTIMATE, "START_HIT_ULTIMATE"},
        {SoundIndex::RELOAD_HIT_ULTIMATE, "RELOAD_HIT_ULTIMATE"},
        {SoundIndex::END_HIT_ULTIMATE, "END_HIT_ULTIMATE"},
        {SoundIndex::SPAWN_BULLET, "SPAWN_BULLET"},
    };
};

struct SoundData {
    SoundIndex soundIndex = SoundIndex::None;
    engine::AssetRef<engine::AudioClip> clip;
    // Applies when a record does not set its own volume.
    float volume = 0.7f;
    float pitch = 1.0f;
    bool isLoop = false;

    // A field added to the struct has to be listed here too, or reflection will not see it.
    ENGINE_REFLECT(soundIndex, clip, volume, pitch, isLoop)
};

}  // namespace game
