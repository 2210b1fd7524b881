/*
 * Builds the JSON text of a data asset: its type, then its fields, each starting a new line, with
 * a list of objects broken up so that each element does too.
 */
#include "game/data/ContentJsonWriter.h"

namespace game {
namespace {

// Only the first element's kind is looked at, and the empty test has to precede front(), which
// needs an element.
bool IsListOfObjects(const engine::Json& value) {
    return value.is_array() && !value.empty() && value.front().is_object();
}

}  // namespace

std::string WriteDataAssetText(const std::string& type, const engine::Json& fields) {
    std::string text = "{\n  \"type\": " + engine::DumpJson(type) + ",\n  \"fields\": {";
    bool firstMember = true;
    for (const auto& [key, value] : fields.items()) {
        text += firstMember ? "\n" : ",\n";
        firstMember = false;
        text += "    " + engine::DumpJson(key) + ": ";
        if (!IsListOfObjects(value)) {
            text += engine::DumpJson(value);
            continue;
        }
        text += "[";
        for (size_t i = 0; i < value.size(); ++i) {
            text += (i == 0 ? "\n      " : ",\n      ") + engine::DumpJson(value[i]);
        }
        text += "\n    ]";
    }
    // With no fields the object closes at once, as {}.
    text += firstMember ? "}\n}\n" : "\n  }\n}\n";
    return text;
}

}  // namespace game
