// The battle pass and its premium offer on their shipped templates, over a pass table of the test's
// own, the simulated ad network and the simulated store.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "game/data/GameData.h"
#include "game/ui/events/BattlePassWorld.h"

namespace game {
namespace {

using battle_pass_world::BattlePassWorld;
using battle_pass_world::ReturnScreen;
using battle_pass_world::Tier;

RewardData Gold(std::int32_t amount) { return RewardData(RewardType::GOLD, amount); }

// --- What a tier shows -----------------------------------------------------------------------------

struct ClaimCase {
    // Also becomes the generated test's name once its spaces are turned into underscores, so it
    // has to be unique in the table.
    const char* name;
    // Picks the unlocking mode: when set, special tiers are reached by ads watched instead of
    // story progress and need no premium pass.
    bool adsPack;
    // Picks the track that is looked at; the same tier is put on both.
    bool special;
    bool premium;
    std::int32_t story;
    int adViews;
    bool claimed;
    // A gold-framed tier is still claimable by itself, but it does not bring up the claim-all
    // button on its own.
    bool gold;
    // Three separate expectations: lit means the level is reached, claimable means the tier can be
    // taken now, and claimAll is about the button of the chosen track.
    bool lit, claimable, claimAll;
};

// The world is already a gtest fixture, so the parameter is mixed in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BattlePassClaimTest : public BattlePassWorld, public ::testing::WithParamInterface<ClaimCase> {};

// The whole state is set up before the menu opens, so its first drawing is what gets checked. The
// claimed flag is written after Pass, which hands the daily manager the tier count that flag
// belongs to.
TEST_P(BattlePassClaimTest, ATierLightsAndClaimsByItsTrackModeAndPremium) {
    const ClaimCase& c = GetParam();
    Remote(c.adsPack, false);
    // Level 3 is the threshold in each case: a story progress or ad count of 3 reaches it and 2
    // falls short.
    const std::vector<Tier> one = {Tier{3, Gold(10), c.gold}};
    Pass(one, one);
    Progress(c.story);
    WatchAds(c.adViews);
    if (c.premium) iap->ExternalPurchaseBattlePass(true);
    if (c.claimed)
        c.special ? world.daily().SetStatusBattlePassSpecial(0) : world.daily().SetStatusBattlePassNormal(0);
    BattlePassMenu* pass = Open();
    ASSERT_NE(pass, nullptr);
    BattlePassItem* tier = Item(pass, c.special, 0);
    // The glow follows the level alone. A special tier at progress 3 without premium is lit yet
    // cannot be claimed.
    EXPECT_EQ(tier->GlowFrame->gameObject().activeSelf(), c.lit);
    EXPECT_EQ(tier->CanClaim(), c.claimable);
    EXPECT_EQ(Active(tier->ClaimButton.get()), c.claimable);
    EXPECT_EQ(Active(c.special ? pass->ClaimAllSpecialButton.get() : pass->ClaimAllNormalButton.get()),
              c.claimAll);
}

// The two ads pack rows on the special track separate the counters: story 0 with 3 ads unlocks the
// tier, while story 9 with 2 ads does not. The last row shows that the free track still goes by
// story progress in that mode.
INSTANTIATE_TEST_SUITE_P(
    Tiers, BattlePassClaimTest,
    ::testing::Values(
        // name, ads pack, special, premium, story, ad views, claimed, gold -> lit, claimable, claim-all
        ClaimCase{"free reached", false, false, false, 3, 0, false, false, true, true, true},
        ClaimCase{"free short", false, false, false, 2, 0, false, false, false, false, false},
        ClaimCase{"free claimed", false, false, false, 5, 0, true, false, false, false, false},
        ClaimCase{"free gold only", false, false, false, 3, 0, false, true, true, true, false},
        ClaimCase{"special without premium", false, true, false, 3, 0, false, false, true, false, false},
        ClaimCase{"special with premium", false, true, true, 3, 0, false, false, true, true, true},
        ClaimCase{"ads pack by ad views", true, true, false, 0, 3, false, false, true, true, true},
        ClaimCase{"ads pack ignores story", true, true, false, 9, 2, false, false, false, false, false},
        ClaimCase{"ads pack free by story", true, false, false, 3, 0, false, false, true, true, true}),
    [](const auto& info) {
        // Gtest accepts only letters, digits and underscores in a parameter name, so "free gold
        // only" becomes "free_gold_only".
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

TEST_F(BattlePassWorld, InTheAdsPackModeTheFifthAdUnlocksALevelFiveTierWithoutPremiumOrBuyButton) {
    Remote(true, false);
    Pass({Tier{1, Gold(5)}}, {Tier{5, Gold(40)}});
    Progress(1);
    // One ad short of level 5, so the first check proves the tier is still closed and the next ad
    // is what opens it.
    WatchAds(4);
    BattlePassMenu* pass = Open();
    EXPECT_FALSE(Item(pass, true, 0)->CanClaim());
    EXPECT_FALSE(Active(pass->BuyPremiumButton.get()));
    WatchAds(1);
    // The menu is already open when the fifth ad ends, so it is redrawn by hand before its tiers
    // are read again.
    pass->UpdateUI();
    ASSERT_TRUE(Item(pass, true, 0)->CanClaim());
    // Reports from opening the menu and watching ads are dropped, so the exact comparisons below
    // see only what the claims send.
    world.ForgetReports();
    Tap(Item(pass, true, 0)->ClaimButton);
    // A special claim in this mode reports under the ads event and a normal claim under the level
    // event. The tier number is the row's position counted from 0, not its level, so the level 5
    // tier reports tier=0.
    EXPECT_EQ(world.Analytics("BATTLE_PASS_ADS"), std::vector<std::string>{"BATTLE_PASS_ADS(tier=0)"});
    EXPECT_TRUE(world.Analytics("BATTLE_PASS_LVL").empty());
    // The first claim's popup is closed before the next tap, so the second claim starts with the
    // pass in front again.
    CloseRewards();
    Tap(Item(pass, false, 0)->ClaimButton);
    EXPECT_EQ(world.Analytics("BATTLE_PASS_LVL"), std::vector<std::string>{"BATTLE_PASS_LVL(tier=0)"});
    EXPECT_FALSE(Item(pass, true, 0)->CanClaim()) << "redrawn after the claim";
}

TEST_F(BattlePassWorld, WithThePremiumPassASpecialClaimGrantsButSendsNoReport) {
    Remote(false, false);
    Pass({Tier{1, Gold(5)}}, {Tier{1, Gold(40)}});
    Progress(1);
    iap->ExternalPurchaseBattlePass(true);
    BattlePassMenu* pass = Open();
    ASSERT_TRUE(Item(pass, true, 0)->CanClaim());
    // Read after the purchase and the opening, so the difference below is the claim alone: 40 from
    // the special tier, with the normal tier's 5 left unclaimed.
    const std::int32_t gold = world.profile().GetSoftCurrency();
    world.ForgetReports();
    Tap(Item(pass, true, 0)->ClaimButton);
    CloseRewards();
    EXPECT_EQ(world.profile().GetSoftCurrency(), gold + 40);
    EXPECT_TRUE(world.daily().GetStatusBattlePassSpecial(0));
    EXPECT_TRUE(world.Analytics("BATTLE_PASS_ADS").empty());
    EXPECT_TRUE(world.Analytics("BATTLE_PASS_LVL").empty());
}

TEST_F(BattlePassWorld, ClaimAllShowsForOneNormalTierAndClaimsItAndBothGoldTiersInOrder) {
    Remote(false, false);
    // Level 1 is the one reached tier without a gold frame, and it is enough to bring up the
    // claim-all button. Levels 2 and 3 are reached gold tiers that get claimed along with it, and
    // level 9 lies beyond the progress of 3.
    Pass({Tier{1, Gold(10)}, Tier{2, Gold(20), true}, Tier{3, RewardData(RewardType::DIAMOND, 5), true},
          Tier{9, Gold(90)}},
         {});
    Progress(3);
    const std::int32_t gold = world.profile().GetSoftCurrency();
    BattlePassMenu* pass = Open();
    ASSERT_TRUE(Active(pass->ClaimAllNormalButton.get()));
    Tap(pass->ClaimAllNormalButton);
    std::vector<std::int32_t> amounts;
    // Three popups are expected; the bound of five lets a chain that never ends fail the
    // comparison below instead of hanging the test.
    for (int guard = 0; guard < 5 && Reward() != nullptr; ++guard) {
        amounts.push_back(Reward()->reward().Amount());
        world.ContinueReward();
        // Waiting slightly longer than the fade lets the closed popup go and the next one arrive
        // before Reward() is asked again.
        Seconds(Fade() + 0.1);
    }
    EXPECT_EQ(amounts, (std::vector<std::int32_t>{10, 20, 5}));
    // Only the gold counts here, 10 + 20; the 5 diamonds are not soft currency.
    EXPECT_EQ(world.profile().GetSoftCurrency(), gold + 30);
    for (std::int32_t id : {0, 1, 2}) EXPECT_TRUE(world.daily().GetStatusBattlePassNormal(id)) << id;
    EXPECT_FALSE(world.daily().GetStatusBattlePassNormal(3));
    // The level 9 tier is all that remains, and it is not reached, so the button goes away.
    EXPECT_FALSE(Active(pass->ClaimAllNormalButton.get()));
}

TEST_F(BattlePassWorld, ProgressBeyondTheLastTierFillsTheBarAndNoMore) {
    Remote(false, false);
    Pass({Tier{5, Gold(5)}, Tier{10, Gold(10)}}, {Tier{10, Gold(10)}});
    Progress(100);
    BattlePassMenu* pass = Open();
    // Gives a bar that is still filling time to settle before its value is read.
    Seconds(2.0);
    // Progress 100 against a last level of 10 would be a ratio of 10, so the fill has to stop at
    // 1. The label is not limited and shows the full 100.
    EXPECT_FLOAT_EQ(pass->ProgressBP_Normal->fillAmount(), 1.0f);
    EXPECT_EQ(pass->LevelNormalText->text(), "100");
}

// --- A fighter tier whose skin is already owned ------------------------------------------------------

TEST_F(BattlePassWorld, AFighterTierGrantsItsAlternativeOnlyWhenItsNamedSkinOrHatIsOwned) {
    // Fighter 3 is the one the tiers grant. It has four skins and one hat, and the snapshot taken
    // by skins() below covers exactly these.
    global_info_world::InstallRoster(
        {global_info_world::Fighter(1, {"Default"}), global_info_world::Fighter(8, {"Default"}),
         global_info_world::Fighter(3, {"Default", "Red", "Blue", "SkinMask"}, {"Cap"})});
    // In order: each case starts from what the ones before it granted.
    struct Case {
        const char* name;
        const char* nameSkin;
        // Gives the hat to the player just before this case's claim, as no earlier case grants it.
        bool ownHatFirst;
        RewardType shown;
        const char* shownSkin;
        // The 50 comes from the default alternative reward in Tier, which these tiers do not
        // override.
        std::int32_t goldGained;
    };
    // The first claim unlocks the fighter with Red, so the second finds Red owned and pays 50
    // gold. Blue is then new, Cap is owned by way of ownHatFirst, and with no skin named the
    // fighter is shown again although nothing new is granted. Reordering the rows changes their
    // expected results.
    const std::vector<Case> cases = {
        {"fighter not owned", "Red", false, RewardType::CHARACTER, "Red", 0},
        {"skin owned", "Red", false, RewardType::GOLD, "", 50},
        {"skin not owned", "Blue", false, RewardType::CHARACTER, "Blue", 0},
        {"hat owned", "Cap", true, RewardType::GOLD, "", 50},
        {"no skin named", "", false, RewardType::CHARACTER, "", 0},
    };
    Remote(false, false);
    // One tier per case, all at level 1, so that tier i belongs to case i and progress 1 opens
    // them all at once.
    std::vector<Tier> tiers;
    for (const Case& c : cases)
        tiers.push_back(Tier{1, RewardData(RewardType::CHARACTER, 3), false, c.nameSkin});
    Pass(tiers, {});
    Progress(1);
    BattlePassMenu* pass = Open();
    GameData& profile = world.profile();
    // Lists the ownership of the four skins and then the hat, so one comparison shows that a claim
    // changed none of them.
    const auto skins = [&profile] {
        std::vector<bool> owned;
        for (std::int32_t i = 0; i < 4; ++i) owned.push_back(profile.IsUnlockSkin(3, i));
        owned.push_back(profile.IsUnlockSkinMask(3, 0));
        return owned;
    };
    // The first case means something only if the fighter starts out locked, so the test stops here
    // otherwise.
    ASSERT_FALSE(profile.IsUnlockedFighter(3));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        if (c.ownHatFirst) profile.UnlockSkinMask(3, 0, "test");
        const std::int32_t gold = profile.GetSoftCurrency();
        // Taken after the hat is handed over, so that the test's own gift is not mistaken for
        // something the claim granted.
        const std::vector<bool> before = skins();
        Tap(Item(pass, false, i)->ClaimButton);
        ASSERT_NE(Reward(), nullptr);
        EXPECT_EQ(Reward()->reward().Type(), c.shown);
        EXPECT_EQ(Reward()->nameSkin(), c.shownSkin);
        EXPECT_EQ(profile.GetSoftCurrency(), gold + c.goldGained);
        EXPECT_TRUE(profile.IsUnlockedFighter(3));
        // Both an alternative and a fighter tier with no skin named must leave the owned skins as
        // they were.
        if (c.shown == RewardType::GOLD || std::string(c.nameSkin).empty()) {
            EXPECT_EQ(skins(), before) << "nothing new";
        } else {
            EXPECT_TRUE(profile.IsUnlockSkin(3, GlobalInfo::GetIndextSkin(3, c.nameSkin)));
        }
        // Without this the next round's Reward() could still find this popup and check the wrong
        // reward.
        CloseRewards();
    }
}

// --- Focus on a fighter and the way back ---------------------------------------------------------------

TEST_F(BattlePassWorld, OpenedFromFusionItScrollsToTheFightersTierPulsesItAndGoesBackWithNoValues) {
    Remote(false, false);
    Pass({Tier{2, Gold(5)}, Tier{8, RewardData(RewardType::CHARACTER, 5)}, Tier{10, Gold(5)}}, {});
    // The two values are the screen to go back to and the fighter to focus on; fighter 5 is the
    // reward of the middle tier, index 1.
    BattlePassMenu* pass = Open({std::string(GlobalInfo::UIFusionMenu), std::int32_t{5}});
    Seconds(1.0);
    BattlePassItem* tier = Item(pass, false, 1);
    EXPECT_FLOAT_EQ(pass->ScrollViewTop->horizontalNormalizedPosition(), tier->PercentProgress());
    // A tier's place on the bar is its level over the last tier's level: 8 / 10 = 0.8. The scroll
    // position has to match it.
    EXPECT_FLOAT_EQ(tier->PercentProgress(), 0.8f);
    EXPECT_TRUE(engine::IsTweening(tier->AreaFrame->gameObject())) << "pulsing";
    Leave(pass);
    ASSERT_EQ(ReturnScreen::opened.size(), 1u);
    EXPECT_EQ(ReturnScreen::opened[0].first, GlobalInfo::UIFusionMenu);
    EXPECT_TRUE(ReturnScreen::opened[0].second.empty());
    EXPECT_EQ(Shown<BattlePassMenu>(BattlePassMenu::kPath), nullptr);

    // Opened with no values, the pass falls back to the fighter selection and hands it a single
    // false.
    pass = Open();
    Leave(pass);
    // The record keeps growing within a test, so this second return is found at index 1.
    ASSERT_EQ(ReturnScreen::opened.size(), 2u);
    EXPECT_EQ(ReturnScreen::opened[1].first, GlobalInfo::UIChooseFighterMenu);
    ASSERT_EQ(ReturnScreen::opened[1].second.size(), 1u);
    EXPECT_EQ(std::any_cast<bool>(ReturnScreen::opened[1].second[0]), false);
}

// --- The premium offer -----------------------------------------------------------------------------------

class PremiumOfferTest : public BattlePassWorld {
protected:
    // Winter is on and the ads pack is off. Progress 2 reaches both special tiers, so the premium
    // pass alone decides whether they can be claimed.
    PremiumOfferTest() {
        Remote(false, true);
        Pass({Tier{1, Gold(5)}}, {Tier{1, Gold(7)}, Tier{2, Gold(8)}});
        Progress(2);
        // The fixture's address is the key under which the subscription is removed again.
        GameData::EventUpdateUIBattlePass.Add(this, [this] { ++redraws; });
    }
    // The event is static and outlives the fixture, so a handler left in it would go on using a
    // destroyed object.
    ~PremiumOfferTest() override { GameData::EventUpdateUIBattlePass.Remove(this); }
    // The offer must be up when this is called. A failed ASSERT leaves only this helper, not the
    // test that called it. After the wait the offer has faded out and Offer() can answer null.
    void Decline() {
        BattlePassPremiumPopup* offer = Offer();
        ASSERT_NE(offer, nullptr);
        Tap(offer->BackButton);
        Seconds(Fade() + 0.1);
    }
    int redraws = 0;
};

// The offer comes up when the visits counted before the opening are a multiple of three: 0, 3 and
// 6, which are openings 1, 4 and 7. The redraw after a decline already counts the current visit,
// for example 1 or 4, and so does not offer again.
TEST_F(PremiumOfferTest, ItOpensOnEveryThirdOpeningAndADeclineRedrawsThePassOnceWithoutReopening) {
    std::vector<bool> offered;
    for (int opening = 1; opening <= 7; ++opening) {
        BattlePassMenu* pass = Open();
        offered.push_back(Offer() != nullptr);
        if (Offer() != nullptr) {
            // Drops the redraws caused by opening the menu, so that the count below is the
            // decline's own.
            redraws = 0;
            Decline();
            EXPECT_EQ(redraws, 1);
            EXPECT_EQ(Offer(), nullptr) << "not opened again by that redraw";
        }
        Leave(pass);
    }
    EXPECT_EQ(offered, (std::vector<bool>{true, false, false, true, false, false, true}));
}

// The offer is weighed on every redraw with the visits counted so far, so during the third opening
// (three visits counted) a claim's redraw offers the pass again; during the second it does not.
TEST_F(PremiumOfferTest, DuringTheThirdOpeningAClaimsRedrawOffersThePremiumPassAgain) {
    // Replaces the fixture's table with one that has two normal tiers in reach, since the second
    // and the third opening each need one to claim.
    Pass({Tier{1, Gold(5)}, Tier{1, Gold(6)}}, {Tier{1, Gold(7)}});
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        BattlePassMenu* pass = Open();
        if (Offer() != nullptr) Decline();
        // The first opening only adds a visit; no tier is claimed in it.
        if (opening == 1) {
            Leave(pass);
            continue;
        }
        // The second opening claims tier 0 and the third claims tier 1, so neither taps a tier
        // that is already claimed.
        Tap(Item(pass, false, static_cast<std::size_t>(opening - 2))->ClaimButton);
        CloseRewards();
        EXPECT_EQ(Offer() != nullptr, opening == 3);
        if (Offer() != nullptr) Decline();
        Leave(pass);
    }
}

TEST_F(PremiumOfferTest, TheRedrawHandedToTheOfferReachesTheSubscribersOfThatMoment) {
    Open();
    ASSERT_NE(Offer(), nullptr);
    int late = 0;
    // From here the event's subscribers differ from those present when the offer opened: one has
    // joined and the fixture has left. Declining shows which of the two sets the offer calls.
    GameData::EventUpdateUIBattlePass.Add(&late, [&late] { ++late; });
    GameData::EventUpdateUIBattlePass.Remove(this);
    redraws = 0;
    Decline();
    EXPECT_EQ(redraws, 1) << "left the event after the offer opened, still called";
    EXPECT_EQ(late, 0) << "joined after the offer opened, not called";
    // The handler refers to a local variable, so it has to leave the static event before the test
    // returns.
    GameData::EventUpdateUIBattlePass.Remove(&late);
}

TEST_F(PremiumOfferTest, APurchaseRunsTheFirstTimeBonusWhileThePassRedrawsAndUnlocksTheSpecialTrack) {
    ASSERT_TRUE(world.profile().IsFirstTimePack());
    BattlePassMenu* pass = Open();
    BattlePassPremiumPopup* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(Item(pass, true, 0)->CanClaim());
    redraws = 0;
    // No purchase script is queued, so the simulated store answers with its default, which the
    // checks below expect to be a successful purchase.
    Tap(offer->BuyButton);
    Seconds(Fade() + 0.2);
    EXPECT_TRUE(iap->BattlePassOffer());
    EXPECT_GE(redraws, 1) << "the pass redraws behind the bonus";
    ASSERT_NE(Reward(), nullptr) << "the bonus chain runs";
    // The same popup object has to survive the whole bonus chain. It is invisible by then, so its
    // alpha is checked as well as its presence.
    EXPECT_EQ(Offer(), offer) << "faded out, kept until the chain ends";
    EXPECT_LT(offer->Holder->alpha(), 0.01f);
    // Runs the bonus chain to its end, which is what lets the offer close and uses up the
    // first-time bonus.
    const std::vector<RewardType> shown = CloseRewards();
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), RewardType::GOLD);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_FALSE(world.profile().IsFirstTimePack());
    pass->UpdateUI();
    // Both special tiers were already within the progress of 2, so the purchase alone opens them.
    EXPECT_TRUE(Item(pass, true, 0)->CanClaim());
    EXPECT_TRUE(Item(pass, true, 1)->CanClaim());
    EXPECT_FALSE(Active(pass->BuyPremiumButton.get()));
    EXPECT_TRUE(Active(pass->ClaimAllSpecialButton.get()));
}

TEST_F(PremiumOfferTest, ACancelledOrFailedPurchaseChangesNothing) {
    using Outcome = engine::PurchaseScript::Outcome;
    BattlePassMenu* pass = Open();
    BattlePassPremiumPopup* offer = Offer();
    ASSERT_NE(offer, nullptr);
    // Both outcomes run against the same open offer, so the second also shows that the popup is
    // still usable after the first.
    for (Outcome outcome : {Outcome::Cancel, Outcome::Failure}) {
        // Queued before the tap, because the next purchase is the one that takes its outcome from
        // it.
        Store().QueuePurchaseScript(engine::PurchaseScript{outcome});
        Tap(offer->BuyButton);
        Seconds(Fade() + 0.2);
        EXPECT_EQ(Offer(), offer);
        // The offer must be fully visible again once the attempt is over, not merely still
        // present.
        EXPECT_GT(offer->Holder->alpha(), 0.99f);
        EXPECT_FALSE(iap->BattlePassOffer());
        EXPECT_EQ(Reward(), nullptr);
        EXPECT_TRUE(world.profile().IsFirstTimePack());
    }
    EXPECT_FALSE(Item(pass, true, 0)->CanClaim());
    EXPECT_TRUE(Active(pass->BuyPremiumButton.get()));
}

TEST_F(PremiumOfferTest, ACatalogueWithoutThePassOpensBothScreensWithNoBuyButton) {
    // Removed before the menu opens, so that both screens are drawn without the package.
    iap->mActivePackages.Remove(GameIAP::BATTLE_PASS_Pack);
    BattlePassMenu* pass = Open();
    EXPECT_FALSE(Active(pass->BuyPremiumButton.get()));
    EXPECT_FALSE(pass->PricePremiumText->gameObject().activeInHierarchy());
    BattlePassPremiumPopup* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(Active(offer->BuyButton.get()));
    // With nothing to buy, the back button still has to close the offer.
    Decline();
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(PremiumOfferTest, TheBuyButtonShowsTheStorePrice) {
    BattlePassMenu* pass = Open();
    ASSERT_TRUE(Active(pass->BuyPremiumButton.get()));
    EXPECT_FALSE(pass->PricePremiumText->text().empty());
    ASSERT_NE(Offer(), nullptr);
    // The two labels are compared with each other rather than with a fixed price, so the test does
    // not depend on the amount in the catalogue.
    EXPECT_EQ(Offer()->PriceText->text(), pass->PricePremiumText->text());
}

}  // namespace
}  // namespace game
