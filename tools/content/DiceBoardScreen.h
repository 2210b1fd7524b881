#pragma once
// The dice board's sheet, assets/sheets/DiceBoardScreen.sheet, and the screen template the content
// generator builds from it (UI/Menu/DiceEventMenu): the ring's four sides, each with its hidden
// cell template, the lap bar with its milestone template, the token, the die, the roll buttons
// and the gold bar.
//
//   "board": {"cells": [x, y] cells of the top and bottom sides and of the two others (the
//             board table's SizeBoard), "cell": [width, height]}
//   "bar":   {"height": pixels, "seconds": the fill's duration, "ease": "<ease name>",
//             "flash": the white flash's alpha}
//   "token": {"hop": pixels a hop rises, "seconds": one hop, "shadow": the shadow's scale at the top}
//   "die":   {"force": the upward push, "seconds": the shake, "strength": its degrees,
//             "delay": seconds before the face is read}
//
// The ring is a frame of (x + 1) by (y + 1) cells: the top side runs rightwards from the top left
// corner, the right side downwards, the bottom side leftwards and the left side upwards, so the
// bottom and left sides stand in reverse order on screen.

#include <string>

#include "engine/io/Json.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace content {

struct DiceBoardScreenSheet {
    int x = 5;
    int y = 3;
    engine::Vector2 cell{150.0f, 150.0f};
    float barHeight = 700.0f;
    float barSeconds = 0.5f;
    engine::Ease barEase = engine::Ease::OutQuad;
    float flash = 0.8f;
    float hop = 40.0f;
    float hopSeconds = 0.25f;
    float shadow = 0.7f;
    float dieForce = 300.0f;
    float dieSeconds = 0.8f;
    float dieStrength = 90.0f;
    float dieDelay = 0.3f;
};

// Throws engine::ContentError naming `file` and the place inside it.
DiceBoardScreenSheet ReadDiceBoardScreenSheet(const std::string& path, const std::string& file);

engine::Json DiceBoardScreenTemplate(const DiceBoardScreenSheet& sheet);

}  // namespace content
