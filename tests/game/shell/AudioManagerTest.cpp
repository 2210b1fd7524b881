/*
 * Checks how AudioManager turns sound and music indices into playback on child audio sources. A
 * manager comes either from the shipped template or from hand-made entries, the harness ticks it
 * through its start step, and the tests then read the sources or the text made from the audio
 * recorder. The recorder is shared state: the two manager helpers clear it after the start step,
 * and a test clears it again when it wants the records of later calls alone. Children are named by
 * list position, "sound_0" or "music_1", so the order of entries is part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioRecorder.h"
#include "engine/media/AudioSource.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/time/Time.h"
#include "game/data/GameData.h"
#include "game/shell/AudioManager.h"
#include "game/shell/RegisterShellComponents.h"

namespace game {
namespace {

using engine::AudioEvent;
using engine::AudioRecord;

// The name shows up in the recorded history, and the length has to outlast the frames a test runs
// if the source is to be still playing.
std::shared_ptr<engine::AudioClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->SetName(name);
    clip->length = length;
    return clip;
}

// "<event> <source> <clip> <volume>" for every audio record since the last Clear.
std::vector<std::string> History() {
    // Indexed by the numeric value of the event, so the order here has to match the order of
    // AudioEvent's values, and a new event needs its name at the same position.
    static const char* const kNames[] = {"Play", "Stop", "Pause", "UnPause", "Volume"};
    std::vector<std::string> out;
    for (const AudioRecord& r : engine::AudioRecorder::Current().records()) {
        // std::to_string rounds to six decimals, which hides float error, and the cut leaves two:
        // 0.7f becomes "0.700000" and then "0.70". The cut does not round, and it fits volumes
        // from 0 up to below 10.
        out.push_back(std::string(kNames[static_cast<int>(r.event)]) + " " + r.source + " " + r.clip + " " +
                      std::to_string(r.volume).substr(0, 4));
    }
    return out;
}

class AudioManagerTest : public ::testing::Test {
protected:
    // Runs after the harness member is constructed. A fixture is built for each test, so
    // registration has to bear being repeated within one process.
    AudioManagerTest() { RegisterShellComponents(); }

    // The game's own manager, as the game scene carries it, after its start step.
    AudioManager* ShippedManager() {
        auto manager = engine::Resources::Load<engine::Template>("Audio/AudioManager");
        EXPECT_NE(manager, nullptr);
        engine::SceneObject* object = engine::Instantiate(manager.get());
        // The start step runs in this tick. Clearing comes after it, so a test's history holds
        // nothing from the set-up.
        h.Tick();
        engine::AudioRecorder::Current().Clear();
        return object->GetComponent<AudioManager>();
    }

    // A manager with hand-made entries: two CLICK sounds, MAIN and BATTLE music.
    AudioManager* SmallManager() {
        auto* m = engine::SceneObject::Create("audio")->AddComponent<AudioManager>();
        // List position decides the child: click_a is sound_0, click_b sound_1, back sound_2, main
        // music_0 and battle music_1. The two CLICK entries differ in volume and pitch, so a test
        // can tell which one was used.
        m->sounds.push_back({MenuSoundIndex::CLICK, Clip("click_a", 0.2f), 0.4f, 1.2f, {}});
        m->sounds.push_back({MenuSoundIndex::CLICK, Clip("click_b", 0.2f), 0.9f, 1.0f, {}});
        m->sounds.push_back({MenuSoundIndex::BACK, Clip("back", 0.2f), 0.7f, 1.0f, {}});
        m->musics.push_back({MusicIndex::MAIN, Clip("main", 60.0f), 1.0f, 1.0f, {}});
        m->musics.push_back({MusicIndex::BATTLE, Clip("battle", 60.0f), 0.8f, 1.0f, {}});
        // The entries have to be in the lists before this tick, because the start step makes the
        // children from them.
        h.Tick();
        engine::AudioRecorder::Current().Clear();
        return m;
    }

    // Null when the child or its source is missing, which lets a test assert on it before use.
    engine::AudioSource* SourceOf(AudioManager* m, const char* child) {
        engine::SceneObject* o = m->gameObject().FindChild(child);
        return o ? o->GetComponent<engine::AudioSource>() : nullptr;
    }

    engine::testkit::Harness h;
};

TEST_F(AudioManagerTest, StartGivesEveryEntryItsSourceOnAChildAndPlaysNothing) {
    AudioManager* m = ShippedManager();
    ASSERT_EQ(m->sounds.size(), 6u);
    ASSERT_EQ(m->musics.size(), 6u);
    const char* soundClips[] = {"sfx_back", "sfx_click", "sfx_choose", "sfx_ready", "sfx_fight", "sfx_ko"};
    for (size_t i = 0; i < 6; ++i) {
        engine::AudioSource* sound = SourceOf(m, ("sound_" + std::to_string(i)).c_str());
        ASSERT_NE(sound, nullptr) << i;
        EXPECT_EQ(sound->clip()->name(), soundClips[i]);
        EXPECT_FALSE(sound->loop());
        EXPECT_FALSE(sound->isPlaying());
        engine::AudioSource* music = SourceOf(m, ("music_" + std::to_string(i)).c_str());
        ASSERT_NE(music, nullptr) << i;
        EXPECT_TRUE(music->loop());
        EXPECT_FALSE(music->isPlaying());
    }
    // Six sounds and six music tracks: the exact count also rules out stray children.
    EXPECT_EQ(m->gameObject().childCount(), 12);
    EXPECT_EQ(m->currentMusic(), MusicIndex::None);
}

TEST_F(AudioManagerTest, SoundPlaysTheFirstEntryOfItsIndexAndRestartsWhenPlaying) {
    AudioManager* m = SmallManager();
    m->PlaySound(MenuSoundIndex::CLICK);
    // The Volume record is there because the entry's 0.4 differs from what the source had. An
    // entry at 1.0, such as MAIN, leaves a Play record alone.
    EXPECT_EQ(History(),
              (std::vector<std::string>{"Volume sound_0 click_a 0.40", "Play sound_0 click_a 0.40"}));
    EXPECT_FLOAT_EQ(SourceOf(m, "sound_0")->pitch(), 1.2f);

    // Five frames at sixty a second are about 0.08 s, well inside the 0.2 s clip, so the second
    // request meets a source that is still playing. A time of 0 afterwards proves the restart.
    h.RunFrames(5);
    ASSERT_TRUE(SourceOf(m, "sound_0")->isPlaying());
    m->PlaySound(MenuSoundIndex::CLICK);
    EXPECT_EQ(SourceOf(m, "sound_0")->time(), 0.0);
    EXPECT_FALSE(SourceOf(m, "sound_1")->isPlaying());

    engine::AudioRecorder::Current().Clear();
    m->PlaySound(MenuSoundIndex::KO);  // no entry
    m->PlaySound(MenuSoundIndex::None);
    EXPECT_TRUE(History().empty());
}

TEST_F(AudioManagerTest, MusicKeepsPlayingForItsOwnIndexAndSwitchesForAnother) {
    AudioManager* m = SmallManager();
    m->PlayMusic(MusicIndex::MAIN);
    // Thirty frames are half a second, the position the track must still have after the second
    // request.
    h.RunFrames(30);
    m->PlayMusic(MusicIndex::MAIN);
    EXPECT_NEAR(SourceOf(m, "music_0")->time(), 0.5, 1e-9);                      // not restarted
    EXPECT_EQ(History(), (std::vector<std::string>{"Play music_0 main 1.00"}));  // once

    engine::AudioRecorder::Current().Clear();
    m->PlayMusic(MusicIndex::BATTLE);
    // The order matters: the old track stops at its own volume before the new one gets its volume
    // and plays.
    EXPECT_EQ(History(), (std::vector<std::string>{"Stop music_0 main 1.00", "Volume music_1 battle 0.80",
                                                   "Play music_1 battle 0.80"}));
    EXPECT_EQ(m->currentMusic(), MusicIndex::BATTLE);

    // An index without an entry stops the track and keeps the index it had.
    m->PlayMusic(MusicIndex::ARCADE);
    EXPECT_FALSE(SourceOf(m, "music_1")->isPlaying());
    // So currentMusic() names the last index that had an entry; it does not say that a track is
    // playing.
    EXPECT_EQ(m->currentMusic(), MusicIndex::BATTLE);
}

TEST_F(AudioManagerTest, PauseResumeAndStopActOnTheCurrentTrack) {
    AudioManager* m = SmallManager();
    m->PlayMusic(MusicIndex::BATTLE);
    engine::AudioRecorder::Current().Clear();
    m->PauseMusic();
    m->UnPauseMusic();
    m->StopMusic();
    EXPECT_EQ(History(), (std::vector<std::string>{"Pause music_1 battle 0.80", "UnPause music_1 battle 0.80",
                                                   "Stop music_1 battle 0.80"}));
    EXPECT_EQ(m->currentMusic(), MusicIndex::BATTLE);
}

TEST_F(AudioManagerTest, AVolumeAppliesAtOnceAndToEveryLaterPlay) {
    AudioManager* m = SmallManager();
    m->PlayMusic(MusicIndex::MAIN);
    // Despite its name, this call sets the volume: it changes the playing source and also replaces
    // the 0.8 of the BATTLE entry, as the switch below shows.
    m->GetVolumeMusic(0.2f);
    EXPECT_FLOAT_EQ(SourceOf(m, "music_0")->volume(), 0.2f);  // the playing track, now
    EXPECT_TRUE(SourceOf(m, "music_0")->isPlaying());
    m->PlayMusic(MusicIndex::BATTLE);
    EXPECT_FLOAT_EQ(SourceOf(m, "music_1")->volume(), 0.2f);

    m->GetVolumeSound(0.0f);
    engine::AudioRecorder::Current().Clear();
    m->PlaySound(MenuSoundIndex::BACK);
    EXPECT_EQ(History(), (std::vector<std::string>{"Play sound_2 back 0.00"}));  // silent; already 0
    // The entries themselves are overwritten, not just the sources, which is why a later play
    // keeps the new volume.
    EXPECT_FLOAT_EQ(m->sounds[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(SourceOf(m, "music_0")->volume(), 0.2f);  // sound volume leaves music alone
}

TEST_F(AudioManagerTest, SavedVolumesOfTheProfileReachTheSources) {
    // The profile has to be set before the two status getters below read it.
    GameData::I()->SetData(R"({"MusicVolumeStatus": 0.25, "SoundVolumeStatus": 0.6})");
    AudioManager* m = ShippedManager();
    // What start-up does once the profile is loaded.
    m->GetVolumeMusic(GameData::I()->GetMusicStatus());
    m->GetVolumeSound(GameData::I()->GetSoundStatus());
    m->PlayMusic(MusicIndex::MAIN);
    m->PlaySound(MenuSoundIndex::CLICK);
    EXPECT_FLOAT_EQ(SourceOf(m, "music_0")->volume(), 0.25f);
    // In the shipped list the click sound is the second entry, hence sound_1; in the hand-made
    // list it is sound_0.
    EXPECT_FLOAT_EQ(SourceOf(m, "sound_1")->volume(), 0.6f);
}

TEST_F(AudioManagerTest, ARequestBeforeTheStartStepIsNotLost) {
    auto manager = engine::Resources::Load<engine::Template>("Audio/AudioManager");
    // Instantiated here and not through ShippedManager(), which would already have run the start
    // step.
    engine::SceneObject* object = engine::Instantiate(manager.get());
    AudioManager* m = object->GetComponent<AudioManager>();
    m->PlayMusic(MusicIndex::MAIN);  // same frame as its creation: no start step yet
    // The source exists before any tick, so the request itself had to create the children.
    EXPECT_TRUE(SourceOf(m, "music_0")->isPlaying());
    h.Tick();
    EXPECT_EQ(object->childCount(), 12);  // the start step makes no second set
    EXPECT_TRUE(SourceOf(m, "music_0")->isPlaying());
}

}  // namespace
}  // namespace game
