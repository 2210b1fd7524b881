/*
 * Default test for stored text: a JSON array or bare number is refused.
 */
#include "framework/core/ISaveData.h"

#include "engine/io/Json.h"

namespace brume {

bool ISaveData::AcceptsData(const std::string& text) const {
    return text.empty() || engine::IsJsonObject(text);
}

}  // namespace brume
