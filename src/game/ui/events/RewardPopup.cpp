/*
 * Presents one reward in a popup and, once it is dismissed, runs the caller's continuation; it
 * claims nothing itself. Init unpacks the parameters and calls UpdateUI, which either draws an
 * icon, text and plate from LookOf or hands a fighter to PickFighterLook. Continue starts the
 * fade-out, and CloseAndContinue pops the popup and then runs the continuation. mClosing guards
 * that path and is reset by Init at each opening.
 */
#include "game/ui/events/RewardPopup.h"

#include <any>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"
#include "game/ui/events/RewardItems.h"

namespace game {
namespace {

template <class T>
T ParamAt(const brume::InitParams& params, std::size_t index) {
    // A missing parameter reads as a default value instead of failing.
    if (index >= params.size()) return T{};
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a skin name passed as a string literal is not a std::string and reads as empty.
    const T* value = std::any_cast<T>(&params[index]);
    return value ? *value : T{};
}

engine::RectTransform* RectOf(engine::Image* image) {
    return image ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// The first booster row of that kind; null without one.
const ConfigBoosterRecord* BoosterRow(BoosterType type) {
    const auto& table = ConfigDataManager::configBooster;
    if (!table) return nullptr;
    for (const ConfigBoosterRecord& row : table->records) {
        if (row.boosterType == type) return &row;
    }
    return nullptr;
}

std::string BoosterText(BoosterType type, bool boosterPopupOpen, const char* otherwise) {
    if (!boosterPopupOpen) return otherwise;
    // With the booster popup open, the text comes from the booster's config row, or is empty
    // without one; otherwise the fixed wording is used.
    const ConfigBoosterRecord* row = BoosterRow(type);
    return row ? row->content : std::string();
}

}  // namespace

void RewardPopup::Awake() {
    ShowAreaEventNoel(AreaEventNoel.get());
    // Read once here because UpdateUI overwrites the plate's width; gold and dice rewards go back
    // to this one.
    if (engine::RectTransform* plate = RectOf(AmountBG.get())) originalAmountBG_Size = plate->sizeDelta();
    if (engine::Button* button = ContinueButton.get())
        button->onClick.AddListener(this, [this] { Continue(); });
}

void RewardPopup::Init(const brume::InitParams& initParams) {
    mReward = ParamAt<RewardData>(initParams, 0);
    mContinuation = ParamAt<std::function<void()>>(initParams, 1);
    mNameSkin = ParamAt<std::string>(initParams, 2);
    // Without this reset, a reopened popup would ignore Continue, since the last closing left the
    // flag true.
    mClosing = false;
    UpdateUI();
}

void RewardPopup::UpdateUI() {
    GlobalInfo::I()->AnimFadePopup(Holder.get(), false, {});
    const bool fighter = mReward.Type() == RewardType::CHARACTER;
    if (engine::SceneObject* area = AreaFighterInfomation.get()) area->SetActive(fighter);
    if (engine::SceneObject* area = AreaIcon.get()) area->SetActive(!fighter);
    if (engine::Image* plate = AmountBG.get()) plate->gameObject().SetActive(!fighter);
    if (fighter) {
        PickFighterLook();
        // The icon, text and plate width keep their old values; the areas holding the icon and
        // plate were just hidden.
        return;
    }
    const Look look = LookOf(mReward);
    if (engine::Image* icon = IconReward.get()) icon->SetSprite(look.icon);
    if (engine::Label* text = RewardText.get()) text->SetText(look.text);
    if (engine::RectTransform* plate = RectOf(AmountBG.get()))
        plate->SetSizeDelta({look.plateWidth, originalAmountBG_Size.y});
}

RewardPopup::Look RewardPopup::LookOf(const RewardData& reward) const {
    GlobalInfo* info = GlobalInfo::I();
    const bool boosterOpen = brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIBoosterPopup) != nullptr;
    // The starting look is no icon, the plain amount and the original width. GOLD and DICE replace
    // only the icon, and a type without a case keeps it whole.
    Look look{nullptr, std::to_string(reward.Amount()), originalAmountBG_Size.x};
    const float boosterWidth = boosterOpen ? kPlateWidthBoosterRow : kPlateWidthBooster;
    switch (reward.Type()) {
        case RewardType::GOLD:
            look.icon = info->GetSpirteGold_M();
            break;
        case RewardType::CUSTOM:
            look = {info->IconAds.shared(), "Remove Ads", kPlateWidthBooster};
            break;
        case RewardType::HPBOOST:
            look = {info->IconHP.shared(), BoosterText(BoosterType::HP, boosterOpen, "Full Health"),
                    boosterWidth};
            break;
        case RewardType::DMGBOOST:
            // The damage booster also changes its icon with the booster popup, not just its text
            // and width.
            look = {boosterOpen ? info->IconDMG.shared() : info->IconDMG_X4.shared(),
                    BoosterText(BoosterType::DMG, boosterOpen, "Full Power"), boosterWidth};
            break;
        case RewardType::MPBOOST:
            look = {info->IconMP.shared(), BoosterText(BoosterType::MP, boosterOpen, "Full Energy"),
                    boosterOpen ? kPlateWidthEnergyRow : kPlateWidthBooster};
            break;
        case RewardType::DICE:
            look.icon = info->IconDice.shared();
            break;
        default:
            break;
    }
    return look;
}

// A name that is no skin of the fighter but not empty is a hat, worn on the skin that carries hats.
void RewardPopup::PickFighterLook() {
    // For a fighter reward the amount field holds the fighter's id.
    const std::int32_t id = mReward.Amount();
    mFighterSkin = GlobalInfo::GetIndextSkin(id, mNameSkin);
    // Index 0 also stands for a name that was not found. A hat's name therefore gives 0 first,
    // then the index of the NameSkinMask skin, while the mask lookup below finds the hat itself.
    // An empty name stays on skin 0.
    if (mFighterSkin == 0 && !mNameSkin.empty())
        mFighterSkin = GlobalInfo::GetIndextSkin(id, GlobalInfo::NameSkinMask);
    mFighterSkinMask = GlobalInfo::GetIndextSkinMask(id, mNameSkin);
    StatFighterItems* area = AreaP1.get();
    const auto& table = ConfigDataManager::configFighter;
    const ConfigFighterRecord* row = table ? table->GetRecord(id) : nullptr;
    // Both indices are already stored, so they hold even when there is no panel or config row to
    // preview.
    if (area == nullptr || row == nullptr) return;
    RewardItems::PreviewFighter(area, *row, true, mFighterSkin, mFighterSkinMask);
}

void RewardPopup::Continue() {
    // A second press while fading out would run the continuation, and so a reward chain's next
    // step, twice.
    if (std::exchange(mClosing, true)) return;
    PlayMenuSound(MenuSoundIndex::BACK);
    if (engine::CanvasGroup* group = Holder.get()) {
        GlobalInfo::I()->AnimFadePopup(group, true, [this] { CloseAndContinue(); });
    } else {
        // With no panel to fade, it closes at once, so the continuation still runs.
        CloseAndContinue();
    }
}

void RewardPopup::CloseAndContinue() {
    // Moved to a local before Pop: a continuation that opens this popup again makes Init assign
    // mContinuation, which must not replace the function while it is running.
    std::function<void()> continuation = std::exchange(mContinuation, {});
    Pop();
    if (continuation) continuation();
}

}  // namespace game
