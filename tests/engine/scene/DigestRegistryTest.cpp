/*
 * Checks the registry that condenses the simulation state into one number: the frame count, the
 * deciding random source and the registered components. Each test makes a Harness first, since it
 * supplies the runtime in which objects are created and DigestRegistry::Current is used. Compute
 * gives the digest of this moment, while the chain gathers the tracked frames as Tick runs. Many
 * tests build the same scene twice with one difference and compare the results.
 */
#include <gtest/gtest.h>

#include "engine/scene/DigestRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"

namespace engine {
namespace {

// A component whose whole state is one number.
class Counter : public Behaviour, public DigestSource {
public:
    explicit Counter(int v = 0) : value(v) {}
    int value;
    void WriteDigest(StateDigest& d) const override { d.Add(std::int32_t{value}); }
};

// Registration is left to the caller, because its order and timing are what the tests vary.
Counter* MakeCounter(const char* name, int value) {
    return SceneObject::Create(name)->AddComponent<Counter>(value);
}

TEST(DigestRegistryTest, SourcesCountInCreationOrderWhateverTheRegistrationOrder) {
    // Each call has its own harness with the same seed, so the registration order is the only
    // difference. The values 1 and 2 differ so that a swapped order would change the digest.
    const auto digestOf = [](bool registerBackwards) {
        testkit::Harness h(5);
        Counter* a = MakeCounter("a", 1);
        Counter* b = MakeCounter("b", 2);
        auto& registry = DigestRegistry::Current();
        if (registerBackwards) {
            registry.Add(*b, *b);
            registry.Add(*a, *a);
        } else {
            registry.Add(*a, *a);
            registry.Add(*b, *b);
        }
        return registry.Compute();
    };
    EXPECT_EQ(digestOf(false), digestOf(true));
}

TEST(DigestRegistryTest, DigestFollowsStateFrameAndDecidingRandomSource) {
    testkit::Harness h(5);
    Counter* a = MakeCounter("a", 1);
    auto& registry = DigestRegistry::Current();
    registry.Add(*a, *a);
    const std::uint64_t start = registry.Compute();
    EXPECT_EQ(registry.Compute(), start);  // computing changes nothing

    a->value = 2;
    EXPECT_NE(registry.Compute(), start);
    // The digest keeps no memory of the detour: the old value brings back the old digest.
    a->value = 1;
    EXPECT_EQ(registry.Compute(), start);

    h.runtime().cosmeticRandom().NextUInt32();  // looks only: the digest stays
    EXPECT_EQ(registry.Compute(), start);
    h.runtime().random().NextUInt32();  // a decision: the digest moves
    const std::uint64_t afterDraw = registry.Compute();
    EXPECT_NE(afterDraw, start);

    h.Tick();
    EXPECT_NE(registry.Compute(), afterDraw);  // another frame
}

TEST(DigestRegistryTest, DestroyedOrRemovedSourcesStopCounting) {
    testkit::Harness h(5);
    Counter* a = MakeCounter("a", 1);
    auto& registry = DigestRegistry::Current();
    registry.Add(*a, *a);
    const std::uint64_t alone = registry.Compute();

    Counter* b = MakeCounter("b", 2);
    registry.Add(*b, *b);
    registry.Add(*b, *b);  // a second registration replaces the first
    EXPECT_EQ(registry.sourceCount(), 2u);
    EXPECT_NE(registry.Compute(), alone);

    SceneObject::Destroy(&b->gameObject());
    h.Tick();  // the destruction pass; nothing removed it by hand
    Counter* c = MakeCounter("c", 9);
    registry.Add(*c, *c);
    // c is removed by hand and b by its destruction, so both ways out are covered by the one
    // comparison below.
    registry.Remove(*c);
    // Only `a` is left.
    StateDigest expected;
    // Rebuilds the digest by hand in its exact order: frame count, random state, then the values
    // of the sources. Adding to or reordering these in the registry changes every digest and
    // breaks this check.
    expected.Add(h.runtime().time().frameCount());
    expected.Add(h.runtime().random().state());
    expected.Add(std::int32_t{1});
    EXPECT_EQ(registry.Compute(), expected.value());
}

TEST(DigestRegistryTest, TrackedChainTellsApartRunsThatMeetAgain) {
    // With a detour of 4 the value is 1, 5 and 1 on the three ticks. The last frame's state
    // matches the straight run, but the middle frame has already gone into the chain.
    const auto chainOf = [](int detour) {
        testkit::Harness h(5);
        Counter* a = MakeCounter("a", 1);
        auto& registry = DigestRegistry::Current();
        registry.Add(*a, *a);
        registry.SetTracking(true);
        h.Tick();
        a->value += detour;
        h.Tick();
        a->value -= detour;
        h.Tick();
        EXPECT_EQ(registry.framesTracked(), 3);
        return std::pair(registry.Compute(), registry.chain());
    };
    const auto straight = chainOf(0);
    const auto detour = chainOf(4);
    EXPECT_EQ(straight.first, detour.first);    // the same state at the end...
    EXPECT_NE(straight.second, detour.second);  // ...but not the same way there
    EXPECT_EQ(chainOf(0), straight);
}

// A simulation restarted after any number of frames digests as one started on the first frame.
TEST(DigestRegistryTest, ARestartedChainCountsFramesFromTheRestart) {
    const auto chainAfter = [](int framesBefore) {
        testkit::Harness h(5);
        Counter* a = MakeCounter("a", 1);
        auto& registry = DigestRegistry::Current();
        registry.Add(*a, *a);
        registry.SetTracking(true);
        h.RunFrames(framesBefore);
        registry.RestartChain();
        // The random state is part of the digest, so both runs need the same seed from this point,
        // whatever was drawn before.
        h.runtime().SetSeed(9);
        EXPECT_EQ(registry.chain(), StateDigest::kSeed);
        EXPECT_EQ(registry.framesTracked(), 0);
        h.RunFrames(3);
        EXPECT_EQ(registry.framesTracked(), 3);
        return registry.chain();
    };
    // Seven earlier frames must leave no trace, so the chain cannot take in the absolute frame
    // count.
    EXPECT_EQ(chainAfter(0), chainAfter(7));
}

TEST(DigestRegistryTest, CosmeticStreamRepeatsWithTheSeedAndIsNotTheDecidingOne) {
    const auto draws = [](std::uint64_t seed) {
        testkit::Harness h(seed);
        // The order in which the two arguments are evaluated is unspecified, which does no harm
        // because each draw advances only its own stream.
        return std::pair(h.runtime().cosmeticRandom().NextUInt32(), h.runtime().random().NextUInt32());
    };
    EXPECT_EQ(draws(3), draws(3));
    EXPECT_NE(draws(3), draws(4));
    EXPECT_NE(draws(3).first, draws(3).second);
}

}  // namespace
}  // namespace engine
