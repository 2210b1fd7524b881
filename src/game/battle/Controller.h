#pragma once
// A fighter's input for one frame: movement axes and button flags, refreshed by the fighter at the
// start of its frame and read by its states. The plain snapshot refreshes nothing: the opponent's
// is written by its own states.

namespace game {

class Controller {
public:
    virtual ~Controller() = default;

    float moveX = 0.0f;  // -1..1
    float moveY = 0.0f;  // -1..1; above 0.6 on the ground jumps
    bool attack = false;
    bool charge = false;
    bool blockPress = false;
    bool blockHold = false;
    bool ki = false;
    bool jumpPress = false;
    bool jump = false;
    bool ultimate = false;
    bool screenTab = false;

    virtual void UpdateInput() {}
    // Clears the axes and the flags, except ultimate, jump and jumpPress.
    virtual void ResetInput();
};

}  // namespace game
