/*
 * Copies the fields into engine-wide render settings; later field changes wait for the next
 * enable, and disabling restores nothing.
 */
#include "game/battle/MapFogSetting.h"

namespace game {

void MapFogSetting::OnEnable() {
    engine::RenderSettings::SetFog(fogStatus);
    engine::RenderSettings::SetFogColor(fogColor);
    engine::RenderSettings::SetFogMode(fogMode);
    engine::RenderSettings::SetFogStartDistance(fogStartDistance);
    engine::RenderSettings::SetFogEndDistance(fogEndDistance);
    engine::RenderSettings::SetFogDensity(fogDensity);
}

}  // namespace game
