/*
 * Looks up a material's named properties in three separate maps, one per value type.
 */
#include "engine/res/Material.h"

namespace engine {
namespace {

// Unlike operator[], a miss adds no entry, so reading never makes HasProperty true. The maps'
// std::less<> lets find take the string_view without building a string.
template <class Map>
auto Lookup(const Map& map, std::string_view key) -> typename Map::mapped_type {
    const auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

bool Material::HasProperty(std::string_view property) const {
    return ints.find(property) != ints.end() || floats.find(property) != floats.end() ||
           colors.find(property) != colors.end();
}

int Material::GetInt(std::string_view property) const { return Lookup(ints, property); }

float Material::GetFloat(std::string_view property) const { return Lookup(floats, property); }

Color Material::GetColor(std::string_view property) const { return Lookup(colors, property); }

}  // namespace engine
