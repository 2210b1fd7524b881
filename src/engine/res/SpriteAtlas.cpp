/*
 * Refuses duplicate names on load, then makes each sprite from its entry when first asked for.
 */
#include "engine/res/SpriteAtlas.h"

#include <set>

#include "engine/res/ContentReader.h"

namespace engine {

void SpriteAtlas::OnLoaded(ContentReader& reader) {
    std::set<std::string_view> seen;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (seen.insert(sprites[i].name).second) continue;
        // The three results stay in named locals so that they are still alive when Fail reports
        // the place: the list, the index, the field.
        auto list = reader.Enter("sprites");
        auto entry = reader.Enter(i);
        auto field = reader.Enter("name");
        reader.Fail("a second sprite named \"" + sprites[i].name + "\"");
    }
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    // Once made, a sprite no longer follows changes to its entry.
    if (const auto it = made_.find(spriteName); it != made_.end()) return it->second;
    for (const Entry& entry : sprites) {
        if (entry.name != spriteName) continue;
        auto sprite = std::make_shared<Sprite>();
        sprite->SetName(entry.name);
        sprite->size = entry.size;
        sprite->pivot = entry.pivot;
        sprite->pixelsPerUnit = entry.pixelsPerUnit;
        made_.emplace(entry.name, sprite);
        return sprite;
    }
    return nullptr;
}

}  // namespace engine
