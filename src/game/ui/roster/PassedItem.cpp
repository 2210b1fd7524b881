/*
 * Draws one story node from three flags: passed, current and boss. Boss nodes are enlarged unless
 * current, and the current node is raised instead.
 */
#include "game/ui/roster/PassedItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

void Resize(engine::Image* image, engine::Vector2 size) {
    if (auto* rect = image->gameObject().GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
}

}  // namespace

void PassedItem::UpdateUI(bool status, bool isSelect, bool isBoss,
                          const std::shared_ptr<engine::Sprite>& normal,
                          const std::shared_ptr<engine::Sprite>& active) {
    const bool enlarged = isBoss && !isSelect;
    if (engine::SceneObject* boss = IconBoss.get()) boss->SetActive(isBoss);
    if (engine::Image* background = PassedBG.get()) {
        Resize(background, enlarged ? NewSize : OriginSize);
        engine::Transform& at = background->transform();
        const engine::Vector3 position = at.localPosition();
        // The height is written in both cases, so a node that stops being current drops back to 0.
        at.SetLocalPosition({position.x, isSelect ? kCurrentHeight : 0.0f, position.z});
    }
    engine::Image* mark = PaddsedIcon.get();
    if (mark == nullptr) return;
    mark->SetType(enlarged ? engine::ImageType::Sliced : engine::ImageType::Simple);
    Resize(mark, isBoss ? NewSize : OriginSize);
    mark->gameObject().SetActive(status);
    // An unpassed node's mark is hidden, so its sprite need not change.
    if (!status) return;
    mark->SetSprite(isSelect ? active : normal);
    // Must follow SetSprite, since it takes the size from the new sprite and replaces the one set
    // above.
    if (isSelect) mark->SetNativeSize();
}

}  // namespace game
