#pragma once
// A bomb that flies in a straight line to the floor under the opponent (the opponent's x, the
// arena's lowest y) and sets off its explosion skill there. A bomb hidden on the way stops flying;
// a flight that cannot last (no speed, or no way to go) arrives at once.

#include <optional>
#include <string>

#include "engine/res/AssetRef.h"
// clang-format off
#include "engine/scene/SceneObject.h"  // before Template.h, which needs it complete
// clang-format on
#include "engine/res/Template.h"
#include "engine/tween/TweenHandle.h"
#include "game/skills/BaseSkill.h"

namespace game {

class GroundBombSkill : public BaseSkill {
public:
    float moveSpeed = 10.0f;                            // units per second
    engine::AssetRef<engine::Template> explosionPrefab;  // a BaseSkill set off on arrival
    bool RotateToTarget = false;                        // points the bomb along its flight

    ENGINE_REFLECT_DERIVED(BaseSkill, moveSpeed, explosionPrefab, RotateToTarget)

    // The base start, the aim, then the flight.
    void StartSkill(BaseCharacter* owner) override;
    // The flight stopped, then the base hide. Nothing when already hidden.
    void HideSkill() override;
    // Arrival: a fresh explosion started where the bomb is, then the bomb hides. Nothing once the
    // bomb has hidden.
    void OnMoveComplete();

    std::optional<std::string> TemplateProblem() const override;

    engine::Vector3 target() const { return _target; }
    float flightTime() const { return _flightTime; }

private:
    void PointAt(engine::Vector3 target);

    engine::Vector3 _target;
    float _flightTime = 0.0f;
    engine::TweenHandle _flight;
};

}  // namespace game
