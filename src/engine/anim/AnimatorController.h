#pragma once
// An animator controller: the states a model can play, each with its clip (name, length in seconds,
// looping or one-shot) and the clip's events, plus the state an animator starts in. Controllers are
// content files under Animators/ of type "AnimatorController":
//
//   {"defaultState": "Idle",
//    "states": [
//      {"name": "Idle", "length": 1.0, "loop": true},
//      {"name": "KO", "clip": "Banner_KO", "length": 1.5,
//       "events": [{"time": 1.5, "method": "OnCompleteAnim"}]}]}
//
// A state's clip is named like the state unless "clip" says otherwise; the default state is the
// first one unless "defaultState" names another. An event calls `method` by name on the components
// of the animator's object, with `argument` (an integer, a number, a text, or nothing).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "engine/res/Asset.h"
#include "engine/res/ContentField.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"

namespace engine {

// A clip event's argument in content: a JSON integer, number or text; null or absent for none.
template <>
struct ContentField<MethodArg> {
    static void Read(const Json& in, MethodArg& out, ContentReader& reader);
};

struct AnimatorClipEvent {
    float time = 0.0f;  // seconds into the clip, within [0, length]
    std::string method;
    MethodArg argument;
    ENGINE_REFLECT(time, method, argument)
};

struct AnimatorState {
    std::string name;
    std::string clip;  // empty in the file: the state's name
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimatorClipEvent> events;  // sorted by time once loaded
    ENGINE_REFLECT(name, clip, length, loop, events)

    int nameHash = 0;  // of `name`, filled in on load
};

class AnimatorController : public Asset {
public:
    std::string defaultState;
    std::vector<AnimatorState> states;
    ENGINE_REFLECT(defaultState, states)

    // Reads a controller from the value of a file's "fields" (for code and tests; Resources loads
    // controller files itself). A broken controller throws ContentError naming `file`.
    static std::shared_ptr<AnimatorController> FromJson(const Json& fields, std::string file);

    // Fills in clip names, hashes and the event order, and refuses what an animator could not play:
    // no states, a nameless, repeated or zero-length state, an unknown default state, an event
    // outside its clip or without a method.
    void OnLoaded(ContentReader& reader) override;

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* FindState(int nameHash) const;
    // The state an animator starts in; nullptr for a controller with no states (never loaded).
    const AnimatorState* initialState() const;
    // The length of the first state whose clip has exactly this name, or -1 when there is none.
    float GetClipLength(std::string_view clip) const;

private:
    size_t defaultIndex_ = 0;
};

}  // namespace engine
