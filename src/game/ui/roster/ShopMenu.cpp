/*
 * Runs the shop screen: builds the gold cards once, switches between the pack and gold tabs and
 * refreshes the cards. Awake prepares what lasts between visits; Init, run on an opening, resets
 * the closing flag, fades the panel in and calls UpdateUI, so the cards must have had their
 * SetData from Awake by then. While the menu is enabled, a pack event from the game data also
 * refreshes the pack cards. The tab code shares mTapType: ClickTap sets it before the fades start,
 * and a finished glow fade reads it to decide whether to pulse.
 */
#include "game/ui/roster/ShopMenu.h"

#include <any>

#include "engine/res/Instantiate.h"
#include "engine/res/SpriteAtlas.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/roster/ShopCameraHolder.h"

namespace game {
namespace {

constexpr float kTabFadeSeconds = 0.5f;
constexpr float kGlowPulseAlpha = 0.5f;

}  // namespace

void ShopMenu::Awake() {
    ApplyWinterLook();
    MakeGoldCards();
    for (const engine::Ref<ShopPackContentItem>& card : PackContent) {
        if (ShopPackContentItem* c = card.get()) c->SetData(this);
    }
    if (engine::Button* back = BackButton.get()) back->onClick.AddListener(this, [this] { Back(); });
    for (std::size_t i = 0; i < Taps.size(); ++i) {
        const auto tab = static_cast<TapType>(i);
        if (engine::Button* b = Taps[i].get())
            b->onClick.AddListener(this, [this, tab] { ClickTap(tab, true); });
    }
    // mTapType is still None here, so this first call gets past the same-tab check in ClickTap and
    // puts the widgets of both tabs in a matching state, without a click sound.
    ClickTap(TapType::Pack, false);
}

void ShopMenu::ApplyWinterLook() {
    const bool noel = GameRemoteConfig::I()->IsEventNoel;
    // Called before the early return, so the background helper also runs when the event is off.
    // The changes below are made for winter alone and are not undone later; the look is settled
    // once, in Awake.
    GlobalInfo::CheckBacgroundOnEvent(BG.get(), noel);
    if (!noel) return;
    const auto& atlas = GlobalInfo::I()->UI_Noel_Atlas;
    if (atlas) {
        for (const auto& icon : IconReward) {
            if (engine::Image* i = icon.get()) i->SetSprite(atlas->GetSprite("GUI_ICON_COIN_SMALL"));
        }
        for (const auto& tag : IconSaleTag) {
            if (engine::Image* i = tag.get()) i->SetSprite(atlas->GetSprite("BG_SALE_TAG"));
        }
    }
    for (const auto& snow : SnowBG) ShowObject(snow, true);
}

void ShopMenu::MakeGoldCards() {
    ShopGoldItem* prefab = GoldContentPrefab.get();
    const auto& table = ConfigDataManager::configShopGold;
    if (prefab == nullptr) return;
    if (table) {
        for (const ConfigShopGoldRecord& row : table->records) {
            engine::SceneObject* made =
                engine::Instantiate(&prefab->gameObject(), prefab->gameObject().parent());
            ShopGoldItem* card = made->GetComponent<ShopGoldItem>();
            card->SetData(row, this);
            mListShopGoldItems.emplace_back(card);
        }
    }
    // The template has no row of its own, so it must not stay visible as a card. It is hidden even
    // when the table is missing.
    prefab->gameObject().SetActive(false);
}

void ShopMenu::OnEnable() {
    // A refresh sent while the menu is disabled does not reach it, because OnDisable removes this
    // listener; the UpdateUI call in Init catches up at the next opening.
    GameData::EventUpdateUIContentPackShop.Add(this, [this] { UpdateContentPack(); });
}

void ShopMenu::OnDisable() { GameData::EventUpdateUIContentPackShop.Remove(this); }

void ShopMenu::Init(const brume::InitParams& initParams) {
    BaseUIMenu::Init(initParams);
    // The previous visit's Back left this true. Without the reset, Back would do nothing from the
    // second visit on.
    mClosing = false;
    ShopCameraHolder::Show(true);
    FadePanel(Holder.get(), true);
    UpdateUI();
}

void ShopMenu::UpdateUI() {
    for (const engine::Ref<ShopGoldItem>& card : mListShopGoldItems) {
        if (ShopGoldItem* c = card.get()) c->UpdateUI();
    }
    UpdateContentPack();
}

void ShopMenu::UpdateContentPack() {
    for (const engine::Ref<ShopPackContentItem>& card : PackContent) {
        if (ShopPackContentItem* c = card.get()) c->UpdateUI();
    }
}

void ShopMenu::ClickTap(TapType tapType, bool isPlaySound) {
    // A tap on the open tab stops before the sound, so it neither clicks nor restarts the fades.
    if (tapType == mTapType) return;
    if (isPlaySound) PlayMenuSound(MenuSoundIndex::CLICK);
    mTapType = tapType;
    for (int i = 0; i < static_cast<int>(TapType::Length); ++i) FadeTab(i, i == static_cast<int>(tapType));
}

void ShopMenu::FadeTab(int tab, bool selected) {
    const auto at = static_cast<std::size_t>(tab);
    const float alpha = selected ? 1.0f : 0.0f;
    if (engine::Image* glow = at < GlowImg.size() ? GlowImg[at].get() : nullptr) {
        // A pulse loops without end, so it has to be killed before the new fade, or both would
        // drive the same alpha.
        engine::KillTweens(*glow);
        engine::Ref<engine::Image> pulse(glow);
        engine::TweenFade(*glow, alpha, kTabFadeSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, pulse] {
                engine::Image* selectedGlow = pulse.get();
                // Checked when the fade ends, not when it starts: a deselected glow arrives here
                // too and must rest at alpha 0 instead of pulsing.
                const auto index = static_cast<std::size_t>(mTapType);
                if (selectedGlow == nullptr || index >= GlowImg.size() ||
                    GlowImg[index].get() != selectedGlow)
                    return;
                engine::KillTweens(*selectedGlow);
                // Runs from 1.0 down to 0.5 and back, half a second each way, so a full pulse
                // takes one second. It lasts until the next FadeTab kills it.
                engine::TweenFade(*selectedGlow, kGlowPulseAlpha, kTabFadeSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Yoyo);
            });
    }
    if (engine::Image* inline_ = at < InlineImg.size() ? InlineImg[at].get() : nullptr) {
        engine::KillTweens(*inline_);
        engine::TweenFade(*inline_, alpha, kTabFadeSeconds).SetEase(engine::Ease::Linear);
    }
    if (engine::CanvasGroup* content = at < ContentPack.size() ? ContentPack[at].get() : nullptr) {
        // Alpha alone does not stop touches, so the tab being left gives them up at once, before
        // its fade has finished.
        content->SetBlocksRaycasts(selected);
        FadePanel(content, selected);
    }
}

void ShopMenu::HandleSafeChoice() {
    BaseUIMenu::HandleSafeChoice();
    Back();
}

// A second Back while the closing fade runs does nothing: the main menu opens once.
void ShopMenu::Back() {
    if (mClosing) return;
    mClosing = true;
    PlayMenuSound(MenuSoundIndex::BACK);
    FadePanel(Holder.get(), false, [this] {
        ShopCameraHolder::Show(false);
        brume::CanvasManager::Push(GlobalInfo::UIChooseFighterMenu, {std::any(false)});
        Pop();
    });
}

}  // namespace game
