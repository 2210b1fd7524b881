// The template loader: the input is the text of a template file, loaded through the resource
// registry with every component type of the game registered. Whatever it holds, the load gives a
// template or an error, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/time/FrameClock.h"
#include "game/shell/RegisterGameTypes.h"

namespace {

// One engine context for the whole run, as for one launch of the game.
engine::Runtime& Context() {
    static engine::Runtime runtime;
    static const bool registered = [] {
        game::RegisterGameTypes();
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)registered;
    return runtime;
}

// A template refers to its own objects by paths that start with its root's name, the last step of
// its resource path unless the file names the root: an input that names its root is registered
// under that name, so that its references can resolve.
std::string PathFor(const std::string& text) {
    const auto tree = engine::ParseJson(text);
    std::string name = tree ? engine::GetText(*tree, "name") : "";
    const bool plain =
        !name.empty() && name.size() <= 64 &&
        name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
            std::string::npos;
    return "Fuzz/" + (plain ? name : std::string("Input"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Runtime& runtime = Context();
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = PathFor(text);
    engine::Resources::Current().AddText(path, std::move(text));
    engine::Resources::TryLoad(path);
    engine::Resources::Unload(path);
    // The store keeps an entry per path; only its text has to go.
    engine::Resources::Current().AddText(path, std::string());
    // The frame's end destroys what the load left behind.
    runtime.Tick(engine::FrameClock::kDefaultFrame);
    engine::Log::ClearCapture();
    return 0;
}
