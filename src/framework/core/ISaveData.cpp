#include "framework/core/ISaveData.h"

#include "engine/io/Json.h"

namespace brume {

bool ISaveData::AcceptsData(const std::string& text) const {
    if (text.empty()) return true;
    const std::optional<engine::Json> tree = engine::ParseJson(text);
    return tree && tree->is_object();
}

}  // namespace brume
