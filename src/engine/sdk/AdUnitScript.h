#pragma once
// How the simulated ad network answers for one advertising unit: whether a load fills, whether a
// show displays and for how many frames it stays on screen, and whether and when a rewarded one
// grants its reward. A run reads one script for every unit from device.json; tests also script units
// one by one.

namespace engine {

struct AdUnitScript {
    enum class Fill { Filled, NoFill, Silent };  // Silent: a load never answers
    enum class Display { Shown, Fails };
    enum class Reward { Granted, Skipped };
    enum class RewardTiming { BeforeHide, AfterHide };

    Fill fill = Fill::Filled;
    Display display = Display::Shown;
    // Frames from the displayed notice to the hidden one; at least 1.
    int shownFrames = 30;
    Reward reward = Reward::Granted;
    RewardTiming rewardTiming = RewardTiming::BeforeHide;

    bool operator==(const AdUnitScript&) const = default;
};

}  // namespace engine
