#pragma once
// The random free reward at "Popup/RandomFreeAdsPopup": the rows of the random table (fighters in
// a skin, gold, dice rolls) and a button that, for one rewarded advertisement, draws one row by
// the rows' weights. The drawn row is granted and saved as soon as the advertisement's reward
// arrives; the reward box then plays, the reward popup shows the row and the row is highlighted.
// The popup stays for another draw while an available fighter is still locked; once every one is
// owned it runs its continuation and closes.
//
//   CanvasManager::Push("Popup/RandomFreeAdsPopup", {std::function<void()>(restoreMenu)});
//
// The draw: r uniform in [0, 100000); the first row whose weight is above what is left of r. An
// owned row weighs -1 and so gives 1 back to r; whatever no row takes falls to the last row that
// can still be drawn.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/ui/events/RandomItems.h"

namespace game {

class RandomFreeAdsPopup : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Popup/RandomFreeAdsPopup";
    static constexpr float kScrollSeconds = 0.25f;

    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::ScrollRect> ScrollViewItems;
    engine::Ref<RandomItems> RandomItemsPrefab;      // a fighter row
    engine::Ref<RandomItems> RandomItemsGoldPrefab;  // a gold row
    engine::Ref<RandomItems> RandomItemsDicePrefab;  // a dice row
    engine::Ref<engine::Button> ClaimButton;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, ScrollViewItems, RandomItemsPrefab,
                           RandomItemsGoldPrefab, RandomItemsDicePrefab, ClaimButton, BackButton,
                           AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { Back(); }

    void Claim();
    void Back();
    void UpdateUI();
    // The draw over the rows' weights, r from the engine's random source.
    std::int32_t RandomReward();
    // The draw for a given r in [0, 100000).
    static std::int32_t RandomReward(const std::vector<std::int32_t>& chances, std::int32_t r);

    const std::vector<engine::Ref<RandomItems>>& Items() const { return mListRandomItems; }
    std::int32_t CurrentID() const { return mCurrentID; }

protected:
    void Awake() override;

private:
    void OnReward();
    void ShowDrawn();
    void AfterRewardPopup();
    void Close();
    static bool AnyAvailableFighterLocked();

    std::vector<engine::Ref<RandomItems>> mListRandomItems;
    std::int32_t mCurrentID = -1;
    bool mClaimed = false;
    std::function<void()> mAction;
    BoardGrant mDrawn;
};

}  // namespace game
