/*
 * Keeps the skin, animation and track time of a skeleton graphic. Awake puts on the initial skin,
 * SetSkin and SetAnimation change state only after the skeleton confirms the name, and Update
 * moves the time on. OnContentLoaded checks the designer-set fields, which is why Awake can copy
 * the skin name unchecked.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/res/ContentReader.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

void SkeletonGraphic::Awake() { skin_ = initialSkinName; }

void SkeletonGraphic::Update() {
    if (animation_.empty()) return;
    trackTime_ += Time::deltaTime();
    // A one-shot animation ends on its last pose; a loop keeps its time so that whole passes count.
    if (!loop_ && trackTime_ > duration_) trackTime_ = duration_;
}

bool SkeletonGraphic::SetSkin(std::string_view name) {
    // Without a skeleton even "default" is refused.
    const SkeletonData* data = skeletonDataAsset.get();
    if (!data || !data->HasSkin(name)) {
        Log::Warning("SkeletonGraphic on " + gameObject().name() + ": no skin \"" + std::string(name) + "\"");
        return false;
    }
    skin_ = name;
    return true;
}

bool SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonData* data = skeletonDataAsset.get();
    const SkeletonAnimation* found = data ? data->FindAnimation(name) : nullptr;
    if (track != 0 || !found) {
        Log::Warning("SkeletonGraphic on " + gameObject().name() + ": cannot play \"" + std::string(name) +
                     "\" on track " + std::to_string(track));
        return false;
    }
    // Name and duration are copied, so Update needs no lookup and a later SetSkeletonData leaves
    // the running animation's timing as it was. With a duration of 0.5, a one-shot at 0.45 that
    // advances by 0.1 stops at 0.5.
    animation_ = found->name;
    loop_ = loop;
    trackTime_ = 0.0;
    duration_ = found->duration;
    return true;
}

float SkeletonGraphic::FindAnimationDuration(std::string_view name) const {
    const SkeletonData* data = skeletonDataAsset.get();
    const SkeletonAnimation* found = data ? data->FindAnimation(name) : nullptr;
    return found ? found->duration : -1.0f;
}

void SkeletonGraphic::OnContentLoaded(ContentReader& reader) const {
    const SkeletonData* data = skeletonDataAsset.get();
    // Fail must not return here, since `data` is dereferenced right after.
    if (!data) {
        auto field = reader.Enter("skeletonDataAsset");
        reader.Fail("a skeleton graphic needs its skeleton");
    }
    if (!data->HasSkin(initialSkinName)) {
        auto field = reader.Enter("initialSkinName");
        reader.Fail("the skeleton has no skin \"" + initialSkinName + "\"");
    }
}

}  // namespace engine
