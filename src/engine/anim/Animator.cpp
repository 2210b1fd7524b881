#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Event times are compared with a little slack, as waits are: a frame that lands a hair short of
// an event in accumulated time still fires it. Each advance covers (from + slack, to + slack], so
// consecutive advances never fire an event twice.
constexpr double kEventSlack = 1e-6;

// When the event next comes up at or after `from` (strictly after unless `inclusive`), or a
// negative value when a one-shot clip has passed it for good.
double NextOccurrence(double from, bool inclusive, double eventTime, const AnimatorState& state) {
    if (!state.loop) return (eventTime > from || (inclusive && eventTime == from)) ? eventTime : -1.0;
    const double length = state.length;
    double at = eventTime + std::max(0.0, std::ceil((from - eventTime) / length)) * length;
    if (at < from || (at == from && !inclusive)) at += length;
    return at;
}

}  // namespace

void Animator::Awake() { Runtime::Current().Module<AnimatorSystem>().Register(*this); }

void Animator::OnEnable() { Enter(controller_ ? controller_->initialState() : nullptr, 0.0); }

void Animator::SetController(AssetRef<AnimatorController> controller) {
    controller_ = std::move(controller);
    Enter(controller_ ? controller_->initialState() : nullptr, 0.0);
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    if (layer != 0) {
        Log::Once(LogLevel::Warning, "Animator on " + gameObject().name() + ": only layer 0 exists, not " +
                                         std::to_string(layer));
        return;
    }
    Switch(controller_ ? controller_->FindState(stateName) : nullptr, normalizedTime, stateName);
}

void Animator::Play(int stateNameHash, int layer, std::optional<float> normalizedTime) {
    if (layer != 0) {
        Log::Once(LogLevel::Warning, "Animator on " + gameObject().name() + ": only layer 0 exists, not " +
                                         std::to_string(layer));
        return;
    }
    Switch(controller_ ? controller_->FindState(stateNameHash) : nullptr, normalizedTime,
           "#" + std::to_string(stateNameHash));
}

void Animator::Switch(const AnimatorState* state, std::optional<float> normalizedTime,
                      std::string_view asked) {
    if (!state) {
        std::string where;
        if (!controller_) {
            where = " (it has no controller)";
        } else if (!controller_->name().empty()) {
            where = " in " + controller_->name();
        }
        Log::Once(LogLevel::Warning,
                  "Animator on " + gameObject().name() + " has no state " + std::string(asked) + where);
        return;
    }
    if (!normalizedTime && state == state_) return;
    Enter(state, normalizedTime ? static_cast<double>(*normalizedTime) * state->length : 0.0);
}

void Animator::Enter(const AnimatorState* state, double seconds) {
    state_ = state;
    time_ = seconds;
    fresh_ = true;
    ++entries_;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    if (!state_ || layer != 0) return {};
    return {state_->nameHash, static_cast<float>(time_ / state_->length), state_->length, state_->loop};
}

float Animator::GetClipLength(std::string_view clip) const {
    return controller_ ? controller_->GetClipLength(clip) : -1.0f;
}

void Animator::Advance(double scaledDelta) {
    if (!state_) return;
    const unsigned entry = entries_;
    const double from = time_;
    time_ += scaledDelta * speed_;
    FireEvents(from, time_);
    if (entries_ == entry) fresh_ = false;  // a handler's Play starts a fresh state
}

void Animator::FireEvents(double from, double to) {
    const AnimatorState& state = *state_;
    if (state.events.empty() || to < from) return;  // playing backwards fires nothing
    const double low = fresh_ ? from : from + kEventSlack;
    const double high = to + kEventSlack;
    // In the order they come up: a pass over the loop's end fires the late events before the early
    // ones of the next loop. Each event fires at most once per advance.
    struct Due {
        double at;
        const AnimatorClipEvent* event;
    };
    std::vector<Due> due;
    for (const AnimatorClipEvent& e : state.events) {
        const double at = NextOccurrence(low, fresh_, e.time, state);
        if (at >= 0.0 && at <= high) due.push_back({at, &e});
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    const unsigned entry = entries_;
    // Keeps the controller (and so `state`) alive even if a handler replaces it.
    const AssetRef<AnimatorController> keep = controller_;
    for (const Due& d : due) {
        gameObject().SendMessage(d.event->method, d.event->argument);
        // A handler that played another state, or hid or disabled the animator, ends this pass.
        if (entries_ != entry || !isActiveAndEnabled()) return;
    }
}

}  // namespace engine
