#pragma once
// A set of layers as a 32-bit mask (bit i for layer i), and the name look-ups of the project's
// layer table (see ProjectSettings). The look-ups need an engine context.
//
//   int body = LayerMask::NameToLayer("PLAYER");
//   LayerMask targets = LayerMask::GetMask("NPC", "NPC-SKILL");

#include <span>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The layer's index, or -1 for a name the project does not have.
    static int NameToLayer(std::string_view name);
    // The layer's name, or an empty text.
    static std::string LayerToName(int layer);
    // The mask of the named layers. A name the project does not have adds nothing and is logged
    // once as a warning.
    static int GetMask(std::span<const std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        if constexpr (sizeof...(Names) == 0) {
            return 0;
        } else {
            const std::string_view list[] = {std::string_view(names)...};
            return GetMask(std::span<const std::string_view>(list));
        }
    }
};

}  // namespace engine
