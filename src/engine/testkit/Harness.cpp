/*
 * Builds an engine context for a test, steps it frame by frame and can replace it midway. The
 * constructor and Relaunch both go through Launch, which sets the seed, clock and device before
 * attaching the scene recorder. Teardown runs the other way round, recorder before runtime.
 */
#include "engine/testkit/Harness.h"

#include <stdexcept>

#include "engine/device/DeviceIdentifier.h"

namespace engine::testkit {
namespace {

// Shaped like a generated identifier (32 hex digits), but the same for the same seed.
DeviceSettings FirstLaunchDevice(std::uint64_t seed) {
    DeviceSettings settings;
    settings.deviceUniqueIdentifier = DeviceIdentifierFromSeed(seed);
    return settings;
}

}  // namespace

Harness::Harness(std::uint64_t seed) : seed_(seed) {
    Launch(FakeClock().UtcNowTicks(), FirstLaunchDevice(seed));
}

Harness::~Harness() {
    // The recorder restores observers on the scene manager, so it goes while that still exists.
    scenes_.reset();
    runtime_.reset();
}

void Harness::Launch(std::int64_t utcTicks, const DeviceSettings& device) {
    runtime_ = std::make_unique<Runtime>();
    runtime_->SetSeed(seed_);
    // This pointer belongs to the current runtime, so a reference from clock() must be fetched
    // again after Relaunch.
    clock_ = &runtime_->UseFakeClock();
    clock_->Set(utcTicks);
    runtime_->device().SetSettings(device);
    runtime_->device().SetPersistentDataPath(dataFolder_.path());
    scenes_ = std::make_unique<SceneRecorder>(runtime_->scenes());
}

void Harness::Relaunch() {
    // The instant and the settings are copied out first, because the clock dies with the runtime.
    const std::int64_t now = clock_->UtcNowTicks();
    const DeviceSettings device = runtime_->device().settings();
    scenes_.reset();
    runtime_.reset();
    Launch(now, device);
}

FakeWebBackend& Harness::fakeWeb() {
    FakeWebBackend* fake = runtime_->web().fake();
    if (!fake) throw std::logic_error("the harness's web uses a real client, not the scripted fake");
    return *fake;
}

void Harness::Tick(double u) { runtime_->Tick(u); }

void Harness::RunFrames(int frames, double u) {
    for (int i = 0; i < frames; ++i) runtime_->Tick(u);
}

bool Harness::RunUntil(const std::function<bool()>& predicate, int maxFrames, double u) {
    // With maxFrames at 0 the predicate is still tested once and no frame runs.
    if (predicate()) return true;
    for (int i = 0; i < maxFrames; ++i) {
        runtime_->Tick(u);
        if (predicate()) return true;
    }
    return false;
}

}  // namespace engine::testkit
