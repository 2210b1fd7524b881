#pragma once
// When a simulated service answers: after some frames, after some seconds of unscaled time, or
// never. An answer always comes one frame or more after the call, as a real service's would.

namespace engine {

struct ReplyDelay {
    enum class Kind { Frames, Seconds, Never };

    Kind kind = Kind::Frames;
    int frames = 1;
    double seconds = 0.0;  // unscaled

    // Fewer than one frame still means the next frame.
    static ReplyDelay Frames(int n) { return {Kind::Frames, n < 1 ? 1 : n, 0.0}; }
    static ReplyDelay Seconds(double s) { return {Kind::Seconds, 1, s > 0.0 ? s : 0.0}; }
    static ReplyDelay Never() { return {Kind::Never, 0, 0.0}; }
};

}  // namespace engine
