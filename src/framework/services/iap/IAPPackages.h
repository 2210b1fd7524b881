#pragma once
// The purchase catalogue asset that designers fill and the framework configuration points at. Its
// products and their reading belong to the purchase service; this is only the type the
// configuration holds.

#include "engine/res/Asset.h"

namespace brume {

class IAPPackages : public engine::Asset {};

}  // namespace brume
