/*
 * Binds each UI component type to the name that content uses for it, one RegisterComponent call
 * per type. The calls hang on a function-local static, so they run on the first call and later
 * calls pass straight through.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/res/RegisterComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

void RegisterUiComponents() {
    // The language runs this initializer once even when threads race to the first call. If a
    // registration throws, the static stays uninitialized and the next call runs the list again.
    static const bool registered = [] {
        RegisterComponent<Canvas>("Canvas");
        RegisterComponent<RectTransform>("RectTransform");
        RegisterComponent<Image>("Image");
        RegisterComponent<RawImage>("RawImage");
        RegisterComponent<Label>("Label");
        RegisterComponent<WorldLabel, Label>("WorldLabel");
        RegisterComponent<Button>("Button");
        RegisterComponent<CanvasGroup>("CanvasGroup");
        RegisterComponent<ScrollRect>("ScrollRect");
        RegisterComponent<Scrollbar>("Scrollbar");
        return true;
    }();
    (void)registered;
}

}  // namespace engine
