/*
 * Checks a skeleton's skins and animations once its fields are read, then answers lookups by exact
 * name. FromJson and OnLoaded share one reader, so a failed check is reported against the file
 * being read. FindAnimation returns a pointer into `animations`, valid only while that vector is
 * unchanged.
 */
#include "engine/anim/SkeletonData.h"

#include <cmath>
#include <set>

#include "engine/res/ContentField.h"
#include "engine/res/ContentReader.h"

namespace engine {
namespace {

void CheckNames(const std::vector<std::string>& names, const char* list, ContentReader& reader) {
    // Holds views into `names` rather than copies, so the strings must stay put while the set
    // lives.
    std::set<std::string_view> seen;
    for (size_t i = 0; i < names.size(); ++i) {
        auto field = reader.Enter(list);
        auto entry = reader.Enter(i);
        if (names[i].empty()) reader.Fail("a skin needs a name");
        // Comparison is by exact bytes, so names that differ only in case are two skins. Listing
        // "default" once is allowed.
        if (!seen.insert(names[i]).second) reader.Fail("a second skin named \"" + names[i] + "\"");
    }
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Json& fields, std::string file) {
    auto data = std::make_shared<SkeletonData>();
    ContentReader reader(std::move(file));
    ReadContentFields(fields, *data, reader);
    data->OnLoaded(reader);
    return data;
}

void SkeletonData::OnLoaded(ContentReader& reader) {
    CheckNames(skins, "skins", reader);
    if (animations.empty()) {
        auto field = reader.Enter("animations");
        reader.Fail("a skeleton needs at least one animation");
    }
    std::set<std::string_view> seen;
    for (size_t i = 0; i < animations.size(); ++i) {
        const SkeletonAnimation& animation = animations[i];
        auto list = reader.Enter("animations");
        auto entry = reader.Enter(i);
        if (animation.name.empty()) {
            auto field = reader.Enter("name");
            reader.Fail("an animation needs a name");
        }
        if (!seen.insert(animation.name).second) {
            auto field = reader.Enter("name");
            reader.Fail("a second animation named \"" + animation.name + "\"");
        }
        // The negated test refuses NaN along with zero and negative values; the second test
        // refuses infinity.
        if (!(animation.duration > 0.0f) || !std::isfinite(animation.duration)) {
            auto field = reader.Enter("duration");
            reader.Fail("a duration must be a positive number of seconds");
        }
    }
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimation& animation : animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    // Answered before the list is searched, so a skeleton with no skins listed still has its setup
    // look.
    if (name.empty() || name == kDefaultSkin) return true;
    for (const std::string& skin : skins) {
        if (skin == name) return true;
    }
    return false;
}

}  // namespace engine
