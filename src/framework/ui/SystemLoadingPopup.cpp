#include "framework/ui/SystemLoadingPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasManager.h"

namespace brume {
namespace {

using engine::SceneObject;

constexpr engine::Color kDimColour{0.0f, 0.0f, 0.0f, 0.75f};

template <class T>
T& ComponentOn(SceneObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return *object.AddComponent<T>();
}

// The label keeps its size on every screen: measured against the smaller side of the "UI" root.
float WaitTextFontSize() {
    engine::RectTransform* root = CanvasManager::uiRoot();
    if (!CanvasManager::uiCanvas() || !root) return SystemLoadingPopup::kFontSize;
    const engine::Rect rect = root->rect();
    const float side = std::min(rect.width, rect.height);
    // A root not laid out yet has no size; the reference size reads better than an invisible label.
    if (!(side > 0.0f)) return SystemLoadingPopup::kFontSize;
    return SystemLoadingPopup::kFontSize * side / SystemLoadingPopup::kReferenceSide;
}

// "Loading." then two characters that fill with points, one per second, over a 3-second cycle.
std::string WaitTextAt(double unscaledTime) {
    const double t = std::fmod(unscaledTime, 3.0);
    std::string text = "Loading.";
    text += t < 1.0 ? ' ' : '.';
    text += t < 2.0 ? ' ' : '.';
    return text;
}

}  // namespace

void SystemLoadingPopup::Awake() {
    _UILayer = eUILayer::AlwaysOnTop;

    auto& background = ComponentOn<engine::Image>(engine::StretchedChild(gameObject(), "Background"));
    background.SetColor(kDimColour);

    auto& label = ComponentOn<engine::Label>(engine::StretchedChild(gameObject(), "WaitText"));
    label.SetColor(engine::Color::white());
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetWordWrapping(false);
    label.SetText("Loading...");
    label.SetFontSize(WaitTextFontSize());
    mWaitText = &label;
}

void SystemLoadingPopup::Update() {
    gameObject().SetAsLastSibling();
    if (engine::Label* label = mWaitText.get()) label->SetText(WaitTextAt(engine::Time::unscaledTime()));
}

}  // namespace brume
