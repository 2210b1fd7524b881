/*
 * Turns the parsed fields of a controller into states an animator can look up, and refuses content
 * that breaks the rules. FromJson fills the public fields first and then runs OnLoaded, which
 * checks each state before deriving its hash, clip name and event order, and settles the default
 * index last. The lookups scan `states` in file order and return pointers into it, so those
 * pointers hold only while the vector is left alone.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/anim/StateHash.h"
#include "engine/res/ContentReader.h"

namespace engine {
namespace {

void CheckState(const AnimatorState& state, ContentReader& reader) {
    if (state.name.empty()) {
        auto field = reader.Enter("name");
        reader.Fail("a state needs a name");
    }
    // Written as a negated comparison so that NaN is refused too; infinity passes the first test
    // and is caught by the second.
    if (!(state.length > 0.0f) || !std::isfinite(state.length)) {
        auto field = reader.Enter("length");
        reader.Fail("a clip length must be a positive number of seconds");
    }
    for (size_t i = 0; i < state.events.size(); ++i) {
        const AnimatorClipEvent& event = state.events[i];
        auto list = reader.Enter("events");
        auto entry = reader.Enter(i);
        if (event.method.empty()) {
            auto field = reader.Enter("method");
            reader.Fail("an event needs a method name");
        }
        // Both ends count as inside: an event at 1.5 in a clip of 1.5 s is accepted. NaN fails the
        // test, which also keeps it out of the later sort, where it would break the ordering.
        if (!(event.time >= 0.0f && event.time <= state.length)) {
            auto field = reader.Enter("time");
            reader.Fail("an event must lie within its clip (0 to " + std::to_string(state.length) + " s)");
        }
    }
}

}  // namespace

void ContentField<MethodArg>::Read(const Json& in, MethodArg& out, ContentReader& reader) {
    if (in.is_null()) {
        out = std::monostate{};
    } else if (in.is_number_integer()) {
        // Read wide first, so that 3000000000 is refused instead of wrapping to a negative int.
        const auto value = in.get<long long>();
        if (value < INT32_MIN || value > INT32_MAX)
            reader.WrongType(in, "a 32-bit integer, a number or a text");
        out = static_cast<int>(value);
    } else if (in.is_number()) {
        // Integers were taken by the earlier branch, so 2 arrives as an int and 2.0 as a float.
        out = static_cast<float>(in.get<double>());
    } else if (in.is_string()) {
        out = in.get<std::string>();
    } else {
        reader.WrongType(in, "an integer, a number, a text or null");
    }
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& fields, std::string file) {
    auto controller = std::make_shared<AnimatorController>();
    ContentReader reader(std::move(file));
    ReadContentFields(fields, *controller, reader);
    controller->OnLoaded(reader);
    return controller;
}

void AnimatorController::OnLoaded(ContentReader& reader) {
    if (states.empty()) {
        auto field = reader.Enter("states");
        reader.Fail("a controller needs at least one state");
    }
    std::unordered_map<int, size_t> byHash;
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState& state = states[i];
        auto list = reader.Enter("states");
        auto entry = reader.Enter(i);
        CheckState(state, reader);
        state.nameHash = StringToHash(state.name);
        // A hash must lead to one state, since the lookup by hash stops at its first match. A
        // failed emplace leaves the earlier entry in place, so the message can give that state's
        // index.
        if (const auto [it, fresh] = byHash.emplace(state.nameHash, i); !fresh) {
            auto field = reader.Enter("name");
            reader.Fail("the state name \"" + state.name + "\" is taken (or shares its hash) by state " +
                        std::to_string(it->second));
        }
        if (state.clip.empty()) state.clip = state.name;
        // Stable, so events at the same time keep their order in the file.
        std::stable_sort(
            state.events.begin(), state.events.end(),
            [](const AnimatorClipEvent& a, const AnimatorClipEvent& b) { return a.time < b.time; });
    }
    defaultIndex_ = 0;
    if (!defaultState.empty()) {
        const auto it = std::find_if(states.begin(), states.end(),
                                     [&](const AnimatorState& s) { return s.name == defaultState; });
        if (it == states.end()) {
            auto field = reader.Enter("defaultState");
            reader.Fail("no state named \"" + defaultState + "\"");
        }
        // With states Idle and KO, a `defaultState` of "KO" gives index 1.
        defaultIndex_ = static_cast<size_t>(it - states.begin());
    }
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(int nameHash) const {
    for (const AnimatorState& s : states) {
        if (s.nameHash == nameHash) return &s;
    }
    return nullptr;
}

// The bounds test covers an empty list, where index 0 is already out of range.
const AnimatorState* AnimatorController::initialState() const {
    return defaultIndex_ < states.size() ? &states[defaultIndex_] : nullptr;
}

// Several states may share a clip name, and the earliest in the file decides. Loaded lengths are
// positive, so -1 cannot be mistaken for one.
float AnimatorController::GetClipLength(std::string_view clip) const {
    for (const AnimatorState& s : states) {
        if (s.clip == clip) return s.length;
    }
    return -1.0f;
}

}  // namespace engine
