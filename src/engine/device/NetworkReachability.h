#pragma once
// How the device reaches the internet, as the platform reports it. The integers are those of the
// engine's enumeration, so a settings file can give them as numbers.

namespace engine {

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

constexpr bool IsKnownNetworkReachability(int value) {
    return value >= static_cast<int>(NetworkReachability::NotReachable) &&
           value <= static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace engine
