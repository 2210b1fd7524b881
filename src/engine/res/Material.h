#pragma once
// A material: the named integer, float and colour properties the game sets and reads
// ("_StencilComp", "_Color"...). Nothing is drawn. Copy() makes an independent material, as a
// renderer does when the game changes its own material.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/res/Asset.h"
#include "engine/rt/Reflect.h"

namespace engine {

class Material : public Asset {
public:
    ENGINE_REFLECT(ints, floats, colors)

    bool HasProperty(std::string_view property) const;
    // A missing property reads as 0 (a colour as opaque black).
    int GetInt(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetInt(std::string_view property, int value) { ints[std::string(property)] = value; }
    void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }
    void SetColor(std::string_view property, Color value) { colors[std::string(property)] = value; }

    // A new material with the same name and properties; changing one leaves the other alone.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

private:
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace engine
