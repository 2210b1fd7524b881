#pragma once
// A 2D skeleton's data as the game sees it: the skins it can wear and the animations it can play,
// each with its duration. Nothing is drawn, so bones and attachments are not kept. Skeletons are
// content files of type "SkeletonData":
//
//   {"type": "SkeletonData",
//    "fields": {"skins": ["Box_Yellow", "Box_Green"],
//               "animations": [{"name": "Fall", "duration": 0.5}, {"name": "Open", "duration": 0.8}]}}
//
// Every skeleton also has the skin "default" (its setup look), whether or not the file lists it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "engine/res/Asset.h"
#include "engine/rt/Reflect.h"

namespace engine {

struct SkeletonAnimation {
    std::string name;
    float duration = 0.0f;  // seconds
    ENGINE_REFLECT(name, duration)
};

class SkeletonData : public Asset {
public:
    static constexpr std::string_view kDefaultSkin = "default";

    std::vector<std::string> skins;
    std::vector<SkeletonAnimation> animations;
    ENGINE_REFLECT(skins, animations)

    // Reads a skeleton from the value of a file's "fields" (for code and tests). A broken skeleton
    // throws ContentError naming `file`.
    static std::shared_ptr<SkeletonData> FromJson(const Json& fields, std::string file);

    // Refuses a skeleton with no animation, a nameless or repeated animation or skin, or a
    // duration that is not a positive number of seconds.
    void OnLoaded(ContentReader& reader) override;

    const SkeletonAnimation* FindAnimation(std::string_view name) const;
    // "" and "default" name the setup look.
    bool HasSkin(std::string_view name) const;
};

}  // namespace engine
