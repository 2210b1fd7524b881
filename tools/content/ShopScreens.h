#pragma once
// The shop's sheet, assets/sheets/Shop.sheet, and what the content generator builds from it: the
// shop screen (UI/Menu/ShopMenu) with one pack card per listed pack, the special pack popup
// (UI/Popup/IAPPackPopup) with one content area per listed pack, and the shop camera holder
// (Prefabs/ShopCameraHolder) with one model slot per fighter preview of either.
//
//   "cards": [{"pack": "<pack name>", "previews": fighter previews (0 to 4)}, ...]: the pack tab
//   "areas": [{"pack": "<pack name>", "previews": ...}, ...]: the popup's offerable packs
//   "stars": star icons of a preview (1 to 10)
//
// A pack listed twice in one list is an error.

#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace content {

struct ShopPackEntry {
    std::string pack;
    int previews = 0;
};

struct ShopSheet {
    std::vector<ShopPackEntry> cards;
    std::vector<ShopPackEntry> areas;
    int stars = 5;
};

// Throws engine::ContentError naming `file` and the place inside it.
ShopSheet ReadShopSheet(const std::string& path, const std::string& file);

engine::Json ShopMenuTemplate(const ShopSheet& sheet);
engine::Json PackPopupTemplate(const ShopSheet& sheet);
engine::Json ShopCameraHolderTemplate(const ShopSheet& sheet);

// The model slot names of the previews, as the holder and the previews share them.
std::string CardSlotName(const std::string& pack, int preview);
std::string AreaSlotName(const std::string& pack, int preview);

}  // namespace content
