#include "engine/sdk/Sdk.h"

#include "engine/scene/Runtime.h"
#include "engine/sdk/SdkDelivery.h"

namespace engine {

// The installation id is the backend's own identifier for this install; the simulation derives it
// from the device's, so it is stable across runs like the real one.
Sdk::Sdk()
    : delivery_(SdkDelivery::Current()),
      backend_(delivery_, "installation-" + Runtime::Current().device().deviceUniqueIdentifier()),
      adMediation_(delivery_) {}

Sdk& Sdk::Current() { return Runtime::Current().Module<Sdk>(); }

}  // namespace engine
