/*
 * Checks how a player profile is read from and written to its JSON record: the keys and their
 * order, the values of a new record, and the repairs made when stored data is incomplete, damaged
 * or at odds with the fighter table. Most tests load text into the profile of a World, then
 * inspect its getters or the parsed output of GetData. Smaller ones work directly on one fighter's
 * progress or on a fused fighter. The last sends a fully filled record through the save manager
 * and a relaunch and expects it back unchanged.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "engine/testkit/Expect.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/CharacterSaveInfo.h"
#include "game/data/FusionFighterInfo.h"
#include "game/data/GameData.h"
#include "game/data/GameDataTestWorld.h"

namespace game {
namespace {

using engine::Json;
using testing_world::World;

// A parse failure is reported with its text and then replaced by an empty tree, so the test goes
// on to its own checks instead of reading an empty optional.
Json Parsed(const std::string& text) {
    std::optional<Json> tree = engine::ParseJson(text);
    EXPECT_TRUE(tree.has_value()) << text;
    return tree.value_or(Json());
}

Json Saved(GameData& profile) { return Parsed(profile.GetData()); }

// Wraps a braced list for use inside EXPECT_EQ: a bare {true, false} would be split at its comma
// by the macro and has no type for the comparison to deduce.
std::vector<bool> Flags(std::initializer_list<bool> flags) { return flags; }

// The saved format: these keys, in this order.
const std::vector<std::string> kSavedKeys = {"MatchCount",
                                             "WinRecord",
                                             "LostRecord",
                                             "StoryModeProgress",
                                             "miniMap",
                                             "SoftCurrency",
                                             "HardCurrency",
                                             "CharacterProgress",
                                             "UnlockedFighter",
                                             "LastSelectFighters",
                                             "AdsUnlockProgress",
                                             "CurrentGameMode",
                                             "ModeDifficult",
                                             "SoundVolumeStatus",
                                             "MusicVolumeStatus",
                                             "VibrationStatus",
                                             "PromoAdsPackProgress",
                                             "CounterBattleShowADS",
                                             "CurrentWatchPackAds",
                                             "IsActivePackAds",
                                             "CounterShowPackAdsOffer",
                                             "PurchaseData",
                                             "CounterAdsFree",
                                             "CounterRemoveAdsFree",
                                             "CounterWatchAdsRemoveAdsLimit",
                                             "CounterShowAdsRemoveAdsLimit",
                                             "DurationActiveRemoveAds",
                                             "IsRemoveAdsLimit",
                                             "IsActiveRemoveAdsLimit",
                                             "IsDoneTutorialBattle",
                                             "IsDoneTutorialDailyTaskNormal",
                                             "IsDoneTutorialDailyTaskFinal",
                                             "RewardFighter",
                                             "IdVictoryTournament",
                                             "IndexMatchTournament",
                                             "Id_PlayerTournament",
                                             "IsSideLeftTournament",
                                             "FighterInfoTournamentRound01",
                                             "FighterInfoTournamentRound02",
                                             "FighterInfoTournamentRound03",
                                             "IndexSkinTournament",
                                             "IndexSkinMaskTournament",
                                             "IsUnlockAllSkin",
                                             "IsFirstTimePack",
                                             "CounterAmountUnlock",
                                             "CounterAmountDmg",
                                             "IsEnableRewardDmg",
                                             "DurationRewardDmg",
                                             "EndDurationDmg",
                                             "CounterAmountMP",
                                             "TimesUseFullMP",
                                             "IsEnableRewardFullMP",
                                             "DurationRewardFullMP",
                                             "EndDurationRewardFullMP",
                                             "CharacterFusions",
                                             "CounterAddFusion",
                                             "IsFighterFusion"};

TEST(GameDataRecordTest, NewProfileSavesTheFormatWithItsNewRecordValues) {
    World world;
    GameData& profile = world.Load();
    const Json saved = Saved(profile);

    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    EXPECT_EQ(keys, kSavedKeys);

    EXPECT_EQ(saved["SoundVolumeStatus"], 0.5);
    EXPECT_EQ(saved["MusicVolumeStatus"], 0.5);
    EXPECT_EQ(saved["VibrationStatus"], true);
    EXPECT_EQ(saved["IsFirstTimePack"], true);
    for (const char* instant : {"DurationActiveRemoveAds", "DurationRewardDmg", "DurationRewardFullMP"}) {
        EXPECT_EQ(saved[instant], -1) << instant;
    }
    EXPECT_EQ(saved["EndDurationDmg"], -1);
    EXPECT_EQ(saved["EndDurationRewardFullMP"], -1);
    // Fusion identifiers are handed out by raising this counter first, so -1 makes the first
    // fusion 0.
    EXPECT_EQ(saved["CounterAddFusion"], -1);
    EXPECT_EQ(saved["LastSelectFighters"], Json::parse("[-1]"));
    EXPECT_EQ(saved["ModeDifficult"], Json::parse("[0,0,0,0,0]"));
    // Dictionaries are stored as two parallel lists, _keys and _values, matched by position; an
    // empty one still writes both.
    EXPECT_EQ(saved["PromoAdsPackProgress"],
              Json::parse(
                  R"({"startTime":0,"started":false,"ended":false,"adsWatched":{"_keys":[],"_values":[]}})"));
    EXPECT_TRUE(profile.DataChanged());
}

TEST(GameDataRecordTest, LoadingOwnsEveryFreeFighterWithItsUnlockReported) {
    World world;
    engine::testkit::EventRecorder events;
    // Watching starts before SetData because the grants happen inside the load; a recorder
    // attached afterwards would count none.
    events.Watch(GameData::EventOnCharacterUnlocked, "unlocked");
    GameData::I()->SetData("");

    EXPECT_EQ(events.Count("unlocked"), 2u);
    EXPECT_EQ(GameData::I()->GetLevelFighter(1), 1);
    EXPECT_EQ(GameData::I()->GetLevelFighter(8), 1);
    EXPECT_FALSE(GameData::I()->IsUnlockedFighter(12));
    // Each grant writes its detail line and then its UNLOCK_HEROES line, fighter by fighter. The
    // latter reports 1 both times, so it counts the single grant and is not a running total of
    // fighters.
    EXPECT_EQ(world.Analytics(),
              (std::vector<std::string>{"UNLOCK_HEROES_DETAIL(id=1, type=FREE)", "UNLOCK_HEROES(value=1)",
                                        "UNLOCK_HEROES_DETAIL(id=8, type=FREE)", "UNLOCK_HEROES(value=1)"}));
}

TEST(GameDataRecordTest, AFreeFighterAlreadyOwnedKeepsItsLevelAndANewlyFreeOneIsGranted) {
    World world;
    // Fighters 1 and 8 are free in the test table. The record holds only fighter 1, at level 5, so
    // the grant must leave that entry alone and add one for 8.
    GameData& profile = world.Load(R"({"CharacterProgress":[
        {"_Id":1,"_CurrentLevel":5,"_CurrentPiece":0,"_CurrentSkin":1,"statusSkin":[true,true,false,false],
         "_CurrentSkinMask":0,"statusSkinMask":[false,false],"mIsActiveSkinMask":false,"mCounterSkinAds":0}]})");

    EXPECT_EQ(profile.GetLevelFighter(1), 5);
    EXPECT_EQ(profile.GetCharacterSkin(1), 1);
    const CharacterSaveInfo* granted = profile.FindCharacterProgress(8);
    ASSERT_NE(granted, nullptr);
    EXPECT_EQ(granted->CurrentLevel(), 1);
    EXPECT_EQ(granted->StatusSkin(), Flags({true, false}));
    EXPECT_EQ(granted->CurrentSkin(), 0);
}

// A list of exactly one entry is kept, -1 included, and a missing or null list loads as [-1]. The
// other lengths tried here are repaired: the first entry stays unless it is -1, as 5 does in
// [5,3]; otherwise 8, a free fighter, takes the slot, as for [-1,3] and [].
TEST(GameDataRecordTest, TheLastChoiceIsRepairedToOneSlot) {
    struct Case {
        const char* stored;  // the saved member, or null for none
        std::vector<std::int32_t> loaded;
    };
    const Case cases[] = {
        {nullptr, {-1}},
        {R"("LastSelectFighters":null)", {-1}},
        {R"("LastSelectFighters":[-1])", {-1}},
        {R"("LastSelectFighters":[-1,3])", {8}},
        {R"("LastSelectFighters":[5,3])", {5}},
        {R"("LastSelectFighters":[])", {8}},
    };
    for (const Case& c : cases) {
        World world;
        const std::string text = c.stored ? "{" + std::string(c.stored) + "}" : "{}";
        EXPECT_EQ(world.Load(text).LastSelectFighter(), c.loaded) << text;
    }
}

// Short lists are filled with 0 and long ones cut at five: [2,1] becomes [2,1,0,0,0], and the
// sixth entry of the last case is dropped. Stored values keep their positions, since the position
// stands for the mode.
TEST(GameDataRecordTest, TheDifficultiesAreRepairedToOnePerMode) {
    struct Case {
        const char* stored;
        const char* loaded;
    };
    const Case cases[] = {
        {"{}", "[0,0,0,0,0]"},
        {R"({"ModeDifficult":[2,1]})", "[2,1,0,0,0]"},
        {R"({"ModeDifficult":[1,2,1,2,1,2]})", "[1,2,1,2,1]"},
    };
    for (const Case& c : cases) {
        World world;
        EXPECT_EQ(Saved(world.Load(c.stored))["ModeDifficult"], Json::parse(c.loaded)) << c.stored;
    }
}

// Broken lists are checked by adding to them and reading the addition back, which fails if loading
// left one null or in the wrong shape. Intact members such as the 70 of SoftCurrency are kept, so
// one bad member does not discard the whole record.
TEST(GameDataRecordTest, ASavedProfileWithoutItsListsLoadsIntoAUsableProfile) {
    World world;
    // Lists missing, null or of the wrong kind, as a hand-edited or damaged file could hold them.
    GameData& profile = world.Load(R"({"SoftCurrency":70,"CharacterProgress":null,"RewardFighter":"none",
        "FighterInfoTournamentRound01":7,"CharacterFusions":{},"AdsUnlockProgress":[],"PurchaseData":null,
        "PromoAdsPackProgress":{"started":true}})");

    EXPECT_EQ(profile.GetSoftCurrency(), 70);
    EXPECT_TRUE(profile.IsUnlockedFighter(1));  // the free fighters were granted into the new list
    EXPECT_EQ(profile.GetLevelFighter(12), 0);
    profile.AddRewardFighter({"Blue one", 12, "Blue", 3});
    profile.AddFighterInfoTournamentRound01(TournamentFighterInfo(12));
    profile.SaveCharacterFusion({1, 8}, {0, 1});
    profile.PurchasePackage("goldpack1");
    EXPECT_FALSE(profile.AddAdsUnlockProgress(12, "Menu/ChooseFighterMenu", {}));
    // The stored pack has no adsWatched member; loading supplies an empty one, so this count
    // starts from 0 while started keeps its stored true.
    profile.OnWatchAdsPromoPack("universalpack");

    EXPECT_EQ(profile.GetRewardFighter().size(), 1u);
    EXPECT_EQ(profile.FighterInfoTournamentRound01().size(), 1u);
    EXPECT_EQ(profile.CharacterFusions().size(), 1u);
    EXPECT_EQ(profile.GetPurchaseTime("goldpack1"), 1);
    EXPECT_EQ(profile.GetAdsUnlockProgress(12), 1);
    EXPECT_TRUE(profile.PromoAdsPackProgress().started);
    EXPECT_EQ(profile.GetAdsPromoPackWatched("universalpack"), 1);
}

// A skin or hat index outside the fighter's lists falls back to 0: skin 9 of 4, hat 7 of 2 and
// skin -2 all load as 0. The hat is also switched off; otherwise the fighter would be left wearing
// hat 0, which it does not own.
TEST(GameDataRecordTest, ASavedLookTheFighterCannotShowLoadsAsTheBasicLook) {
    World world;
    // Fighter 1 (4 skins, 2 hats) owned with flags cut short and equipped far beyond its lists;
    // fighter 12 (locked) wearing a negative skin; fighter 30 owned with a valid look.
    GameData& profile = world.Load(R"({"CharacterProgress":[
        {"_Id":1,"_CurrentLevel":3,"_CurrentSkin":9,"statusSkin":[true],"_CurrentSkinMask":7,
         "statusSkinMask":[],"mIsActiveSkinMask":true},
        {"_Id":12,"_CurrentLevel":0,"_CurrentSkin":-2,"statusSkin":[false]},
        {"_Id":30,"_CurrentLevel":2,"_CurrentSkin":1,"statusSkin":[true,true,false],"_CurrentSkinMask":0,
         "statusSkinMask":[true],"mIsActiveSkinMask":true}]})");

    const CharacterSaveInfo& first = *profile.FindCharacterProgress(1);
    EXPECT_EQ(first.CurrentSkin(), 0);
    EXPECT_EQ(first.CurrentSkinMask(), 0);
    EXPECT_FALSE(first.GetIsActiveSkinMask());
    // Missing flags are filled up to the row's length as not owned: [true] becomes four flags with
    // the first still true, and the empty hat list becomes two false ones.
    EXPECT_EQ(first.StatusSkin(), Flags({true, false, false, false}));
    EXPECT_EQ(first.StatusSkinMask(), Flags({false, false}));
    EXPECT_EQ(profile.GetCharacterSkin(12), 0);

    EXPECT_EQ(profile.GetCharacterSkin(30), 1);
    EXPECT_EQ(profile.GetCharacterSkinMask(30), 0);
    EXPECT_TRUE(profile.GetCharacterActiveSkinMask(30));

    // The repaired fighter takes the skins its row lists.
    profile.UnlockSkin(1, 3, "Menu/SkinMenu");
    // Index 3 is reachable only because the flags were filled up to four. UnlockSkin ignores an
    // index outside the flag list, so with the stored [true] the skin would have stayed 0.
    EXPECT_EQ(profile.GetCharacterSkin(1), 3);
}

// Flags beyond the row's lists index nothing: they are dropped, with one line for all fighters.
TEST(GameDataRecordTest, FlagsBeyondTheRowsListsAreDroppedInOneLinePerKind) {
    World world;
    engine::Log::ClearCapture();
    std::string many = "[true";
    for (int i = 1; i < 400; ++i) many += ",true";
    many += "]";
    // Fighters 1 and 12: 4 skins and 2 hats each in the test table.
    GameData& profile =
        world.Load(R"({"CharacterProgress":[{"_Id":1,"_CurrentLevel":2,"statusSkin":)" + many +
                   R"(,"statusSkinMask":)" + many + R"(},{"_Id":12,"statusSkin":)" + many + "}]}");
    EXPECT_EQ(profile.FindCharacterProgress(1)->StatusSkin(), Flags({true, true, true, true}));
    EXPECT_EQ(profile.FindCharacterProgress(1)->StatusSkinMask(), Flags({true, true}));
    // Fighter 12 has no statusSkinMask in the record, so nothing is dropped from its hats and only
    // fighter 1 appears in the hat line.
    EXPECT_EQ(profile.FindCharacterProgress(12)->StatusSkin().size(), 4u);
    std::vector<std::string> lines;
    for (const auto& line : engine::Log::Captured()) {
        if (line.message.find("flags than their rows") != std::string::npos) lines.push_back(line.message);
    }
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "GameData: fighters 1, 12 held more skin flags than their rows have skins; the rest are dropped",
            "GameData: fighter 1 held more hat flags than their rows have hats; the rest are dropped"}));
}

TEST(GameDataRecordTest, TextThatIsNotAProfileStartsANewPlayerAndSaysSo) {
    // The first text fails to parse; the second is valid JSON but a list instead of an object.
    // Both must end in the same new record.
    for (const char* text : {"not json", "[1,2,3]"}) {
        World world;
        // Cleared on each pass, or the error logged for the first text would also satisfy the
        // check for the second.
        engine::Log::ClearCapture();
        GameData& profile = world.Load(text);
        EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Error, "not a profile record")) << text;
        EXPECT_EQ(profile.GetSoftCurrency(), 0);
        EXPECT_TRUE(profile.IsUnlockedFighter(1));
        EXPECT_EQ(profile.LastSelectFighter(), (std::vector<std::int32_t>{-1}));
    }
}

TEST(GameDataRecordTest, ProgressEntriesStayValidWhileOthersAreAdded) {
    World world;
    GameData& profile = world.Load();
    // This reference is held while more fighters are added, so the storage must not move its
    // entries as it grows. GetCharacterProgress creates an entry for an id that has none, so the
    // loop below adds a hundred.
    CharacterSaveInfo& first = profile.GetCharacterProgress(1);
    for (std::int32_t id = 100; id < 200; ++id) profile.GetCharacterProgress(id);
    EXPECT_EQ(first.Id(), 1);
    // The address is compared as well, since a copy with the same id would pass the check above.
    EXPECT_EQ(&first, profile.FindCharacterProgress(1));
}

TEST(CharacterSaveInfoTest, FlagsPadAndNeverChangeExistingOnes) {
    CharacterSaveInfo progress(4, 0, 0, 0);
    EXPECT_EQ(progress.StatusSkin(), Flags({false}));
    EXPECT_TRUE(progress.StatusSkinMask().empty());

    // The count is a total length, not a number to append: going from one flag to four adds three
    // true ones, and the first stays false.
    progress.AddStatusSkin(4, true);
    EXPECT_EQ(progress.StatusSkin(), Flags({false, true, true, true}));
    progress.AddStatusSkin(2, false);  // never shortens
    EXPECT_EQ(progress.StatusSkin().size(), 4u);
    progress.AddStatusSkinMask(2, false);
    EXPECT_EQ(progress.StatusSkinMask(), Flags({false, false}));
}

TEST(CharacterSaveInfoTest, LevelsStopAtEight) {
    CharacterSaveInfo progress(4, 0, 0, 0);
    progress.LevelUp();
    EXPECT_EQ(progress.CurrentLevel(), 1);
    // Ten more calls from level 1 would reach 11; the seventh gets to 8 and the last three change
    // nothing.
    for (int i = 0; i < 10; ++i) progress.LevelUp();
    EXPECT_EQ(progress.CurrentLevel(), 8);
}

// The result alone does not tell whether the skin is worn: false comes back both for a skin
// already owned, which is still equipped, and for an index outside the list, which changes
// nothing.
TEST(CharacterSaveInfoTest, UnlockingASkinEquipsItAndSaysWhetherItWasNew) {
    CharacterSaveInfo progress(4, 1, 0, 0);
    progress.StatusSkin() = {true, false, false};

    EXPECT_TRUE(progress.UnlockSkin(2));
    EXPECT_EQ(progress.CurrentSkin(), 2);
    EXPECT_EQ(progress.StatusSkin(), Flags({true, false, true}));
    progress.SetCurrentSkin(0);
    EXPECT_FALSE(progress.UnlockSkin(2));
    EXPECT_EQ(progress.CurrentSkin(), 2);

    // Outside the list: nothing changes, nothing reads as owned.
    EXPECT_FALSE(progress.UnlockSkin(3));
    EXPECT_FALSE(progress.UnlockSkin(-1));
    EXPECT_FALSE(progress.IsUnlockSkin(3));
    EXPECT_FALSE(progress.UnlockSkinMask(0));
    EXPECT_EQ(progress.CurrentSkin(), 2);
    EXPECT_EQ(progress.StatusSkin().size(), 3u);
}

// Two ids are in play: the progress carries the fusion's own id, 3, while the table row is that of
// the first entry in listID_Combine, 12. With an empty list there is no row and GetConfig gives
// null, so its result must be checked before use.
TEST(FusionFighterInfoTest, AFusedFighterOwnsItsOwnProgressAndLooksLikeItsFirstFighter) {
    World world;
    FusionFighterInfo fused;
    fused.id = 3;
    EXPECT_EQ(fused.GetConfig(), nullptr);
    fused.listID_Combine = {12, 1};
    fused.SaveCharacter();

    EXPECT_EQ(fused.GetCharacter().Id(), 3);
    EXPECT_EQ(fused.GetCharacter().CurrentLevel(), 1);
    ASSERT_NE(fused.GetConfig(), nullptr);
    EXPECT_EQ(fused.GetConfig()->id, 12);
}

// Every field away from its new-record value, consistent with what loading keeps.
const char* const kEveryFieldSet = R"({
  "MatchCount":11,"WinRecord":7,"LostRecord":4,"StoryModeProgress":9,"miniMap":2,"SoftCurrency":1234,
  "HardCurrency":56,
  "CharacterProgress":[
    {"_Id":1,"_CurrentLevel":6,"_CurrentPiece":3,"_CurrentSkin":2,"statusSkin":[true,false,true,false],
     "_CurrentSkinMask":1,"statusSkinMask":[false,true],"mIsActiveSkinMask":true,"mCounterSkinAds":2},
    {"_Id":8,"_CurrentLevel":1,"_CurrentPiece":0,"_CurrentSkin":0,"statusSkin":[true,false],
     "_CurrentSkinMask":0,"statusSkinMask":[],"mIsActiveSkinMask":false,"mCounterSkinAds":0}],
  "UnlockedFighter":[1,8],"LastSelectFighters":[12],"AdsUnlockProgress":{"_keys":[12,20],"_values":[4,1]},
  "CurrentGameMode":1,"ModeDifficult":[0,1,2,1,0],"SoundVolumeStatus":0.25,"MusicVolumeStatus":0.75,
  "VibrationStatus":false,
  "PromoAdsPackProgress":{"startTime":637765920000000000,"started":true,"ended":true,
                          "adsWatched":{"_keys":["universalpack"],"_values":[3]}},
  "CounterBattleShowADS":5,"CurrentWatchPackAds":6,"IsActivePackAds":true,"CounterShowPackAdsOffer":7,
  "PurchaseData":{"_keys":["goldpack1","removeads"],"_values":[2,1]},
  "CounterAdsFree":3,"CounterRemoveAdsFree":1,"CounterWatchAdsRemoveAdsLimit":2,"CounterShowAdsRemoveAdsLimit":4,
  "DurationActiveRemoveAds":132800000000000000,"IsRemoveAdsLimit":true,"IsActiveRemoveAdsLimit":true,
  "IsDoneTutorialBattle":true,"IsDoneTutorialDailyTaskNormal":true,"IsDoneTutorialDailyTaskFinal":true,
  "RewardFighter":[{"name":"Blue one","id":12,"NameSkin":"Blue","LevelStory":3}],
  "IdVictoryTournament":20,"IndexMatchTournament":2,"Id_PlayerTournament":12,"IsSideLeftTournament":true,
  "FighterInfoTournamentRound01":[{"id":12,"isWin":true},{"id":20,"isWin":false}],
  "FighterInfoTournamentRound02":[{"id":12,"isWin":true}],
  "FighterInfoTournamentRound03":[{"id":12,"isWin":false}],
  "IndexSkinTournament":[1,2],"IndexSkinMaskTournament":[0,1],"IsUnlockAllSkin":true,"IsFirstTimePack":false,
  "CounterAmountUnlock":2,"CounterAmountDmg":1,"IsEnableRewardDmg":true,"DurationRewardDmg":132810000000000000,
  "EndDurationDmg":480,"CounterAmountMP":3,"TimesUseFullMP":1,"IsEnableRewardFullMP":true,
  "DurationRewardFullMP":132820000000000000,"EndDurationRewardFullMP":510,
  "CharacterFusions":[{"id":0,"mCharacter":{"_Id":0,"_CurrentLevel":1,"_CurrentPiece":0,"_CurrentSkin":0,
     "statusSkin":[false],"_CurrentSkinMask":0,"statusSkinMask":[],"mIsActiveSkinMask":false,"mCounterSkinAds":0},
     "listID_Combine":[1,8],"listIndexSkin_Combie":[2,0]}],
  "CounterAddFusion":0,"IsFighterFusion":true})";

TEST(GameDataSaveIntegration, EveryFieldSurvivesTheSaveFileAndARelaunch) {
    World world;
    const Json fresh = Parsed(engine::ToJson(GameData::SaveGameData{}));
    const Json everything = Parsed(kEveryFieldSet);
    // A field equal to its new-record value could come back right without ever being saved, so the
    // loop insists that every listed key differs. A new saved field therefore has to be added to
    // both kSavedKeys and kEveryFieldSet.
    for (const std::string& key : kSavedKeys) {
        ASSERT_TRUE(everything.contains(key)) << key;
        EXPECT_NE(everything[key], fresh[key]) << key << " must differ from the new record to be tested";
    }

    world.Load(kEveryFieldSet).RegisterSaveData();
    // The comparison needs a record that loading has no reason to repair: both free fighters are
    // present, their flags match the lengths of their rows, and there is one last choice and five
    // difficulties. Stopping here keeps a change made by loading from being taken for one made by
    // the save file.
    ASSERT_EQ(Saved(*GameData::I()), everything) << "loading alone changed the record";
    brume::SaveGameManager::I()->Save(true, false, false);

    world.Relaunch();
    // The profile is registered again after the relaunch and before Load, just as it was before
    // Save, because registration is what ties it to the save manager.
    GameData::I()->RegisterSaveData();
    brume::SaveGameManager::I()->Load(true, false, true);

    EXPECT_EQ(Saved(*GameData::I()), everything);
    EXPECT_EQ(GameData::I()->GetSoftCurrency(), 1234);
    EXPECT_EQ(GameData::I()->GetCharacterSkinMask(1), 1);
}

}  // namespace
}  // namespace game
