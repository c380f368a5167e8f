/*
 * Checks how a singleton component treats its first instance, duplicates and replacements. Each
 * manager notes in a shared list what it saw on creation and whether it later started, and the
 * tests compare that list with the static instance and the count of root objects. Creation work
 * runs at once, while starting and the removal of duplicates need a frame.
 */
#include "game/framework/core/MonoSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// What each object saw, kept outside the objects because duplicates are gone after the frame.
struct Sighting {
    std::string object;
    bool strayInCreationStep = false;
    bool started = false;
};
// Shared by all the tests, so the fixture empties it before each one; entries stay in creation
// order.
std::vector<Sighting> sightings;

class TestManager : public MonoSingleton<TestManager> {
public:
    void Awake() override {
        // The base step must come first: it registers the instance or marks this object as a
        // stray, and the next line records the result.
        MonoSingleton<TestManager>::Awake();
        sightings.push_back({gameObject().name, IsStray(), false});
        // An index stays valid when a later manager makes the vector grow, where a pointer or
        // reference to the entry might not.
        index_ = sightings.size() - 1;
    }
    void Start() override { sightings[index_].started = true; }

private:
    size_t index_ = 0;
};

// Creates a duplicate from inside a running frame, as an Instantiate from game code would.
class Spawner : public engine::Component {
public:
    void Update() override {
        // Update runs on each frame, and without this guard every frame would add another
        // duplicate.
        if (spawned_) return;
        spawned_ = true;
        engine::GameObject::Create("Late").AddComponent<TestManager>();
    }

private:
    bool spawned_ = false;
};

engine::GameObject& MakeManager(const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.AddComponent<TestManager>();
    return object;
}

class MonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { sightings.clear(); }
    testing_support::TestWorld world_;
};

TEST_F(MonoSingletonTest, TheFirstOfTwoInASceneStaysAndTheDuplicateNeverStarts) {
    world_.world().RegisterTestScene("TwoManagers", [](engine::Scene&) {
        MakeManager("First");
        MakeManager("Second");
    });
    world_.world().LoadSceneImmediately("TwoManagers");

    // Both managers have already done their creation work here, though no frame has run yet.
    ASSERT_EQ(sightings.size(), 2u);  // the duplicate's own creation work still ran once
    EXPECT_FALSE(sightings[0].strayInCreationStep);
    EXPECT_TRUE(sightings[1].strayInCreationStep);
    ASSERT_TRUE(TestManager::instance);
    EXPECT_EQ(TestManager::instance->gameObject().name, "First");

    world_.RunFrames(1);
    EXPECT_TRUE(sightings[0].started);
    EXPECT_FALSE(sightings[1].started);
    EXPECT_EQ(TestManager::instance->gameObject().name, "First");
    EXPECT_FALSE(TestManager::instance->IsStray());
    // The whole duplicate object is gone, not just its component, which leaves only First.
    EXPECT_EQ(world_.world().activeScene().rootCount(), 1);
}

TEST_F(MonoSingletonTest, ADuplicateMadeDuringAFrameIsGoneByItsEnd) {
    MakeManager("First");
    engine::GameObject::Create("Spawner").AddComponent<Spawner>();

    world_.RunFrames(1);
    ASSERT_EQ(sightings.size(), 2u);
    EXPECT_TRUE(sightings[1].strayInCreationStep);
    EXPECT_EQ(world_.world().activeScene().rootCount(), 2);  // First and Spawner

    // This second frame would give the late duplicate its chance to start if it were still there.
    world_.RunFrames(1);
    EXPECT_FALSE(sightings[1].started);
    EXPECT_EQ(TestManager::instance->gameObject().name, "First");
}

TEST_F(MonoSingletonTest, ADestroyedInstanceReadsAsAbsentUntilTheNextOneRegisters) {
    world_.world().RegisterTestScene("WithManager", [](engine::Scene&) { MakeManager("Old"); });
    world_.world().RegisterTestScene("Empty", [](engine::Scene&) {});
    world_.world().LoadSceneImmediately("WithManager");
    ASSERT_TRUE(TestManager::instance);

    world_.world().LoadSceneImmediately("Empty");
    EXPECT_FALSE(TestManager::instance);
    // The reference compares equal to null as well as testing false, so both ways of checking for
    // an absent instance agree.
    EXPECT_EQ(TestManager::instance, nullptr);

    engine::GameObject& fresh = MakeManager("New");
    ASSERT_TRUE(TestManager::instance);
    EXPECT_EQ(TestManager::instance.Get(), fresh.GetComponent<TestManager>());
    // The new manager is not a stray, which shows that the destroyed one no longer holds the
    // place.
    EXPECT_FALSE(sightings.back().strayInCreationStep);
}

}  // namespace
}  // namespace game
