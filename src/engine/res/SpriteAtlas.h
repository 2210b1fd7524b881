#pragma once
// A sprite atlas: named sprites packed together. GetSprite answers the same shared sprite for a
// name every time, or null when the atlas has none of that name.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/res/Asset.h"
#include "engine/res/Sprite.h"
#include "engine/rt/Reflect.h"

namespace engine {

class SpriteAtlas : public Asset {
public:
    struct Entry {
        std::string name;
        Vector2 size;
        Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100.0f;
        ENGINE_REFLECT(name, size, pivot, pixelsPerUnit)
    };

    std::vector<Entry> sprites;
    ENGINE_REFLECT(sprites)

    // Two entries of one name would make GetSprite depend on their order.
    void OnLoaded(ContentReader& reader) override;
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(sprites.size()); }

private:
    // Built on first ask, so each name keeps one sprite instance.
    mutable std::map<std::string, std::shared_ptr<Sprite>, std::less<>> made_;
};

}  // namespace engine
