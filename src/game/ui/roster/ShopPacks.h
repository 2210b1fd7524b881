#pragma once
// What the shop's cards and the pack popup share about one pack: whether it sells for rewarded
// advertisements now, its product and content, its labels, its purchase and the claim chain that
// follows a bought or earned pack.
//
//   const bool ads = shop_packs::IsAdsMode(pack);
//   shop_packs::Purchase(pack, "Menu/ShopMenu", *this, [this] { shop_packs::ClaimPack(...); });

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/services/iap/RewardInfo.h"

namespace brume {
class BaseUIMenu;
}  // namespace brume

namespace engine {
class Behaviour;
class Button;
class Label;
}  // namespace engine

namespace game {

class PackageInfoCustom;
class ShopFighterItem;
struct ConfigFighterRecord;

namespace shop_packs {

// The remote ads-pack mode is on and sells this pack for advertisements.
bool IsAdsMode(const std::string& pack);
// The current product of the pack's group when it is one of the game's products; null otherwise.
const PackageInfoCustom* Product(const std::string& pack);
// The lines shown and granted: the advertisement lines in ads mode.
const std::vector<brume::RewardInfo>& Content(const PackageInfoCustom& product, bool adsMode);
bool IsOwned(const std::string& pack);

// A pack's fighters (in reward order), gold and dice rolls. A fighter id without a row is left out.
struct Contents {
    std::vector<const ConfigFighterRecord*> fighters;
    std::int32_t gold = 0;
    std::int32_t dice = 0;
};
Contents ReadContents(const std::vector<brume::RewardInfo>& lines, const std::string& pack);
// Preview i shows fighter i; previews beyond the fighters are hidden.
void FillPreviews(const std::vector<engine::Ref<ShopFighterItem>>& previews,
                  const std::vector<const ConfigFighterRecord*>& fighters);

// "Sale\n" + the percent off + "%".
std::string SaleLabel(const std::string& pack);
// The crossed-out former price and the product's currency: "9.96 USD".
std::string FakePriceText(const std::string& pack, const PackageInfoCustom& product);
// Advertisements watched toward the pack "/" its advertisement price: "2/5".
std::string AdsProgressText(const std::string& pack);
void SetText(const engine::Ref<engine::Label>& label, const std::string& text);
// The store price's sale tag (the sale label's parent) and buy button, or in ads mode the
// advertisement button alone.
void ShowPriceMode(const engine::Ref<engine::Label>& sale, const engine::Ref<engine::Button>& buy,
                   const engine::Ref<engine::Button>& buyAds, bool adsMode);

// Starts the store purchase of `pack`; `onBought` runs only for a success naming this pack, and
// only while `owner` lives.
void Purchase(const std::string& pack, const std::string& location, engine::Behaviour& owner,
              std::function<void()> onBought);
// Shows a rewarded advertisement toward `pack` over `menu`. Once it is watched it counts,
// `onWatched` runs (to show the new count), and when the count reaches the pack's price and the
// pack is taken `onEarned` runs; both only while `owner` lives.
void WatchAds(const std::string& pack, const std::string& location, brume::BaseUIMenu* menu,
              engine::Behaviour& owner, std::function<void()> onWatched, std::function<void()> onEarned);
// The pack's reward popups (which grant its gold and dice), then the first-time bonus when still
// due, then `then`.
void ClaimPack(const std::string& pack, const std::string& location, std::function<void()> then);

}  // namespace shop_packs
}  // namespace game
