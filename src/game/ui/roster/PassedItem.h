#pragma once
// One node of the story strip: its background, its passed or current mark and a boss marker.

#include "engine/math/Vector.h"
#include "engine/res/Sprite.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseUIComp.h"

namespace game {

class PassedItem : public brume::BaseUIComp {
public:
    engine::Ref<engine::Image> PassedBG;
    engine::Ref<engine::Image> PaddsedIcon;  // the passed or current mark
    engine::Ref<engine::SceneObject> IconBoss;
    engine::Vector2 OriginSize{18.0f, 43.0f};
    engine::Vector2 NewSize{18.0f, 52.82935f};  // a boss node, enlarged

    ENGINE_REFLECT(PassedBG, PaddsedIcon, IconBoss, OriginSize, NewSize)

    // Local height of the current node's background; the others sit at 0.
    static constexpr float kCurrentHeight = 7.5f;

    // `status`: passed (the current node counts as passed); `isSelect`: current; `isBoss`: a boss node.
    void UpdateUI(bool status, bool isSelect, bool isBoss, const std::shared_ptr<engine::Sprite>& normal,
                  const std::shared_ptr<engine::Sprite>& active);
};

}  // namespace game
