// The main menu's opponent choice and fight start.

#include <algorithm>
#include <any>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"
#include "framework/core/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/roster/BoosterPopup.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace game {
namespace {

// Gives null both when the fighter table is not loaded and when the lookup finds no row, so
// callers need to test only the one pointer before they use it.
const ConfigFighterRecord* FighterRow(std::int32_t id) {
    const auto& table = ConfigDataManager::configFighter;
    return table ? table->GetRecord(id) : nullptr;
}

// The runtime source is built on the first call and kept for the life of the program. RandomRange
// is looked at again on each call, so a source set there takes over from the next draw and
// clearing it brings the runtime source back.
const opponent::RangeSource& Range() {
    static const opponent::RangeSource runtime = opponent::RuntimeRange();
    return ChooseFighterMenu::RandomRange ? ChooseFighterMenu::RandomRange : runtime;
}

}  // namespace

void ChooseFighterMenu::ChangeStatusFighterAnim(bool status) {
    for (const auto* preview : {&FighterAnimP1, &FighterAnimP2}) {
        if (ChangeFighterItem* item = preview->get()) item->gameObject().SetActive(status);
    }
}

// Settles the opponent at the end of the frame, then redraws its stats panel. A new opponent is
// chosen only while mIsUpdateNPCFighter is set; otherwise the one already in P2FighterID stays,
// with its skin, hat and level.
engine::Routine ChooseFighterMenu::UpdatePlayerVsNPC() {
    co_await engine::WaitForEndOfFrame{};
    const bool isEventNoel = GameRemoteConfig::I()->IsEventNoel;
    if (MiniMapManager* strip = MiniMapHolder.get()) strip->UpdateUI();
    // Entry 0 is read and written below, so it has to exist; -1 stands for no opponent yet.
    if (GameManager::P2FighterID.empty()) GameManager::P2FighterID.push_back(-1);
    const std::int32_t previous = GameManager::P2FighterID[0];
    if (mIsUpdateNPCFighter) {
        std::int32_t next = previous;
        const auto& story = ConfigDataManager::configLevelMapNPC;
        const int progress = GameData::I()->GetStoryModeProgress();
        // A boss takes precedence over the story table, and the random draw is the last resort.
        // Progress is a zero-based row index: with 30 rows, progress 29 takes the last row, while
        // 30 or a negative value falls through to the random draw.
        if (const ConfigFighterRecord* boss = GlobalInfo::ConfigBoss()) {
            next = boss->id;
        } else if (story && progress >= 0 && progress < story->rowCount()) {
            next = story->records[static_cast<size_t>(progress)].id;
        } else {
            next = GetRandomFighter();
        }
        GameManager::P2FighterID[0] = next;
    }
    const ConfigFighterRecord* current = FighterRow(GameManager::P2FighterID[0]);
    // Must use the id read before the overwrite above, as the panel is given the old and the new
    // fighter. With no earlier opponent (-1), the current row stands on both sides, so the panel
    // gets no difference between them.
    const ConfigFighterRecord* before = previous >= 0 ? FighterRow(previous) : current;
    ChangeStatusFighterAnim(true);
    if (mIsUpdateNPCFighter) {
        if (current != nullptr) DrawOpponentLooks(*current, isEventNoel);
        // Cleared once the looks are drawn, so later refreshes keep this opponent until something
        // sets the flag again.
        mIsUpdateNPCFighter = false;
    }
    if (StatFighterItems* area = AreaP2.get(); area && current) area->UpdateUI(before, *current, true, false);
}

// Draws skin, hat and level from one source in that order. With a source that hands out a fixed
// sequence, swapping two of the draws would change all the results that follow.
void ChooseFighterMenu::DrawOpponentLooks(const ConfigFighterRecord& row, bool isEventNoel) {
    const opponent::RangeSource& range = Range();
    GameManager::IndexSkinP2 = opponent::DrawSkin(row, isEventNoel, range);
    GameManager::IndexSkinMaskP2 = opponent::DrawHat(row, range);
    const auto& levels = ConfigDataManager::configLevelNPC;
    // The current level goes in as an argument and is replaced by the result. If the level table
    // is not loaded, an empty list is passed, so DrawLevel must cope with having no rows.
    GameManager::LevelPowerP2 =
        opponent::DrawLevel(levels ? levels->records : std::vector<ConfigLevelNPCRecord>{},
                            GameData::I()->GetStoryModeProgress(), GameManager::LevelPowerP2, range);
}

// Without a fighter table the present opponent is kept, or -1 if there is none. Otherwise the same
// id is handed to DrawOther as the one to differ from, next to the candidates built with the
// profile's unlock test.
std::int32_t ChooseFighterMenu::GetRandomFighter() {
    const auto& table = ConfigDataManager::configFighter;
    if (!table) return GameManager::P2FighterID.empty() ? -1 : GameManager::P2FighterID[0];
    GameData& profile = *GameData::I();
    const auto candidates = opponent::Candidates(
        table->records, [&profile](std::int32_t id) { return profile.IsUnlockedFighter(id); });
    return opponent::DrawOther(candidates,
                               GameManager::P2FighterID.empty() ? -1 : GameManager::P2FighterID[0], Range());
}

// Writes the selection both to GameManager, for the coming fight, and to the profile, where
// OnFight reads it back. Call it after mSelectedId[0] has its final value.
void ChooseFighterMenu::SaveFightP1() {
    if (GameManager::P1FighterID.empty()) GameManager::P1FighterID.push_back(-1);
    GameManager::P1FighterID[0] = mSelectedId[0];
    GameData::I()->SetLastSelectFighter({mSelectedId[0]});
}

void ChooseFighterMenu::Fight() {
    BoosterPopup::OpenOrFight(HolderChoosed, [this] { OnFight(); });
}

void ChooseFighterMenu::OnFight() {
    // A saved player that names no row is chosen again as at opening, so a fight always has one.
    if (FighterRow(mSelectedId[0]) == nullptr) UpdateSelectFighterInit();
    // Has to come before the read below, which takes the id from the profile and not from
    // mSelectedId.
    SaveFightP1();
    const auto& saved = GameData::I()->LastSelectFighter();
    const std::int32_t id = saved.empty() ? -1 : saved.front();
    const ConfigFighterRecord* row = FighterRow(id);
    if (ChangeFighterItem* slot = FighterAnimP1.get(); slot && row) {
        GameData& profile = *GameData::I();
        slot->SetFighters(*row, profile.GetCharacterSkin(id), profile.GetCharacterSkinMask(id), false, false);
    }
    ChangeMenuFight(
        [this] {
            // This runs when the second fighter's slide completes, and then waits one more slide
            // duration. With a Duration of 0.5, the pre-battle screen opens about 0.5 seconds
            // after the slide has ended.
            StartCoroutine(brume::Utility::CRDelayFunction(valueMoving.Duration, [this] {
                brume::CanvasManager::Push(GlobalInfo::UIPreBattle);
                Pop();
            }));
        },
        true);
}

// With status true, fades from the choice page to the versus page, starts the slides and hands on
// the action. With status false, it sets both pages back at once, without tweens, and the action
// is not run. In V2End, x is the alpha of the hidden page and y that of the shown one.
void ChooseFighterMenu::ChangeMenuFight(std::function<void()> action, bool status) {
    engine::CanvasGroup* choosed = HolderChoosed.get();
    engine::CanvasGroup* versus = HolderVSFight.get();
    if (choosed == nullptr || versus == nullptr) return;
    // Input changes over before the fades start, so the choice page stops taking presses while it
    // is still visible.
    choosed->SetInteractable(!status);
    versus->SetInteractable(status);
    if (!status) {
        choosed->SetAlpha(valueCavansGroup.V2End.y);
        versus->SetAlpha(valueCavansGroup.V2End.x);
        return;
    }
    // A fade still running from an earlier call would go on writing alpha against the new one.
    engine::KillTweens(*choosed);
    engine::KillTweens(*versus);
    valueCavansGroup.Apply(engine::TweenFade(*choosed, valueCavansGroup.V2End.x, valueCavansGroup.Duration));
    valueCavansGroup.Apply(engine::TweenFade(*versus, valueCavansGroup.V2End.y, valueCavansGroup.Duration));
    PlayAnimMoving(
        CurrentIconVS.get(), BackupIconVS.get(), TargetIconVS.get(),
        [this] { PulseIconVS(CurrentIconVS.get()); }, true);
    PlayAnimMoving(CurrentRectTranFighterAnimP1.get(), BackupRectTranFighterAnimP1.get(),
                   TargetRectTranFighterAnimP1.get(), {}, false);
    // Only this slide carries the caller's action, so the action is tied to one completion and not
    // to each of the three moves.
    PlayAnimMoving(CurrentRectTranFighterAnimP2.get(), BackupRectTranFighterAnimP2.get(),
                   TargetRectTranFighterAnimP2.get(), std::move(action), false);
}

// Puts the current rectangle at the backup's position and size, then moves it to the target's
// position. The backup is never changed, so each replay starts from the same place.
void ChooseFighterMenu::PlayAnimMoving(engine::RectTransform* currentRectTrans,
                                       engine::RectTransform* backupRectTrans,
                                       engine::RectTransform* targetRectTrans, std::function<void()> action,
                                       bool isDoSize) {
    if (currentRectTrans == nullptr || backupRectTrans == nullptr || targetRectTrans == nullptr) return;
    engine::Transform& moved = currentRectTrans->transform();
    moved.SetLocalPosition(backupRectTrans->transform().localPosition());
    currentRectTrans->SetSizeDelta(backupRectTrans->sizeDelta());
    engine::KillTweens(moved);
    engine::KillTweens(*currentRectTrans);
    valueMoving
        .Apply(
            engine::TweenLocalMove(moved, targetRectTrans->transform().localPosition(), valueMoving.Duration))
        .OnComplete([action] {
            if (action) action();
        });
    if (!isDoSize) return;
    // The setter runs on later frames, so it holds a Ref and tests it each time instead of keeping
    // a raw pointer.
    engine::Ref<engine::RectTransform> sized = currentRectTrans;
    const engine::Vector2 from = backupRectTrans->sizeDelta();
    const engine::Vector2 to = targetRectTrans->sizeDelta();
    valueMoving
        .Apply(engine::TweenFloat(
            *currentRectTrans, [] { return 0.0f; },
            [sized, from, to](float t) {
                if (engine::RectTransform* rect = sized.get()) {
                    // Blends linearly between the two sizes: from width 100 to 200, t = 0.25 gives
                    // 125.
                    rect->SetSizeDelta({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                }
            },
            1.0f, valueMoving.Duration))
        .OnComplete([action] {
            if (action) action();
        });
}

}  // namespace game
