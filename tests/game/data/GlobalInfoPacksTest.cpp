/*
 * Checks how GlobalInfo hands out the contents of a pack and then shows them. A claim grants first
 * and saves nothing for later: by the time the first reward popup is up, fighters, gold and dice
 * are already in the profile and daily state. The popups then follow one another as continue is
 * pressed, and the caller's callback runs once after the last one, or at once when there is
 * nothing to show. The tests therefore compare balances right after the claim and again after
 * walking the popups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/GlobalInfo.h"
#include "game/data/GlobalInfoTestWorld.h"

namespace game {
namespace {

using global_info_world::PutPackOnSale;
using global_info_world::World;

// The same name serves as the sale key in SetUp and as the key looked up in IAPPackOwnedList, so
// both must use this constant.
constexpr const char* kFirstTimePack = "firsttimebonuspack";

// The reward on the open reward popup, as "TYPE amount [skin]"; "none" when no popup is open.
std::string ShownRewardText() {
    // Fighter rewards read like "CHARACTER 3 Skin3", where the amount is the fighter's id; gold
    // and dice carry no skin name and stay at two words.
    const RewardPopup* popup = World::ShownReward();
    if (popup == nullptr) return "none";
    std::string text =
        std::string(ToString(popup->reward().Type())) + " " + std::to_string(popup->reward().Amount());
    if (!popup->nameSkin().empty()) text += " " + popup->nameSkin();
    return text;
}

// Walks a chain to its end, pressing continue on each popup; returns what each popup showed.
std::vector<std::string> WalkChain(World& world, int limit = 10) {
    // The limit keeps a chain that never ends from hanging the test: after 10 popups the walk
    // stops and the comparison with the expected list fails. ContinueReward runs the frames of the
    // fade-out, so the next popup is already up when the loop looks again.
    std::vector<std::string> shown;
    while (World::ShownReward() != nullptr && limit-- > 0) {
        shown.push_back(ShownRewardText());
        world.ContinueReward();
    }
    return shown;
}

// The result keeps the order of ids, not the order of unlocking, so lists taken before and after a
// relaunch can be compared directly.
std::vector<std::int32_t> OwnedAmong(GameData& profile, const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> owned;
    for (const std::int32_t id : ids) {
        if (profile.IsUnlockedFighter(id)) owned.push_back(id);
    }
    return owned;
}

class GlobalInfoPacksTest : public ::testing::Test {
protected:
    // The pack has to be on sale before a claim, and the balances are read before one, so tests
    // can check differences without knowing what a new player starts with.
    void SetUp() override {
        // Lines 2 and 3 of the first-time pack are its dice and its gold.
        PutPackOnSale(kFirstTimePack, {{"character", 0}, {"character", 0}, {"dice", 5}, {"gold", 300}});
        goldBefore = world.profile().GetSoftCurrency();
        diceBefore = world.daily().TimeFreeShakeDice();
        GameData::EventSortUIFighters.Add(this, [this] { ++sorts; });
    }

    void Claim() {
        GlobalInfo::ClaimFirstTimePack([this] { ++callbacks; }, "Popup/IAPPackPopup");
    }

    World world;
    std::int32_t goldBefore = 0;
    std::int32_t diceBefore = 0;
    // Counts runs of the claim's callback; 0 while a popup chain is still open, 1 once it has
    // ended.
    int callbacks = 0;
    // Counts EventSortUIFighters: one run for a whole claim that granted fighters, none for a
    // claim that granted none.
    int sorts = 0;
};

TEST_F(GlobalInfoPacksTest, FirstTimePackGrantsEverythingBeforeItsFirstPopupThenShowsEachRewardInTurn) {
    Claim();

    // Everything is granted while the first popup is still up.
    const std::vector<std::int32_t> granted = OwnedAmong(world.profile(), {2, 3, 4, 5, 6, 7});
    // Fighters 1 and 8 are owned from the start, 4 and 6 are never handed out and 7 is not
    // purchasable, so the two character lines draw from 2, 3 and 5. The assert also protects the
    // use of granted[0] and granted[1] below.
    ASSERT_EQ(granted.size(), 2u);
    for (const std::int32_t id : granted) {
        EXPECT_NE(id, 4);
        EXPECT_NE(id, 6);
        EXPECT_NE(id, 7) << "only purchasable fighters are drawn";
        // In the roster each fighter's skin 0 is "Default" and skin 1 is "Skin" plus the id, the
        // one the popup names.
        EXPECT_TRUE(world.profile().IsUnlockSkin(id, 1)) << "fighter " << id;
    }
    EXPECT_EQ(world.profile().GetSoftCurrency(), goldBefore + 300);
    EXPECT_EQ(world.daily().TimeFreeShakeDice(), diceBefore + 5);
    EXPECT_FALSE(world.profile().IsFirstTimePack());
    EXPECT_TRUE(GameIAP::I()->IAPPackOwnedList.Get(kFirstTimePack));
    EXPECT_EQ(sorts, 1);
    EXPECT_EQ(callbacks, 0);

    // granted is in ascending id order while the popups follow the draw, so the first two shown
    // texts are swapped below when the draw went the other way.
    const std::string first =
        "CHARACTER " + std::to_string(granted[0]) + " Skin" + std::to_string(granted[0]);
    const std::string second =
        "CHARACTER " + std::to_string(granted[1]) + " Skin" + std::to_string(granted[1]);
    std::vector<std::string> shown = WalkChain(world);
    // The draw decides which fighter comes first.
    if (shown.size() >= 2 && shown[0] != first) std::swap(shown[0], shown[1]);
    EXPECT_EQ(shown, (std::vector<std::string>{first, second, "DICE 5", "GOLD 300"}));
    EXPECT_EQ(callbacks, 1);
    // Showing granted nothing more.
    EXPECT_EQ(world.profile().GetSoftCurrency(), goldBefore + 300);
    EXPECT_EQ(world.daily().TimeFreeShakeDice(), diceBefore + 5);
}

TEST_F(GlobalInfoPacksTest, AGameClosedInTheMiddleOfTheFirstTimeChainHasLostNothing) {
    Claim();
    world.ContinueReward();  // the first fighter's popup; the game goes down on the second
    const std::vector<std::int32_t> granted = OwnedAmong(world.profile(), {2, 3, 5});
    ASSERT_EQ(granted.size(), 2u);

    // Only what was saved survives this, so equal balances afterwards prove that the grants were
    // written before the chain had ended.
    world.Relaunch();

    // The profile is fetched again because the relaunch rebuilds the records; a reference taken
    // earlier must not be used.
    GameData& profile = world.profile();
    EXPECT_EQ(OwnedAmong(profile, {2, 3, 5}), granted);
    for (const std::int32_t id : granted) EXPECT_TRUE(profile.IsUnlockSkin(id, 1)) << "fighter " << id;
    EXPECT_EQ(profile.GetSoftCurrency(), goldBefore + 300);
    EXPECT_EQ(world.daily().TimeFreeShakeDice(), diceBefore + 5);
    EXPECT_FALSE(profile.IsFirstTimePack());

    // The pack cannot be claimed a second time: the caller just goes on.
    PutPackOnSale(kFirstTimePack, {{"character", 0}, {"character", 0}, {"dice", 5}, {"gold", 300}});
    Claim();
    // The interrupted chain never reached its callback, so this one run comes from the second
    // claim alone.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(World::ShownReward(), nullptr);
    EXPECT_EQ(world.profile().GetSoftCurrency(), goldBefore + 300);
}

TEST_F(GlobalInfoPacksTest, FirstTimePackWithNoLockedFighterLeftStillGivesItsDiceAndGold) {
    // With 2, 3 and 5 owned, the draw is empty even though 4 and 6 are still locked; both
    // character lines then give neither a fighter nor a popup.
    for (const std::int32_t id : {2, 3, 5}) world.profile().UnlockFighter(id, FighterUnlockReason::CHEAT);
    Claim();
    EXPECT_EQ(sorts, 0);
    EXPECT_EQ(WalkChain(world), (std::vector<std::string>{"DICE 5", "GOLD 300"}));
    EXPECT_EQ(world.profile().GetSoftCurrency(), goldBefore + 300);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(GlobalInfoPacksTest, AContinuePressedTwiceOnOnePopupMovesTheChainOnOnce) {
    for (const std::int32_t id : {2, 3, 5}) world.profile().UnlockFighter(id, FighterUnlockReason::CHEAT);
    Claim();
    // A missing popup reads as "none" and stops the test here, before the pointer below is used.
    ASSERT_EQ(ShownRewardText(), "DICE 5");
    RewardPopup* popup = World::ShownReward();
    // Both presses reach the same popup with no frame between them, which ContinueReward could not
    // do. If each moved the chain on, GOLD 300 would be skipped and the callback would already
    // have run.
    popup->Continue();
    popup->HandleSafeChoice();  // the back key during the fade-out
    world.harness().RunFrames(30);
    EXPECT_EQ(ShownRewardText(), "GOLD 300");
    EXPECT_EQ(callbacks, 0);
}

struct PackCase {
    const char* name;
    std::vector<brume::RewardInfo> lines;
    std::vector<std::string> shown;
    // gold and dice are the expected increases, not balances, because the cases run one after
    // another on the same profile.
    std::int32_t gold;
    std::int32_t dice;
};

TEST_F(GlobalInfoPacksTest, ABoughtPackGrantsItsGoldAndDiceAtOnceAndShowsEachKindOnce) {
    // Popups come by kind and not by line: fighters first, then one popup per kind with its lines
    // added up, so gold 50 and gold 70 become "GOLD 120". Fighter 3 is claimed in two cases and is
    // shown both times. A battlepass or doublegold line opens no popup.
    const std::vector<PackCase> cases = {
        {"fighters first",
         {{"character", 3}, {"character", 5}, {"gold", 100}, {"dice", 2}, {"removeads", 1}},
         {"CHARACTER 3 Skin3", "CHARACTER 5 Skin5", "GOLD 100", "DICE 2", "CUSTOM 1"},
         100,
         2},
        // Stepping through the lines by position would show the fighter and then stop at line 1,
        // never granting the gold.
        {"gold before the fighter",
         {{"gold", 100}, {"character", 3}},
         {"CHARACTER 3 Skin3", "GOLD 100"},
         100,
         0},
        {"two gold lines", {{"gold", 50}, {"dice", 1}, {"gold", 70}}, {"GOLD 120", "DICE 1"}, 120, 1},
        {"a line granted elsewhere", {{"battlepass", 1}, {"gold", 10}}, {"GOLD 10"}, 10, 0},
        {"nothing to show", {{"doublegold", 1}}, {}, 0, 0},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        PutPackOnSale("starterpack", c.lines);
        const std::int32_t gold = world.profile().GetSoftCurrency();
        const std::int32_t dice = world.daily().TimeFreeShakeDice();
        callbacks = 0;

        GlobalInfo::StepClaimPack("starterpack", [this] { ++callbacks; });
        EXPECT_EQ(world.profile().GetSoftCurrency(), gold + c.gold);
        EXPECT_EQ(world.daily().TimeFreeShakeDice(), dice + c.dice);
        EXPECT_EQ(WalkChain(world), c.shown);
        EXPECT_EQ(callbacks, 1);
        // Read again after the walk, since a popup that granted on continue would count the gold
        // twice.
        EXPECT_EQ(world.profile().GetSoftCurrency(), gold + c.gold);
    }
}

TEST_F(GlobalInfoPacksTest, APackThatIsNotOnSaleAsAGameProductRunsTheCallbackAtOnce) {
    // A plain PackageInfo is an active package but not the PackageInfoCustom that PutPackOnSale
    // creates, so its 100 gold must not be granted. "nosuchpack" covers the other way to miss, a
    // name that is not on sale.
    auto plain = std::make_shared<brume::PackageInfo>();
    plain->Rewards = {{"gold", 100}};
    brume::ActivePackageInfo info;
    info.mCurrentActivePackage = plain;
    GameIAP::I()->mActivePackages.Set("plainpack", info);
    const std::int32_t gold = world.profile().GetSoftCurrency();

    for (const char* pack : {"plainpack", "nosuchpack"}) {
        SCOPED_TRACE(pack);
        callbacks = 0;
        GlobalInfo::StepClaimPack(pack, [this] { ++callbacks; });
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(World::ShownReward(), nullptr);
    }
    EXPECT_EQ(world.profile().GetSoftCurrency(), gold);
}

}  // namespace
}  // namespace game
