#pragma once
// The component of the start-up scene: once that scene is up, it loads the game scene. It stands in
// for the game's start-up filter until that is built.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace duel {

class BootLoader : public engine::Behaviour {
public:
    static void Register();

protected:
    void Start() override;

private:
    engine::Routine LoadGameScene();
};

}  // namespace duel
