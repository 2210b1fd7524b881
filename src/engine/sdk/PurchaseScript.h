#pragma once
// How the simulated store answers one purchase: it completes, the player cancels, it fails with a
// message, or it stays pending until a test releases it. A run reads one script for every product
// from device.json; tests also script products one by one, or the next purchases in turn.

#include <string>

namespace engine {

struct PurchaseScript {
    enum class Outcome { Success, Cancel, Failure, Pending };

    Outcome outcome = Outcome::Success;
    // The store's text for a failure; a cancellation always reads "Purchase cancelled".
    std::string message = "Purchase failed";
    // Frames from the purchase to the store's answer; at least 1.
    int frames = 1;
    // Not empty: a success reports this store id instead of the one bought (a product the game's
    // catalogue does not hold).
    std::string reportedId{};

    bool operator==(const PurchaseScript&) const = default;
};

}  // namespace engine
