#pragma once
// A UI graphic that shows a 2D skeleton: it wears one skin and plays one animation on track 0,
// looping or once, advancing with scaled time in its per-frame step. Nothing is drawn: the graphic
// is its skin, its animation and the time into it, which the game and tests read back.
//
// Content names are checked when the template loads: the skeleton must be set and the initial
// skin must be one of its skins. At run time an unknown skin or animation is refused with a
// warning and the graphic keeps what it had.

#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"
#include "engine/res/AssetRef.h"
#include "engine/scene/Component.h"

namespace engine {

class ContentReader;

class SkeletonGraphic : public Behaviour {
public:
    const AssetRef<SkeletonData>& skeletonData() const { return skeletonDataAsset; }
    void SetSkeletonData(AssetRef<SkeletonData> data) { skeletonDataAsset = std::move(data); }

    // "" or "default" is the setup look. False (and a warning) for a skin the skeleton lacks.
    bool SetSkin(std::string_view name);
    const std::string& skin() const { return skin_; }
    // Puts every slot back to its setup attachment; counted, since nothing is drawn.
    void SetSlotsToSetupPose() { ++setupPoses_; }
    // Applies the current state to the graphic at once instead of at the next frame; counted.
    void UpdateNow() { ++refreshes_; }
    int setupPoseCount() const { return setupPoses_; }
    int refreshCount() const { return refreshes_; }

    // Starts `name` on track 0 from its beginning; track 0 is the only one. False (and a warning)
    // for another track or an animation the skeleton lacks.
    bool SetAnimation(int track, std::string_view name, bool loop);
    const std::string& animation() const { return animation_; }
    bool loop() const { return loop_; }
    // Seconds into the current animation; a one-shot animation holds at its duration.
    double trackTime() const { return trackTime_; }
    // The duration of an animation by name, or -1 when the skeleton has none of that name.
    float FindAnimationDuration(std::string_view name) const;

    // Called once the whole template's fields are read.
    void OnContentLoaded(ContentReader& reader) const;

    // Designer-set fields, as content names them.
    AssetRef<SkeletonData> skeletonDataAsset;
    std::string initialSkinName;
    template <class V>
    void Reflect(V& v) {
        v("skeletonDataAsset", skeletonDataAsset);
        v("initialSkinName", initialSkinName);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    std::string skin_;
    std::string animation_;
    bool loop_ = false;
    double trackTime_ = 0.0;
    double duration_ = 0.0;
    int setupPoses_ = 0;
    int refreshes_ = 0;
};

}  // namespace engine
