/*
 * Parses a content file's text into a JSON tree and throws ContentError when the text is not JSON
 * or one object repeats a member. DuplicateWatch is handed to the parser as its callback and keeps
 * a stack with one frame per open object or array. The repeat has to be caught during the parse,
 * because the finished tree holds one value per name and no longer shows it.
 */
#include "engine/res/ContentJson.h"

#include <optional>
#include <set>
#include <vector>

#include "engine/res/ContentError.h"

namespace engine {
namespace {

// Follows the parser's events to know where it is, so a repeated member can be named by its
// JSON pointer.
class DuplicateWatch {
public:
    explicit DuplicateWatch(const std::string& file) : file_(file) {}

    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                frames_.push_back({true});
                break;
            case Json::parse_event_t::array_start:
                frames_.push_back({false});
                break;
            case Json::parse_event_t::key:
                Key(parsed.get<std::string>());
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                frames_.pop_back();
                // After the pop the top frame is the parent, where the closed container counts as
                // one element. Closing the root leaves the stack empty.
                ElementDone();
                break;
            case Json::parse_event_t::value:
                ElementDone();
                break;
        }
        // True keeps the value in the tree; a repeat leaves by exception instead.
        return true;
    }

private:
    struct Frame {
        bool object;
        std::set<std::string> keys = {};
        std::string key = {};
        std::size_t index = 0;
    };

    void Key(std::string key) {
        Frame& top = frames_.back();
        // Stored before the check so that Pointer() already ends in the repeated name: in
        // {"a":[1,{"b":1,"b":2}]} the second "b" is reported at /a/1/b.
        top.key = key;
        if (!top.keys.insert(std::move(key)).second) throw ContentError(file_, Pointer(), "repeated member");
    }

    // An array element is complete: the next one has the next index.
    void ElementDone() {
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    }

    std::string Pointer() const {
        std::string out;
        for (const Frame& frame : frames_) {
            out += '/';
            if (!frame.object) {
                out += std::to_string(frame.index);
                continue;
            }
            for (const char c : frame.key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        }
        return out;
    }

    const std::string& file_;
    std::vector<Frame> frames_;
};

}  // namespace

Json ParseContentJson(std::string_view text, const std::string& file) {
    DuplicateWatch watch(file);
    std::string error;
    // Passed by reference so that one frame stack serves the whole parse, even where the callback
    // object is copied.
    std::optional<Json> tree = ParseJson(text, &error, std::ref(watch));
    if (!tree) throw ContentError(file, "", "not JSON: " + error);
    return std::move(*tree);
}

}  // namespace engine
