/*
 * Checks that an agent walks straight to its destination at its set speed, and how stopping
 * distance, isStopped and Warp change that walk. The tests place an agent, give it a destination
 * and run a known number of frames, so the expected position follows from 0.1 units per frame.
 */
#include "engine/services/NavAgent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class NavAgentTest : public ::testing::Test {
protected:
    NavAgent& MakeAgent(Vector3 at) {
        GameObject& object = GameObject::Create("Walker");
        object.transform().SetPosition(at);
        NavAgent& agent = object.AddComponent<NavAgent>();
        agent.speed = 6.0f;  // 0.1 per frame
        return agent;
    }
    testing_support::TestWorld test;
};

TEST_F(NavAgentTest, WalksStraightAtItsSpeedAndLandsOnTheDestination) {
    NavAgent& agent = MakeAgent({0, 2, 0});
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.destination(), Vector3(0, 2, 0));
    agent.SetDestination({3, 9, 4});  // planar: taken at the agent's height
    EXPECT_EQ(agent.destination(), Vector3(3, 2, 4));
    // Only x and z differ, by 3 and 4, which gives a distance of 5.
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 5.0f);

    test.RunFrames(10);
    EXPECT_NEAR(agent.remainingDistance(), 4.0f, 1e-4f);
    EXPECT_NEAR(Magnitude(agent.velocity()), 6.0f, 1e-3f);
    // The full 5 units take 50 frames at 0.1 each; 10 + 41 makes 51.
    test.RunFrames(41);  // a frame to spare for rounding
    EXPECT_EQ(agent.transform().position(), Vector3(3, 2, 4));
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
    // Arriving does not drop the path, so hasPath() cannot serve as a test for still walking.
    EXPECT_TRUE(agent.hasPath());
    test.RunFrames(1);
    EXPECT_EQ(agent.velocity(), VECTOR3_ZERO);
}

TEST_F(NavAgentTest, FlyingAgentsFollowTheLineInThreeDimensions) {
    NavAgent& agent = MakeAgent({0, 0, 0});
    agent.planar = false;
    agent.SetDestination({0, 1, 0});
    test.RunFrames(11);
    EXPECT_EQ(agent.transform().position(), Vector3(0, 1, 0));
}

TEST_F(NavAgentTest, StopsShortByTheStoppingDistanceAndHoldsWhenStopped) {
    NavAgent& agent = MakeAgent({0, 0, 0});
    agent.stoppingDistance = 1.0f;
    agent.SetDestination({2, 0, 0});
    // The agent should halt at 2 - 1 = 1, reached after 10 frames; the other 20 show that it stays
    // there.
    test.RunFrames(30);
    EXPECT_NEAR(agent.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(agent.remainingDistance(), 1.0f, 1e-4f);

    agent.stoppingDistance = 0.0f;
    agent.isStopped = true;
    test.RunFrames(5);
    EXPECT_NEAR(agent.transform().position().x, 1.0f, 1e-4f);
    agent.isStopped = false;
    // isStopped kept the path, so the walk resumes: 1 + 5 x 0.1 = 1.5.
    test.RunFrames(5);
    EXPECT_NEAR(agent.transform().position().x, 1.5f, 1e-4f);
}

TEST_F(NavAgentTest, WarpMovesAtOnceAndDropsThePath) {
    NavAgent& agent = MakeAgent({0, 0, 0});
    agent.SetDestination({5, 0, 0});
    EXPECT_TRUE(agent.Warp({-1, 0, 7}));
    EXPECT_FALSE(agent.hasPath());
    // These frames would carry the agent off towards (5, 0, 0) if the old destination were still
    // in force.
    test.RunFrames(5);
    EXPECT_EQ(agent.transform().position(), Vector3(-1, 0, 7));
    EXPECT_EQ(agent.destination(), Vector3(-1, 0, 7));
}

}  // namespace
