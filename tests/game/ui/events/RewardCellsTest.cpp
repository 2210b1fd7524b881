// The reward cell, the multiplier wheel, the story reward bar and the reward popup, on the shipped
// templates.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ConfigBooster.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/battle/WinPopup.h"
#include "game/ui/events/RandomRewardItem.h"
#include "game/ui/events/RewardItems.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/roster/ChangeFighterItem.h"
#include "game/ui/roster/ChooseFighterMenu.h"
#include "game/ui/roster/RewardFighterItem.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

// Checks how rewards are multiplied, paid and displayed by the reward cells, the win popup's
// wheel, its story bar and the reward popup. Many tests open the win popup, which also stores its
// wheel in the fixture, then turn the arrow by hand or call a cell directly and read labels,
// highlights or the profile's gold. The arrow and highlight helpers use that stored wheel, so the
// win popup has to be opened first. The rest push the reward popup or build a small cell, with
// configuration and model slots set in static fields beforehand.
class RewardCellsTest : public ResultScreensWorld {
protected:
    // The win popup's cells, its wheel and its bar, as the shipped template has them.
    WinPopup* OpenWin() {
        WinPopup* win = Push<WinPopup>(GlobalInfo::UIWinPopup);
        // A failed push leaves the wheel null. The check below is an EXPECT because a fatal gtest
        // assertion cannot be used in a function that returns a value.
        wheel = win ? win->HolderReward.get() : nullptr;
        EXPECT_NE(wheel, nullptr);
        return win;
    }
    // Calls the zone check itself, so the result does not wait for a frame. Pause the wheel first,
    // or its own motion may move the arrow off the angle set here.
    void SetArrow(float degrees) {
        wheel->Aim_Arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
        wheel->CheckZone();
    }
    std::vector<float> Lit() const {
        std::vector<float> alphas;
        for (const auto& cell : wheel->PassItem) alphas.push_back(cell->Outline->color().a);
        return alphas;
    }
    // Gives the index in PassItem order of the first cell whose outline is almost opaque, or -1
    // when none is. The 0.99 threshold leaves room for rounding at the end of the fade.
    int LitCell() {
        Frames(30);  // the highlight's fade
        const std::vector<float> alphas = Lit();
        for (std::size_t i = 0; i < alphas.size(); ++i) {
            if (alphas[i] > 0.99f) return static_cast<int>(i);
        }
        return -1;
    }
    std::int32_t Gold() { return world.profile().GetSoftCurrency(); }
    // A menu model slot, inactive, and a roster row with two skins (a locked one if asked) that
    // dresses a shipped model.
    static ChangeFighterItem* MakeSlot(const char* name) {
        engine::SceneObject* slotObject = engine::SceneObject::Create(name);
        auto* slot = slotObject->AddComponent<ChangeFighterItem>();
        slot->Pos = engine::SceneObject::Create("Pos", slotObject);
        // Left inactive so that a test can see whether a preview switches it on.
        slotObject->SetActive(false);
        return slot;
    }
    ConfigFighterRecord* TwoSkinRow(bool locked = false) {
        for (auto& candidate : ConfigDataManager::configFighter->records) {
            // Callers need a second skin, since a reward can name the skin at index 1.
            if (candidate.skinItems.size() < 2) continue;
            if (locked && world.profile().IsUnlockedFighter(candidate.id)) continue;
            // Changes the shared record itself, and the pointer returned leads into the
            // configuration's own list.
            candidate.AnimatorController = "Kaito";
            return &candidate;
        }
        return nullptr;
    }

    RandomRewardItem* wheel = nullptr;
};

TEST_F(RewardCellsTest, TheCellMultipliesAndAddsItsBonusButGrantsAFighterOnce) {
    struct Case {
        RewardData reward;
        std::int32_t multip;
        bool bonus;
        std::int32_t gold;  // gained
    };
    OpenWin();
    // The object is still the wheel, so the calls below name RewardItems explicitly to bypass any
    // override and run the base versions.
    RewardItems* cell = wheel;  // the base cell's own operations
    // Twenty gold times 2 gives 40, and the bonus tag brings it to 50. A fighter adds no gold,
    // whatever the multiplier or the bonus.
    for (const Case& c : {Case{RewardData(RewardType::GOLD, 20), 2, false, 40},
                          Case{RewardData(RewardType::GOLD, 20), 2, true, 50},
                          Case{RewardData(RewardType::CHARACTER, 3), 2, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.reward.Amount()) + (c.bonus ? " with bonus" : ""));
        cell->RewardItems::SetData(c.reward, 20);
        cell->RewardItems::UpdateUI(false);
        if (c.bonus) {
            // The wheel's cell has no tag: a tag of the test's own.
            cell->BonusBG = engine::SceneObject::Create("Bonus", &cell->gameObject());
            cell->BonusText = cell->BonusBG->AddComponent<engine::Label>();
        }
        // The tag must be in place before this call: without one the cell does not count as having
        // a bonus.
        cell->ShowBonus(0);
        EXPECT_EQ(cell->isRewardBonus(), c.bonus);
        const std::int32_t before = Gold();
        cell->RewardItems::AddRewards("REWARD", "Popup/TestPopupA", c.multip, false, {});
        EXPECT_EQ(Gold() - before, c.gold);
        // Drops the tag so that the next case starts without one.
        cell->BonusBG = {};
    }
    EXPECT_TRUE(world.profile().IsUnlockedFighter(3));
    EXPECT_EQ(world.profile().GetLevelFighter(3), 1) << "granted once";
}

TEST_F(RewardCellsTest, TheArrowsZoneLightsItsCellFromTheEndOfTheRow) {
    WinPopup* win = OpenWin();
    wheel->Pause();
    // Each entry is the upper end of a zone, so 40 falls in zone 1 and 100 in zone 3. The steps
    // below rely on these values.
    ASSERT_EQ(wheel->AngleToReward, (std::vector<float>{30, 60, 90, 120, 150, 180}));
    std::vector<std::int32_t> multipliers;
    for (const auto& cell : wheel->PassItem) multipliers.push_back(cell->GetMultiReward());
    struct Step {
        float angle;
        int lit;  // -1: none lit yet
        std::int32_t multi;
    };
    // The lit cell is 5 minus the zone: 100 degrees is zone 3 and lights cell 2. The steps build
    // on each other, because a cell lights when the zone changes. That is why 10 degrees lights
    // nothing at first, while 5 degrees lights the last cell after the arrow has been elsewhere.
    const std::vector<Step> steps = {
        {10, -1, 0},               // the starting zone is not taken
        {40, 4, multipliers[4]},   // zone 1: the fifth cell
        {100, 2, multipliers[2]},  // zone 3
        {179, 0, multipliers[0]},  // zone 5: the first cell
        {200, 0, multipliers[0]},  // past the last threshold: nothing new
        {5, 5, multipliers[5]},    // back in zone 0, now a change
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.angle);
        SetArrow(s.angle);
        EXPECT_EQ(LitCell(), s.lit);
        EXPECT_EQ(wheel->Multi(), s.multi);
    }
    // The popup's texts follow the wheel, so they show the cell of the last step, applied to the
    // base reward of 20.
    EXPECT_EQ(win->Decription->text(), "Get x" + std::to_string(multipliers[5]));
    EXPECT_EQ(win->AmountAdsText->text(), std::to_string(20 * multipliers[5]));
}

TEST_F(RewardCellsTest, TheTopCellsPayFiveFromTheThirdDeclineInARowUntilAnAdvertisementReward) {
    OpenWin();
    PassRewardItem* top = nullptr;
    // The cell is found by its payout, so the test does not depend on where the wheel places it.
    for (const auto& cell : wheel->PassItem) {
        if (cell->GetMultiReward() == 4) top = cell.get();
    }
    ASSERT_NE(top, nullptr) << "the shipped wheel has a cell of 4";
    std::vector<std::int32_t> shown;
    for (std::int32_t declines = 0; declines <= 4; ++declines) {
        WinPopup::CounterNoThanks = declines;
        // Setting the data again makes the cells work out their payouts from the current count of
        // declines. Counts 0, 1 and 2 give 4, while 3 and 4 give 5.
        wheel->SetData(RewardData(RewardType::GOLD, 20), 20);
        shown.push_back(top->GetMultiReward());
    }
    // What an advertisement reward does.
    WinPopup::CounterNoThanks = 0;
    GlobalInfo::SetIsX5(false);
    wheel->SetData(RewardData(RewardType::GOLD, 20), 20);
    shown.push_back(top->GetMultiReward());
    EXPECT_EQ(shown, (std::vector<std::int32_t>{4, 4, 4, 5, 5, 4}));
    EXPECT_EQ(top->PassText->text(), "X4");
}

TEST_F(RewardCellsTest, AWheelStillInItsStartingZonePaysTheRewardOnce) {
    OpenWin();
    wheel->Pause();
    ASSERT_EQ(wheel->Multi(), 0);
    const std::int32_t before = Gold();
    // The multiplier is still 0 here, yet the reward is paid as if it were 1: 20 gold, not none.
    wheel->AddRewards("ADS", GlobalInfo::UIWinPopup, wheel->Multi(), false, {});
    EXPECT_EQ(Gold() - before, 20);
}

TEST_F(RewardCellsTest, TheStoryBarFillsAFifthPerWinInCyclesOfFive) {
    // Two rows make index 0 valid and index 2 past the end, which the last check uses.
    global_info_world::InstallRewardFighters({{2, 5}, {3, 10}});
    GlobalInfo::SetIndexRewardFighter(0);
    WinPopup* win = OpenWin();
    RewardFighterItem* bar = win->AreaCharacterSkin.get();
    ASSERT_NE(bar, nullptr);
    struct Case {
        std::int32_t progress;
        float fill;
        const char* text;
    };
    // The fill is the progress modulo 5, plus one, over 5. Progress 3 gives 4/5, and progress 9
    // leaves 4 and gives a full bar, the same as progress 4.
    for (const Case& c :
         {Case{0, 0.2f, "20"}, Case{3, 0.8f, "80"}, Case{4, 1.0f, "100"}, Case{9, 1.0f, "100"}}) {
        SCOPED_TRACE(c.progress);
        world.profile().SetStoryModeProgress(c.progress);
        bar->UpdateUI();
        // The images move towards the new fill, so they are read once they have had time to
        // settle.
        Frames(90);
        EXPECT_FLOAT_EQ(bar->percent(), c.fill);
        EXPECT_NEAR(bar->ProgressSkinBar->fillAmount(), c.fill, 1e-4);
        EXPECT_NEAR(bar->ProgressSkinWhiteBar->fillAmount(), c.fill, 1e-4) << "the flash follows the bar";
        EXPECT_EQ(bar->ProgressSkinText->text(), c.text);
        EXPECT_TRUE(bar->gameObject().activeSelf());
    }
    GlobalInfo::SetIndexRewardFighter(2);  // past the last row
    bar->UpdateUI();
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(RewardCellsTest, ADamageRewardReadsAsTheBoosterRowOnlyWhileTheBoosterPopupIsOpen) {
    auto boosters = std::make_shared<ConfigBooster>();
    // The damage row comes second, so taking the first row instead of matching the type would show
    // the health text.
    for (const auto& [type, content] :
         {std::pair{BoosterType::HP, "+20% HP"}, std::pair{BoosterType::DMG, "+20% DMG"}}) {
        ConfigBoosterRecord row;
        row.boosterType = type;
        row.content = content;
        boosters->records.push_back(row);
    }
    ConfigDataManager::configBooster = boosters;
    // A bare menu is enough here, as the reward popup's reading depends on this screen being open
    // and not on its contents.
    h().resources().AddText("UI/Popup/BoosterPopup",
                            R"({"type": "Template", "components": {"BaseUIMenu": {"_UILayer": 2}}})");
    struct Case {
        bool boosterOpen;
        const char* text;
        float width;
        engine::Sprite* icon;
    };
    GlobalInfo& info = world.info();
    for (const Case& c : {Case{true, "+20% DMG", 400, info.IconDMG.get()},
                          Case{false, "Full Power", 355, info.IconDMG_X4.get()}}) {
        SCOPED_TRACE(c.text);
        // Pushed before the reward popup, which must find it open when it chooses its text, width
        // and icon.
        brume::BaseUIMenu* booster =
            c.boosterOpen ? brume::CanvasManager::Push(GlobalInfo::UIBoosterPopup) : nullptr;
        auto* popup =
            Push<RewardPopup>(GlobalInfo::UIRewardPopup, {RewardData(RewardType::DMGBOOST, 1), std::any()});
        EXPECT_EQ(popup->RewardText->text(), c.text);
        EXPECT_FLOAT_EQ(popup->AmountBG->gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x,
                        c.width);
        EXPECT_EQ(popup->IconReward->sprite().get(), c.icon);
        // Both popups are closed before the next case, which needs the booster popup absent.
        popup->Pop();
        if (booster) booster->Pop();
    }
}

TEST_F(RewardCellsTest, TwoBackPressesOnTheRewardPopupRunItsContinuationOnce) {
    int ran = 0;
    std::function<void()> next = [&ran] { ++ran; };
    Push<RewardPopup>(GlobalInfo::UIRewardPopup, {RewardData(RewardType::GOLD, 20), std::any(next)});
    Frames(30);
    // No frame passes between the first two presses, so the second arrives while the first is
    // still being handled. The third comes thirty frames later, and the count must still be 1.
    PressBack();
    PressBack();
    Frames(30);
    PressBack();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Shown<RewardPopup>(GlobalInfo::UIRewardPopup), nullptr);
}

TEST_F(RewardCellsTest, AFighterRewardShowsItsStatisticsAndDressesThePlayersModelSlot) {
    const ConfigFighterRecord* row = TwoSkinRow();
    ASSERT_NE(row, nullptr);
    ChangeFighterItem* slot = MakeSlot("SlotP1");
    engine::SceneObject* slotObject = &slot->gameObject();
    // The popup reaches the model through this static field. The slot starts inactive, so finding
    // it active later shows that the popup dressed it.
    ChooseFighterMenu::FighterAnimP1 = slot;

    // The third value names the skin to show. Passing the name at index 1 must give a skin index
    // of 1, which differs from the default of 0.
    auto* popup = Push<RewardPopup>(GlobalInfo::UIRewardPopup, {RewardData(RewardType::CHARACTER, row->id),
                                                                std::any(), row->skinItems[1].NameSkin});
    ASSERT_NE(popup->AreaP1.get(), nullptr);
    EXPECT_TRUE(popup->AreaFighterInfomation->activeInHierarchy());
    EXPECT_FALSE(popup->AmountBG->gameObject().activeSelf());
    EXPECT_EQ(popup->AreaP1->NameFighter->text(), row->name);
    EXPECT_TRUE(slotObject->activeSelf());
    ASSERT_TRUE(slot->fighter);
    EXPECT_EQ(popup->fighterSkin(), 1);

    // A gold reward leaves the model slot as it is and shows the amount instead.
    popup->Pop();
    popup = Push<RewardPopup>(GlobalInfo::UIRewardPopup, {RewardData(RewardType::GOLD, 20), std::any()});
    EXPECT_FALSE(popup->AreaFighterInfomation->activeSelf());
    EXPECT_EQ(popup->RewardText->text(), "20");
}

TEST_F(RewardCellsTest, AFighterCellPreviewsTheStoryBossOnTheOpponentSlotOnlyWithItsPanel) {
    // The row must be one the profile does not own, because the last check is about a boss that is
    // still locked.
    const ConfigFighterRecord* boss = TwoSkinRow(true);
    ASSERT_NE(boss, nullptr);
    GlobalInfo::SetConfigBoss(boss);
    ChangeFighterItem* slot = MakeSlot("SlotP2");
    ChooseFighterMenu::FighterAnimP2 = slot;

    // A cell built by hand has only the parts given to it, so the statistics panel can be missing
    // at first and added later.
    auto* cell = engine::SceneObject::Create("Cell")->AddComponent<RewardItems>();
    cell->AreaFighterInfomation = engine::SceneObject::Create("Area", &cell->gameObject());
    cell->SetData(RewardData(RewardType::CHARACTER, boss->id), 0);
    cell->UpdateUI(true);
    EXPECT_FALSE(slot->gameObject().activeSelf()) << "no statistics panel, no preview";

    auto* panel = engine::SceneObject::Create("AreaP2", cell->AreaFighterInfomation.get())
                      ->AddComponent<StatFighterItems>();
    panel->NameFighter =
        engine::SceneObject::Create("Name", &panel->gameObject())->AddComponent<engine::Label>();
    cell->AreaP2 = panel;
    // The same cell and data as before, so the panel is the one thing that can account for the
    // preview appearing.
    cell->UpdateUI(true);
    EXPECT_EQ(panel->NameFighter->text(), boss->name);
    EXPECT_TRUE(slot->gameObject().activeSelf());
    EXPECT_TRUE(slot->fighter);
    EXPECT_EQ(cell->nameSkin(), "") << "a boss not owned is granted as itself";
}

}  // namespace
}  // namespace game
