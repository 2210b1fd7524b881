#include "engine/render/RenderSettings.h"

#include "engine/scene/Runtime.h"

namespace engine {

FogSettings& RenderSettings::Get() { return Runtime::Current().Module<RenderSettings>().fog_; }

}  // namespace engine
