#include "engine/res/AssetRef.h"

#include <string>

#include "engine/io/Log.h"

namespace engine::detail {

void ThrowEmptyAssetRef(const char* typeName) {
    const std::string message = std::string("Use of an empty asset reference of ") + typeName;
    Log::Error(message);
    throw std::logic_error(message);
}

}  // namespace engine::detail
