/*
 * Plays tags through the audio manager's ring of sources and checks its mute choice, its pause and
 * its empty cases. MakeManager builds a manager with its fields set before its creation step reads
 * them, and Tag wraps a clip in the settings that Play copies onto the next source. The cursor
 * moves on before it is used, so the first play lands on source 1 and source 0 comes last in a
 * round. The listener's volume is global and the mute choice lives in Prefs, so both outlast a
 * single manager.
 */
#include "game/framework/audio/GlobalAudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/framework/audio/AudioTagSO.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// A silent clip long enough to still play when the ring comes round.
std::shared_ptr<engine::AudioClip> LongClip(const std::string& name) {
    // Ten seconds of mono silence at 22050 samples a second, 220500 zeros in all.
    return engine::AudioClip::FromSamples(name, std::vector<float>(22050 * 10, 0.0f), 1, 22050);
}

class GlobalAudioManagerTest : public ::testing::Test {
protected:
    GlobalAudioManagerTest() { engine::AudioListener::ResetForTests(); }
    // A test that ends muted would otherwise leave the volume at 0 for the next one.
    ~GlobalAudioManagerTest() override { engine::AudioListener::ResetForTests(); }

    // Pool size and autoplay tag are assigned inside the scope because the pool is built at
    // creation; this is how a poolSize of 0 yields an empty ring.
    GlobalAudioManager& MakeManager(AudioTagSO* autoplay = nullptr, int poolSize = 32) {
        engine::ConstructionScope scope;
        auto& manager = engine::GameObject::Create("GlobalAudioManager").AddComponent<GlobalAudioManager>();
        manager.autoplayAtStart = autoplay;
        manager.poolSize = poolSize;
        return manager;
    }

    // Returned by value, so each test owns its tags and passes the manager their addresses.
    AudioTagSO Tag(std::shared_ptr<engine::AudioClip> clip) {
        AudioTagSO tag;
        tag.clip = std::move(clip);
        return tag;
    }

    testing_support::TestWorld world_;
};

TEST_F(GlobalAudioManagerTest, PlaysGoRoundTheRingStartingAtSourceOne) {
    GlobalAudioManager& manager = MakeManager();
    ASSERT_EQ(manager.sourcePool.size(), 32u);
    EXPECT_EQ(manager.gameObject().GetComponents<engine::AudioSource>().size(), 32u);

    AudioTagSO first = Tag(LongClip("first"));
    first.volume = 0.3f;
    first.pitch = 1.5f;
    first.loop = true;
    first.ignorePause = true;
    AudioTagSO other = Tag(LongClip("other"));
    AudioTagSO last = Tag(LongClip("last"));

    manager.Play(&first);
    engine::AudioSource& source1 = *manager.sourcePool[1];
    EXPECT_EQ(manager.sourceCursor, 1);
    EXPECT_EQ(source1.clip, first.clip);
    EXPECT_FLOAT_EQ(source1.volume, 0.3f);
    EXPECT_FLOAT_EQ(source1.pitch, 1.5f);
    EXPECT_TRUE(source1.loop);
    EXPECT_TRUE(source1.ignoreListenerPause);
    EXPECT_TRUE(source1.isPlaying());

    // These 31 plays fill sources 2 to 31 and then wrap, 32 mod 32 being 0, so source 1 still
    // holds the first clip.
    for (int play = 2; play <= 32; ++play) manager.Play(&other);
    EXPECT_EQ(manager.sourceCursor, 0);  // source 0 comes after the last
    EXPECT_EQ(manager.sourcePool[0]->clip, other.clip);
    EXPECT_EQ(source1.clip, first.clip);

    // 33 mod 32 is 1. The first tag had set loop on this source, so Play must write the new tag's
    // false over it or the clip would repeat.
    manager.Play(&last);  // the 33rd cuts off the first
    EXPECT_EQ(manager.sourceCursor, 1);
    EXPECT_EQ(source1.clip, last.clip);
    EXPECT_FALSE(source1.loop);
    EXPECT_TRUE(source1.isPlaying());
}

TEST_F(GlobalAudioManagerTest, AnEmptyTagPlaysAndStopsNothing) {
    GlobalAudioManager& manager = MakeManager();
    manager.Play(nullptr);
    manager.Stop(nullptr);
    // The cursor hasn't moved, so a null tag uses up no source.
    EXPECT_EQ(manager.sourceCursor, 0);
}

TEST_F(GlobalAudioManagerTest, StopSilencesEverySourceOfTheClipWhicheverTagStartedIt) {
    GlobalAudioManager& manager = MakeManager();
    std::shared_ptr<engine::AudioClip> shared = LongClip("shared");
    AudioTagSO a = Tag(shared);
    AudioTagSO b = Tag(shared);
    AudioTagSO other = Tag(LongClip("other"));
    manager.Play(&a);
    manager.Play(&other);
    manager.Play(&b);

    // The three plays sit on sources 1, 2 and 3. Stop matches by clip, so stopping a also silences
    // source 3, which b started.
    manager.Stop(&a);
    EXPECT_FALSE(manager.sourcePool[1]->isPlaying());
    EXPECT_TRUE(manager.sourcePool[2]->isPlaying());
    EXPECT_FALSE(manager.sourcePool[3]->isPlaying());
}

TEST_F(GlobalAudioManagerTest, TheAutoplayTagPlaysOnTheFirstFrame) {
    AudioTagSO music = Tag(LongClip("music"));
    music.loop = true;
    // Creation alone starts nothing; the tag waits for the first frame.
    GlobalAudioManager& manager = MakeManager(&music);
    EXPECT_FALSE(manager.sourcePool[1]->isPlaying());
    world_.RunFrames(1);
    EXPECT_TRUE(manager.sourcePool[1]->isPlaying());
    EXPECT_EQ(manager.sourcePool[1]->clip, music.clip);
}

TEST_F(GlobalAudioManagerTest, TheStoredMuteChoiceIsAppliedAtCreationAndSwitchedAtOnce) {
    // Stored before the manager is made, because the choice is read at creation.
    engine::Prefs::SetInt(GlobalAudioManager::MUTE_KEY, 1);
    GlobalAudioManager& manager = MakeManager();
    EXPECT_TRUE(manager.IsMute());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);

    manager.SetMute(false);
    EXPECT_FALSE(manager.IsMute());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt(GlobalAudioManager::MUTE_KEY, -1), 0);

    manager.SetMute(true);
    EXPECT_EQ(engine::Prefs::GetInt(GlobalAudioManager::MUTE_KEY, -1), 1);
}

TEST_F(GlobalAudioManagerTest, ANewManagerWritesTheChoiceBackAndAnythingButOneIsUnmuted) {
    MakeManager();
    EXPECT_EQ(engine::Prefs::GetInt(GlobalAudioManager::MUTE_KEY, -1), 0);
    EXPECT_FALSE(GlobalAudioManager::instance->IsMute());

    // The old manager is destroyed and a frame run before the next is made, so the two don't
    // overlap.
    engine::Object::Destroy(GlobalAudioManager::instance->gameObject());
    world_.RunFrames(1);
    engine::AudioListener::SetVolume(0.0f);
    // 7 is neither on nor off; it counts as unmuted and is replaced by 0 in the store.
    engine::Prefs::SetInt(GlobalAudioManager::MUTE_KEY, 7);
    GlobalAudioManager& next = MakeManager();
    EXPECT_FALSE(next.IsMute());
    EXPECT_EQ(engine::Prefs::GetInt(GlobalAudioManager::MUTE_KEY, -1), 0);
}

TEST_F(GlobalAudioManagerTest, PausingHoldsOnlySourcesThatDontIgnoreThePause) {
    GlobalAudioManager& manager = MakeManager();
    AudioTagSO held = Tag(LongClip("held"));
    AudioTagSO free = Tag(LongClip("free"));
    free.ignorePause = true;
    manager.Play(&held);
    manager.Play(&free);
    world_.RunFrames(1);

    manager.SetPause(true);
    // Both times are read after the pause begins, so half a second of frames must leave the first
    // unchanged and move the second on.
    const float heldTime = manager.sourcePool[1]->time();
    const float freeTime = manager.sourcePool[2]->time();
    world_.RunFrames(30);
    EXPECT_FLOAT_EQ(manager.sourcePool[1]->time(), heldTime);
    EXPECT_GT(manager.sourcePool[2]->time(), freeTime);
    manager.SetPause(false);
}

TEST_F(GlobalAudioManagerTest, ARingWithoutSourcesStaysSilentInsteadOfFailing) {
    // With a size of 0 the cursor has nothing to wrap round, so the next source is null and Play
    // must cope with that, leaving only a log line.
    GlobalAudioManager& manager = MakeManager(nullptr, 0);
    AudioTagSO tag = Tag(LongClip("tag"));
    manager.Play(&tag);
    EXPECT_EQ(manager.GetNextSource(), nullptr);
    EXPECT_TRUE(world_.log().Contains("has no audio sources"));
}

}  // namespace
}  // namespace game
