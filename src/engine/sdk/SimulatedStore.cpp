#include "engine/sdk/SimulatedStore.h"

namespace engine {

void SimulatedStore::Initialize(std::vector<std::string> productIds) {
    calls_.Record("Initialize", std::move(productIds));
    initialized_ = true;
}

}  // namespace engine
