#pragma once
// The templates of the fighters: the two fighter bodies ("Characters/PLAYER", "Characters/NPC")
// and each fighter's model in its two looks ("Prefabs/Characters/Ver_Color/<model>", the default
// colours; "Prefabs/Characters/Ver1/<model>", the model a skin material dresses).

#include <string>
#include <vector>

#include "content/FighterSheet.h"
#include "engine/io/Json.h"

namespace content {

// What the fighter table says about a model: the parts skins, hats and winter skins reach, and the
// material of its default look.
struct ModelParts {
    std::vector<std::string> weapons;  // take the skin's material
    std::vector<std::string> winter;   // shown only in a winter skin
    std::vector<std::string> hidden;   // hidden under a hat
    std::string defaultMaterial;       // "SkinMaterials/..." of skin 0
};

engine::Json FighterTemplate(const SharedSheet& shared, bool opponent);
// `file` names the sheet that asked for the model, for errors.
engine::Json ModelTemplate(const FighterSheet& fighter, const SharedSheet& shared, const ModelParts& parts,
                           bool skinnable, const std::string& file);

}  // namespace content
