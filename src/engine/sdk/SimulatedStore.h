#pragma once
// The store simulated locally: initialising records the call and does nothing else.

#include <string>
#include <vector>

#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/Store.h"

namespace engine {

class SimulatedStore final : public Store {
public:
    void Initialize(std::vector<std::string> productIds) override;
    bool isInitialized() const override { return initialized_; }

    const SdkCallLog& calls() const { return calls_; }

private:
    SdkCallLog calls_;
    bool initialized_ = false;
};

}  // namespace engine
