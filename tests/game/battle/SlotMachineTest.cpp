// A troop card's spinning picture: steps on real time, stops on the card's own picture, and keeps
// its template picture when it has nothing to spin.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/battle/selection/SlotMachineDynamic.h"
#include "tests/support/UiTestScene.h"

namespace game {
namespace {

class SlotMachineTest : public ::testing::Test {
protected:
    SlotMachineTest() {
        engine::ConstructionScope scope;
        engine::GameObject& canvas = testing_support::MakeUiCanvas("Canvas");
        engine::GameObject& picture =
            testing_support::MakeUiImage("Picture", canvas.transform(), {100, 100}, {50, 50});
        image = picture.GetComponent<engine::Image>();
        image->SetSprite("template");
        slot = &picture.AddComponent<SlotMachineDynamic>();
        slot->slotImage = image;
    }
    std::string Shown() const { return image->sprite().name(); }

    testing_support::TestWorld world;
    engine::Image* image = nullptr;
    SlotMachineDynamic* slot = nullptr;
};

TEST_F(SlotMachineTest, ItStepsThroughThePicturesOnRealTimeAndStopsOnTheFinalOne) {
    slot->StartSpin({"a", "b", "c"});
    EXPECT_EQ(Shown(), "a");
    engine::Time::SetTimeScale(0.0f);  // the game paused: the reel still turns
    world.RunFrames(7);                // 0.117 s
    EXPECT_EQ(Shown(), "b");
    world.RunFrames(6);
    EXPECT_EQ(Shown(), "c");
    world.RunFrames(6);
    EXPECT_EQ(Shown(), "a");  // round again
    slot->StopSpin("final");
    world.RunFrames(12);
    EXPECT_EQ(Shown(), "final");
    EXPECT_FALSE(slot->isSpinning);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SlotMachineTest, WithNothingToSpinItWarnsAndKeepsItsPicture) {
    slot->StartSpin({});
    EXPECT_EQ(world.log().CountContaining("SlotMachine: Sprite listesi boş olamaz!"), 1);
    slot->StopSpin("final");
    EXPECT_EQ(Shown(), "template");
}

}  // namespace
}  // namespace game
