/*
 * Each enabling starts a timed wait that ends by notifying the battle screen found among its
 * parents.
 */
#include "game/ui/battle/BannerAnim.h"

#include "game/ui/battle/BattleMenu.h"

namespace game {

void BannerAnim::OnEnable() { StartCoroutine(PlayAnim()); }

engine::Routine BannerAnim::PlayAnim() {
    co_await engine::WaitForSeconds(duration);
    if (BattleMenu* menu = GetComponentInParent<BattleMenu>()) menu->OnCompleteAnim();
}

}  // namespace game
