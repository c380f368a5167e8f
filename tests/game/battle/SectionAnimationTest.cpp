// The stones of the round-result panel: thrown by the round's winner, a tenth of a second
// apart, each dissolving the loser's next heart as it lands; one heart per lost round.

#include "game/battle/round/SectionAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDissolve.h"
#include "tests/support/UiTestScene.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

class SectionAnimationTest : public ::testing::Test {
protected:
    SectionAnimationTest() {
        engine::ConstructionScope scope;
        engine::GameObject& canvas = testing_support::MakeUiCanvas("Canvas");
        engine::GameObject& panel =
            testing_support::MakeUiElement("Panel", canvas.transform(), {540, 960}, {1080, 1920});
        animation = &panel.AddComponent<SectionAnimation>();
        animation->playerUI = Side(canvas, "Player", 400);
        animation->opponentUI = Side(canvas, "Opponent", 1500);
        animation->stoneTemplate = engine::Prefab(
            "Stone", [](engine::GameObject& root) { root.AddComponent<engine::Image>(); },
            [] { return std::make_unique<engine::RectTransform>(); });
    }

    HealthUI Side(engine::GameObject& canvas, const std::string& name, float y) {
        HealthUI side;
        side.origin = &testing_support::RectOf(
            testing_support::MakeUiElement(name, canvas.transform(), {200, y}, {100, 100}));
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& heart = testing_support::MakeUiImage(
                name + "Heart", canvas.transform(), {600.0f + 150.0f * float(i), y}, {80, 80});
            side.hearts.emplace_back(&heart.AddComponent<engine::UIDissolve>());
        }
        return side;
    }
    std::vector<engine::GameObject*> Stones() const {
        std::vector<engine::GameObject*> stones;
        for (const auto& child : animation->gameObject().Children()) stones.push_back(child.get());
        return stones;
    }

    testing_support::TestWorld world;
    SectionAnimation* animation = nullptr;
};

TEST_F(SectionAnimationTest, TheWinnersStonesFanOutAndLandOnTheLosersNextHeart) {
    animation->OnHealthLost(true);  // the player lost: the opponent throws, downward
    ASSERT_EQ(Stones().size(), 1u);
    EXPECT_EQ(animation->playerUI.currentHealthIndex, 1);
    EXPECT_NEAR(Stones()[0]->transform().eulerAngles().z, 270.0f, 0.01f);
    world.RunSeconds(0.25);
    ASSERT_EQ(Stones().size(), 3u);
    world.RunSeconds(0.6 - 0.25 + 0.2 + 0.02);  // the last stone has fanned out
    for (size_t i = 0; i < 3; ++i) {
        testing_support::ExpectNear(Stones()[i]->transform().position(),
                                    Vector3(200.0f + 100.0f * float(i), 1505.0f, 0.0f), 60.0f);
    }
    engine::UIDissolve& heart = *animation->playerUI.hearts[0];
    EXPECT_FALSE(heart.isPlaying());
    // Each flies 1 to 1.6 s after its fan-out, then fades for 0.3 s before the heart dissolves.
    ASSERT_TRUE(world.RunUntil([&] { return heart.isPlaying(); }, 200));
    EXPECT_GE(engine::Time::timeAsDouble(), 0.6 + 1.0 + 0.3 - 0.02);
    ASSERT_TRUE(world.RunUntil([&] { return Stones().empty(); }, 200));
    EXPECT_LE(engine::Time::timeAsDouble(), 0.2 + 0.6 + 1.6 + 0.3 + 0.05);
    EXPECT_FALSE(animation->playerUI.hearts[1]->isPlaying());
    EXPECT_FALSE(animation->opponentUI.hearts[0]->isPlaying());
}

TEST_F(SectionAnimationTest, OneHeartGoesPerLostRoundAndNoneIsLeftAfterTwo) {
    animation->OnHealthLost(false);
    animation->OnHealthLost(false);
    EXPECT_EQ(animation->opponentUI.currentHealthIndex, 2);
    world.RunSeconds(4.0);  // the last stone lands by 2.7 s, its heart gone a second later
    EXPECT_EQ(animation->opponentUI.hearts[0]->progress(), 1.0f);
    EXPECT_EQ(animation->opponentUI.hearts[1]->progress(), 1.0f);

    animation->OnHealthLost(false);  // no heart left: nothing is thrown
    EXPECT_EQ(animation->opponentUI.currentHealthIndex, 2);
    EXPECT_TRUE(Stones().empty());
    EXPECT_EQ(animation->playerUI.currentHealthIndex, 0);
}

}  // namespace
}  // namespace game
