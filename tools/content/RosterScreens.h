#pragma once
// The roster screens' sheet, assets/sheets/RosterScreens.sheet, and the two screen templates the
// content generator builds from it: the skin screen (UI/Menu/SkinMenu: the skin tile template, the
// hat tiles, the statistics panel, the two model views, the buy rows) and the fusion screen
// (UI/Menu/FusionMenu: the grid's tile template, the fusion slots, one buy button and price label
// per price currency, the statistics panel and the two model views).
//
//   "tile":   {"size": [width, height], "stars": star images per tile (0 to 8)}
//   "skin":   {"hats": hat tiles (0 to 16)}
//   "fusion": {"slots": fusion slots (2 to 4)}
//   "fade":   {"duration": seconds, "ease": "<ease name>"}: the model views' cross-fade

#include <string>

#include "engine/io/Json.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace content {

struct RosterScreensSheet {
    engine::Vector2 tileSize{160.0f, 200.0f};
    int stars = 5;
    int hats = 3;
    int slots = 2;
    float fadeDuration = 0.3f;
    engine::Ease fadeEase = engine::Ease::OutQuad;
};

// Throws engine::ContentError naming `file` and the place inside it.
RosterScreensSheet ReadRosterScreensSheet(const std::string& path, const std::string& file);

engine::Json SkinScreenTemplate(const RosterScreensSheet& sheet);
engine::Json FusionScreenTemplate(const RosterScreensSheet& sheet);

}  // namespace content
