#pragma once
// The battle screen's sheet, assets/sheets/BattleScreen.sheet, and the screen template the content
// generator builds from it (UI/Menu/BattleMenu): the two fighter panels, one the mirror of the other,
// the pause button, the double-damage badge and the READY, FIGHT and KO banners.
//
//   "panel":   {"size": [width, height], "margin": [x, y] from the screen's top corner,
//               "segments": energy segment images (1 to 8)}
//   "banners": {"READY": seconds, "FIGHT": seconds, "KO": seconds}: how long each animation lasts
//   "fade":    {"duration": seconds, "ease": "<ease name>"}: the display's fade in and out

#include <string>

#include "engine/io/Json.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace content {

struct BattleScreenSheet {
    engine::Vector2 panelSize{760.0f, 210.0f};
    engine::Vector2 panelMargin{40.0f, 30.0f};
    int segments = 3;
    float ready = 1.0f;
    float fight = 1.0f;
    float ko = 1.0f;
    float fadeDuration = 0.3f;
    engine::Ease fadeEase = engine::Ease::OutQuad;
};

// Throws engine::ContentError naming `file` and the place inside it.
BattleScreenSheet ReadBattleScreenSheet(const std::string& path, const std::string& file);

engine::Json BattleScreenTemplate(const BattleScreenSheet& sheet);

}  // namespace content
