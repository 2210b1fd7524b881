#pragma once
// The layers of the screen stack in drawing order: a later layer draws above an earlier one. The
// value is also the index of the layer's container under the stack's "UI" root.

namespace brume {

enum class eUILayer : int {
    Background = 0,
    Menu = 1,  // full screens; the default layer of a screen
    Popup = 2,
    AlwaysOnTop = 3,  // above popups
};

inline constexpr int kUILayerCount = 4;

inline constexpr bool IsValidUILayer(eUILayer layer) {
    return static_cast<int>(layer) >= 0 && static_cast<int>(layer) < kUILayerCount;
}

// "Background", "Menu", "Popup", "AlwaysOnTop": the names of the layer containers.
const char* UILayerName(eUILayer layer);

}  // namespace brume
