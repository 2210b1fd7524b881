#pragma once
// A fighter bought with gold, from the main menu or the fusion screen.

#include <cstdint>
#include <string>

namespace game {

// Nothing for a fighter already owned (another path got there first); a balance below `price`
// pushes the not-enough-gold popup and buys nothing; else the price is paid and the fighter
// unlocked with the gold reason, reported at `location`. True when the fighter was bought.
bool BuyFighterWithGold(std::int32_t id, std::int32_t price, const std::string& location = "");

}  // namespace game
