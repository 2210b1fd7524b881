#pragma once
// The way out of a fight shared by the result popups and the pause popup. Before story level 2 the
// fight is left at once; from then on an interstitial is requested first and the fight is left in
// its callback, after the interstitial's effect on the remove-ads offers:
//   - AfterResult (win and lose popups): in the ads-pack mode one ad-free match of the limited
//     offer is used up; otherwise a request that fell on an interstitial turn makes the next main
//     menu offer to remove advertisements;
//   - AfterQuit (the pause popup): one ad-free match is used up, whatever the mode.
//
//   FightExit::Leave(UIIdentifier, FightExit::Rule::AfterResult, [] { GlobalInfo::ChangeScence(menu); });

#include <functional>
#include <string>

namespace game::FightExit {

enum class Rule { AfterResult, AfterQuit };

// `leave` runs exactly once, at once or from the interstitial's callback.
void Leave(const std::string& location, Rule rule, std::function<void()> leave);

}  // namespace game::FightExit
