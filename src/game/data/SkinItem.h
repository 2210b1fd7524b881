#pragma once
// A fighter's skins and hats, as its table row lists them; a skin or hat index is a position in
// the row's list.

#include <cstdint>
#include <string>

#include "engine/res/AssetRef.h"
#include "engine/res/Sprite.h"
#include "engine/rt/Reflect.h"

namespace game {

struct SkinItem {
    // The name rewards and lookups use. "SkinMask" marks the base skin that wears a hat; "None" and
    // the empty name mean no skin.
    std::string NameSkin;
    engine::AssetRef<engine::Sprite> AvatarSkin;  // portrait in this skin
    std::string MaterialLink;                     // the skin's material under "SkinMaterials/"
    std::int32_t UnlockSkin_price = 0;
    bool IsEventNoel = false;  // a winter skin: it shows the row's item_Noel parts

    ENGINE_REFLECT(NameSkin, AvatarSkin, MaterialLink, UnlockSkin_price, IsEventNoel)
};

struct SkinMaskItem {
    std::string NameSkinMask;        // the name rewards and lookups use
    std::string NameSkinPrefabMask;  // the hat's template under "SkinMaskObject/"
    std::int32_t UnlockSkinMask_price = 0;

    ENGINE_REFLECT(NameSkinMask, NameSkinPrefabMask, UnlockSkinMask_price)
};

}  // namespace game
