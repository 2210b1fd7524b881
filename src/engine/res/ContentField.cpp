#include "engine/res/ContentField.h"

namespace engine::detail {

void ReadFloatArray(const Json& in, float* out, std::size_t minCount, std::size_t maxCount,
                    ContentReader& reader, const char* expected) {
    if (!in.is_array() || in.size() < minCount || in.size() > maxCount) reader.WrongType(in, expected);
    for (std::size_t i = 0; i < in.size(); ++i) {
        auto step = reader.Enter(i);
        ContentField<float>::Read(in[i], out[i], reader);
    }
}

}  // namespace engine::detail
