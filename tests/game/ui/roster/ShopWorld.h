#pragma once
// The shop's world: the game booted over the repository's content to its main menu (the purchase
// catalogue, the gold shop table, the screen templates, the simulated store and ad network), with
// steps to open the shop or the pack popup, press its buttons, script the store, switch the
// ads-pack promotion on and walk through the reward popups that follow a grant.
//
//   ShopWorld w;                       // booted; the main menu is up
//   ShopMenu* shop = w.OpenShop();
//   w.Tap(shop->PackContent[0]->BuyButton);
//   EXPECT_EQ(w.CloseRewardPopups().size(), 3u);

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Keyboard.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Ui.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManagerTestWorld.h"
#include "game/ui/events/RewardPopup.h"
#include "game/ui/roster/IAPPackPopup.h"
#include "game/ui/roster/ShopMenu.h"

namespace game::shop_world {

inline std::string StoreId(const std::string& pack) { return "com.example.duel." + pack; }

class ShopWorld {
public:
    // With `winter`, the winter theme is on before any screen is made.
    explicit ShopWorld(bool winter = false) {
        game.LoadGameScene();
        if (winter) GameRemoteConfig::I()->IsEventNoel = true;
        game.RunSeconds(8.0);
        EXPECT_TRUE(game.MainMenuShown());
    }

    engine::testkit::Harness& harness() { return game.harness(); }
    GameData& profile() { return *GameData::I(); }
    engine::SimulatedStore& store() { return engine::Sdk::Current().simulatedStore(); }

    void Frames(int frames) { harness().RunFrames(frames); }
    // Long enough for a purchase's answer, a rewarded showing and the fades after either.
    void Settle() { Frames(150); }

    // Sells every pack of the catalogue for advertisements, as the remote switch does; call before
    // the screen is first opened, which reads its content once.
    void AdsMode() {
        GameRemoteConfig* remote = GameRemoteConfig::I();
        remote->SetStatusShowIAP_Ads("On");
        remote->UpdateAdsPackData();
        profile().RecheckAdPack();
        EXPECT_TRUE(remote->IsAdsPackAvailable(GameIAP::GoldPack01)) << "the promotion does not run";
    }
    void SetAdsPrice(const std::string& pack, std::int32_t ads) {
        GameRemoteConfig::I()->AdsPackPrice->Set(pack, ads);
    }

    ShopMenu* OpenShop() {
        auto* shop = dynamic_cast<ShopMenu*>(brume::CanvasManager::Push(GlobalInfo::UIShopMenu, {}));
        EXPECT_NE(shop, nullptr);
        Frames(60);
        return shop;
    }
    IAPPackPopup* OpenPack(const std::string& pack, std::function<void()> then = {}) {
        brume::InitParams params{pack, then ? std::any(then) : std::any()};
        auto* popup =
            dynamic_cast<IAPPackPopup*>(brume::CanvasManager::Push(GlobalInfo::UIIAPPackPopup, params));
        Frames(60);
        return popup;
    }
    static IAPPackPopup* ShownPackPopup() {
        return dynamic_cast<IAPPackPopup*>(
            brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIIAPPackPopup));
    }

    // A tap through the engine's input path, then the frames for what it started to end.
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button) << "no such button";
        engine::Ui::Tap(*button);
        Settle();
    }
    void PressBack() {
        engine::Keyboard::Current().TapKey(engine::KeyCode::Escape);
        Frames(1);
    }

    // Continues every reward popup in turn; the rewards they showed, in order.
    std::vector<RewardData> CloseRewardPopups() {
        std::vector<RewardData> shown;
        for (int i = 0; i < 12; ++i) {
            auto* popup = dynamic_cast<RewardPopup*>(
                brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UIRewardPopup));
            if (popup == nullptr) break;
            shown.push_back(popup->reward());
            engine::Ui::Tap(*popup->ContinueButton);
            Frames(60);
        }
        Frames(60);
        return shown;
    }

    std::int32_t Gold() { return profile().GetSoftCurrency(); }
    int Purchases() { return static_cast<int>(store().calls().Count("Purchase")); }

    testing_boot::GameWorld game;
};

inline ShopPackContentItem* Card(const ShopMenu& shop, const std::string& pack) {
    for (const auto& card : shop.PackContent) {
        if (card && card->PackName() == pack) return card.get();
    }
    return nullptr;
}

inline ShopGoldItem* GoldCard(const ShopMenu& shop, const std::string& name) {
    for (const auto& card : shop.goldItems()) {
        if (card && (card->packName() == name || (name.empty() && card->kind() == TypeGoldShop::Free)))
            return card.get();
    }
    return nullptr;
}

}  // namespace game::shop_world
