/*
 * Opens the settings popup over a loaded profile and checks both directions: saved values appear
 * on the sliders at opening, and moving a slider or tapping the haptic button writes back to the
 * profile at once. Volume changes are also followed to the audio manager's sources. Open() is the
 * common start; it waits for the fade-in and discards recorded sounds, so a later TakeSounds()
 * reports only what came after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/Haptics.h"
#include "game/data/GameData.h"
#include "game/shell/SettingPopup.h"
#include "game/shell/ShellScreensWorld.h"

namespace game {
namespace {

class SettingPopupTest : public shell_testing::ShellScreensWorld {
protected:
    SettingPopup* Open() {
        SettingPopup* popup = Push<SettingPopup>("Popup/SettingPopup");
        // EXPECT is used since ASSERT returns without a value and cannot stand in a function that
        // returns a pointer.
        EXPECT_NE(popup, nullptr);
        LetFadesEnd();
        TakeSounds();
        return popup;
    }
    GameData& profile() { return *GameData::I(); }
};

TEST_F(SettingPopupTest, OpeningShowsTheSavedVolumesAndVibration) {
    profile().SetMusicStatus(0.8f);
    profile().SetSoundStatus(0.2f);
    profile().SetVibrationStatus(false);
    SettingPopup* popup = Open();
    EXPECT_FLOAT_EQ(popup->ScrollbarMusic->value(), 0.8f);
    EXPECT_FLOAT_EQ(popup->ScrollbarSound->value(), 0.2f);
    EXPECT_FLOAT_EQ(popup->ScrollbarHaptic->value(), 0.0f);
    EXPECT_FLOAT_EQ(popup->Holder->alpha(), 1.0f);
}

TEST_F(SettingPopupTest, MovingASliderStoresTheVolumeAndAppliesItToEveryEntryAtOnce) {
    struct Case {
        const char* name;
        // Members are named by pointer so that one loop body can test both the music and the sound
        // slider.
        engine::Ref<engine::Scrollbar> SettingPopup::*slider;
        float (GameData::*stored)() const;
    };
    const Case cases[] = {
        {"music", &SettingPopup::ScrollbarMusic, &GameData::GetMusicStatus},
        {"sound", &SettingPopup::ScrollbarSound, &GameData::GetSoundStatus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingPopup* popup = Open();
        (popup->*c.slider)->SetValue(0.3f);
        EXPECT_FLOAT_EQ((profile().*c.stored)(), 0.3f);
        EXPECT_TRUE(profile().DataChanged());
        EXPECT_TRUE(TakeSounds().empty()) << "a slider move plays no click";
        PressBack();
        LetFadesEnd();
        ASSERT_FALSE(IsOpen(popup));

        EXPECT_EQ(Open(), popup);
        EXPECT_FLOAT_EQ((popup->*c.slider)->value(), 0.3f);
        PressBack();
        LetFadesEnd();
    }
    // Both sliders were left at 0.3, so after the loop the entries of both lists must carry that
    // volume.
    for (const Music& music : audioManager->musics) {
        EXPECT_FLOAT_EQ(music.volume, 0.3f);
        ASSERT_TRUE(music.source);
        EXPECT_FLOAT_EQ(music.source->volume(), 0.3f);
    }
    for (const MenuSound& sound : audioManager->sounds) EXPECT_FLOAT_EQ(sound.source->volume(), 0.3f);
}

TEST_F(SettingPopupTest, TurningVibrationOnGivesOneLightPulseAndTurningItOffNone) {
    profile().SetVibrationStatus(false);
    SettingPopup* popup = Open();

    Tap(popup->HapticButton.get());
    EXPECT_TRUE(profile().GetVibrationStatus());
    EXPECT_EQ(engine::Haptics::pulses().size(), 1u);
    EXPECT_FLOAT_EQ(popup->ScrollbarHaptic->value(), 1.0f);

    Tap(popup->HapticButton.get());
    EXPECT_FALSE(profile().GetVibrationStatus());
    // The recorder keeps the earlier pulse, so a count still at 1 means switching off added none.
    EXPECT_EQ(engine::Haptics::pulses().size(), 1u);
    EXPECT_FLOAT_EQ(popup->ScrollbarHaptic->value(), 0.0f);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"sfx_click", "sfx_click"}));
}

TEST_F(SettingPopupTest, CloseFadesOutThenClosesFromTheButtonAndTheBackKey) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close button" : "back key");
        SettingPopup* popup = Open();
        if (byButton) {
            Tap(popup->CloseButton.get());
        } else {
            PressBack();
        }
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sfx_back"});
        EXPECT_TRUE(IsOpen(popup)) << "still fading out";
        LetFadesEnd();
        EXPECT_FALSE(IsOpen(popup));
        EXPECT_FLOAT_EQ(popup->Holder->alpha(), 0.0f);
    }
}

TEST_F(SettingPopupTest, TheTesterButtonsAreRemovedAndTheirActionsUnlockAndPay) {
    SettingPopup* popup = Open();
    // Open() has run frames past the creation, so the references to the destroyed objects read as
    // empty. The actions are called directly below for that reason.
    EXPECT_FALSE(popup->AreaCheat) << "gone once its creation frame ended";
    EXPECT_FALSE(popup->UnlockAllFighterButton);

    auto* mainMenu = Push<shell_testing::StandInScreen>("Menu/ChooseFighterMenu");
    ASSERT_NE(mainMenu, nullptr);
    popup = Open();
    // Read after the menu's own opening, so the increase of 1 below comes from the unlock alone.
    const int menuInits = mainMenu->inits;
    popup->UnlockAllFighter();
    // Fighter 1 is free; 2 and 3 cost 500 in the test table and are the ones that show the unlock.
    for (std::int32_t id : {1, 2, 3}) EXPECT_TRUE(profile().IsUnlockedFighter(id)) << id;
    EXPECT_EQ(mainMenu->inits, menuInits + 1) << "the roster is refreshed";
    EXPECT_TRUE(mainMenu->params.empty());

    const std::int32_t gold = profile().GetSoftCurrency();
    const std::int32_t diamonds = profile().GetHardCurrency();
    popup->Add1000AllMoney();
    EXPECT_EQ(profile().GetSoftCurrency(), gold + 1000);
    EXPECT_EQ(profile().GetHardCurrency(), diamonds + 1000);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"sfx_click", "sfx_click"}));
}

}  // namespace
}  // namespace game
