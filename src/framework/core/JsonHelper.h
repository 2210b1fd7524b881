#pragma once
// Reads a JSON array of records (remote lists: promoted games, analytics rules).
//
//   std::vector<CustomRuleEvent> rules = brume::JsonHelper::getJsonArray<CustomRuleEvent>(text);

#include <string_view>
#include <vector>

#include "engine/io/RecordJson.h"

namespace brume {

class JsonHelper {
public:
    // The elements of a JSON array text; empty when the text is not an array (logged). The array is
    // read as it stands rather than spliced into a wrapper object's text, which gives the same
    // records and lets no text reach outside the array.
    template <class T>
    static std::vector<T> getJsonArray(std::string_view json) {
        std::vector<T> items;
        engine::FromJsonArray(json, items, "JSON array");
        return items;
    }
};

}  // namespace brume
