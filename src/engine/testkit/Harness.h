#pragma once
// The test harness: one fresh engine context per test, driven frame by frame.
//
//   testkit::Harness h;                       // fresh Runtime, fake UTC clock, own data folder
//   SceneObject::Create("menu")->AddComponent<Menu>();
//   h.RunFrames(3);
//   ASSERT_TRUE(h.RunUntil([&] { return menu->isOpen(); }, 120));
//   h.Pause(true);                            // the application goes to the background
//
// The UTC clock starts frozen at a fixed instant (move it with clock(), or let it follow frame
// time with clock().SetFollow(true)). The data folder is a new folder under the temporary
// directory, removed with the harness; the device reports it as its data folder. The device has a
// fixed identifier made from the seed, and the web is the scripted fake (fakeWeb()). Content
// registered in resources() stays with the context.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/device/Device.h"
#include "engine/device/FakeWebBackend.h"
#include "engine/device/Web.h"
#include "engine/res/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/testkit/SceneRecorder.h"
#include "engine/testkit/TempFolder.h"
#include "engine/time/FrameClock.h"

namespace engine::testkit {

class Harness {
public:
    static constexpr double kFrame = FrameClock::kDefaultFrame;

    explicit Harness(std::uint64_t seed = 1);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Runtime& runtime() { return *runtime_; }

    // One frame of unscaled length u.
    void Tick(double u = kFrame);
    void RunFrames(int frames, double u = kFrame);
    // Runs frames until `predicate` holds, at most `maxFrames` of them; it is tested before the
    // first frame and after each one. Returns whether it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, double u = kFrame);

    // Application notices, delivered between frames as the platform does.
    void Pause(bool paused) { runtime_->SendApplicationPause(paused); }
    void Focus(bool focused) { runtime_->SendApplicationFocus(focused); }

    FakeClock& clock() { return *clock_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_.path(); }
    std::uint64_t seed() const { return seed_; }
    Device& device() { return runtime_->device(); }
    Web& web() { return runtime_->web(); }
    // Templates, scenes and data assets; content registered in memory (AddText, AddAsset) is found
    // before the repository's assets/ and lasts as long as this context.
    Resources& resources() { return runtime_->Module<Resources>(); }
    // The scripted web answers; throws std::logic_error when a test has put a real client in.
    FakeWebBackend& fakeWeb();

    // Every scene load and unload since the context was made (see SceneRecorder).
    EventRecorder& sceneEvents() { return scenes_->events(); }

    // Tears the context down and makes a fresh one over the same data folder and seed, as a second
    // launch of the app would find it. The UTC clock stays at the instant the first context ended.
    void Relaunch();

private:
    void Launch(std::int64_t utcTicks, const DeviceSettings& device);

    std::uint64_t seed_;
    TempFolder dataFolder_;  // declared first: it outlives the context that writes into it
    std::unique_ptr<Runtime> runtime_;
    FakeClock* clock_ = nullptr;  // owned by the runtime
    std::unique_ptr<SceneRecorder> scenes_;
};

}  // namespace engine::testkit
