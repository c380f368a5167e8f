/*
 * Checks the arrival test for a navigation agent and the coroutine wait built on it. One test
 * holds the agent still and probes the distance limit; the other lets a small component wait in a
 * coroutine while the agent walks.
 */
#include "game/framework/utilities/KaltoAgentExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class Walker : public engine::Component {
public:
    engine::Ref<engine::NavAgent> agent;
    bool arrived = false;

    // Start dereferences the agent through the coroutine, so the agent has to be assigned before
    // the first frame runs.
    void Start() override { StartCoroutine(WalkThere()); }

private:
    engine::Routine WalkThere() {
        co_await KaltoAgentExtensions::WaitUntilDestination(*agent, 0.01f);
        arrived = true;
    }
};

TEST(KaltoAgentExtensionsTest, IsAtDestinationIsStrictlyBelowTheSquaredDistance) {
    testing_support::TestWorld world;
    auto& agent = engine::GameObject::Create("Agent").AddComponent<engine::NavAgent>();
    // Keeps the agent at the origin, so the squared distance stays 3 * 3 + 4 * 4 = 25: a limit of
    // 25 fails and 25.01 passes.
    agent.isStopped = true;
    agent.SetDestination({3, 0, 4});

    EXPECT_FALSE(KaltoAgentExtensions::IsAtDestination(agent, 25.0f));
    EXPECT_TRUE(KaltoAgentExtensions::IsAtDestination(agent, 25.01f));
}

TEST(KaltoAgentExtensionsTest, WaitUntilDestinationReleasesTheRoutineOnArrival) {
    testing_support::TestWorld world;
    engine::GameObject& object = engine::GameObject::Create("Agent");
    auto& agent = object.AddComponent<engine::NavAgent>();
    agent.SetDestination({0, 0, 2});
    auto& walker = object.AddComponent<Walker>();
    walker.agent = agent;

    world.RunFrames(10);
    EXPECT_FALSE(walker.arrived);
    ASSERT_TRUE(world.RunUntil([&] { return walker.arrived; }, 600));
    // The limit is a squared distance, so 0.01 means within 0.1 units.
    EXPECT_TRUE(KaltoAgentExtensions::IsAtDestination(agent, 0.01f));
}

}  // namespace
}  // namespace game
