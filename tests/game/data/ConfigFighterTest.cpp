/*
 * Checks how fighter rows derive their values from the character assets and how the table turns
 * those rows into the ranges of health, damage and energy. The assets are registered in memory
 * under the key held in level_data, and an update call on the row or the table then looks them up,
 * so registration has to come first. The ranges are static and shared by all tables. The remaining
 * tests cover the sort number, the hit lookup and the splitting of level_data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/testkit/Harness.h"
#include "game/data/CharacterInfo.h"
#include "game/data/CharacterPower.h"
#include "game/data/ConfigFighter.h"

namespace game {
namespace {

// One power asset per fighter, "CharacterPower/f<index>", with the given health, damage and energy.
class ConfigFighterTest : public testing::Test {
protected:
    struct Power {
        int hp;
        int dmg;
        int mp;
    };

    // Keys count from f0 while ids count from 1. Calling this again registers the same keys anew,
    // so a table's stats should be updated before the next one is built.
    ConfigFighter TableWith(const std::vector<Power>& powers) {
        ConfigFighter table;
        table.primaryKeyName = "id";
        for (size_t i = 0; i < powers.size(); ++i) {
            auto power = std::make_shared<CharacterPower>();
            power->MaxHP = powers[i].hp;
            power->MaxMP = powers[i].mp;
            // A single hit carries the whole damage, so the fighter's total equals the dmg given.
            power->records = {{HitDataIndexName::ATK_COMBO_1, powers[i].dmg, 0.2f}};
            const std::string key = "f" + std::to_string(i);
            engine::Resources::Current().AddAsset("CharacterPower/" + key, power);
            ConfigFighterRecord row;
            row.id = static_cast<int>(i) + 1;
            row.level_data = key;
            table.records.push_back(row);
        }
        return table;
    }

    engine::testkit::Harness harness_;
};

TEST_F(ConfigFighterTest, RangesScaleTheMinimumsAndRoundHalfToEven) {
    // The expected numbers follow three patterns. Health and damage minimums are 0.85 of the
    // lowest value, and their delta is five times the range: 600 gives 510, and (900 - 510) x 5 =
    // 1950. The energy minimum is not scaled, and its delta is the range plus 50: (120 - 80) + 50
    // = 90.
    const struct {
        std::vector<Power> powers;
        int minHp, maxHp, deltaHp, minDmg, maxDmg, deltaDmg, minKi, maxKi, deltaKi;
    } cases[] = {
        // Equal fighters: the bars still start 15 percent below them.
        {{{1000, 100, 100}, {1000, 100, 100}}, 850, 1000, 750, 85, 100, 75, 100, 100, 50},
        // 101 x 0.85 = 85.85 -> 86; 90 x 0.85 = 76.5 -> 76 (the even neighbour).
        {{{600, 101, 80}, {900, 200, 120}}, 510, 900, 1950, 86, 200, 570, 80, 120, 90},
        {{{1200, 90, 100}, {800, 300, 100}}, 680, 1200, 2600, 76, 300, 1120, 100, 100, 50},
    };
    for (const auto& c : cases) {
        // The ranges outlive the table that set them, so each case starts from cleared ones.
        ConfigFighter::ResetGlobalStat();
        ConfigFighter table = TableWith(c.powers);
        table.UpdateGlobalStat();
        EXPECT_EQ(ConfigFighter::MinHp(), c.minHp);
        EXPECT_EQ(ConfigFighter::MaxHp(), c.maxHp);
        EXPECT_EQ(ConfigFighter::DeltaHp(), c.deltaHp);
        EXPECT_EQ(ConfigFighter::MinDmg(), c.minDmg);
        EXPECT_EQ(ConfigFighter::MaxDmg(), c.maxDmg);
        EXPECT_EQ(ConfigFighter::DeltaDmg(), c.deltaDmg);
        EXPECT_EQ(ConfigFighter::MinKi(), c.minKi);
        EXPECT_EQ(ConfigFighter::MaxKi(), c.maxKi);
        EXPECT_EQ(ConfigFighter::DeltaKi(), c.deltaKi);
    }
}

TEST_F(ConfigFighterTest, RowsTakeTheirValuesFromBothAssetsByTheFirstLevelDataItem) {
    auto info = std::make_shared<CharacterInfo>();
    info->animatorController = "Ninja";
    info->idleAnim = "Idle_01";
    engine::Resources::Current().AddAsset("CharacterInfo/ninja", info);
    auto power = std::make_shared<CharacterPower>();
    power->MaxHP = 750;
    power->MaxMP = 120;
    power->IsFemale = true;
    // The hits add up to 20 + 30 + 200 = 250, with the 100 of ULTI_MOVE_WAIT left out.
    power->records = {{HitDataIndexName::ATK_COMBO_1, 20, 0.1f},
                      {HitDataIndexName::ATK_COMBO_2, 30, 0.1f},
                      {HitDataIndexName::ULTI_MOVE_WAIT, 100, 1.0f},
                      {HitDataIndexName::ULTI_MOVE_BIG, 200, 0.5f}};
    engine::Resources::Current().AddAsset("CharacterPower/ninja", power);

    ConfigFighterRecord row;
    // Assets exist for "ninja" alone, so the lookup has to cut the text at the comma.
    row.level_data = "ninja,extra";
    row.UpdateStat();
    EXPECT_EQ(row.AnimatorController, "Ninja");
    EXPECT_EQ(row.IdleAnim, "Idle_01");
    EXPECT_EQ(row.ConfigHp, 750);
    EXPECT_EQ(row.ConfigMP, 120);
    EXPECT_EQ(row.ConfigDmg, 250);  // the holding hit of the ultimate does not count
    EXPECT_TRUE(row.ConfigSex);
}

TEST_F(ConfigFighterTest, AFighterWithoutAssetsCountsZeroInTheMinimums) {
    ConfigFighter table = TableWith({{1000, 100, 100}});
    ConfigFighterRecord bare;
    bare.id = 9;
    // No asset is registered under this key. The row still takes part in the range: had it been
    // skipped, the minimum would be 850 instead of 0.
    bare.level_data = "nothing_here";
    table.records.push_back(bare);
    table.UpdateGlobalStat();
    EXPECT_EQ(table.records[1].ConfigHp, 0);
    EXPECT_EQ(table.records[1].AnimatorController, "");
    EXPECT_EQ(ConfigFighter::MinHp(), 0);
    EXPECT_EQ(ConfigFighter::MaxHp(), 1000);
}

TEST_F(ConfigFighterTest, SortPriorityGroupsByCurrencyThenPriceThenPosition) {
    // The number is group x 10,000,000 + price x 1,000 + position: GOLD is group 2, so 500 at
    // position 3 gives 20,000,000 + 500,000 + 3. Groups stay apart while prices are below 10,000
    // and positions below 1,000. RANDOM_ADS and Invalid share group 0.
    const struct {
        CurrencyType type;
        int price;
        int position;
        int expected;
    } cases[] = {
        {CurrencyType::GOLD, 500, 3, 20500003},   {CurrencyType::RANDOM_ADS, 500, 3, 500003},
        {CurrencyType::Invalid, 0, 0, 0},         {CurrencyType::ADS, 3, 1, 10003001},
        {CurrencyType::DIAMOND, 50, 2, 30050002}, {CurrencyType::STORY, 0, 4, 40000004},
        {CurrencyType::CASINO, 0, 5, 50000005},   {CurrencyType::REAL_MONEY, 2, 6, 60002006},
    };
    for (const auto& c : cases) {
        ConfigFighterRecord row;
        row.price_type = c.type;
        row.unlock_price = c.price;
        row.UpdateUIInfo(c.position);
        EXPECT_EQ(row.SortPriority, c.expected) << ToString(c.type);
    }
}

TEST(CharacterInfoTest, HitLookupAnswersTheLastDefinitionOfAnIndex) {
    CharacterInfo info;
    HitData first;
    first.hitIndex = HitDataIndexName::ATK_COMBO_1;
    first.hitType = HitType::Normal;
    // The copy differs in its type alone, so the type tells which of the two definitions was
    // returned.
    HitData later = first;
    later.hitType = HitType::Hard;
    info.HitDataList = {first, later};
    // This has to be an ASSERT, because the next line dereferences the pointer. An index with no
    // definition gives null.
    ASSERT_NE(info.GetHitInfoData(HitDataIndexName::ATK_COMBO_1), nullptr);
    EXPECT_EQ(info.GetHitInfoData(HitDataIndexName::ATK_COMBO_1)->hitType, HitType::Hard);
    EXPECT_EQ(info.GetHitInfoData(HitDataIndexName::ULTI_MOVE_BIG), nullptr);
}

TEST(CharacterInfoTest, GetLevelDataSplitsAtEveryComma) {
    ConfigFighterRecord row;
    // Two commas in a row yield an empty item rather than being merged, so later items keep their
    // positions.
    row.level_data = "a,b,,c";
    EXPECT_EQ(row.GetLevelData(), (std::vector<std::string>{"a", "b", "", "c"}));
    row.level_data = "solo";
    EXPECT_EQ(row.GetLevelData(), (std::vector<std::string>{"solo"}));
}

}  // namespace
}  // namespace game
