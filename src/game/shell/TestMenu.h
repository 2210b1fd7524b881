#pragma once
// The tester's fighter picker, a full screen that no path of the game opens (testers push
// "Menu/TestMenu" by hand). It lists one button per fighter of the fighter table, with the
// fighter's first avatar; the selected fighter's button is the one that cannot be pressed. Fight
// takes the selected fighter into a versus fight through the pre-battle screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/res/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine {
class SceneObject;
}

namespace game {

class TestMenu : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Menu/TestMenu";

    engine::Ref<engine::SceneObject> CharHolder;  // parent of the fighter buttons
    engine::Ref<engine::Button> FighterPrefab;    // copied once per fighter, then hidden
    engine::Ref<engine::Button> FightButton;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, CharHolder, FighterPrefab, FightButton)

    // Selects the player's current fighter.
    void Init(const brume::InitParams& initParams) override;

    // Makes fighter `id` the player's: its button becomes the one that cannot be pressed. Nothing
    // for an id that names no fighter of the table (negative ids included).
    void SelectFighter(std::int32_t id);
    // Picks an opponent other than the player's fighter, opens the pre-battle screen and closes.
    void Fight();

    // One button per fighter row, in table order.
    const std::vector<engine::Ref<engine::Button>>& fighterButtons() const { return mAllFighterButtons; }

protected:
    void Awake() override;

private:
    void AddFighterButton(std::int32_t id, std::shared_ptr<engine::Sprite> avatar);
    static std::int32_t PickOpponent(std::int32_t playerId);

    std::vector<engine::Ref<engine::Button>> mAllFighterButtons;
};

}  // namespace game
