#pragma once
// The tournament screen's sheet, assets/sheets/TournamentScreen.sheet, and the screen template the
// content generator builds from it (UI/Menu/TournamentMenu): the bracket's two halves, each with
// its three rounds of fighter cells (four, two and one), the champion's cell, the prize, the top
// bar and the back, reset and fight buttons.
//
//   "cell":    {"size": [width, height], "stars": star images per cell (1 to 10)}
//   "columns": [x of rounds 0, 1 and 2 on the left half, from the screen's centre]; the right half
//              is their mirror
//   "rowGap":  vertical distance between two first-round cells; each later round doubles it
//   "leaves":  winter decorations (0 to 8)

#include <string>

#include "engine/io/Json.h"
#include "engine/math/Vector.h"

namespace content {

struct TournamentScreenSheet {
    engine::Vector2 cellSize{150.0f, 190.0f};
    int stars = 5;
    float columns[3] = {-760.0f, -500.0f, -240.0f};
    float rowGap = 230.0f;
    int leaves = 2;
};

// Throws engine::ContentError naming `file` and the place inside it.
TournamentScreenSheet ReadTournamentScreenSheet(const std::string& path, const std::string& file);

engine::Json TournamentScreenTemplate(const TournamentScreenSheet& sheet);

}  // namespace content
