#pragma once
// A button: click listeners, the interactable flag and the graphic that takes its touches (by
// default the first graphic on its own object). Visibility is its object's active flag.
//
// A touch (Ui::Tap) clicks it only when it could really be touched (see Ui.h); code that calls
// Invoke() runs the listeners without any of those checks, as game code does.

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Component {
public:
    UiEvent<> onClick;

    void Invoke() const { onClick.Invoke(); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // The graphic set for it, else the first graphic on its object; null when there is none.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    template <class V>
    void Reflect(V& v) {
        v("interactable", interactable_);
        v("targetGraphic", targetGraphic_);
    }

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
