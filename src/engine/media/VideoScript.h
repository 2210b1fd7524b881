#pragma once
// How the headless video player behaves for every clip of a run (nothing is decoded): a prepared
// player is ready `prepareFrames` frames after preparing began, and a clip lasts `lengthSeconds`
// of unscaled time. A run reads it from device.json ("video"); tests set it directly.

namespace engine {

struct VideoScript {
    int prepareFrames = 2;
    double lengthSeconds = 5.0;

    bool operator==(const VideoScript&) const = default;
};

}  // namespace engine
