/*
 * Shows one reward of the battle pass and lets the player take it. SetData stores the row and pins
 * the item along the track, UpdateUI works out whether it is lit and claimable, and OnClaim
 * records the claim and grants the reward. mIsSpecial decides throughout which progress and which
 * claimed status apply. That status lives in DailyRewardManager, so the display is correct only
 * after a fresh UpdateUI, and Claim passes the menu's redraw along as the callback.
 */
#include "game/ui/events/BattlePassItem.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/GameTracking.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/events/BattlePassMenu.h"

namespace game {
namespace {

void SetNoelSprite(const engine::Ref<engine::Image>& image, const char* name) {
    const auto& atlas = GlobalInfo::I()->UI_Noel_Atlas;
    // Does nothing without an image or the atlas, so the template's sprite remains.
    if (engine::Image* target = image.get(); target && atlas) target->SetSprite(atlas->GetSprite(name));
}

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* target = image.get()) target->gameObject().SetActive(shown);
}

void Place(const engine::Ref<engine::Image>& image, engine::Vector2 size, engine::Vector2 position) {
    engine::Image* target = image.get();
    engine::RectTransform* rect =
        target ? target->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

// The portrait of the fighter in the named skin, or in its hat-wearing skin when the name is no skin.
std::shared_ptr<engine::Sprite> Avatar(std::int32_t id, const std::string& nameSkin) {
    const ConfigFighterRecord* row =
        ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
    if (row == nullptr) return nullptr;
    std::int32_t index = GlobalInfo::GetIndextSkin(id, nameSkin);
    // Index 0 is treated as "name not found", which is why it leads to a second lookup instead of
    // being used directly.
    if (index == 0) index = GlobalInfo::GetIndextSkin(id, GlobalInfo::NameSkinMask);
    // The result of the second lookup is checked against the row's list, so a mismatch gives no
    // portrait instead of reading past its end.
    if (index < 0 || static_cast<std::size_t>(index) >= row->skinItems.size()) return nullptr;
    return row->skinItems[static_cast<std::size_t>(index)].AvatarSkin.shared();
}

bool OpensPopup(const RewardData& reward) {
    // For a fighter the amount is its id, so this test passes for ids from 1 upward.
    return reward.Amount() >= 1 && reward.Type() != RewardType::CUSTOM;
}

}  // namespace

BattlePassMenu* BattlePassItem::ParentMenu() const { return mParentMenu.get(); }

void BattlePassItem::SetData(const ConfigBattlePassRecord& config, BattlePassMenu* parentMenu,
                             float maxLevel) {
    mConfig = config;
    mParentMenu = parentMenu;
    if (GameRemoteConfig::I()->IsEventNoel) ApplyNoelLook();
    if (engine::Button* button = ClaimButton.get()) {
        button->onClick.AddListener(this, [this] { Claim(); });
    }
    // The item's share of the track: level 5 of 20 gives 0.25. The cast avoids whole-number
    // division, and a maximum of zero puts the item at the start.
    mPercentProgress = maxLevel > 0.0f ? static_cast<float>(mConfig.level) / maxLevel : 0.0f;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        // Equal minimum and maximum anchors tie the item to one point of its parent, so it keeps
        // its share of the track at any width.
        rect->SetAnchorMin({mPercentProgress, 0.5f});
        rect->SetAnchorMax({mPercentProgress, 0.5f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void BattlePassItem::ApplyNoelLook() {
    SetNoelSprite(FrameTop, mIsBig ? GlobalInfo::GUI_SPECIAL_FRAME_0 : GlobalInfo::GUI_CANDY_FRAME_0);
    SetNoelSprite(FrameBottom, mIsBig ? GlobalInfo::GUI_SPECIAL_FRAME_1 : GlobalInfo::GUI_CANDY_FRAME_1);
    SetNoelSprite(PriceBG, mIsBig ? GlobalInfo::NODE_SPECIAL : GlobalInfo::NODE_NORMAL);
    if (mIsBig) {
        Place(FrameTop, {143.0f, 20.0f}, {0.0f, 3.8f});
        Place(FrameBottom, {143.0f, 123.0f}, {0.0f, 3.82f});
    }
    SetNoelSprite(PriceBG_Enable, GlobalInfo::NODE_SPECIAL_ACTIVE);
    // The slots follow the numbering of RewardType, the same order UpdateIcons relies on.
    if (!IconReward.empty()) SetNoelSprite(IconReward[0], GlobalInfo::SHOP_COIN_2);
    if (IconReward.size() > 3) SetNoelSprite(IconReward[3], GlobalInfo::GUI_ICON_BATTLE_PASS_CHEST);
}

bool BattlePassItem::Claimed() const {
    DailyRewardManager* daily = DailyRewardManager::I();
    return mIsSpecial ? daily->GetStatusBattlePassSpecial(mConfig.id)
                      : daily->GetStatusBattlePassNormal(mConfig.id);
}

void BattlePassItem::UpdateIcons() {
    const RewardType type = mConfig.reward.Type();
    // A slot's position is compared with the numeric value of RewardType, so changing the order of
    // either the enum or the template's list would show the wrong picture.
    for (std::size_t i = 0; i < IconReward.size(); ++i)
        Show(IconReward[i], static_cast<RewardType>(i) == type);
    // Slot 2 holds the portrait, which depends on the fighter and is therefore set at run time;
    // the reward's amount serves as the fighter id.
    if (type == RewardType::CHARACTER && IconReward.size() > 2) {
        if (engine::Image* avatar = IconReward[2].get())
            avatar->SetSprite(Avatar(mConfig.reward.Amount(), mConfig.NameSkin));
    }
}

void BattlePassItem::UpdateUI() {
    Show(IconAds, false);
    UpdateIcons();
    const std::int32_t progress = BattlePassMenu::Progress(mIsSpecial);
    if (engine::Label* price = PriceText.get()) price->SetText(std::to_string(mConfig.level));
    const RewardType type = mConfig.reward.Type();
    // Only these types have an amount worth reading as a quantity; for a fighter it is an id, so
    // the label is hidden.
    const bool counted = type == RewardType::GOLD || type == RewardType::DIAMOND || type == RewardType::DICE;
    if (engine::Label* amount = AmountText.get()) {
        amount->gameObject().SetActive(counted);
        amount->SetText(std::to_string(mConfig.reward.Amount()));
    }

    // Reaching the level exactly is enough: at level 5, progress 4 stays dark and 5 lights up,
    // until the reward is claimed.
    const bool lit = progress >= mConfig.level && !Claimed();
    Show(GlowFrame, lit);
    Show(EffectGlow, lit);
    if (engine::Image* glow = PriceBG_Enable.get()) {
        glow->gameObject().SetActive(lit);
        // The glow loops forever and UpdateUI can run many times, so the old tween is stopped
        // first, also when the item goes dark.
        engine::KillTweens(*glow);
        if (lit) {
            glow->SetAlpha(0.0f);
            engine::TweenFade(*glow, 1.0f, BattlePassMenu::kPriceGlowSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    // A special reward can be lit yet locked: it glows to show that the level is reached, but the
    // button stays hidden until advertisement mode or premium ownership opens it.
    const bool premiumLocked =
        mIsSpecial && !BattlePassMenu::IsAdsMode() && !BattlePassMenu::IsPremiumOwned();
    mCanClaim = lit && !premiumLocked;
    if (engine::Button* button = ClaimButton.get()) button->gameObject().SetActive(mCanClaim);
    if (engine::SceneObject* area = AreaGlow.get()) area->SetActive(mCanClaim);
}

void BattlePassItem::Claim() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    OnClaim(BattlePassMenu::CurrentRedraw());
}

void BattlePassItem::OnClaim(std::function<void()> callback) {
    // Works on copies, because an owned skin swaps the reward below while the stored row must stay
    // as it was for later redraws.
    RewardData reward = mConfig.reward;
    std::string nameSkin = mConfig.NameSkin;
    GameData* profile = GameData::I();
    const std::int32_t id = reward.Amount();
    if (reward.Type() == RewardType::CHARACTER && !nameSkin.empty() && profile->IsUnlockedFighter(id)) {
        // The name is looked up among the ordinary skins first; 0 means it is not one of them, so
        // ownership is then checked in the separate mask list.
        const std::int32_t skin = GlobalInfo::GetIndextSkin(id, nameSkin);
        const bool owned = skin != 0
                               ? profile->IsUnlockSkin(id, skin)
                               : profile->IsUnlockSkinMask(id, GlobalInfo::GetIndextSkinMask(id, nameSkin));
        if (owned) {
            reward = mConfig.reward_Alternative;
            // Cleared so that the replacement reward is not granted with the skin that the player
            // already owns.
            nameSkin.clear();
        }
    }
    // The claim is recorded before ClaimReward gets the callback, so a redraw run from it finds
    // the item claimed and hides its button.
    DailyRewardManager* daily = DailyRewardManager::I();
    if (mIsSpecial) {
        daily->SetStatusBattlePassSpecial(mConfig.id);
        // Special claims are tracked in advertisement mode only, normal ones each time.
        if (BattlePassMenu::IsAdsMode()) GameTracking::TrackClaimBattlepass(mConfig.id, true);
    } else {
        daily->SetStatusBattlePassNormal(mConfig.id);
        GameTracking::TrackClaimBattlepass(mConfig.id, false);
    }
    profile->ClaimReward(reward.Type(), reward.Amount(), kClaimReason, BattlePassMenu::kPath,
                         OpensPopup(reward), std::move(callback), nameSkin);
}

void BattlePassItem::PlayAnimAreaFrame() {
    engine::RectTransform* frame = AreaFrame.get();
    if (frame == nullptr) return;
    engine::Transform& place = frame->gameObject().transform();
    // A pulse still running is stopped first, so that two tweens do not drive the same scale.
    engine::KillTweens(place);
    engine::TweenScale(place, kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(kPulseLoops, engine::LoopType::Yoyo);
}

}  // namespace game
