#pragma once
// The common base of the components placed on screens (list items, badges, panels, input rigs) and
// of the screens themselves. It adds nothing to a behaviour: it only lets screen code find "a UI
// component" without naming its kind.

#include "engine/scene/Component.h"

namespace brume {

class BaseUIComp : public engine::Behaviour {};

}  // namespace brume
