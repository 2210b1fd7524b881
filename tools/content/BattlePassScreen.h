#pragma once
// The battle pass's sheet, assets/sheets/BattlePassScreen.sheet, and the screen template the content
// generator builds from it (UI/Menu/BattlePassMenu): the free track above the special one, each a
// horizontal scroll view over a progress bar with its normal and gold tier templates, level text,
// claim-all and help buttons; the special track also has the premium pass's buy button.
//
//   "tier":   {"size": [width, height], "goldSize": [width, height]}: the tier templates
//   "icons":  reward icons per tier, one per reward type from GOLD on (1 to 8)
//   "track":  {"height": pixels}: the height of each track's row
//   "fill":   {"duration": seconds, "ease": "<ease name>"}: the bar's fill and the tracks' scrolls

#include <string>

#include "engine/io/Json.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace content {

struct BattlePassScreenSheet {
    engine::Vector2 tierSize{150.0f, 190.0f};
    engine::Vector2 goldSize{180.0f, 230.0f};
    int icons = 8;
    float trackHeight = 420.0f;
    float fillDuration = 0.6f;
    engine::Ease fillEase = engine::Ease::OutQuad;
};

// Throws engine::ContentError naming `file` and the place inside it.
BattlePassScreenSheet ReadBattlePassScreenSheet(const std::string& path, const std::string& file);

engine::Json BattlePassScreenTemplate(const BattlePassScreenSheet& sheet);

}  // namespace content
