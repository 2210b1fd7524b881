#pragma once
// The project's table of named layers: up to 32, by index. Objects carry a layer index; queries
// take a mask with bit i set for layer i.

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;

    // The index of the layer with this exact name, or -1 when there is none.
    int NameToLayer(std::string_view name) const;
    // The layer's name; empty for an unnamed layer or an index outside 0..31.
    const std::string& LayerToName(int layer) const;
    // Names a layer (an index outside 0..31 is ignored; the settings loader checks it first).
    void SetName(int layer, std::string name);

private:
    std::array<std::string, kCount> names_;
};

}  // namespace engine
