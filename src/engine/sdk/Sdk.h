#pragma once
// The services of the engine context: mobile backend, attribution, ad mediation and store, each the
// local simulation. Game code reaches them through the interfaces; tests script and observe them
// through the simulated types.
//
//   Sdk::Current().backend().Fetch()->ContinueOnMain(...);
//   Sdk::Current().simulatedBackend().QueueFetchScript({.status = LastFetchStatus::Failure});

#include <memory>

#include "engine/scene/RuntimeModule.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/sdk/SimulatedAttribution.h"
#include "engine/sdk/SimulatedMobileBackend.h"
#include "engine/sdk/SimulatedStore.h"

namespace engine {

class SdkDelivery;

class Sdk final : public RuntimeModule {
public:
    Sdk();
    static Sdk& Current();

    MobileBackend& backend() { return backend_; }
    Attribution& attribution() { return attribution_; }
    AdMediation& adMediation() { return adMediation_; }
    Store& store() { return store_; }
    SdkDelivery& delivery() { return delivery_; }

    SimulatedMobileBackend& simulatedBackend() { return backend_; }
    SimulatedAttribution& simulatedAttribution() { return attribution_; }
    SimulatedAdMediation& simulatedAdMediation() { return adMediation_; }
    SimulatedStore& simulatedStore() { return store_; }

private:
    SdkDelivery& delivery_;  // a module of the same context, made before this one
    SimulatedMobileBackend backend_;
    SimulatedAttribution attribution_;
    SimulatedAdMediation adMediation_;
    SimulatedStore store_;
};

}  // namespace engine
