// The scene's registry of counters and the development-build gold button.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/resources/ResourceCheater.h"
#include "game/framework/resources/ResourceController.h"
#include "game/framework/resources/ResourceManager.h"
#include "tests/game/framework/resources/GoldDisplay.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Counters save through static state, so it is reset before and after each test to keep one test's
// gold out of the next.
class ResourceManagerTest : public ::testing::Test {
protected:
    ResourceManagerTest() { ResourceController::Save::ResetForTests(); }
    ~ResourceManagerTest() override { ResourceController::Save::ResetForTests(); }

    testing_support::TestWorld test_;
};

TEST_F(ResourceManagerTest, RegistersEveryCounterBeneathItTheLaterOfATypeWinning) {
    engine::Ref<ResourceManager> manager;
    engine::Ref<ResourceController> first;
    engine::Ref<ResourceController> later;
    {
        // Creation steps wait for this scope to close, so the manager, though added last, gathers
        // its counters from a finished tree.
        engine::ConstructionScope scope;
        engine::GameObject& root = engine::GameObject::CreateWith<engine::RectTransform>("Resources");
        root.AddComponent<engine::Canvas>();
        first = game_test::BuildGoldDisplay(10, &root.transform());
        later = game_test::BuildGoldDisplay(10, &root.transform());
        // An inactive counter has not run its creation step, yet the manager must still list it
        // and let it win for Gold.
        later->gameObject().SetActive(false);
        manager = root.AddComponent<ResourceManager>();
    }
    ASSERT_EQ(manager->resourceControllers.size(), 2u);
    EXPECT_EQ(manager->resourceControllers[0], first);
    EXPECT_EQ(manager->resourceControllers[1], later);
    EXPECT_EQ(manager->GetResource(ResourceType::Gold), later);
    EXPECT_EQ(ResourceManager::instance, manager);

    later->gameObject().SetActive(true);  // its creation step runs now
    // The sprite is asked for only after activation, because a counter fills in iconSprite during
    // its creation step.
    EXPECT_EQ(manager->GetResourceSprite(ResourceType::Gold).name(), game_test::GOLD_SPRITE);
}

// A type with no counter gives an empty reference and an empty sprite, so callers have to check
// what they get.
TEST_F(ResourceManagerTest, AnEmptyManagerHandsOutNothing) {
    ResourceManager& manager = engine::GameObject::Create("Resources").AddComponent<ResourceManager>();
    EXPECT_FALSE(manager.GetResource(ResourceType::Gold));
    EXPECT_TRUE(manager.GetResourceSprite(ResourceType::Gold).empty());
}

TEST_F(ResourceManagerTest, TheCheaterAddsGoldInDevelopmentBuildsOnly) {
    for (bool development : {true, false}) {
        SCOPED_TRACE(development ? "development build" : "release build");
        ResourceController::Save::ResetForTests();
        // Set before the cheater is built, so the flag already holds whether it is read at
        // creation or on the click.
        test_.platform().SetDevelopmentBuild(development);
        engine::Ref<ResourceController> counter;
        engine::Ref<engine::Button> button;
        {
            engine::ConstructionScope scope;
            counter = game_test::BuildGoldDisplay(100);
            engine::GameObject& cheat =
                engine::GameObject::CreateWith<engine::RectTransform>("Cheat", &counter->transform());
            cheat.AddComponent<ResourceCheater>().amount = 500;
            button = engine::GameObject::CreateWith<engine::RectTransform>("Button", &cheat.transform())
                         .AddComponent<engine::Button>();
        }
        button->onClick.Raise();
        // The click adds 500 to 100 in a development build. In a release build it leaves both
        // count and colour untouched.
        EXPECT_EQ(counter->GetResource(), development ? 600 : 100);
        EXPECT_EQ(counter->resourceCountText->color,
                  development ? ResourceController::FLASH_GREEN : engine::Color::WHITE);
        // Each pass builds its own canvas, so the root is destroyed, not just the display inside
        // it.
        engine::Object::Destroy(counter->transform().root().gameObject());
        test_.RunFrames(1);
    }
}

}  // namespace
}  // namespace game
