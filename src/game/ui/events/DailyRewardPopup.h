#pragma once
// The login calendar at "Popup/DailyRewardPopup": a cell per calendar day in rows, the cumulative
// milestone cells, the claimed-days bar, and buttons to claim today, to make up the newest missed day
// for a rewarded advertisement once today is claimed, and to close.
//
//   CanvasManager::Push("Popup/DailyRewardPopup", {continuation});   // run when it is closed
//
// A claim (or a recovery) marks the day, then grants everything it earns (the day's reward, its
// second reward, the milestone it reaches) and saves, and only then shows each grant in its own
// reward popup, one after the other; the calendar fades back in after the last one.
// While today is claimed the countdown to the next UTC midnight runs on NextClaimButton.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/ConfigDailyReward.h"
#include "game/ui/events/DailyRewardItem.h"
#include "game/ui/events/DailyRewardRowItem.h"

namespace engine {
class SceneObject;
}

namespace game {

class ChooseFighterMenu;

class DailyRewardPopup : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Popup/DailyRewardPopup";
    static constexpr const char* kReason = "Claim Daily Reaward";
    static constexpr float kTitleNoelX = 175.0f;
    static constexpr float kBarSeconds = 1.5f;
    static constexpr float kFlashSeconds = 0.75f;
    static constexpr float kScrollSeconds = 0.5f;
    // Up to this many claimed days the rows scroll to the top, past it to the bottom.
    static constexpr std::int32_t kScrollTopClaims = 12;

    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Label> TitleText;
    engine::Ref<engine::Label> CurrentDayText;
    engine::Ref<engine::Label> LoginText;
    engine::Ref<engine::ScrollRect> ScrollItems;
    engine::Ref<DailyRewardRowItem> RowItemPrefab;
    std::vector<engine::Ref<DailyRewardItem>> SpecialRewardItem;
    engine::Ref<engine::Image> ProgressBar;
    engine::Ref<engine::Image> ProgressBarWhite;
    engine::Ref<engine::Label> ProgessText;
    engine::Ref<engine::Button> ClaimButton;
    engine::Ref<engine::Button> NextClaimButton;
    engine::Ref<engine::Button> RecoverButton;
    engine::Ref<engine::Label> NextClaimText;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, TitleText, CurrentDayText, LoginText, ScrollItems,
                           RowItemPrefab, SpecialRewardItem, ProgressBar, ProgressBarWhite, ProgessText,
                           ClaimButton, NextClaimButton, RecoverButton, NextClaimText, BackButton,
                           AreaEventNoel)

    // Day cells per row for a table of `count` rows: the given lengths in turn, the last one again
    // once they run out, and a shorter final row for what is left.
    static std::vector<std::int32_t> CutRows(std::int32_t count, const std::vector<std::int32_t>& lengths);
    // The newest unclaimed position below today (from today - 1 down to 0); the start position when
    // every one of them is claimed.
    static std::int32_t MissedDay();

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override;

    void OnClaimInDay();
    void Recover();
    void Claim(std::int32_t indexDay);
    void Back();
    void UpdateUI();

    const std::vector<DailyRewardRowItem*>& rows() const { return mListDailyRewardRow; }
    const std::vector<DailyRewardItem*>& cells() const { return mListDailyRewardItem; }

protected:
    void Awake() override;
    void Update() override;

private:
    // What one grant put in the player's hands, for its reward popup.
    struct Shown {
        RewardData reward;
        std::string nameSkin;
        bool milestone = false;
        bool fadeInFirst = false;  // the calendar fades back in as this one shows
    };

    void BuildRows();
    void BindMilestones();
    void WriteLoginText();
    void UpdateProgress(std::int32_t count, std::int32_t n);
    bool IsDay(std::int32_t indexDay) const;
    Shown GrantByFighterRule(const RewardData& reward, const std::string& nameSkin,
                             const RewardData& alternative, ChooseFighterMenu* menu) const;
    void ShowNext();
    void FadeIn();
    void FadeOutThen(std::function<void()> then);

    std::vector<DailyRewardRowItem*> mListDailyRewardRow;
    std::vector<DailyRewardItem*> mListDailyRewardItem;
    std::vector<ConfigDailyRewardRecord> mListConfig;
    std::vector<ConfigDailyRewardRecord> mListSpecial;  // the milestone rows, in table order
    std::vector<Shown> mPending;                        // granted, still to be shown
    std::function<void()> mAction;
    bool mRedrawn = false;  // the calendar was redrawn in the running claim's chain
    bool mClosing = false;
};

}  // namespace game
