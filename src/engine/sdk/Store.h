#pragma once
// The store behind the game's billing wrapper, as far as the main road uses it: initialisation with
// the catalogue's product ids. Main thread only.

#include <string>
#include <vector>

namespace engine {

class Store {
public:
    virtual ~Store() = default;

    virtual void Initialize(std::vector<std::string> productIds) = 0;
    virtual bool isInitialized() const = 0;
};

}  // namespace engine
