#pragma once
// The reward box at "Popup/RewardBoxPopup": a box falls, opens and idles open once in the skin it
// was given, then the popup fades out, closes and runs its caller's continuation, which grants the
// actual reward. Continue skips it at any moment; the back key does nothing here.
//
//   CanvasManager::Push("Popup/RewardBoxPopup", {grant, std::string("Box_Green"), false});
//
// Parameters: [continuation (std::function<void()>), skin name (std::string), winter box (bool)];
// a missing or mistyped value reads as absent: no continuation, the default skin, the normal box.
// Both box skeletons must have the animations of kListNameAnim; a template whose box lacks one is
// refused when it loads.

#include <array>
#include <functional>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine {
class ContentReader;
}

namespace game {

class RewardBoxPopup : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Popup/RewardBoxPopup";
    // The box's sequence, in playing order: two one-shot animations, then one pass of a loop.
    static constexpr std::array<const char*, 3> kListNameAnim{"Fall", "Open", "Open_Idle"};

    engine::Ref<engine::CanvasGroup> Holder;  // the panel
    engine::Ref<engine::Button> ContinueButton;
    engine::Ref<engine::SkeletonGraphic> BoxAnim;      // the normal box
    engine::Ref<engine::SkeletonGraphic> BoxAnimNoel;  // the winter box

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, ContinueButton, BoxAnim, BoxAnimNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override {}

    // Skips or ends the box: fades out, closes and runs the continuation, once per opening.
    void Continue();

    engine::SkeletonGraphic* currentBoxAnim() const { return mCurrentBoxAnim.get(); }
    const std::string& nameSkin() const { return mNameSkin; }
    bool isEventNoel() const { return mIsEventNoel; }

    // Both boxes must be set and able to play the whole sequence.
    void OnContentLoaded(engine::ContentReader& reader) const;

protected:
    void Awake() override;

private:
    void UpdateUI();
    engine::Routine PlayAnimBox();
    void CloseAndContinue();

    engine::Ref<engine::SkeletonGraphic> mCurrentBoxAnim;
    std::string mNameSkin;
    bool mIsEventNoel = false;
    std::function<void()> action;
    engine::RoutineHandle mBoxRoutine;
    bool mClosing = false;
};

}  // namespace game
