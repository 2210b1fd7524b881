#pragma once
// How the simulated ad network answers for one advertising unit: whether a load fills, whether a
// show displays and for how many frames it stays on screen, whether and when a rewarded one grants
// its reward, whether the player taps it, and the revenue it reports. A run reads one script for
// every unit from device.json; tests also script units one by one.

#include <optional>
#include <string>

namespace engine {

struct AdUnitScript {
    enum class Fill { Filled, NoFill, Silent };   // Silent: a load never answers
    enum class Display { Shown, Fails, Silent };  // Silent: a show neither displays nor fails
    enum class Reward { Granted, Skipped };
    enum class RewardTiming { BeforeHide, AfterHide };

    Fill fill = Fill::Filled;
    Display display = Display::Shown;
    // Frames from the displayed notice to the hidden one; at least 1.
    int shownFrames = 30;
    Reward reward = Reward::Granted;
    RewardTiming rewardTiming = RewardTiming::BeforeHide;
    // After the hide: this many frames after it (scripted by tests only; device.json keeps 1).
    int rewardDelayFrames = 1;
    // The player taps the advertisement one frame after it is displayed (a banner: after it shows).
    bool clicked = false;
    // Revenue paid for each impression (in the displayed frame; for a banner, when it shows), with
    // the name of the network that served it; none: no revenue notice.
    std::optional<double> revenue{};
    std::string network = "SimulatedNetwork";

    bool operator==(const AdUnitScript&) const = default;
};

}  // namespace engine
