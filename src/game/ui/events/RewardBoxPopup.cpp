#include "game/ui/events/RewardBoxPopup.h"

#include <utility>

#include "engine/res/ContentReader.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {
namespace {

void CheckBox(const engine::SkeletonGraphic* box, const char* field, engine::ContentReader& reader) {
    auto step = reader.Enter(field);
    if (!box) reader.Fail("the popup needs this box");
    for (const char* name : RewardBoxPopup::kListNameAnim) {
        if (box->FindAnimationDuration(name) < 0.0f)
            reader.Fail(std::string("the box's skeleton has no animation \"") + name + "\"");
    }
}

}  // namespace

void RewardBoxPopup::OnContentLoaded(engine::ContentReader& reader) const {
    CheckBox(BoxAnim.get(), "BoxAnim", reader);
    CheckBox(BoxAnimNoel.get(), "BoxAnimNoel", reader);
}

void RewardBoxPopup::Awake() {
    if (engine::Button* button = ContinueButton.get())
        button->onClick.AddListener(this, [this] { Continue(); });
}

void RewardBoxPopup::Init(const brume::InitParams& initParams) {
    FadePanel(Holder.get(), true);
    action = ReadActionParam(initParams, 0, kPath);
    mNameSkin = ReadTextParam(initParams, 1, kPath);
    mIsEventNoel = ReadFlagParam(initParams, 2, kPath).value_or(false);
    mClosing = false;
    UpdateUI();
}

void RewardBoxPopup::UpdateUI() {
    mCurrentBoxAnim = mIsEventNoel ? BoxAnimNoel : BoxAnim;
    if (engine::SkeletonGraphic* box = BoxAnim.get()) box->gameObject().SetActive(!mIsEventNoel);
    if (engine::SkeletonGraphic* box = BoxAnimNoel.get()) box->gameObject().SetActive(mIsEventNoel);
    mBoxRoutine.Stop();
    if (gameObject().activeInHierarchy()) mBoxRoutine = StartCoroutine(PlayAnimBox());
}

engine::Routine RewardBoxPopup::PlayAnimBox() {
    engine::SkeletonGraphic* box = mCurrentBoxAnim.get();
    if (!box) co_return;
    box->SetSkin(mNameSkin);
    box->SetSlotsToSetupPose();
    box->UpdateNow();
    for (std::size_t i = 0; i < kListNameAnim.size(); ++i) {
        const char* name = kListNameAnim[i];
        // The last one loops; the sequence waits for one pass of it.
        box->SetAnimation(0, name, i + 1 == kListNameAnim.size());
        co_await engine::WaitForSeconds(box->FindAnimationDuration(name));
        box = mCurrentBoxAnim.get();
        if (!box) co_return;
    }
    // The routine is ending on its own: Continue must not stop it from inside.
    mBoxRoutine = {};
    Continue();
}

void RewardBoxPopup::Continue() {
    // A tap while fading out would run the continuation, and so the reward, twice.
    if (std::exchange(mClosing, true)) return;
    PlayMenuSound(MenuSoundIndex::BACK);
    std::exchange(mBoxRoutine, {}).Stop();
    FadePanel(Holder.get(), false, [this] { CloseAndContinue(); });
}

void RewardBoxPopup::CloseAndContinue() {
    std::function<void()> continuation = std::exchange(action, {});
    // Closed first, so a continuation that opens the box again gets it fresh.
    Pop();
    if (continuation) continuation();
}

}  // namespace game
