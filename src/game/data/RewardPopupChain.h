#pragma once
// Reward popups shown one after another: each "Popup/RewardPopup" gets the next step as its
// continuation, and the last one's continuation runs the chain's callback. The chain only shows:
// whatever it shows has been granted before it starts, so a game closed in its middle loses
// nothing.
//
//   RewardPopupChain::Show({{RewardData(RewardType::GOLD, 500), ""}}, [this] { Refresh(); });

#include <functional>
#include <string>
#include <vector>

#include "game/data/RewardData.h"

namespace game {

class RewardPopupChain {
public:
    struct Entry {
        RewardData reward;
        std::string nameSkin;  // the skin shown with a fighter; empty otherwise
    };

    // Opens the first popup; with no entries runs `callback` at once. A popup that cannot be opened
    // is skipped (logged), so the callback still runs at the end.
    static void Show(std::vector<Entry> entries, std::function<void()> callback);
};

}  // namespace game
