/*
 * Keeps digest sources sorted by their owner's creation serial and hashes them after the frame
 * count and the random state. While tracking is on, OnFrameEnd folds that result into a chain;
 * RestartChain resets the chain and the frame origin together.
 */
#include "engine/scene/DigestRegistry.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

namespace engine {

DigestRegistry& DigestRegistry::Current() { return Runtime::Current().Module<DigestRegistry>(); }

void DigestRegistry::Add(Component& owner, const DigestSource& source) {
    Remove(owner);
    const std::uint64_t serial = owner.creationSerial();
    // Owners may register in any order; inserting at the sorted place makes the hash order depend
    // on creation alone.
    const auto at = std::upper_bound(sources_.begin(), sources_.end(), serial,
                                     [](std::uint64_t s, const Entry& e) { return s < e.serial; });
    sources_.insert(at, Entry{serial, Ref<Component>(&owner), &source});
}

void DigestRegistry::Remove(const Component& owner) {
    std::erase_if(sources_, [&owner](const Entry& e) {
        const Component* alive = e.owner.get();
        // Entries whose owner has died are swept out here too.
        return alive == nullptr || alive == &owner;
    });
}

std::uint64_t DigestRegistry::Compute() const {
    Runtime& runtime = Runtime::Current();
    StateDigest digest;
    // Frame 105 after a restart at frame 100 adds 5.
    digest.Add(runtime.time().frameCount() - firstFrame_);
    digest.Add(runtime.random().state());
    for (const Entry& entry : sources_) {
        // An owner destroyed without removing itself simply stops counting.
        if (entry.owner.get() == nullptr) continue;
        entry.source->WriteDigest(digest);
    }
    return digest.value();
}

void DigestRegistry::RestartChain() {
    chain_ = StateDigest::kSeed;
    framesTracked_ = 0;
    firstFrame_ = Runtime::Current().time().frameCount();
}

void DigestRegistry::OnFrameEnd() {
    if (!tracking_) return;
    StateDigest link;
    link.Add(chain_);
    link.Add(Compute());
    chain_ = link.value();
    ++framesTracked_;
}

}  // namespace engine
