// The headless video player: preparing takes the scripted frames, a clip lasts the scripted length
// of unscaled time and then raises its end notice, once per pass when it loops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The harness and the player are rebuilt for every test, so no play state or recorded notice
// carries over.
class VideoPlayerTest : public testing::Test {
protected:
    VideoPlayerTest() {
        // The current settings are copied and only the video part is replaced, so the rest of the
        // device keeps its values.
        DeviceSettings settings = h.device().settings();
        settings.video = {.prepareFrames = 3, .lengthSeconds = 0.5};
        h.device().SetSettings(settings);
        player = SceneObject::Create("Promo")->AddComponent<VideoPlayer>();
        player->SetUrl("file:///data/1234.mp4");
        // Storing the frame number of each notice lets a test check both how many came and when.
        player->loopPointReached.Add(this, [this](VideoPlayer&) { ends.push_back(Time::frameCount()); });
    }

    testkit::Harness h;
    VideoPlayer* player = nullptr;
    std::vector<std::int64_t> ends;
};

TEST_F(VideoPlayerTest, APreparedClipPlaysItsLengthThenStopsWithOneEndNotice) {
    player->Prepare();
    h.RunFrames(2);
    EXPECT_FALSE(player->isPrepared());
    h.Tick();
    EXPECT_TRUE(player->isPrepared()) << "prepared in the third frame";
    EXPECT_FALSE(player->isPlaying());

    player->Play();
    const std::int64_t started = Time::frameCount();
    // Twice the clip's length is run, so a second notice or an unwanted restart would show up.
    h.RunFrames(60);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0] - started, 30) << "half a second of frames of 1/60 s";
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPrepared()) << "an ended clip can be played again";
}

TEST_F(VideoPlayerTest, PlayPreparesFirstAndALoopingClipEndsOncePerPass) {
    player->SetLooping(true);
    player->Play();
    EXPECT_TRUE(player->isPlaying()) << "playing as soon as it is prepared";
    // Three frames go to preparing, then 90 frames of 1/60 s make three passes of 30 frames each.
    h.RunFrames(3 + 90);
    EXPECT_EQ(ends.size(), 3u);
    EXPECT_TRUE(player->isPlaying());

    player->Stop();
    // Another two passes would fit in here, so the unchanged count shows that playback really
    // ended.
    h.RunFrames(60);
    EXPECT_EQ(ends.size(), 3u);
    EXPECT_FALSE(player->isPrepared()) << "a stop forgets the preparation";
}

TEST_F(VideoPlayerTest, DeactivatingItsObjectStopsThePlayer) {
    player->Play();
    // Ten frames cover the three of preparing and leave the clip part way, well short of its end.
    h.RunFrames(10);
    player->gameObject().SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    h.RunFrames(60);
    EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace engine
