#pragma once
// The digest of a running simulation: the components whose state decides its outcome register as
// digest sources, and the registry hashes them, in the order the components were created, together
// with the frame count (counted from the last restart of the chain) and the state of the runtime's
// random source (the stream the simulation
// decides with; the cosmetic stream is left out on purpose).
//
//   class Fighter : public Behaviour, public DigestSource {
//       void Awake() override { DigestRegistry::Current().Add(*this, *this); }
//       void OnDestroy() override { DigestRegistry::Current().Remove(*this); }
//       void WriteDigest(StateDigest& d) const override { d.Add(hp); d.Add(position); }
//   };
//   std::uint64_t now = DigestRegistry::Current().Compute();
//
// Computing walks a list kept in creation order and allocates nothing, so it is cheap enough for
// every frame. With tracking on, the registry also folds each frame's digest into a chain at the
// end of the frame, so two runs that differed in any frame differ in the chain even when they meet
// again later.

#include <cstdint>
#include <vector>

#include "engine/rt/StateDigest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RuntimeModule.h"

namespace engine {

class DigestSource {
public:
    virtual void WriteDigest(StateDigest& digest) const = 0;

protected:
    ~DigestSource() = default;
};

class DigestRegistry : public RuntimeModule {
public:
    static DigestRegistry& Current();

    // Registers `source`, which lives as long as `owner` (usually they are the same object). A
    // second registration of the same owner replaces the first.
    void Add(Component& owner, const DigestSource& source);
    void Remove(const Component& owner);
    size_t sourceCount() const { return sources_.size(); }

    // The digest of the state as it is now.
    std::uint64_t Compute() const;

    // Folding every frame's digest into the chain, from the next frame end on.
    void SetTracking(bool tracking) { tracking_ = tracking; }
    // Starts the chain again from its fixed start value, with no frame tracked, and counts the
    // frames the digest sees from this one on: a simulation started here digests the same whatever
    // ran before it.
    void RestartChain();
    bool tracking() const { return tracking_; }
    // The chain of the frames tracked so far (a fixed start value before the first).
    std::uint64_t chain() const { return chain_; }
    std::int64_t framesTracked() const { return framesTracked_; }

    void OnFrameEnd() override;

private:
    struct Entry {
        std::uint64_t serial = 0;  // the owner's creation serial: the walking order
        Ref<Component> owner;
        const DigestSource* source = nullptr;  // valid while `owner` is alive
    };
    std::vector<Entry> sources_;  // sorted by serial
    bool tracking_ = false;
    std::uint64_t chain_ = StateDigest::kSeed;
    std::int64_t framesTracked_ = 0;
    std::int64_t firstFrame_ = 0;  // the frame count the digest counts from
};

}  // namespace engine
