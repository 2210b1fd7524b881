/*
 * Checks how a fighter's sounds are built, played, faded, paused and replaced. InitAudio makes one
 * child object with an audio source for each record, and later calls find a sound by its index and
 * act on that source. Most tests therefore call InitAudio first, then look at the source itself
 * rather than at the handle. The player's sound volume comes from the shared game data and is read
 * again at each play, so tests change it there. Fades and playing time move with the harness's
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "game/data/GameData.h"
#include "game/shell/AudioHandle.h"

namespace game {
namespace {

// Makes a clip with just a name and a length in seconds, which is all these tests look at.
std::shared_ptr<engine::AudioClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->SetName(name);
    clip->length = length;
    return clip;
}

// Each record gets its own one-second clip. The volume keeps its default, which one test
// overrides.
SoundData Record(SoundIndex index, const char* clip, bool loop = false) {
    SoundData d;
    d.soundIndex = index;
    d.clip = Clip(clip, 1.0f);
    d.isLoop = loop;
    return d;
}

class AudioHandleTest : public ::testing::Test {
protected:
    // Sets the player's volume before any source is built, so 0.4 is the value expected wherever a
    // test does not change it.
    AudioHandleTest() { GameData::I()->SetSoundStatus(0.4f); }

    // Sources are found by the name of their child object, "Ryu_sound_0" for the first record. The
    // number is the record's place in the list, not its sound index, and null means that no such
    // child exists.
    engine::AudioSource* Source(int i) {
        engine::SceneObject* o = fighter->FindChild("Ryu_sound_" + std::to_string(i));
        return o ? o->GetComponent<engine::AudioSource>() : nullptr;
    }

    // Declared first because members are made in this order: the scene objects below need the
    // running harness, which is also destroyed after them.
    engine::testkit::Harness h;
    engine::SceneObject* fighter = engine::SceneObject::Create("Ryu");
    AudioHandle* audio = fighter->AddComponent<AudioHandle>();
    // WALK appears at places 0 and 2 so that a lookup by index has two candidates. Only the first
    // record loops.
    const std::vector<SoundData> list = {
        Record(SoundIndex::WALK, "walk", true), Record(SoundIndex::ATK_1, "punch"),
        Record(SoundIndex::WALK, "walk_again"), Record(SoundIndex::DEAD, "dead")};
};

TEST_F(AudioHandleTest, BuildsOneSourcePerRecordAtThePlayersSoundVolume) {
    audio->InitAudio(list);
    ASSERT_EQ(audio->sounds.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        engine::AudioSource* source = Source(i);
        ASSERT_NE(source, nullptr) << i;
        EXPECT_EQ(source->clip()->name(), list[static_cast<size_t>(i)].clip->name());
        EXPECT_EQ(source->loop(), i == 0);
        EXPECT_FLOAT_EQ(source->volume(), 0.4f);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioHandleTest, PlaysAtTheSoundVolumeOfTheMomentOfPlaying) {
    audio->InitAudio(list);
    GameData::I()->SetSoundStatus(0.9f);
    audio->PlaySound(SoundIndex::ATK_1);
    // The source was built at 0.4, so 0.9 shows that PlaySound sets the volume again.
    EXPECT_FLOAT_EQ(Source(1)->volume(), 0.9f);
    EXPECT_TRUE(Source(1)->isPlaying());

    // A profile loaded from its saved text rules the next play.
    GameData::I()->SetData(R"({"SoundVolumeStatus": 0.3})");
    audio->PlaySound(SoundIndex::DEAD);
    EXPECT_FLOAT_EQ(Source(3)->volume(), 0.3f);
}

TEST_F(AudioHandleTest, OnlyTheFirstRecordOfAnIndexPlaysOrStops) {
    audio->InitAudio(list);
    // Goes to the sound directly, since PlaySound would pick the first WALK. It must still be
    // playing after StopSound.
    audio->sounds[2].Play();  // the second WALK, started by hand
    audio->PlaySound(SoundIndex::WALK);
    EXPECT_TRUE(Source(0)->isPlaying());
    audio->StopSound(SoundIndex::WALK);
    EXPECT_FALSE(Source(0)->isPlaying());
    EXPECT_TRUE(Source(2)->isPlaying());
    audio->PlaySound(SoundIndex::JUMP);  // no record: nothing
}

TEST_F(AudioHandleTest, PlayingASoundAlreadyPlayingRestartsIt) {
    audio->InitAudio(list);
    audio->PlaySound(SoundIndex::WALK);
    // Twenty frames are about a third of a second, so the one-second clip is under way and has not
    // yet looped back to 0.
    h.RunFrames(20);
    ASSERT_GT(Source(0)->time(), 0.0);
    audio->PlaySound(SoundIndex::WALK);
    EXPECT_EQ(Source(0)->time(), 0.0);
}

TEST_F(AudioHandleTest, MutedFighterBuildsNothingAndIgnoresEveryCall) {
    // Set before InitAudio, so no child objects are made at all. LoadAudio at the end must not
    // make any either.
    audio->isMute = true;
    audio->InitAudio(list);
    audio->PlaySound(SoundIndex::WALK);
    audio->StopSound(SoundIndex::WALK);
    audio->StopSoundSmooth(SoundIndex::WALK);
    audio->PauseSound();
    audio->LoadAudio(list);
    EXPECT_TRUE(audio->sounds.empty());
    EXPECT_EQ(fighter->childCount(), 0);
}

TEST_F(AudioHandleTest, SmoothStopFadesOutThenStopsUnlessPlayedAgain) {
    audio->InitAudio(list);
    audio->PlaySound(SoundIndex::WALK);
    audio->StopSoundSmooth(SoundIndex::WALK);
    h.RunFrames(13);  // the fade's first pass, then 0.2 s
    EXPECT_TRUE(Source(0)->isPlaying());
    EXPECT_GT(Source(0)->volume(), 0.0f);
    EXPECT_LT(Source(0)->volume(), 0.4f);
    // Twelve more frames bring the total to about 0.4 s, by which time the fade has reached 0 and
    // stopped the source.
    h.RunFrames(12);
    EXPECT_FLOAT_EQ(Source(0)->volume(), 0.0f);
    EXPECT_FALSE(Source(0)->isPlaying());

    // Played again halfway through a fade: the fade is dropped and the sound plays on.
    audio->PlaySound(SoundIndex::WALK);
    audio->StopSoundSmooth(SoundIndex::WALK);
    h.RunFrames(13);
    audio->PlaySound(SoundIndex::WALK);
    // A full second is far longer than a fade, so one that was still running would have silenced
    // the sound by now.
    h.RunFrames(60);
    EXPECT_TRUE(Source(0)->isPlaying());
    EXPECT_FLOAT_EQ(Source(0)->volume(), 0.4f);
}

TEST_F(AudioHandleTest, PauseAndResumeEverySound) {
    audio->InitAudio(list);
    audio->PlaySound(SoundIndex::WALK);
    audio->PlaySound(SoundIndex::DEAD);
    audio->PauseSound();
    EXPECT_FALSE(Source(0)->isPlaying());
    EXPECT_FALSE(Source(3)->isPlaying());
    // Resuming takes up both paused sounds without another PlaySound call.
    audio->ResumeSound();
    EXPECT_TRUE(Source(0)->isPlaying());
    EXPECT_TRUE(Source(3)->isPlaying());
}

TEST_F(AudioHandleTest, LoadAudioReplacesRecordsInOrderAndLeavesOutWhatHasNoSource) {
    // Two records make two sources, which sets the limit for the load below.
    audio->InitAudio({Record(SoundIndex::WALK, "walk"), Record(SoundIndex::RUN, "run")});
    SoundData louder = Record(SoundIndex::JUMP, "jump", true);
    louder.volume = 0.8f;
    // Records are matched to sources by place: "jump" takes over the first and "block" the second.
    // "dead" has no source left, so it is dropped with a warning instead of adding one.
    audio->LoadAudio({louder, Record(SoundIndex::BLOCK, "block"), Record(SoundIndex::DEAD, "dead")});
    ASSERT_EQ(audio->sounds.size(), 2u);
    EXPECT_EQ(Source(0)->clip()->name(), "jump");
    EXPECT_TRUE(Source(0)->loop());
    // Loading applies the record's own 0.8 and not the player's 0.4, which InitAudio uses.
    EXPECT_FLOAT_EQ(Source(0)->volume(), 0.8f);
    EXPECT_EQ(Source(1)->clip()->name(), "block");
    EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Warning, "3 sound records for 2 sounds"));
    // JUMP is found although the first source was built for WALK, so the index is replaced along
    // with the clip.
    audio->PlaySound(SoundIndex::JUMP);
    EXPECT_TRUE(Source(0)->isPlaying());
}

}  // namespace
}  // namespace game
