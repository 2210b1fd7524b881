/*
 * Builds each row of the fighter table from the player and NPC templates and compares the result
 * with the fighter's own data: clips, hit windows, hat, materials and sounds. The fixture brings
 * up the tables and a profile; the test then writes a skin or hat choice and calls Build, so the
 * choice is in place when InitFighter runs. Each result goes to ExpectWhole, which checks it and
 * asks for its destruction. The log counters are read before the loop and must be unchanged after
 * it, so a problem that is only logged fails the test too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "framework/core/TimeServer.h"
#include "framework/core/TranformExtensions.h"
#include "game/battle/NpcControl.h"
#include "game/battle/PlayerControl.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/GameManager.h"
#include "game/shell/RegisterGameTypes.h"

namespace game {
namespace {

// Every fighter of the repository's table, built from "Characters/PLAYER" and "Characters/NPC" with
// its real battle assets, in every skin and with every hat.
class FighterTemplatesContent : public testing::Test {
protected:
    FighterTemplatesContent() {
        RegisterGameTypes();
        engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
        // Disabled before any frame runs, so its own start-up does not interfere with the tables
        // and profile set next.
        GameManager::I()->SetEnabled(false);
        ConfigDataManager::I()->Init({});
        GameData::I()->SetData("");
    }

    template <class T>
    T* Build(const ConfigFighterRecord& row, const char* templatePath) {
        // The first level's key names both data assets. A row without level data makes at(0) throw
        // instead of yielding a wrong path.
        const std::string key = row.GetLevelData().at(0);
        auto fighterTemplate = engine::Resources::Load<engine::Template>(templatePath);
        // An ASSERT macro needs a void function, so this one records the failure and returns null,
        // which ExpectWhole then stops on.
        EXPECT_TRUE(fighterTemplate) << templatePath;
        if (!fighterTemplate) return nullptr;
        T* fighter = engine::Instantiate(fighterTemplate.get())->GetComponent<T>();
        fighter->InitFighter(row.id, engine::Resources::Load<CharacterInfo>("CharacterInfo/" + key),
                             engine::Resources::Load<CharacterPower>("CharacterPower/" + key));
        return fighter;
    }

    // The clips a fighter's own states play, and every reaction any fighter makes a victim play.
    std::set<std::string> ClipsPlayedOn(const CharacterInfo& info) {
        std::set<std::string> clips = {info.idleAnim,   info.moveForwardAnim, info.moveBackwardAnim,
                                       info.jumpUpAnim, info.jumpDownAnim,    info.blockAnim,
                                       info.wakeAnim,   info.DeadAnim};
        for (const auto& step : info.comboAtkAnim) clips.insert(step.animeName);
        for (const auto& phase : info.normalMoveData.animeName) clips.insert(phase);
        // The attacker's data names the clip its victim plays, so one fighter must own the hit
        // clips of the whole table, its own row included. The set drops names that several rows
        // share.
        for (const auto& row : ConfigDataManager::configFighter->records) {
            auto attacker =
                engine::Resources::Load<CharacterInfo>("CharacterInfo/" + row.GetLevelData().at(0));
            for (const auto* list :
                 {&attacker->hittedNormalAnim, &attacker->hittedHardAnim, &attacker->hittedCustomAnim}) {
                clips.insert(list->begin(), list->end());
            }
        }
        return clips;
    }

    // A failed ASSERT leaves this helper only; the caller's loop goes on with the next fighter.
    void ExpectWhole(BaseCharacter* fighter, const ConfigFighterRecord& row, bool wearsHat) {
        ASSERT_NE(fighter, nullptr);
        ASSERT_NE(fighter->model(), nullptr) << row.id;
        for (const std::string& clip : ClipsPlayedOn(*fighter->animInfo())) {
            // A length above zero stands for the clip being present.
            EXPECT_GT(fighter->Animator()->GetAnimDuration(clip), 0.0f) << row.name << " lacks clip " << clip;
        }
        for (const auto& step : fighter->animInfo()->comboAtkAnim) {
            for (const auto& event : step.hitEvent) {
                // The comparison is strict: in a clip of 0.61 s a window ending at 0.31 passes,
                // one ending at 0.61 fails.
                EXPECT_LT(event.hitEndTime, fighter->Animator()->GetAnimDuration(step.animeName)) << row.name;
            }
        }
        engine::Transform* head =
            brume::TranformExtensions::FindDeepChild(&fighter->model()->transform(), "Character1_Head");
        ASSERT_NE(head, nullptr);
        // Looks for an instance of any of the row's hats, so a fighter expected bareheaded fails
        // if one was put on regardless.
        bool hat = false;
        for (const auto& item : row.skinMaskItems)
            hat = hat || head->Find(item.NameSkinPrefabMask + "(Clone)");
        EXPECT_EQ(hat, wearsHat) << row.name;
        for (auto* renderer : fighter->model()->GetComponentsInChildren<engine::Renderer>(false)) {
            if (dynamic_cast<engine::TrailRenderer*>(renderer)) continue;
            EXPECT_TRUE(renderer->material()) << row.name << ": " << renderer->gameObject().name();
        }
        EXPECT_EQ(fighter->audioHandle()->sounds.size(), fighter->animInfo()->SoundDataList.size());
        // Takes effect in the harness tick that follows the row, so the fighters of one row exist
        // side by side until then.
        engine::SceneObject::Destroy(&fighter->gameObject());
    }

    engine::testkit::Harness harness;
};

TEST_F(FighterTemplatesContent, EveryFighterBuildsInEverySkinAndHatWithoutALoggedError) {
    ASSERT_TRUE(ConfigDataManager::I()->InitDone());
    const std::int64_t errors = engine::Log::ErrorCount();
    const std::int64_t warnings = engine::Log::WarningCount();
    int built = 0;
    for (const ConfigFighterRecord& row : ConfigDataManager::configFighter->records) {
        SCOPED_TRACE(row.name);
        // A reference into the profile, so the setters below change what the next player build
        // finds there.
        CharacterSaveInfo& saved = GameData::I()->GetCharacterProgress(row.id);
        for (int skin = 0; skin < static_cast<int>(row.skinItems.size()); ++skin) {
            saved.SetCurrentSkin(skin);
            saved.SetIsActiveSkinMask(false);
            ExpectWhole(Build<PlayerControl>(row, "Characters/PLAYER"), row, false);
            // The NPC's look comes from these static indexes, not from the saved progress that
            // serves the player.
            GameManager::IndexSkinP2 = skin;
            GameManager::IndexSkinMaskP2 = 0;
            // Both conditions count: a skin that asks for a hat still gives none when the row
            // lists no hats.
            const bool hatSkin = GlobalInfo::GetIndexSkinUseMask(row.id, skin) && !row.skinMaskItems.empty();
            ExpectWhole(Build<NpcControl>(row, "Characters/NPC"), row, hatSkin);
            built += 2;
        }
        // Hats are tried on skin 0 only. A row with 5 skins and 3 hats gives 5 * 2 + 3 = 13
        // builds, not one for each combination.
        saved.SetCurrentSkin(0);
        for (int hat = 0; hat < static_cast<int>(row.skinMaskItems.size()); ++hat) {
            saved.SetCurrentSkinMask(hat);
            saved.SetIsActiveSkinMask(true);
            ExpectWhole(Build<PlayerControl>(row, "Characters/PLAYER"), row, true);
            ++built;
        }
        harness.Tick();  // the destruction pass
    }
    // Guards against a table that loaded empty or short: the loop would then check little or
    // nothing and still pass. Hat builds come on top of these 120.
    EXPECT_GE(built, 12 * 5 * 2);
    EXPECT_EQ(engine::Log::ErrorCount(), errors);
    EXPECT_EQ(engine::Log::WarningCount(), warnings);
}

}  // namespace
}  // namespace game
