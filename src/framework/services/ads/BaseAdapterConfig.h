#pragma once
// The advertising adapter's settings asset (units, keys, retry and time-out) that the framework
// configuration points at. Its fields and their reading belong to the advertising service; this is
// only the type the configuration holds.

#include "engine/res/Asset.h"

namespace brume::Ads {

class BaseAdapterConfig : public engine::Asset {};

}  // namespace brume::Ads
