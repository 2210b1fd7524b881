#pragma once
// The vocabulary every subsystem speaks: reward kinds, price currencies, fight modes, boosters,
// daily tasks, gold-shop rows and the reasons reported with unlocks and grants. The integer values
// are stored in saved records and tables, and several names are sent as analytics texts, so both
// are fixed. Count markers come last where the game declares one.

#include <cstdint>

#include "game/data/EnumText.h"

namespace game {

enum class RewardType : std::int32_t {
    None = -1,
    GOLD = 0,
    DIAMOND = 1,
    CHARACTER = 2,  // the amount is a fighter identifier
    CUSTOM = 3,     // amount 1 removes advertisements
    HPBOOST = 4,
    DMGBOOST = 5,  // the amount is minutes
    MPBOOST = 6,   // the amount is minutes
    DICE = 7,
    LENGTH = 8,
};

// Price currency of a fighter row's two price pairs; the name is the analytics currency name.
enum class CurrencyType : std::int32_t {
    Invalid = -1,
    GOLD = 0,
    DIAMOND = 1,
    ADS = 2,  // the price is a number of rewarded advertisements
    REAL_MONEY = 3,
    CASINO = 4,
    STORY = 5,
    RANDOM_ADS = 6,  // offered only by the random-reward advertisement
    LENGTH = 7,
};

enum class GameMode : std::int32_t {
    VERSUS = 0,
    TOURNAMENT = 1,
    SURVIVAL = 2,
    TRAINING = 3,
    STORY = 4,
};

enum class GameDifficult : std::int32_t {
    EASY = 0,
    MEDIUM = 1,
    HARD = 2,
    NUM = 3,
};

// Also the row position in the booster table and the index of the daily booster-taken flags.
enum class BoosterType : std::int32_t {
    None = -1,
    HP = 0,
    DMG = 1,
    MP = 2,
    NUM = 3,
};

enum class TaskType : std::int32_t {
    None = -1,
    WinMatchRow = 0,
    CounterUltimate = 1,
    RollDice = 2,
    KillHeroes = 3,
    UpgradeHeroes = 4,
    WatchADS = 5,
    ResurrectHeroes = 6,
    WinMatch = 7,
    Length = 8,
};

enum class TypeGoldShop : std::int32_t {
    None = -1,
    Free = 0,     // gold for a rewarded advertisement
    PackIAP = 1,  // a purchase pack
};

// Sent as the "type" of the fighter-unlock analytics event.
enum class FighterUnlockReason : std::int32_t {
    CHEAT = -1,
    FREE = 0,
    GOLD = 1,
    DIAMOND = 2,
    ADS = 3,
    IAP_PACK = 4,
    IAP_SINGLE = 5,
    REWARD = 6,
    STORY = 7,
    DICE = 8,
    DAILY = 9,
};

enum class RewardReason : std::int32_t {
    CHEAT = -1,
    FREE = 0,
    REWARD = 1,
    ADS = 2,
    IAP_PACK = 3,
};

template <>
struct EnumTexts<RewardType> {
    static constexpr engine::EnumNameEntry<RewardType> kTable[] = {
        {RewardType::None, "None"},         {RewardType::GOLD, "GOLD"},
        {RewardType::DIAMOND, "DIAMOND"},   {RewardType::CHARACTER, "CHARACTER"},
        {RewardType::CUSTOM, "CUSTOM"},     {RewardType::HPBOOST, "HPBOOST"},
        {RewardType::DMGBOOST, "DMGBOOST"}, {RewardType::MPBOOST, "MPBOOST"},
        {RewardType::DICE, "DICE"},         {RewardType::LENGTH, "LENGTH"},
    };
};

template <>
struct EnumTexts<CurrencyType> {
    static constexpr engine::EnumNameEntry<CurrencyType> kTable[] = {
        {CurrencyType::Invalid, "Invalid"},       {CurrencyType::GOLD, "GOLD"},
        {CurrencyType::DIAMOND, "DIAMOND"},       {CurrencyType::ADS, "ADS"},
        {CurrencyType::REAL_MONEY, "REAL_MONEY"}, {CurrencyType::CASINO, "CASINO"},
        {CurrencyType::STORY, "STORY"},           {CurrencyType::RANDOM_ADS, "RANDOM_ADS"},
        {CurrencyType::LENGTH, "LENGTH"},
    };
};

template <>
struct EnumTexts<GameMode> {
    static constexpr engine::EnumNameEntry<GameMode> kTable[] = {
        {GameMode::VERSUS, "VERSUS"},     {GameMode::TOURNAMENT, "TOURNAMENT"},
        {GameMode::SURVIVAL, "SURVIVAL"}, {GameMode::TRAINING, "TRAINING"},
        {GameMode::STORY, "STORY"},
    };
};

template <>
struct EnumTexts<GameDifficult> {
    static constexpr engine::EnumNameEntry<GameDifficult> kTable[] = {
        {GameDifficult::EASY, "EASY"},
        {GameDifficult::MEDIUM, "MEDIUM"},
        {GameDifficult::HARD, "HARD"},
        {GameDifficult::NUM, "NUM"},
    };
};

template <>
struct EnumTexts<BoosterType> {
    static constexpr engine::EnumNameEntry<BoosterType> kTable[] = {
        {BoosterType::None, "None"}, {BoosterType::HP, "HP"},   {BoosterType::DMG, "DMG"},
        {BoosterType::MP, "MP"},     {BoosterType::NUM, "NUM"},
    };
};

template <>
struct EnumTexts<TaskType> {
    static constexpr engine::EnumNameEntry<TaskType> kTable[] = {
        {TaskType::None, "None"},
        {TaskType::WinMatchRow, "WinMatchRow"},
        {TaskType::CounterUltimate, "CounterUltimate"},
        {TaskType::RollDice, "RollDice"},
        {TaskType::KillHeroes, "KillHeroes"},
        {TaskType::UpgradeHeroes, "UpgradeHeroes"},
        {TaskType::WatchADS, "WatchADS"},
        {TaskType::ResurrectHeroes, "ResurrectHeroes"},
        {TaskType::WinMatch, "WinMatch"},
        {TaskType::Length, "Length"},
    };
};

template <>
struct EnumTexts<TypeGoldShop> {
    static constexpr engine::EnumNameEntry<TypeGoldShop> kTable[] = {
        {TypeGoldShop::None, "None"},
        {TypeGoldShop::Free, "Free"},
        {TypeGoldShop::PackIAP, "PackIAP"},
    };
};

template <>
struct EnumTexts<FighterUnlockReason> {
    static constexpr engine::EnumNameEntry<FighterUnlockReason> kTable[] = {
        {FighterUnlockReason::CHEAT, "CHEAT"},
        {FighterUnlockReason::FREE, "FREE"},
        {FighterUnlockReason::GOLD, "GOLD"},
        {FighterUnlockReason::DIAMOND, "DIAMOND"},
        {FighterUnlockReason::ADS, "ADS"},
        {FighterUnlockReason::IAP_PACK, "IAP_PACK"},
        {FighterUnlockReason::IAP_SINGLE, "IAP_SINGLE"},
        {FighterUnlockReason::REWARD, "REWARD"},
        {FighterUnlockReason::STORY, "STORY"},
        {FighterUnlockReason::DICE, "DICE"},
        {FighterUnlockReason::DAILY, "DAILY"},
    };
};

template <>
struct EnumTexts<RewardReason> {
    static constexpr engine::EnumNameEntry<RewardReason> kTable[] = {
        {RewardReason::CHEAT, "CHEAT"},       {RewardReason::FREE, "FREE"},
        {RewardReason::REWARD, "REWARD"},     {RewardReason::ADS, "ADS"},
        {RewardReason::IAP_PACK, "IAP_PACK"},
    };
};

}  // namespace game
