// Scene changes behind the loading screen, the busy rule and the immediate fallback.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/framework/scenes/BackgroundLoading.h"
#include "game/framework/scenes/SceneLoader.h"
#include "game/framework/scenes/SceneLoading.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// The full text of the message, as one test compares it with the complete list of logged errors.
constexpr const char* BUSY_LINE = "SceneLoader | There is an active load operation. Ignoring.";
// One frame at 60 Hz, about 0.0167 s: the most by which a wait can overrun, since waits end on
// frame boundaries.
constexpr float FRAME = 1.0f / 60.0f;
// Allows for rounding when many float frame times are added up.
constexpr float EPSILON = 1e-4f;

// What the loading screen shows after one frame.
struct FrameState {
    float time;
    std::string scene;
    float progress;
    // Switches between 0 and 1 at the moment the screen is told to show or hide. groupAlpha is
    // what is actually drawn and follows over several frames.
    float targetAlpha;
    float groupAlpha;
    LoadingPriority priority;
    // True once the loader has asked for unused assets to be released, whether or not that has
    // finished.
    bool released;
    bool busy;
};

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        // The priority is static, so it is set to a known value first. The loader has to bring it
        // back to Normal after each load.
        BackgroundLoading::SetPriority(LoadingPriority::Normal);
        // The builder runs when the scene is loaded, not here, so it sees the flags as the test
        // has set them by then.
        test_.world().RegisterScene(0, "Entry", [this](engine::Scene&) {
            if (entryHasLoader_) BuildLoader();
            // Lives in the entry scene alone, so its Ref turning empty shows that the scene was
            // really torn down.
            entryMarker_ = engine::GameObject::Create("EntryOnly");
        });
        test_.world().RegisterScene(1, "Home", [this](engine::Scene&) {
            if (homeHasStrayLoader_) BuildLoader();
        });
        test_.world().RegisterScene(2, "Battle", [](engine::Scene&) {});
    }

    void StartInEntryScene(bool withLoader = true) {
        // Must come before the load, as the scene's builder reads the flag.
        entryHasLoader_ = withLoader;
        test_.world().LoadSceneImmediately(0);
        test_.RunFrames(2);
    }

    // The loader with a hidden loading canvas holding the progress bar, as the entry scene has it.
    void BuildLoader() {
        engine::GameObject& root = engine::GameObject::Create("SceneLoader");
        // The canvas hangs below the loader's object, so it stays alive with the loader when the
        // entry scene goes.
        engine::GameObject& canvasObject =
            engine::GameObject::CreateWith<engine::RectTransform>("LoadingCanvas", &root.transform());
        canvasObject.AddComponent<engine::Canvas>();
        engine::CanvasGroup& group = canvasObject.AddComponent<engine::CanvasGroup>();
        CanvasVisibilityController& visibility = canvasObject.AddComponent<CanvasVisibilityController>();
        visibility.startHidden = true;
        engine::Slider& slider =
            engine::GameObject::CreateWith<engine::RectTransform>("Progress", &canvasObject.transform())
                .AddComponent<engine::Slider>();
        SceneLoader& loader = root.AddComponent<SceneLoader>();
        // Differs from the Normal set in the constructor, so the tests can see both the switch and
        // the return.
        loader.loadingPriority = LoadingPriority::High;
        loader.progressSlider = slider;
        loader.visibility = visibility;
        // Remembers the first loader alone. A stray built later with Home must not replace it, or
        // the test would watch the wrong object.
        if (!firstLoader_) {
            firstLoader_ = loader;
            group_ = group;
        }
    }

    FrameState Observe() const {
        const SceneLoader& loader = *firstLoader_;
        return FrameState{engine::Time::time(),
                          engine::SceneManager::GetActiveScene().name(),
                          loader.progressSlider->value(),
                          loader.visibility->alpha.targetValue,
                          group_->alpha,
                          BackgroundLoading::priority(),
                          loader.assetRelease != nullptr,
                          loader.IsLoading()};
    }

    // Runs frame by frame until the loader is idle again, noting the state after each frame.
    std::vector<FrameState> RecordUntilIdle() {
        std::vector<FrameState> frames;
        // The limit of 300 frames, 5 s at 60 Hz, keeps a stuck loader from hanging the test. The
        // state is noted after the frame, so a normal recording ends with exactly one idle entry.
        for (int i = 0; i < 300 && SceneLoader::instance->IsLoading(); ++i) {
            test_.RunFrames(1);
            frames.push_back(Observe());
        }
        return frames;
    }

    // Declared before the Refs, so it is destroyed after them.
    testing_support::TestWorld test_;
    bool entryHasLoader_ = true;
    bool homeHasStrayLoader_ = false;
    engine::Ref<SceneLoader> firstLoader_;
    engine::Ref<engine::CanvasGroup> group_;
    engine::Ref<engine::GameObject> entryMarker_;
};

// Gives the index of the first frame that matches, or -1 if none does. The result is signed for
// that reason, and callers check it before using it as an index.
template <class Pred>
int FirstIndex(const std::vector<FrameState>& frames, Pred pred) {
    for (size_t i = 0; i < frames.size(); ++i) {
        if (pred(frames[i])) return int(i);
    }
    return -1;
}

TEST_F(SceneLoaderTest, LoadsBehindTheLoadingScreenStepByStep) {
    StartInEntryScene();
    ASSERT_EQ(group_->alpha, 0.0f);
    const float requestTime = engine::Time::time();

    // The call itself does the first step: the loader is busy, the screen is told to show, the bar
    // is at 0 and the priority is raised, all before a frame has run.
    SceneLoading::Load(1);
    FrameState atRequest = Observe();
    EXPECT_TRUE(atRequest.busy);
    EXPECT_EQ(atRequest.targetAlpha, 1.0f);
    EXPECT_EQ(atRequest.progress, 0.0f);
    EXPECT_EQ(atRequest.priority, LoadingPriority::High);

    const std::vector<FrameState> frames = RecordUntilIdle();
    ASSERT_FALSE(frames.empty());
    ASSERT_FALSE(frames.back().busy);

    // The first 0.25 s: fading in, nothing loading yet.
    for (const FrameState& f : frames) {
        // Stops a little before the nominal end, because the summed float times may reach the
        // wait's end slightly early.
        if (f.time >= requestTime + SceneLoader::FADE_WAIT_SECONDS - EPSILON) break;
        EXPECT_EQ(f.scene, "Entry");
        EXPECT_EQ(f.progress, 0.0f);
    }
    // Then the bar follows the load's progress, never going back.
    const int replaced = FirstIndex(frames, [](const FrameState& f) { return f.scene == "Home"; });
    ASSERT_GE(replaced, 0);
    const int partway =
        FirstIndex(frames, [](const FrameState& f) { return f.progress > 0 && f.progress < 1; });
    ASSERT_GE(partway, 0);
    // Progress has to show while the entry scene is still active. A bar that moves just after the
    // change would be of no use.
    EXPECT_LT(partway, replaced);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i].progress, frames[i - 1].progress);
    // With a smoothing of 15, fading for 0.25 s leaves e^-3.75, about 0.02 of the way, so 0.9
    // leaves some room.
    EXPECT_GT(frames[replaced - 1].groupAlpha, 0.9f);  // shown by the time the scene changes

    // Once done: full bar, earlier priority back and the release asked for, all before the last wait.
    const int full = FirstIndex(frames, [](const FrameState& f) { return f.progress == 1.0f; });
    // The bar may fill in the very frame of the scene change or later, but not before it.
    ASSERT_GT(full, replaced - 1);
    for (int i = 0; i < full; ++i) {
        EXPECT_EQ(frames[i].priority, LoadingPriority::High);
        EXPECT_FALSE(frames[i].released);
    }
    EXPECT_EQ(frames[full].priority, LoadingPriority::Normal);
    EXPECT_TRUE(frames[full].released);

    // 0.25 s later the fade-out starts; the busy mark clears one frame after that.
    const int hidden = FirstIndex(frames, [](const FrameState& f) { return f.targetAlpha == 0.0f; });
    ASSERT_GT(hidden, full);
    // At 60 Hz the wait of 0.25 s is 15 frames. Rounding can add one more, hence the upper bound
    // of one extra frame.
    const float lastWait = frames[hidden].time - frames[full].time;
    EXPECT_GE(lastWait, SceneLoader::FADE_WAIT_SECONDS - EPSILON);
    EXPECT_LT(lastWait, SceneLoader::FADE_WAIT_SECONDS + FRAME + EPSILON);
    // The bar must stay full while the screen fades out, so a reset to 0 has to wait for the next
    // load.
    for (int i = full; i < int(frames.size()); ++i) EXPECT_EQ(frames[i].progress, 1.0f);
    EXPECT_TRUE(frames[hidden].busy);
    // If the fade-out starts at index 40, entry 40 is still busy and entry 41 is the idle one that
    // ends the recording, which makes 42 entries.
    EXPECT_EQ(int(frames.size()), hidden + 2);

    // The loader and its canvas outlive the entry scene and finish fading out.
    EXPECT_FALSE(entryMarker_);
    EXPECT_TRUE(SceneLoader::instance);
    EXPECT_TRUE(SceneLoader::instance->assetRelease->isDone);
    // One second is far more than the fade needs, and it shows that the controller goes on working
    // after the loader is idle.
    test_.RunSeconds(1);
    EXPECT_EQ(group_->alpha, 0.0f);
}

TEST_F(SceneLoaderTest, ALoadWhileOneRunsIsRefusedUntilTheBusyMarkClears) {
    StartInEntryScene();
    SceneLoader::LoadScene(1, false);
    // Refused, not queued: scene 2 doesn't follow once the first load is done, as the check for
    // Home below shows.
    SceneLoader::LoadScene(2, false);
    EXPECT_EQ(test_.log().CountContaining(BUSY_LINE), 1);
    EXPECT_EQ(test_.log().Messages(engine::LogType::Error), std::vector<std::string>{BUSY_LINE});

    // The running load is not affected; a call in the frame of the fade-out is still refused.
    ASSERT_TRUE(test_.RunUntil([&] { return firstLoader_->visibility->alpha.targetValue == 0.0f; }, 300));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home");
    // Home is already active, but the busy mark lasts one frame longer than the start of the
    // fade-out, so this call is refused too.
    SceneLoader::LoadScene(2, false);
    EXPECT_EQ(test_.log().CountContaining(BUSY_LINE), 2);

    test_.RunFrames(1);
    EXPECT_FALSE(SceneLoader::instance->IsLoading());
    SceneLoader::LoadScene(2, false);
    // The count staying at 2 is the sign that this third request was accepted.
    EXPECT_EQ(test_.log().CountContaining(BUSY_LINE), 2);
    EXPECT_TRUE(SceneLoader::instance->IsLoading());
    ASSERT_TRUE(test_.RunUntil([] { return !SceneLoader::instance->IsLoading(); }, 300));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Battle");
}

TEST_F(SceneLoaderTest, WithoutALoaderTheSceneLoadsAtTheEndOfTheFrame) {
    StartInEntryScene(false);
    SceneLoader::LoadScene(2, false);
    // Even without a loader the change is not made inside the call. Code after LoadScene still
    // runs in the old scene until the frame ends.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Entry");
    test_.RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Battle");
    EXPECT_FALSE(test_.log().Contains(BUSY_LINE));
}

TEST_F(SceneLoaderTest, SkippingTheScreenLoadsAtOnceAndTheRunningLoadStillEnds) {
    StartInEntryScene();
    SceneLoader::LoadScene(1, false);
    // Into the asynchronous part of the load.
    ASSERT_TRUE(test_.RunUntil([&] { return firstLoader_->progressSlider->value() > 0; }, 100));

    // With true the request goes past both the loading screen and the busy rule, so it works in
    // the middle of another load.
    SceneLoader::LoadScene(2, true);
    test_.RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Battle");
    EXPECT_FALSE(test_.log().Contains(BUSY_LINE));

    // The screen does not stay up for good: it fades out and the loader takes loads again.
    ASSERT_TRUE(test_.RunUntil([] { return !SceneLoader::instance->IsLoading(); }, 120));
    EXPECT_EQ(firstLoader_->visibility->alpha.targetValue, 0.0f);
    // The first load still goes through its closing steps, so the raised priority doesn't stay
    // behind.
    EXPECT_EQ(BackgroundLoading::priority(), LoadingPriority::Normal);
    // The overtaken load of Home must not replace Battle when the first load comes to its end.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Battle");
}

TEST_F(SceneLoaderTest, AnUnknownSceneLeavesTheLoaderIdleAgain) {
    StartInEntryScene();
    // The fixture registers scenes 0 to 2, so 7 has no scene. The load can't start, but the loader
    // must still clear its busy mark and hide the screen.
    SceneLoader::LoadScene(7, false);
    ASSERT_TRUE(test_.RunUntil([] { return !SceneLoader::instance->IsLoading(); }, 120));
    EXPECT_TRUE(test_.log().Contains("build index 7"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Entry");
    test_.RunSeconds(1);
    EXPECT_EQ(group_->alpha, 0.0f);
}

TEST_F(SceneLoaderTest, ALoaderInALaterSceneIsAStrayThatGoesAway) {
    // Set before Home is loaded, so that scene brings a second loader while the first is still
    // running its load.
    homeHasStrayLoader_ = true;
    StartInEntryScene();
    SceneLoader::LoadScene(1, false);
    ASSERT_TRUE(test_.RunUntil([] { return !SceneLoader::instance->IsLoading(); }, 300));
    test_.RunFrames(1);
    EXPECT_EQ(SceneLoader::instance.Get(), firstLoader_.Get());
    // Comparing the instance alone would miss a stray that is ignored but still alive, so the
    // loaders are counted as well.
    EXPECT_EQ(engine::FindObjectsOfType<SceneLoader>(true).size(), 1u);
}

}  // namespace
}  // namespace game
