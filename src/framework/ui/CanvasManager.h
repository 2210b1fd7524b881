#pragma once
// The screen stack. Every full screen and popup is opened by resource path and drawn on one of four
// layers (eUILayer); closed screens wait in a pool per path, so the next opening of a path reuses
// the same instance and runs its Init again. The stack also routes the device back key to the top
// screen, measures how long each full screen stays on top (reported as "MENU" when it closes) and
// shows a full-screen loading overlay on request.
//
//   CanvasManager::Init("UI/", "Menu/FlashScreen");          // once, at start-up
//   CanvasManager::Push("Popup/RewardPopup", {reward, continuation});
//   screen->Pop();                                            // back into its pool
//
// The operations are class-level and work on class-level state; the component instance sits on the
// canvas object, builds the "UI" root with one container per layer when it is created, and runs the
// per-frame step (time on top, back key). Main thread only.

#include <string>
#include <vector>

#include "engine/rt/MulticastDelegate.h"
#include "engine/scene/Ref.h"
#include "framework/core/SingletonMono.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/eUILayer.h"

namespace engine {
class Canvas;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace brume {

class CanvasManager : public SingletonMono<CanvasManager> {
public:
    using InitParams = brume::InitParams;

    // The back key is taken at most once per this many seconds of unscaled time while held.
    static constexpr float kBackKeyInterval = 0.15f;

    // Sets the resource root prefixed to every path, then opens the first screen as Push does.
    static BaseUIMenu* Init(std::string resourceRoot, const std::string& firstPath);
    // Opens the screen at `path` on the layer its template names: the path's pooled instance, else
    // a new one (so a path already open gets a second instance). Pushing a Menu-layer screen first
    // closes every open popup. Null, with an error logged and the stack unchanged, when no screen
    // template exists at the path.
    static BaseUIMenu* Push(const std::string& path, InitParams params = {});
    // Closes an open screen: into its pool, or destroyed with `destroy`. A screen that is not open
    // on its layer is left alone.
    static void PopSelf(BaseUIMenu* screen, bool destroy);
    // Closes every open screen of the layer, topmost first, through each screen's own Pop.
    static void PopAllLayer(eUILayer layer);

    // The open screen of that path, else its pooled instance (left in the pool), else with `create`
    // a newly loaded pooled instance, else null.
    static BaseUIMenu* GetMenu(const std::string& path, bool create = false);
    // The first open screen of that path, searching the layers from the bottom and each layer from
    // its oldest screen; null when none.
    static BaseUIMenu* IsSpecificUIShown(const std::string& path);
    static bool IsPopupShown();
    // The top screen of the highest non-empty layer at or below `highestLayer`.
    static BaseUIMenu* GetCurrentMenu(eUILayer highestLayer = eUILayer::AlwaysOnTop);
    static BaseUIMenu* GetCurrentMenuByLayer(eUILayer layer);

    // Shows or hides the loading overlay, creating it on first use above every layer.
    static void ShowSystemLoadingPopup(bool show);

    // Raised after a screen has been opened, and after one has been closed.
    static inline engine::MulticastDelegate<BaseUIMenu*> EventOnMenuPushed;
    static inline engine::MulticastDelegate<BaseUIMenu*> EventOnMenuPopped;

    // The state, read-only.
    static const std::string& defaultDataPath();
    // The canvas of the stack's object; null when the stack sits on an object without one.
    static engine::Canvas* uiCanvas();
    // The "UI" root holding the layer containers.
    static engine::RectTransform* uiRoot();
    static engine::SceneObject* layerContainer(eUILayer layer);
    // The open screens of a layer, oldest first (the last is the layer's top).
    static std::vector<BaseUIMenu*> openedScreens(eUILayer layer);
    // The closed instances waiting in a path's pool, oldest first (the last is reused next).
    static std::vector<BaseUIMenu*> cachedScreens(const std::string& path);
    // The loading overlay's object; null until it is first shown.
    static engine::SceneObject* systemLoadingPopup();

protected:
    void Awake() override;
    void Update() override;

private:
    // Makes sure the path's pool holds an instance; false (logged) when none can be loaded, and then
    // nothing about the stack has changed.
    static bool TryCacheUI(const std::string& path);
    // A new instance of the path's template under the container of its layer, or null (logged).
    static BaseUIMenu* LoadScreen(const std::string& path);
    // The container a new screen of that layer goes under; makes the stack's instance (through the
    // accessor) when no layer tree exists yet.
    static engine::SceneObject* ContainerForNewScreen(eUILayer layer);
    // Takes this object's canvas and finds or makes "UI" with the four containers under it; safe to
    // run again.
    void BuildLayerTree();
    void AccrueTopMenuTime();
    void RouteBackKey();

    // The earliest unscaled time after which the back key is accepted again.
    float mLastBackeyTime = -1.0f;
};

}  // namespace brume
