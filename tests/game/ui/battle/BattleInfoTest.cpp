/*
 * Drives a fighter's battle panel on the real battle screen and reads back what it shows: energy
 * segments, health bars, skill buttons, avatar and combo counter. A test opens the screen, changes
 * a value on the panel or through the fighter bound to it, then steps the frames until the tweens
 * have ended before it compares fill amounts. A recording button added to the player's panel keeps
 * what the panel tells its buttons. It joins after the screen is pushed, so the opening itself
 * leaves no record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/testkit/Expect.h"
#include "game/battle/BattleManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/battle/BattleInfo.h"
#include "game/ui/battle/BattleScreenWorld.h"

namespace game {
namespace {

using battle_screen::kBarSeconds;
using battle_screen::kComboHold;
using battle_screen::kComboSeconds;

// What the panel asked of a skill button.
class RecordingButton : public InputButtonRigBase {
public:
    struct Call {
        float value;
        float cost;
        bool first;
    };
    // Only stores the arguments and draws nothing, so a test can check both the values and how
    // many times the panel reported.
    void UpdateUI(float value, float costValue, bool isCurrentMpBar) override {
        calls.push_back({value, costValue, isCurrentMpBar});
    }
    std::vector<Call> calls;
};

// `panel` and `recorder` are set by Open and stay null in a test that pushes the screen itself.
class BattleInfoTest : public battle_screen::BattleScreenWorld {
protected:
    // The fight on screen; the player's costs are 40 (normal skill) and 50 (ultimate).
    void Open(int npcId = state_world::kNpcId) {
        // The costs go in before the fight is made. An ultimate cost of 50 makes the three energy
        // segments end at 50, 100 and 150, which the numbers in the tests below build on.
        auto power = state_world::Power();
        power->NormalMoveCost = 40;
        power->UltimateMoveCost = 50;
        MakeFight(npcId, power);
        ASSERT_NE(PushBattle(), nullptr);
        panel = menu->AreaP1.get();
        recorder = engine::SceneObject::Create("Recorder")->AddComponent<RecordingButton>();
        panel->inputButtons.emplace_back(recorder);
    }

    // The fill of each segment image from first to last, as drawn at this moment; while a tween
    // runs these are values on the way.
    std::vector<float> Fills() const {
        std::vector<float> fills;
        for (const auto& segment : panel->CurrentMP) fills.push_back(segment->fillAmount());
        return fills;
    }
    // The half second on top of the bar's own time also covers the trailing health bar, which
    // starts late.
    void LetTweensEnd() { Step(static_cast<int>((kBarSeconds + 0.5f) * 60)); }

    BattleInfo* panel = nullptr;
    RecordingButton* recorder = nullptr;
};

// `value` is the fill of the segment in progress and `first` tells whether that is the first one.
// 120 fills two segments of 50 and leaves 20, so the third stands at 20 / 50 = 0.4.
TEST_F(BattleInfoTest, EnergyFillsTheSegmentOneUltimateCostWideThatIsFilling) {
    Open();
    struct Case {
        float mp;
        std::vector<float> fills;
        float value;
        bool first;
    };
    // The edges: 150 is exactly full and reports 1 and not an empty next segment, and 170 is held
    // at the same picture. 49.5 becomes 50, so the first segment is full and the second is
    // reported at 0; 48.5 becomes 48, which is 48 / 50 = 0.96 of the first.
    const Case cases[] = {
        {120, {1, 1, 0.4f}, 0.4f, false},
        {30, {0.6f, 0, 0}, 0.6f, true},
        {150, {1, 1, 1}, 1, false},
        {170, {1, 1, 1}, 1, false},
        {49.5f, {1, 0, 0}, 0, false},  // the energy rounds half to even:
                                       // 50 fills the first segment
        {48.5f, {0.96f, 0, 0}, 0.96f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mp);
        // Cleared so that the count below shows one report for one change of energy, with none
        // repeated while the tweens run.
        recorder->calls.clear();
        panel->SetMP(c.mp);
        LetTweensEnd();
        const std::vector<float> fills = Fills();
        ASSERT_EQ(fills.size(), 3u);
        for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(fills[k], c.fills[k], 1e-5f) << "segment " << k;
        ASSERT_EQ(recorder->calls.size(), 1u);
        EXPECT_NEAR(recorder->calls[0].value, c.value, 1e-5f);
        EXPECT_FLOAT_EQ(recorder->calls[0].cost, 1.0f);
        EXPECT_EQ(recorder->calls[0].first, c.first);
    }
}

TEST_F(BattleInfoTest, TheSkillButtonsFillTowardsTheirShareOfTheFirstSegment) {
    Open();
    panel->SetMP(30);
    LetTweensEnd();
    // The normal skill costs 40 of the segment's 50: 30 is three quarters of the way.
    EXPECT_NEAR(normalButton->IconBGFull->fillAmount(), 0.75f, 1e-5f);
    // The ultimate costs the whole segment, so the same 30 is only 30 / 50 of its way.
    EXPECT_NEAR(ultimateButton->IconBGFull->fillAmount(), 0.6f, 1e-5f);
    // Now the third segment is filling at 0.4, yet both buttons stay full, because the first
    // segment already pays for either skill.
    panel->SetMP(120);
    LetTweensEnd();
    EXPECT_FLOAT_EQ(normalButton->IconBGFull->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(ultimateButton->IconBGFull->fillAmount(), 1.0f);
}

// The cost is rounded once and then multiplied. 48.5 gives 48, 96 and 144, while rounding each
// multiple would give 97 and 146 for the last two.
TEST_F(BattleInfoTest, SegmentsAreOneRoundedUltimateCostWideAtAnExactHalfTheEvenOne) {
    Open();
    panel->SetSkillCosts(40, 49.5f);
    EXPECT_EQ(panel->valueFullEnergy(), (std::array<int, 3>{50, 100, 150}));
    panel->SetSkillCosts(40, 48.5f);
    EXPECT_EQ(panel->valueFullEnergy(), (std::array<int, 3>{48, 96, 144}));
}

TEST_F(BattleInfoTest, AnUltimateThatCostsNothingShowsEverythingFullWithoutDividingByZero) {
    Open();
    // 0.4 belongs here because it rounds to a segment width of 0, and -10 stands for a width below
    // zero.
    for (const float cost : {0.0f, 0.4f, -10.0f}) {
        SCOPED_TRACE(cost);
        panel->SetSkillCosts(40, cost);
        recorder->calls.clear();
        panel->SetMP(30);
        LetTweensEnd();
        EXPECT_EQ(Fills(), (std::vector<float>{1, 1, 1}));
        ASSERT_EQ(recorder->calls.size(), 1u);
        EXPECT_FLOAT_EQ(recorder->calls[0].value, 1.0f);
        EXPECT_FLOAT_EQ(recorder->calls[0].cost, 1.0f);
        // Full as well, although 30 is less than the normal skill's own cost of 40: with no
        // segment width there is no share to work out.
        EXPECT_FLOAT_EQ(normalButton->IconBGFull->fillAmount(), 1.0f);
    }
}

TEST_F(BattleInfoTest, ATemplateWithFewerSegmentImagesFillsItsLastOne) {
    Open();
    // Two images for three segments: the fill of the third, 20 / 50, goes to the last image there
    // is, in place of the second's full 1.
    panel->CurrentMP.resize(2);
    panel->SetMP(120);  // the third segment is filling
    LetTweensEnd();
    EXPECT_EQ(Fills(), (std::vector<float>{1, 0.4f}));
    panel->CurrentMP.clear();
    panel->SetMP(30);  // nothing to fill, the buttons still hear of it
    // No frames are stepped here, so the button must hear of the change within SetMP itself. The
    // earlier report is still in the list, hence the look at the last one.
    EXPECT_EQ(recorder->calls.back().first, true);
}

TEST_F(BattleInfoTest, TheFightStartsAtHalfEnergyOrMoreForThePlayerWithABoosterOrTheReward) {
    struct Case {
        const char* name;
        float booster;  // the energy booster's bonus, or below 0 for no booster
        bool reward;
        float player;
    };
    // The bonus is added to the starting half and the sum is capped: 0.5 + 0.3 = 0.8, while 0.5 +
    // 0.7 stops at 1. The reward fills the bar alone, and a booster on top changes nothing.
    const Case cases[] = {
        {"plain", -1, false, 0.5f},
        {"booster 0.3", 0.3f, false, 0.8f},
        {"booster 0.7", 0.7f, false, 1.0f},
        {"reward", -1, true, 1.0f},
        {"reward and booster", 0.3f, true, 1.0f},
    };
    // The booster and the reward are read at every filling of the panels.
    MakeFight();
    ASSERT_NE(PushBattle(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the booster taken in the case before, which would otherwise add to this one.
        DailyRewardManager::I()->ResetAllStatusBooster();
        if (c.booster >= 0) {
            fighter_world::FighterWorld::InstallBoosters(0.1f, 0.1f, c.booster);
            states.world().TakeBooster(BoosterType::MP);
        }
        GameData::I()->SetIsEnableRewardFullMP(c.reward);
        // Both start from full, so a half bar afterwards can only come from UpdateUI setting it.
        player->SetMP(player->maxMP());
        npc->SetMP(npc->maxMP());
        menu->UpdateUI();
        EXPECT_FLOAT_EQ(player->MP(), player->maxMP() * c.player);
        EXPECT_FLOAT_EQ(npc->MP(), npc->maxMP() * 0.5f) << "the opponent always starts at half";
    }
}

TEST_F(BattleInfoTest, UpdateUIShowsTheFighterAndBindsItsReports) {
    auto avatar = [](const std::string& name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->SetName(name);
        return sprite;
    };
    ConfigFighterRecord* row = ConfigDataManager::configFighter->GetRecord(state_world::kPlayerId);
    row->skinItems[0].AvatarSkin = avatar("Avatar0");
    row->skinItems[2].AvatarSkin = avatar("Avatar2");
    // The skin is chosen before Open, since the panels are filled while the screen is being
    // pushed.
    GameData::I()->SetCharacterSkin(state_world::kPlayerId, 2);
    Open();
    EXPECT_EQ(panel->FighterName->text(), "Fighter1");
    EXPECT_EQ(panel->PercentValueHp->text(), "100%");
    EXPECT_FLOAT_EQ(panel->CurrentHP->fillAmount(), 1.0f);
    EXPECT_EQ(player->battleInfo(), panel);
    EXPECT_EQ(npc->battleInfo(), menu->AreaP2.get());

    // Health and energy now reach the panel through the fighter.
    player->SetHP(player->maxHP() / 4);
    LetTweensEnd();
    EXPECT_EQ(panel->PercentValueHp->text(), "25%");
    EXPECT_NEAR(panel->CurrentHP->fillAmount(), 0.25f, 1e-5f);
    EXPECT_NEAR(panel->DelayHP->fillAmount(), 0.25f, 1e-5f);
    // 70 is one full segment of 50 and 20 / 50 of the second, which is the one read here.
    player->SetMP(70);
    LetTweensEnd();
    EXPECT_NEAR(Fills()[1], 0.4f, 1e-5f);
}

TEST_F(BattleInfoTest, AStaleSkinIndexShowsSkinZerosAvatarWithAWarning) {
    ConfigFighterRecord* row = ConfigDataManager::configFighter->GetRecord(state_world::kNpcId);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->SetName("Npc0");
    row->skinItems[0].AvatarSkin = sprite;
    // Index 17 has no entry in the row. Only entry 0 was given this sprite, so its name on the
    // panel proves the fallback.
    GameManager::IndexSkinP2 = 17;
    Open();
    EXPECT_EQ(menu->AreaP2->AvatarImg->spriteName(), "Npc0");
    EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Warning, "has no skin 17"));
}

TEST_F(BattleInfoTest, HealthAtZeroOrBelowRaisesTheEndOfTheBattle) {
    Open();
    int ends = 0;
    // The handler refers to the local counter, so it has to be removed before the test returns;
    // `this` is the key for that.
    BattleMenu::EventUpdateEndBattle.Add(this, [&] { ++ends; });
    // The panel takes health as a share of the maximum, not as points.
    panel->SetHP(0.125f);
    EXPECT_EQ(panel->PercentValueHp->text(), "12%");  // 12.5 rounds to the even 12
    EXPECT_EQ(ends, 0);
    panel->SetHP(0.0f);
    panel->SetHP(-0.1f);
    // Each call at or below zero raises the event; the panel does not hold back the second one.
    EXPECT_EQ(ends, 2);
    BattleMenu::EventUpdateEndBattle.Remove(this);
}

TEST_F(BattleInfoTest, TheTrailingBarWaitsItsDelayExceptWhenHealthIsFull) {
    Open();
    panel->SetHP(0.5f);
    // Long enough for the main bar to arrive and short enough that the trailing one has barely
    // left full.
    Step(static_cast<int>((kBarSeconds + 0.05f) * 60));
    EXPECT_NEAR(panel->CurrentHP->fillAmount(), 0.5f, 1e-5f);
    EXPECT_GT(panel->DelayHP->fillAmount(), 0.9f) << "the trailing bar is still waiting";
    EXPECT_NEAR(panel->WhiteHP->fillAmount(), 0.5f, 1e-5f) << "the flash covers the moving bar";
    LetTweensEnd();
    EXPECT_NEAR(panel->DelayHP->fillAmount(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(panel->WhiteHP->alpha(), 0.0f);

    panel->SetHP(1.0f);
    // Checked without stepping a frame: at full health the trailing bar is set directly, with
    // neither delay nor tween.
    EXPECT_FLOAT_EQ(panel->DelayHP->fillAmount(), 1.0f);
}

// The count lives in the fighter and the panel only shows it, but the panel's fade-out sets it
// back to 0. A new hit has to cancel the pending fade-out, or a running combo would lose its
// count.
TEST_F(BattleInfoTest, TheComboCounterCountsARunAndClearsItOnlyAfterTheLastFadeOut) {
    Open();
    // A panel counts the hits its own fighter takes, in the area on the other side of the screen.
    BattleInfo* own = menu->AreaP2.get();
    ASSERT_NE(own->AreaTotalHits.get(), nullptr);
    npc->SetCounterHits(1);
    own->SetTotalHit(npc, 1);
    EXPECT_EQ(own->TotalHitText->text(), "<color=red>1</color> <size=75>hit</size>");
    // The fade-in's own time, with two frames to spare for the truncation to whole frames.
    Step(static_cast<int>(kComboSeconds * 60) + 2);
    EXPECT_FLOAT_EQ(own->AreaTotalHits->alpha(), 1.0f);

    npc->SetCounterHits(2);
    own->SetTotalHit(npc, 2);
    EXPECT_EQ(own->TotalHitText->text(), "<color=red>2</color> <size=75>hits</size>");
    // The first run's fade-out would have ended by now; the second hit started it again.
    Step(static_cast<int>((kComboHold + kComboSeconds * 0.5f) * 60));
    // Still 2, so the fade-out begun for the first hit did not reach its end and clear the run.
    EXPECT_EQ(npc->CounterHits(), 2);
    ASSERT_TRUE(harness().RunUntil([&] { return npc->CounterHits() == 0; }, 120));
    EXPECT_FLOAT_EQ(own->AreaTotalHits->alpha(), 0.0f);
    // The area's scale must be back at 1 as well, so the next run starts from the normal size.
    EXPECT_NEAR(own->AreaTotalHits->transform().localScale().x, 1.0f, 1e-5f);
}

TEST_F(BattleInfoTest, TheScreenSwapsTheComboAreasSoEachSideShowsTheHitsItLands) {
    Open();
    BattleInfo* p1 = menu->AreaP1.get();
    BattleInfo* p2 = menu->AreaP2.get();
    EXPECT_EQ(p1->AreaTotalHits->gameObject().parent()->name(), "AreaP2");
    EXPECT_EQ(p2->AreaTotalHits->gameObject().parent()->name(), "AreaP1");
    // The text sits one level below the combo area, so its grandparent shows that it moved along
    // with the area.
    EXPECT_EQ(p1->TotalHitText->gameObject().parent()->parent()->name(), "AreaP2");
}

}  // namespace
}  // namespace game
