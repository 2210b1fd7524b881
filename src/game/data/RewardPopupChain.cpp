#include "game/data/RewardPopupChain.h"

#include <memory>
#include <utility>

#include "engine/io/Log.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/GlobalInfo.h"

namespace game {
namespace {

// What the chain still has to show. Each popup's continuation holds the state, the state never
// holds a continuation, so nothing keeps itself alive.
struct ChainState {
    std::vector<RewardPopupChain::Entry> entries;
    std::size_t next = 0;
    std::function<void()> callback;
};

void ShowNext(const std::shared_ptr<ChainState>& state) {
    while (state->next < state->entries.size()) {
        const RewardPopupChain::Entry& entry = state->entries[state->next++];
        std::function<void()> continuation = [state] { ShowNext(state); };
        if (brume::CanvasManager::Push(GlobalInfo::UIRewardPopup,
                                       {entry.reward, continuation, entry.nameSkin})) {
            return;
        }
        engine::Log::Error("RewardPopupChain: the reward popup could not be opened; its reward was granted");
    }
    if (state->callback) std::exchange(state->callback, {})();
}

}  // namespace

void RewardPopupChain::Show(std::vector<Entry> entries, std::function<void()> callback) {
    auto state = std::make_shared<ChainState>();
    state->entries = std::move(entries);
    state->callback = std::move(callback);
    ShowNext(state);
}

}  // namespace game
