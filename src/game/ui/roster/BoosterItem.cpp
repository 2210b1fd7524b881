/*
 * Draws the card from two sources: the table row that SetData copies in, and the daily flag looked
 * up by that row's booster kind. UpdateUI reads the flag afresh on each call, so it has to come
 * after SetData and run again once a booster is claimed.
 */
#include "game/ui/roster/BoosterItem.h"

#include "game/data/DailyRewardManager.h"
#include "game/data/GlobalInfo.h"

namespace game {

void BoosterItem::Awake() {
    listGrayImg = {IconBooster, Claim, Glow};
    // UpdateUI paints this text white while the booster is taken, so the label's own colour is
    // kept here to be put back when the booster is free again.
    if (engine::Label* content = ContentBT_Text.get()) mBackupColorContentBT = content->color();
}

void BoosterItem::SetData(const ConfigBoosterRecord& config) {
    mConfig = config;
    if (engine::Label* content = ContentBT_Text.get()) {
        // Content "5" is shown as "+ 5", except on an MP row, whose text is shown unchanged.
        content->SetText(config.boosterType == BoosterType::MP ? config.content : "+ " + config.content);
    }
    if (engine::Image* icon = IconBooster.get()) icon->SetSprite(config.iconBooster.shared());
}

bool BoosterItem::IsTaken() const {
    return DailyRewardManager::I()->GetStatusBooster(static_cast<std::int32_t>(mConfig.boosterType));
}

void BoosterItem::UpdateUI() {
    const bool taken = IsTaken();
    if (engine::Button* button = BoosterButton.get()) button->SetInteractable(!taken);
    if (engine::Image* glow = Glow.get()) glow->gameObject().SetActive(!taken);
    if (engine::Image* ads = IconAds.get()) ads->gameObject().SetActive(!taken);
    const GlobalInfo* info = GlobalInfo::I();
    for (const engine::Ref<engine::Image>& image : listGrayImg) {
        if (engine::Image* shown = image.get()) {
            shown->SetMaterial(taken && info ? info->GreyMaterial.shared() : nullptr);
        }
    }
    if (engine::Label* content = ContentBT_Text.get()) {
        content->SetColor(taken ? engine::Color::white() : mBackupColorContentBT);
    }
    if (engine::Label* state = ClaimText.get()) state->SetText(taken ? "USED" : "FREE");
}

}  // namespace game
