/*
 * Checks audio playback state without listening to anything: sources keep their own playing time,
 * and the recorder keeps a history of events stamped with frame numbers. A Harness is built first
 * in each test, and its ticks move frames and time forward, which is what makes clips end. History
 * flattens the recorder's entries into short lines so a test can compare a whole sequence at once.
 * The last tests push the recorder past its limit to check which records stay and that their names
 * are right.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioRecorder.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(name);
    clip->length = length;
    return clip;
}

// Returns a plain pointer to a component on a new scene object; the tests use it while their
// Harness is alive and do not delete it.
AudioSource* Source(const char* name, std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto* source = SceneObject::Create(name)->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    return source;
}

// "<frame> <event> <source> <clip> <volume>", short enough to compare whole histories.
std::vector<std::string> History() {
    // Indexed by the numeric value of AudioEvent, so the names must stay in the order of that
    // enum.
    static const char* const kNames[] = {"Play", "Stop", "Pause", "UnPause", "Volume"};
    std::vector<std::string> out;
    for (const AudioRecord& r : AudioRecorder::Current().records()) {
        // to_string gives six decimals, and the first four characters are enough: 0.5 becomes
        // "0.500000" and then "0.50".
        out.push_back(std::to_string(r.frame) + " " + kNames[static_cast<int>(r.event)] + " " + r.source +
                      " " + r.clip + " " + std::to_string(r.volume).substr(0, 4));
    }
    return out;
}

TEST(AudioSourceTest, OneShotStopsAfterItsClipLengthOfUnscaledTime) {
    struct Case {
        const char* name;
        float length;
        bool loop;
        double timeScale;
        int frames;
        bool playing;
    };
    // Frames of 1/60 s: a 0.05 s clip lasts three of them.
    const Case cases[] = {
        {"still playing", 0.05f, false, 1.0, 2, true},
        {"ended", 0.05f, false, 1.0, 3, false},
        {"ended at time scale 0", 0.05f, false, 0.0, 3, false},
        {"looping goes on", 0.05f, true, 1.0, 30, true},
        {"empty clip ends at once", 0.0f, false, 1.0, 1, false},
    };
    for (const Case& c : cases) {
        testkit::Harness h;
        // With time scale 0 the clip must still end after three frames, which shows that playback
        // follows unscaled time.
        Time::SetTimeScale(c.timeScale);
        AudioSource* source = Source("sfx", Clip("hit", c.length), c.loop);
        source->Play();
        // Holds for the empty clip too: it counts as playing right after Play and ends with the
        // first frame.
        EXPECT_TRUE(source->isPlaying()) << c.name;
        h.RunFrames(c.frames);
        EXPECT_EQ(source->isPlaying(), c.playing) << c.name;
    }
}

// Calls that change nothing leave no record: the same volume again, a second Pause, or Stop on a
// source that deactivation has stopped. The number at the start of each expected line is the count
// of ticks so far.
TEST(AudioSourceTest, RecorderLogsEveryPlayStateAndVolumeChange) {
    testkit::Harness h;
    AudioSource* music = Source("music", Clip("theme", 10.0f), true);
    AudioSource* silent = Source("silent", nullptr);

    music->Play();
    silent->Play();  // no clip: nothing plays, nothing is recorded
    h.Tick();
    music->SetVolume(0.5f);
    music->SetVolume(0.5f);  // no change
    music->Pause();
    music->Pause();  // already paused
    EXPECT_FALSE(music->isPlaying());
    h.Tick();
    music->UnPause();
    h.Tick();
    // Play on a source that is already playing starts it over and records another Play, with no
    // Stop between the two.
    music->Play();  // restarts from the beginning
    EXPECT_EQ(music->time(), 0.0);
    // 3.0 is clamped to 1, and the recorder gets the clamped value, hence "Volume music theme
    // 1.00".
    music->SetVolume(3.0f);                // clamped
    music->gameObject().SetActive(false);  // deactivation stops it
    music->Stop();                         // already stopped

    EXPECT_FALSE(silent->isPlaying());
    EXPECT_EQ(History(), (std::vector<std::string>{
                             "0 Play music theme 1.00",
                             "1 Volume music theme 0.50",
                             "1 Pause music theme 0.50",
                             "2 UnPause music theme 0.50",
                             "3 Play music theme 0.50",
                             "3 Volume music theme 1.00",
                             "3 Stop music theme 1.00",
                         }));
}

// The clip lasts three frames. One passes before the pause and one after it, and the ten paused
// frames add nothing, so the source still plays until the last tick.
TEST(AudioSourceTest, PausedSourceDoesNotAge) {
    testkit::Harness h;
    AudioSource* source = Source("sfx", Clip("hit", 0.05f));
    source->Play();
    h.Tick();
    source->Pause();
    h.RunFrames(10);
    source->UnPause();
    h.Tick();
    EXPECT_TRUE(source->isPlaying());  // two frames played of three
    h.Tick();
    EXPECT_FALSE(source->isPlaying());
}

TEST(HapticsTest, PulsesAreRecordedWithTheirFrames) {
    testkit::Harness h;
    Haptics::LightImpact();
    h.RunFrames(2);
    Haptics::LightImpact();
    // The first pulse comes before any tick, so it carries frame 0; two frames later the next one
    // carries 2.
    EXPECT_EQ(Haptics::pulses(), (std::vector<std::int64_t>{0, 2}));

    EXPECT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(0.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    // The listener's volume is clamped to 1 like that of a source.
    AudioListener::SetVolume(7.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

// A long run keeps the newest records, in order, and never more than the limit.
TEST(AudioRecorderTest, KeepsTheNewestRecordsUpToItsLimit) {
    testkit::Harness h;
    AudioRecorder& recorder = AudioRecorder::Current();
    // Ten more records than the limit, enough to force the oldest ones out.
    const auto total = static_cast<std::int64_t>(AudioRecorder::kRecordLimit + 10);
    for (std::int64_t i = 0; i < total; ++i) recorder.Record({i, AudioEvent::Play, "s", "c", 1.0f});
    // At most, not exactly: the recorder may hold fewer than its limit after dropping old records.
    EXPECT_LE(recorder.records().size(), AudioRecorder::kRecordLimit);
    EXPECT_EQ(recorder.records().back().frame, total - 1);
    // The frame numbers were recorded without gaps, so steps of one show that nothing was lost or
    // reordered in the middle.
    for (size_t i = 1; i < recorder.records().size(); ++i) {
        EXPECT_EQ(recorder.records()[i].frame, recorder.records()[i - 1].frame + 1);
    }
}

// Past the limit, new records reuse dropped ones: each must carry its own names, short or long.
TEST(AudioRecorderTest, RecordsPastTheLimitCarryTheirOwnNames) {
    testkit::Harness h;
    AudioRecorder& recorder = AudioRecorder::Current();
    // Forty characters are more than common string implementations store inside the object, so
    // long names use heap memory and short ones do not.
    const std::string longName(40, 'x');
    // Even numbers give long names and odd ones short, so neighbouring records differ in length.
    auto name = [&](std::int64_t i) { return i % 2 == 0 ? longName + std::to_string(i) : std::to_string(i); };
    // Twice the limit, so that plenty of records are written after old ones have been dropped.
    const auto total = static_cast<std::int64_t>(2 * AudioRecorder::kRecordLimit);
    for (std::int64_t i = 0; i < total; ++i) {
        // Every third clip name is empty, where text left from an earlier record would show. For i
        // = 7 the source is "7" and the clip is the long name followed by 8.
        recorder.Record(i, AudioEvent::Volume, name(i), i % 3 == 0 ? "" : name(i + 1), 0.5f);
    }
    for (const AudioRecord& record : recorder.records()) {
        // The expected names are worked out again from the frame, so the check does not depend on
        // which records were kept.
        ASSERT_EQ(record.source, name(record.frame));
        ASSERT_EQ(record.clip, record.frame % 3 == 0 ? "" : name(record.frame + 1));
        ASSERT_EQ(record.event, AudioEvent::Volume);
    }
    EXPECT_EQ(recorder.records().back().frame, total - 1);
}

}  // namespace
}  // namespace engine
