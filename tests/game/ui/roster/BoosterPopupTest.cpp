// The booster popup over the simulated ad network: its cards read the daily booster flags, each
// booster costs one advertisement, and the fight starts through the screen that opened the popup.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Material.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/roster/BoosterPopup.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

// Tests set the daily flags with Take before they call Open, because the cards are checked against
// flags that were already there. The popup's action adds one to `continued`, so a missing call and
// a doubled call both show in the count.
class BoosterPopupTest : public ResultScreensWorld {
protected:
    BoosterPopupTest() {
        // The rows stand in the order HP, DMG, MP, and the tests index the cards the same way:
        // card 0 is health, card 1 damage, card 2 energy.
        auto table = std::make_shared<ConfigBooster>();
        for (const auto& [type, content] :
             {std::pair{BoosterType::HP, "20% health"}, std::pair{BoosterType::DMG, "20% damage"},
              std::pair{BoosterType::MP, "Full energy"}}) {
            ConfigBoosterRecord row;
            row.boosterType = type;
            row.content = content;
            table->records.push_back(row);
        }
        ConfigDataManager::configBooster = table;
    }

    BoosterPopup* Open() {
        // std::any gives back a value only under its exact stored type, so the lambda is first
        // turned into a std::function<void()>. A bare lambda in the list could not be read back as
        // one.
        std::function<void()> next = [this] { ++continued; };
        BoosterPopup* popup = Push<BoosterPopup>(GlobalInfo::UIBoosterPopup, {std::any(next)});
        Frames(30);
        return popup;
    }
    void Take(std::initializer_list<BoosterType> kinds) {
        // Sets up one flag for each of the three boosters before any is marked; the enum value
        // then serves as the flag's index.
        DailyRewardManager::I()->AddStatusBooster(3);
        for (BoosterType kind : kinds)
            DailyRewardManager::I()->SetStatusBooster(static_cast<std::int32_t>(kind));
    }
    // Takes the card's booster: the advertisement, then its reward popup closed.
    RewardData TakeCard(BoosterPopup* popup, std::size_t card) {
        Tap(popup->Boosters[card]->BoosterButton);
        LetTheAdEnd();
        auto* reward = Shown<RewardPopup>(GlobalInfo::UIRewardPopup);
        // No reward popup after the advertisement means nothing was granted. The caller sees that
        // as a default RewardData.
        if (reward == nullptr) return RewardData();
        // The reward is copied before the Continue tap closes the popup that holds it.
        const RewardData shown = reward->reward();
        Tap(reward->ContinueButton);
        Frames(30);
        return shown;
    }
    std::vector<std::string> BoosterReports() const {
        std::vector<std::string> reports;
        for (const std::string& line : world.Analytics()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (line.rfind("POWER_BOOST_", 0) == 0) reports.push_back(line);
        }
        return reports;
    }
    // The main menu under the popup, as when its Fight button opened it.
    ChooseFighterMenu* OpenMenu() {
        auto* menu = Push<ChooseFighterMenu>(GlobalInfo::UIChooseFighterMenu);
        Frames(60);
        world.ForgetReports();
        return menu;
    }

    int continued = 0;
};

TEST_F(BoosterPopupTest, TheCardsReadTheDailyFlags) {
    // A real material is needed here: with a null GreyMaterial, taken and free cards would compare
    // equal and the greying would go unchecked.
    const auto grey = std::make_shared<engine::Material>();
    GlobalInfo::I()->GreyMaterial = engine::AssetRef<engine::Material>(grey);
    Take({BoosterType::DMG});
    BoosterPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Boosters.size(), 3u);
    // The table holds "20% health" without a sign, so the card adds the "+ " for health and damage
    // but not for "Full energy".
    const char* texts[] = {"+ 20% health", "+ 20% damage", "Full energy"};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const BoosterItem& card = *popup->Boosters[k];
        const bool taken = k == 1;
        EXPECT_EQ(card.ContentBT_Text->text(), texts[k]);
        EXPECT_EQ(card.ClaimText->text(), taken ? "USED" : "FREE");
        EXPECT_EQ(card.BoosterButton->interactable(), !taken);
        EXPECT_EQ(card.Glow->gameObject().activeSelf(), !taken);
        EXPECT_EQ(card.IconAds->gameObject().activeSelf(), !taken);
        for (const auto& image : {card.IconBooster, card.Claim, card.Glow}) {
            EXPECT_EQ(image->material(), taken ? grey : nullptr) << "greyed when taken";
        }
        // Both sides are flags: the text must be white on the taken card and any other colour on
        // the free ones.
        EXPECT_EQ(card.ContentBT_Text->color() == engine::Color::white(), taken);
    }
}

// Health is already used when the popup opens. Taking energy still leaves damage free, so no fight
// starts; taking damage uses up the last one and starts it without a tap on Fight.
TEST_F(BoosterPopupTest, TheLastBoosterStartsTheFightOnceAndReportsEveryBoosterUsed) {
    OpenMenu();
    Take({BoosterType::HP});
    BoosterPopup* popup = Open();
    EXPECT_EQ(TakeCard(popup, 2), RewardData(RewardType::MPBOOST, 1));
    EXPECT_EQ(popup->Boosters[2]->ClaimText->text(), "USED");
    EXPECT_EQ(Opened(GlobalInfo::UIPreBattle), 0);
    EXPECT_EQ(TakeCard(popup, 1), RewardData(RewardType::DMGBOOST, 1));
    Frames(120);
    EXPECT_EQ(Opened(GlobalInfo::UIPreBattle), 1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Shown<BoosterPopup>(GlobalInfo::UIBoosterPopup), nullptr);
    // Health is reported as 1 although it was taken before the popup opened, so the report follows
    // the daily flags and not the cards tapped here.
    EXPECT_EQ(BoosterReports(),
              (std::vector<std::string>{"POWER_BOOST_HP(value=1)", "POWER_BOOST_DMG(value=1)",
                                        "POWER_BOOST_KI(value=1)"}));
}

TEST_F(BoosterPopupTest, FightWithoutBoostersReportsNoneUsedAndBackStartsNoFight) {
    OpenMenu();
    BoosterPopup* popup = Open();
    Tap(popup->BackButton);
    // The second tap lands before any further Frames call and must not run the action again.
    Tap(popup->BackButton);
    Frames(120);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Shown<BoosterPopup>(GlobalInfo::UIBoosterPopup), nullptr);
    EXPECT_EQ(Opened(GlobalInfo::UIPreBattle), 0);
    EXPECT_TRUE(BoosterReports().empty());

    popup = Open();
    Tap(popup->FightButton);
    Tap(popup->FightButton);
    Frames(120);
    // One run comes from Back above and one from the two Fight taps together.
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(Opened(GlobalInfo::UIPreBattle), 1);
    EXPECT_EQ(BoosterReports(),
              (std::vector<std::string>{"POWER_BOOST_HP(value=0)", "POWER_BOOST_DMG(value=0)",
                                        "POWER_BOOST_KI(value=0)"}));
}

TEST_F(BoosterPopupTest, WithoutItsOpenerFightStillClosesThePopup) {
    // No menu is pushed first, so Fight finds no opener beneath the popup; it must still run the
    // action and close.
    BoosterPopup* popup = Open();
    Tap(popup->FightButton);
    Frames(60);
    EXPECT_EQ(Shown<BoosterPopup>(GlobalInfo::UIBoosterPopup), nullptr);
    EXPECT_EQ(continued, 1);
}

TEST_F(BoosterPopupTest, AnAdvertisementSkippedTakesNothing) {
    // The script is set before the tap that asks for the advertisement.
    Script(result_screens::kRewardedUnit, {.reward = engine::AdUnitScript::Reward::Skipped});
    BoosterPopup* popup = Open();
    EXPECT_EQ(TakeCard(popup, 0), RewardData());
    EXPECT_FALSE(DailyRewardManager::I()->GetStatusBooster(0));
    EXPECT_EQ(popup->Boosters[0]->ClaimText->text(), "FREE");
    // The same popup must still be up and fully opaque, so the player can try the card again.
    EXPECT_EQ(Shown<BoosterPopup>(GlobalInfo::UIBoosterPopup), popup);
    EXPECT_FLOAT_EQ(popup->Holder->alpha(), 1.0f);
}

}  // namespace
}  // namespace game
