/*
 * Fills the cells of the dice ring and redraws them as skins are won and the token moves. A side
 * clones its template once per row, keeps the clones in row order in ListItems and places them by
 * sibling order. SetData must run first, since the later calls work from the stored row.
 */
#include "game/ui/events/DiceEventCells.h"

#include <string>

#include "engine/res/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/events/DiceEventReward.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.get()) i->gameObject().SetActive(shown);
}

}  // namespace

// --- DiceRewardItem ----------------------------------------------------------------------------

void DiceRewardItem::SetData(const ConfigDiceEventRecord& row) {
    mConfig = row;
    // Taken from the configured reward, not the one shown, so the cell keeps its special
    // background and stays open to UpdateUI after switching to the alternative.
    mIsCharacter = row.Reward.Type() == RewardType::CHARACTER;
    ShowReward(ShownBoardReward(row.Reward, row.NameSkin, row.RewardAlternative));
}

void DiceRewardItem::UpdateUI() {
    if (!mIsCharacter) return;
    ShowReward(ShownBoardReward(mConfig.Reward, mConfig.NameSkin, mConfig.RewardAlternative));
}

void DiceRewardItem::ShowReward(const RewardData& reward) {
    const bool fighter = reward.Type() == RewardType::CHARACTER;
    Show(RewardIcon, !fighter);
    if (engine::Label* amount = AmountText.get()) {
        amount->gameObject().SetActive(!fighter);
        if (!fighter) amount->SetText(std::to_string(reward.Amount()));
    }
    if (engine::SceneObject* area = AreaCharacter.get()) area->SetActive(fighter);
    // For a fighter reward the amount picks the portrait instead of being shown as a number.
    if (fighter) {
        if (engine::Image* avatar = Avatar.get())
            avatar->SetSprite(SkinPortrait(reward.Amount(), mConfig.NameSkin));
    }
}

void DiceRewardItem::UpdateStatusReward(std::int32_t index) {
    const GlobalInfo* info = GlobalInfo::I();
    if (info == nullptr) return;
    // With the token on 5, cell 5 gets the active background, 0 to 4 turn grey and 6 onwards stay
    // plain. A null material takes the grey off when a new lap begins.
    const bool underToken = mConfig.id == index;
    if (engine::Image* bg = BG.get()) {
        const auto& sprite = mIsCharacter ? (underToken ? info->BG_DE_Special_Active : info->BG_DE_Special)
                                          : (underToken ? info->BG_DE_Normal_Active : info->BG_DE_Normal);
        bg->SetSprite(sprite.shared());
    }
    const bool passed = mConfig.id < index;
    for (const engine::Ref<engine::Image>& image : {BG, RewardIcon, Avatar}) {
        if (engine::Image* i = image.get()) i->SetMaterial(passed ? info->GreyMaterial.shared() : nullptr);
    }
}

// --- RowDiceRewardItem ---------------------------------------------------------------------------

void RowDiceRewardItem::SetData(const std::vector<ConfigDiceEventRecord>& rows, bool isFirstSibling) {
    DiceRewardItem* prefab = DiceRewardItemPrefab.get();
    if (prefab == nullptr) return;
    engine::SceneObject* parent = prefab->gameObject().parent();
    for (const ConfigDiceEventRecord& row : rows) {
        DiceRewardItem* cell = engine::Instantiate(prefab, parent, false);
        cell->gameObject().SetActive(true);
        cell->SetData(row);
        if (isFirstSibling) cell->gameObject().SetAsFirstSibling();
        // ListItems keeps row order even when the siblings are reversed.
        ListItems.emplace_back(cell);
    }
    prefab->gameObject().SetActive(false);
    Layout();
}

// SetData has already checked the template, which is why it is used here without a test. Reversed
// rows 10, 11, 12 stand as siblings 12, 11, 10 and get steps 0, 1 and 2.
void RowDiceRewardItem::Layout() {
    DiceRewardItem* prefab = DiceRewardItemPrefab.get();
    const engine::RectTransform* shape = prefab->gameObject().GetComponent<engine::RectTransform>();
    const engine::Vector2 size = shape != nullptr ? shape->sizeDelta() : engine::Vector2{};
    const engine::SceneObject* parent = prefab->gameObject().parent();
    if (parent == nullptr) return;
    int placed = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::SceneObject* child = parent->GetChild(i);
        // The hidden template is still a child and must not take up a step.
        if (child == &prefab->gameObject() || child->GetComponent<DiceRewardItem>() == nullptr) continue;
        const float step = static_cast<float>(placed++);
        child->transform().SetLocalPosition(Vertical ? engine::Vector3{0.0f, -step * size.y, 0.0f}
                                                     : engine::Vector3{step * size.x, 0.0f, 0.0f});
    }
}

}  // namespace game
