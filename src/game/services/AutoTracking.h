#pragma once
// Sends one fixed event a tenth of a second after the object that carries it becomes visible, so an
// offer that was only flashed past is not reported. Nothing is sent while EventName is empty; the
// same parameter map goes out every time.
//
//   auto* report = button->AddComponent<AutoTracking>();
//   report->EventName = "UNLOCK_HEROES";
//   report->EventData.Set("value", 0);

#include <string>

#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/rt/VariantMap.h"
#include "engine/scene/Component.h"

namespace game {

class AutoTracking : public engine::Behaviour {
public:
    // Seconds of scaled time between becoming visible and the report.
    static constexpr double kDelay = 0.1;

    std::string EventName;
    engine::VariantMap EventData;
    // True while the component is enabled.
    bool allowTrack = false;

    ENGINE_REFLECT(EventName)

protected:
    void OnEnable() override;
    void OnDisable() override { allowTrack = false; }

private:
    engine::Routine CRTrack();
};

}  // namespace game
