#pragma once
// A fighter preview of the main menu: the object of the fighter model it shows, which the
// drag-to-turn area turns. In this form it only holds the model; dressing the model (skins, hats,
// trail and effect colours) arrives with the roster screens.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/RotatablePreview.h"

namespace game {

class ChangeFighterItem : public engine::Behaviour, public brume::RotatablePreview {
public:
    engine::Ref<engine::SceneObject> fighter;  // the preview's model object

    template <class V>
    void Reflect(V& v) {
        v("fighter", fighter);
    }

    engine::SceneObject* previewModel() const override { return fighter.get(); }
};

}  // namespace game
