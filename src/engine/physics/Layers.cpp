/*
 * Finds names by scanning the table from index 0, so of two layers with the same name the lower
 * one answers.
 */
#include "engine/physics/Layers.h"

namespace engine {
namespace {
// LayerToName returns a reference, so its answer for a bad index must outlive the call.
const std::string kNoName;
}

int Layers::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (names_[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    if (layer < 0 || layer >= kCount) return kNoName;
    return names_[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return;
    names_[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
