#pragma once
// The base of every screen and popup. The screen stack (CanvasManager) creates a screen the first
// time its path is pushed and keeps it in a pool per path when it closes, so the next push of that
// path reuses the same instance: Init runs on every opening and must reset everything it shows.
//
//   class WinPopup : public brume::BaseUIMenu {
//       void Init(const brume::InitParams& initParams) override { ... }
//       void HandleSafeChoice() override { Close(); }
//   };

#include <any>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/eUILayer.h"

namespace brume {

// The loosely typed values a push hands to Init: texts, numbers, flags, records, callables. An
// entry may be empty (std::any without a value) where the caller passes nothing.
using InitParams = std::vector<std::any>;

class BaseUIMenu : public BaseUIComp {
public:
    // Called each time the screen is opened, after its enabling steps; empty here.
    virtual void Init(const InitParams& initParams);
    // Closes the screen into its path's pool.
    virtual void Pop();
    // The device back key; empty here, so a screen that does not override it ignores the key.
    virtual void HandleSafeChoice();

    eUILayer UILayer() const { return _UILayer; }
    // Template flags kept for the screens' own use; the stack does not consult them.
    bool IsUnique() const { return _Unique; }
    bool CanDestroy() const { return _canDestroy; }

    // Seconds of unscaled time.
    void UpdateActiveTime(float delta) { MenuActiveTime += delta; }
    void ResetActiveTime() { MenuActiveTime = 0.0f; }

    // The path the screen was pushed with, without the resource root: the key of its pool.
    std::string UIIdentifier;
    // Seconds the screen has been the top full screen since it was last opened.
    float MenuActiveTime = 0.0f;

    ENGINE_REFLECT(_UILayer, _Unique, _canDestroy)

protected:
    eUILayer _UILayer = eUILayer::Menu;
    bool _Unique = true;
    bool _canDestroy = false;
};

}  // namespace brume
