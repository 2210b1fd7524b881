/*
 * Answers ad requests by looking up the unit's script and scheduling listener notices some frames
 * ahead, on the main thread. A load that fills puts the format and unit id into the ready set, and
 * showing an interstitial or rewarded unit takes it out again, while a banner stays in. The
 * notices test and call the listener's functions only when they run, so an empty function is
 * skipped. They also capture this object, which must therefore outlive the pending deliveries.
 */
#include "engine/sdk/SimulatedAdMediation.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Runtime.h"
#include "engine/sdk/SdkDelivery.h"

namespace engine {
namespace {

const char* PositionName(AdBannerPosition position) {
    switch (position) {
        case AdBannerPosition::TopCenter:
            return "top-center";
        case AdBannerPosition::BottomCenter:
            return "bottom-center";
        case AdBannerPosition::TopLeft:
            return "top-left";
        case AdBannerPosition::TopRight:
            return "top-right";
        case AdBannerPosition::BottomLeft:
            return "bottom-left";
        case AdBannerPosition::BottomRight:
            return "bottom-right";
    }
    return "bottom-center";
}

}  // namespace

void SimulatedAdMediation::SetSdkKey(std::string key) { calls_.Record("SetSdkKey", {std::move(key)}); }

void SimulatedAdMediation::SetUserId(std::string userId) { calls_.Record("SetUserId", {std::move(userId)}); }

void SimulatedAdMediation::SetMuted(bool muted) {
    calls_.Record("SetMuted", {muted ? "true" : "false"});
    muted_ = muted;
}

void SimulatedAdMediation::Initialize(std::function<void()> onInitialized) {
    calls_.Record("Initialize");
    // With a delay of Never nothing is scheduled, so the flag stays false and the callback never
    // comes.
    delivery_.OnMain(initializeDelay_, DeliveryPhase::Async,
                     [this, onInitialized = std::move(onInitialized)] {
                         // Set before the callback, so code called from it already sees the
                         // service as initialised.
                         initialized_ = true;
                         if (onInitialized) onInitialized();
                     });
}

// Returns a copy of the script as it stands at the request. Changing a unit's script later does
// not alter notices that are already scheduled.
AdUnitScript SimulatedAdMediation::ScriptFor(const std::string& unitId) const {
    const auto scripted = scripts_.find(unitId);
    if (scripted != scripts_.end()) return scripted->second;
    return Runtime::Current().device().settings().ads;
}

// Notices reach the listener as it is when they are delivered.
void SimulatedAdMediation::Notify(int frames, std::function<void()> notice) {
    delivery_.OnMain(ReplyDelay::Frames(frames), DeliveryPhase::Async, std::move(notice));
}

// The fill is chosen now, but the unit becomes ready only when the notice runs one frame later.
// Loading a unit that is already ready adds no second entry, yet still reports it as loaded.
void SimulatedAdMediation::Load(AdFormat format, const std::string& unitId) {
    switch (ScriptFor(unitId).fill) {
        case AdUnitScript::Fill::Filled:
            Notify(1, [this, format, unitId] {
                // Marked ready before the listener hears of it, so onLoaded can show the unit at
                // once.
                ready_.emplace(format, unitId);
                if (listener_.onLoaded) listener_.onLoaded(format, unitId);
            });
            return;
        case AdUnitScript::Fill::NoFill:
            Notify(1, [this, format, unitId] {
                if (listener_.onLoadFailed) listener_.onLoadFailed(format, unitId, kNoFillCode);
            });
            return;
        case AdUnitScript::Fill::Silent:
            return;
    }
}

// For a ready unit shown in frame 100 with shownFrames at 30, the display and any revenue come in
// frame 101, a click in 102 and the hide in 131. A granted reward comes in 131 just before the
// hide, or in 132 when it follows with a delay of one frame.
void SimulatedAdMediation::Show(AdFormat format, const std::string& unitId) {
    const AdUnitScript script = ScriptFor(unitId);
    // Showing uses the advertisement up: the unit must load again before its next show.
    const bool wasReady = ready_.erase({format, unitId}) > 0;
    // A silent display still uses the unit up but sends no notice. A unit that was not ready goes
    // on to the failure below, even when its script is silent.
    if (wasReady && script.display == AdUnitScript::Display::Silent) return;
    if (!wasReady || script.display == AdUnitScript::Display::Fails) {
        Notify(1, [this, format, unitId] {
            if (listener_.onDisplayFailed) listener_.onDisplayFailed(format, unitId);
        });
        return;
    }
    Notify(1, [this, format, unitId] {
        if (listener_.onDisplayed) listener_.onDisplayed(format, unitId);
    });
    NotifyImpression(format, unitId, script, 1);
    // Counted from the request: one frame until the display, then at least one frame on screen, so
    // the hide cannot share the display's frame.
    const int hideFrame = 1 + std::max(1, script.shownFrames);
    auto reward = [this, unitId] {
        if (listener_.onRewardReceived) listener_.onRewardReceived(unitId);
    };
    // An interstitial grants nothing, whatever its script says about rewards.
    const bool grants = format == AdFormat::Rewarded && script.reward == AdUnitScript::Reward::Granted;
    const bool rewardFirst = script.rewardTiming == AdUnitScript::RewardTiming::BeforeHide;
    // Notices due in the same frame arrive in the order they were scheduled.
    if (grants && rewardFirst) Notify(hideFrame, reward);
    Notify(hideFrame, [this, format, unitId] {
        if (listener_.onHidden) listener_.onHidden(format, unitId);
    });
    // At least one frame is added, so a scripted delay of 0 still puts the reward after the hide.
    if (grants && !rewardFirst) Notify(hideFrame + std::max(1, script.rewardDelayFrames), reward);
}

void SimulatedAdMediation::NotifyImpression(AdFormat format, const std::string& unitId,
                                            const AdUnitScript& script, int frames) {
    if (script.revenue) {
        // Copied into the notice, because the script may be gone by the time it runs. The listener
        // gets a pointer to that copy, which is valid only during the call.
        const AdInfo info{*script.revenue, script.network};
        Notify(frames, [this, format, unitId, info] {
            if (listener_.onRevenuePaid) listener_.onRevenuePaid(format, unitId, &info);
        });
    }
    if (script.clicked) {
        // One frame after the revenue, so a click never comes ahead of the impression it belongs
        // to.
        Notify(frames + 1, [this, format, unitId] {
            if (listener_.onClicked) listener_.onClicked(format, unitId);
        });
    }
}

bool SimulatedAdMediation::IsReady(AdFormat format, std::string_view unitId) const {
    return ready_.contains(std::pair<AdFormat, std::string_view>(format, unitId));
}

void SimulatedAdMediation::LoadInterstitial(std::string unitId) {
    calls_.Record("LoadInterstitial", {unitId});
    Load(AdFormat::Interstitial, unitId);
}

void SimulatedAdMediation::LoadRewarded(std::string unitId) {
    calls_.Record("LoadRewarded", {unitId});
    Load(AdFormat::Rewarded, unitId);
}

bool SimulatedAdMediation::IsInterstitialReady(std::string_view unitId) const {
    return IsReady(AdFormat::Interstitial, unitId);
}

bool SimulatedAdMediation::IsRewardedReady(std::string_view unitId) const {
    return IsReady(AdFormat::Rewarded, unitId);
}

void SimulatedAdMediation::ShowInterstitial(std::string unitId) {
    calls_.Record("ShowInterstitial", {unitId});
    Show(AdFormat::Interstitial, unitId);
}

void SimulatedAdMediation::ShowRewarded(std::string unitId) {
    calls_.Record("ShowRewarded", {unitId});
    Show(AdFormat::Rewarded, unitId);
}

void SimulatedAdMediation::CreateBanner(std::string unitId, AdBannerPosition position) {
    calls_.Record("CreateBanner", {unitId, PositionName(position)});
    // Creating a banner only loads it; it counts as visible once ShowBanner is called.
    Load(AdFormat::Banner, unitId);
}

void SimulatedAdMediation::ShowBanner(std::string unitId) {
    calls_.Record("ShowBanner", {unitId});
    // An impression needs a loaded banner that is not visible yet, so repeated shows without a
    // hide between them pay once.
    const bool appears = IsReady(AdFormat::Banner, unitId) && !visibleBanners_.contains(unitId);
    if (appears) NotifyImpression(AdFormat::Banner, unitId, ScriptFor(unitId), 1);
    // Moved from last, since the lines above still read the id.
    visibleBanners_.insert(std::move(unitId));
}

void SimulatedAdMediation::HideBanner(std::string unitId) {
    calls_.Record("HideBanner", {unitId});
    // The banner stays in the ready set, so showing it again makes a new impression without
    // another load.
    visibleBanners_.erase(unitId);
}

}  // namespace engine
