#include "engine/sdk/Sdk.h"

#include "engine/scene/Runtime.h"
#include "engine/sdk/SdkDelivery.h"

namespace engine {

// The installation and attribution ids are the services' own identifiers for this install; the
// simulation derives them from the device's, so they are stable across runs like the real ones.
Sdk::Sdk()
    : delivery_(SdkDelivery::Current()),
      backend_(delivery_, "installation-" + Runtime::Current().device().deviceUniqueIdentifier()),
      attribution_(delivery_, "attribution-" + Runtime::Current().device().deviceUniqueIdentifier()),
      adMediation_(delivery_),
      store_(delivery_) {}

Sdk& Sdk::Current() { return Runtime::Current().Module<Sdk>(); }

}  // namespace engine
