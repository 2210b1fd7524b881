/*
 * Picks the winter or ordinary visual, then arranges for the effect to hide itself. An effect
 * object selects a timed hide; otherwise a coroutine watches the chosen particle system, and with
 * no system the effect hides at once.
 */
#include "game/skills/ParticleEffect.h"

#include "engine/io/Log.h"
#include "framework/core/Utility.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"

namespace game {

void ParticleEffect::StartEffect(int id) {
    // A skin index the fighter's row does not have counts as not winter.
    const bool winter = ParticalObj_Noel.get() != nullptr &&
                        GlobalInfo::GetIndexSkinUseNoel(id, GameData::I()->GetCharacterSkin(id));
    if (engine::SceneObject* noel = ParticalObj_Noel.get()) noel->SetActive(winter);
    if (engine::SceneObject* plain = ParticalObj.get()) plain->SetActive(!winter);

    // This branch comes first, so the particle systems are neither played nor watched here when an
    // effect object is set.
    if (objEffect.get() != nullptr) {
        StartCoroutine(brume::Utility::CRDelayFunction(durationHideEffect, [this] { HideEffect(); }));
        return;
    }
    // A winter visual without its own system falls back to the ordinary one.
    engine::ParticleSystem* system =
        winter && particleObj_Noel.get() != nullptr ? particleObj_Noel.get() : particleObj.get();
    if (system == nullptr) {
        engine::Log::Once(engine::LogLevel::Warning,
                          "ParticleEffect " + gameObject().name() +
                              " has no particle system to wait for; it hides at once");
        HideEffect();
        return;
    }
    system->Play();
    StartCoroutine(HideWhenStopped(system));
}

engine::Routine ParticleEffect::HideWhenStopped(engine::Ref<engine::ParticleSystem> system) {
    // The first check waits one frame after Play. The loop then also ends if the system is
    // destroyed, so the effect cannot wait forever on a lost reference.
    co_await engine::NextFrame{};
    while (system.get() != nullptr && system->isPlaying()) co_await engine::NextFrame{};
    HideEffect();
}

}  // namespace game
