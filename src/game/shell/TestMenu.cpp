/*
 * Builds a fighter picker from the fighter table and writes the choice to GameManager's fighter
 * slots. Awake adds the buttons in table order, and SelectFighter relies on a button's index being
 * equal to its row's position. Fight reads the player's slot, fills the opponent's and moves on to
 * the pre-battle screen.
 */
#include "game/shell/TestMenu.h"

#include <utility>

#include "engine/res/Instantiate.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

// Null until the fighter table is loaded; callers then treat it as having no rows. The pointer
// refers into the shared table, so it should not be kept.
const std::vector<ConfigFighterRecord>* FighterRows() {
    const auto& table = ConfigDataManager::configFighter;
    return table ? &table->records : nullptr;
}

// The position of fighter `id` in the table, or -1.
int RowPosition(std::int32_t id) {
    const std::vector<ConfigFighterRecord>* rows = FighterRows();
    if (rows == nullptr) return -1;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if ((*rows)[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// The fighter slots are empty until start-up fills them.
std::int32_t& FirstSlot(std::vector<std::int32_t>& slots) {
    // The -1 placeholder keeps slots[0] valid, and SelectFighter ignores it as long as no row has
    // that id. The returned reference lets callers assign the slot, but resizing the vector can
    // invalidate it.
    if (slots.empty()) slots.assign(1, -1);
    return slots[0];
}

}  // namespace

void TestMenu::Awake() {
    if (const std::vector<ConfigFighterRecord>* rows = FighterRows()) {
        for (const ConfigFighterRecord& row : *rows) {
            // A fighter without skins still gets a button, with a null avatar, so the button order
            // keeps matching the rows.
            AddFighterButton(row.id, row.skinItems.empty() ? nullptr : row.skinItems[0].AvatarSkin.shared());
        }
    }
    // Hidden after the loop, so the copies are made while the original is still shown.
    if (engine::Button* prefab = FighterPrefab.get()) prefab->gameObject().SetActive(false);
    if (engine::Button* b = FightButton.get()) b->onClick.AddListener(this, [this] { Fight(); });
    // The 0 is a fighter id, not a list position; nothing happens if no row has it.
    SelectFighter(0);
}

void TestMenu::AddFighterButton(std::int32_t id, std::shared_ptr<engine::Sprite> avatar) {
    const engine::Button* prefab = FighterPrefab.get();
    if (prefab == nullptr) return;
    engine::Button* button = engine::Instantiate(prefab, CharHolder.get());
    if (button == nullptr) return;
    // The image may sit on the button itself or on one of its children.
    engine::Image* image = button->GetComponent<engine::Image>();
    if (image == nullptr) image = button->GetComponentInChildren<engine::Image>(true);
    if (image != nullptr) image->SetSprite(std::move(avatar));
    button->onClick.AddListener(this, [this, id] { SelectFighter(id); });
    mAllFighterButtons.emplace_back(button);
}

void TestMenu::Init(const brume::InitParams& /*initParams*/) {
    SelectFighter(FirstSlot(GameManager::P1FighterID));
}

void TestMenu::SelectFighter(std::int32_t id) {
    const int position = RowPosition(id);
    if (position < 0) return;
    // With row ids 1, 4, 7, selecting 4 gives position 1: button 1 is disabled, buttons 0 and 2
    // are enabled, and the slot becomes 4.
    for (std::size_t i = 0; i < mAllFighterButtons.size(); ++i) {
        if (engine::Button* b = mAllFighterButtons[i].get())
            b->SetInteractable(static_cast<int>(i) != position);
    }
    FirstSlot(GameManager::P1FighterID) = id;
}

void TestMenu::Fight() {
    // Stored before the push, so both slots are filled when the pre-battle screen opens.
    FirstSlot(GameManager::P2FighterID) = PickOpponent(FirstSlot(GameManager::P1FighterID));
    brume::CanvasManager::Push(GlobalInfo::UIPreBattle);
    Pop();
}

std::int32_t TestMenu::PickOpponent(std::int32_t playerId) {
    std::vector<std::int32_t> others;
    if (const std::vector<ConfigFighterRecord>* rows = FighterRows()) {
        for (const ConfigFighterRecord& row : *rows) {
            if (row.id != playerId) others.push_back(row.id);
        }
    }
    // A table of one fighter can only offer the mirror match.
    if (others.empty()) return playerId;
    // The list is not empty here. The upper bound has to be exclusive: with three others, the
    // valid indexes are 0 to 2.
    return others[engine::Runtime::Current().random().Range(0, static_cast<int>(others.size()))];
}

}  // namespace game
