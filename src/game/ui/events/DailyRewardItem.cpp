/*
 * Draws one calendar cell in two stages. Binding copies a config row and sets what the row alone
 * decides, such as portraits and frames; each redraw then reads the claim state from
 * DailyRewardManager and sets the outline, tick, greying and amounts. Awake has to run before
 * either, since it settles whether the cell is big and records the images to grey with their
 * original materials. Day cells use SetData and UpdateUI, milestone cells SetDataSpecial and
 * UpdateUISpecial, and both pairs end in ShowClaim and ShowReward. The cell only displays: it
 * marks no day and grants nothing.
 */
#include "game/ui/events/DailyRewardItem.h"

#include <string>

#include "engine/res/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"

namespace game {
namespace {

void SetActive(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
void SetActive(engine::Image* image, bool active) {
    if (image != nullptr) image->gameObject().SetActive(active);
}

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

std::shared_ptr<engine::Sprite> NoelSprite(const char* name) {
    const engine::SpriteAtlas* atlas = GlobalInfo::I()->UI_Noel_Atlas.get();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// The fighter's portrait in the named skin (the first skin when the name names none).
std::shared_ptr<engine::Sprite> AvatarOf(std::int32_t id, const std::string& nameSkin) {
    const auto& table = ConfigDataManager::configFighter;
    const ConfigFighterRecord* row = table ? table->GetRecord(id) : nullptr;
    if (row == nullptr) return nullptr;
    // The cast turns a negative index into a huge one, so the single bounds test below rejects it
    // too and the result is null.
    const std::size_t skin = static_cast<std::size_t>(GlobalInfo::GetIndextSkin(id, nameSkin));
    return skin < row->skinItems.size() ? row->skinItems[skin].AvatarSkin.shared() : nullptr;
}

// For a fighter reward Amount() holds the fighter's id, not a quantity.
bool SkinOwned(const RewardData& reward, const std::string& nameSkin) {
    const std::int32_t id = reward.Amount();
    return GameData::I()->IsUnlockSkin(id, GlobalInfo::GetIndextSkin(id, nameSkin));
}

}  // namespace

void DailyRewardItem::Awake() {
    isBig = Two.get() != nullptr;
    // Missing images are left out of the list, so a template may lack some of them.
    for (engine::Image* image : {BG.get(), Frame.get(), IconRewardOne.get(), AreaCharacterOne.get(),
                                 AvatarCharacterOne.get(), FrameCharacter.get()}) {
        if (image != nullptr) mListGrayImg.emplace_back(image);
    }
    for (const auto& plate : AmountBG) {
        if (plate) mListGrayImg.push_back(plate);
    }
    if (isBig) {
        for (engine::Image* image :
             {FrameTopOne.get(), FrameBottomOne.get(), IconRewardTwo.get(), AreaCharacterTwo.get(),
              FrameTopTwo.get(), AvatarCharacterTwo.get(), FrameBottomTwo.get()}) {
            if (image != nullptr) mListGrayImg.emplace_back(image);
        }
    }
    // Runs once the list is complete, so position i means the same image in both vectors;
    // ShowClaim restores by that position. The materials must be read here, before a claimed
    // redraw can replace them with the grey one.
    for (const auto& image : mListGrayImg) mDefaultMaterials.push_back(image->material());
    // The outline starts transparent, so the first FadeGlow has something to fade up from.
    if (engine::Image* glow = GlowOutline.get()) SetAlpha(*glow, 0.0f);
}

// The pointers are fetched afresh at each call and may be null, so users of a Side test them
// first.
DailyRewardItem::Side DailyRewardItem::SideOne() const {
    return {GlowOne.get(), IconRewardOne.get(), AreaCharacterOne.get(), AvatarCharacterOne.get(),
            AmountOneText.get()};
}

DailyRewardItem::Side DailyRewardItem::SideTwo() const {
    return {GlowTwo.get(), IconRewardTwo.get(), AreaCharacterTwo.get(), AvatarCharacterTwo.get(),
            AmountTwoText.get()};
}

void DailyRewardItem::SetData(const ConfigDailyRewardRecord& config) {
    Bind(config, DailyRewardManager::I()->GetIndexDay() + 1 == config.id, false);
}

void DailyRewardItem::SetDataSpecial(const ConfigDailyRewardRecord& config) {
    Bind(config, DailyRewardManager::I()->CounterStatusClaim() == config.id, true);
}

// A milestone is handled as a one-reward cell even on the big template, because special switches
// big off.
void DailyRewardItem::Bind(const ConfigDailyRewardRecord& config, bool current, bool special) {
    mConfig = config;
    mBound = true;
    const bool big = isBig && !special;
    ShowSelection(current, big);
    if (engine::Label* day = DayText.get()) day->SetText("Day " + std::to_string(config.id));
    if (engine::Image* bg = BG.get()) {
        GlobalInfo* info = GlobalInfo::I();
        bg->SetSprite(current ? info->BG_DR_Current.shared() : info->BG_DR_Normal.shared());
    }
    const RewardData& one = special ? config.RewardSpecial : config.RewardOne;
    const std::string& skinOne = special ? config.NameSkinSpecial : config.NameSkinOne;
    const Side sides[] = {SideOne(), SideTwo()};
    const RewardData* rewards[] = {&one, &config.RewardTwo};
    const std::string* skins[] = {&skinOne, &config.NameSkinTwo};
    // The second entry of the three arrays is read only for a big day cell.
    for (int i = 0; i < (big ? 2 : 1); ++i) {
        if (sides[i].icon != nullptr) sides[i].icon->SetSprite(GlobalInfo::I()->GetSpirteGold_M());
        // Only the picture is prepared here. Whether the portrait or the icon is visible depends
        // on ownership, which can change later, so ShowReward decides that at each redraw.
        if (rewards[i]->Type() == RewardType::CHARACTER && sides[i].avatar != nullptr)
            sides[i].avatar->SetSprite(AvatarOf(rewards[i]->Amount(), *skins[i]));
    }
    if (GameRemoteConfig::I()->IsEventNoel) SetNoelFrames(special);
}

void DailyRewardItem::ShowSelection(bool current, bool big) {
    SetActive(EffectSelect.get(), current);
    SetActive(GlowOne.get(), current);
    if (big) SetActive(GlowTwo.get(), current);
}

void DailyRewardItem::SetNoelFrames(bool special) {
    const char* frame = isBig && !special ? "FRAME_SPECIAL_REWARD" : "GUI_CANDY_FRAME_2";
    if (engine::Image* image = Frame.get()) image->SetSprite(NoelSprite(frame));
    if (engine::Image* image = FrameCharacter.get(); image != nullptr && (!isBig || special))
        image->SetSprite(NoelSprite("GUI_CANDY_FRAME_2"));
}

void DailyRewardItem::UpdateUI() {
    if (!mBound) return;
    DailyRewardManager* daily = DailyRewardManager::I();
    // Ids count from 1 and positions from 0: the cell with id 5 is today's when the day index is
    // 4, and its claim flag is at position 4.
    const bool selected = daily->GetIndexDay() + 1 == mConfig.id;
    const bool claimed = daily->GetStatusClaim(mConfig.id - 1);
    // Every redraw writes the label, so a popup kept open over midnight moves "Today" on.
    if (engine::Label* day = DayText.get())
        day->SetText(selected ? std::string("Today") : "Day " + std::to_string(mConfig.id));
    ShowClaim(selected, claimed);
    ShowReward(SideOne(), mConfig.RewardOne, mConfig.NameSkinOne, mConfig.RewardAlternative, claimed);
    if (isBig)
        ShowReward(SideTwo(), mConfig.RewardTwo, mConfig.NameSkinTwo, mConfig.RewardAlternative, claimed);
}

void DailyRewardItem::UpdateUISpecial(bool statusClaimSpecial) {
    if (!mBound) return;
    const bool selected = DailyRewardManager::I()->CounterStatusClaim() == mConfig.id;
    ShowClaim(selected, statusClaimSpecial);
    ShowReward(SideOne(), mConfig.RewardSpecial, mConfig.NameSkinSpecial, mConfig.RewardSpecialAlternative,
               statusClaimSpecial);
}

void DailyRewardItem::ShowClaim(bool selected, bool claimed) {
    FadeGlow(selected && !claimed);
    SetActive(TickDone.get(), claimed);
    const std::shared_ptr<engine::Material>& grey = GlobalInfo::I()->GreyMaterial.shared();
    // An unclaimed redraw puts the stored materials back, so greying is fully reversible.
    for (std::size_t i = 0; i < mListGrayImg.size(); ++i) {
        if (engine::Image* image = mListGrayImg[i].get())
            image->SetMaterial(claimed ? grey : mDefaultMaterials[i]);
    }
    // The selection was set when the cell was bound; a redraw only switches it off, once the
    // reward is claimed.
    if (!claimed) return;
    SetActive(EffectSelect.get(), false);
    SetActive(GlowOne.get(), false);
    SetActive(GlowTwo.get(), false);
}

void DailyRewardItem::FadeGlow(bool lit) {
    engine::Image* glow = GlowOutline.get();
    if (glow == nullptr) return;
    // An earlier redraw may have left the endless pulse running, and it would go on changing the
    // same alpha as the new fade.
    engine::KillTweens(*glow);
    // The callback runs half a second later, when the image may be gone, so it holds a Ref and
    // tests it instead of keeping the raw pointer.
    engine::Ref<engine::Image> target = glow;
    const bool pulse = lit;
    engine::TweenFade(*glow, lit ? 1.0f : 0.0f, kGlowSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([target, pulse] {
            engine::Image* image = target.get();
            if (image == nullptr || !pulse) return;
            // From full alpha the outline falls to 0.5 in half a second and rises again in the
            // next, until the next FadeGlow stops it.
            engine::TweenFade(*image, kGlowPulseAlpha, kGlowSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        });
}

void DailyRewardItem::ShowReward(const Side& side, const RewardData& reward, const std::string& nameSkin,
                                 const RewardData& alternative, bool claimed) const {
    const bool fighter = reward.Type() == RewardType::CHARACTER;
    const bool ownedWithSkin = fighter && SkinOwned(reward, nameSkin);
    // A claim can itself make the skin owned; without the claimed test the cell would switch to
    // the alternative right after granting the fighter.
    const bool showFighter = fighter && (!ownedWithSkin || claimed);
    SetActive(side.icon, !showFighter);
    SetActive(side.area, showFighter);
    if (side.amount == nullptr) return;
    std::int32_t amount = reward.Amount();
    if (showFighter) {
        // A fighter's Amount() is its id, so id 7 must read "x1" and not "x7". If the skin is
        // already owned and the day unclaimed, an alternative of 500 reads "x500".
        amount = 1;
    } else if (fighter) {
        amount = alternative.Amount();
    }
    side.amount->SetText("x" + std::to_string(amount));
}

}  // namespace game
