#pragma once
// The press of one button or key as a script drives it between two input samples, and what a
// sample makes of it. A sample sees a press as "down" in the frame it began and "held" from that
// frame until it is released, so a press that begins and ends between two samples (a tap) is both
// down and held for exactly one frame. A press that began while its control refused touches does
// not count later: it has to be released and pressed again.

namespace engine {

class ScriptedPress {
public:
    // A touch begins (unless one is already held) and stays until Release.
    void Press() {
        if (!held_) began_ = true;
        held_ = true;
        tap_ = false;
    }
    void Release() {
        held_ = false;
        tap_ = false;
    }
    // A touch that begins and ends before the next sample.
    void Tap() {
        began_ = true;
        held_ = true;
        tap_ = true;
    }

    bool held() const { return held_; }
    bool began() const { return began_; }
    // Called once after every sample: the begin has been seen and a tap is over.
    void EndSample() {
        began_ = false;
        if (tap_) held_ = false;
        tap_ = false;
    }

private:
    bool held_ = false;
    bool began_ = false;
    bool tap_ = false;
};

// What one sample saw.
struct PressSample {
    bool down = false;  // the press began since the previous sample
    bool held = false;  // a press is on

    // The next sample from the previous one and the scripted press; a control that takes no
    // touches sees nothing.
    static PressSample Next(PressSample previous, const ScriptedPress& press, bool takesTouches) {
        if (!takesTouches) return {};
        const bool down = press.began();
        return {down, down || (previous.held && press.held())};
    }
};

}  // namespace engine
