#pragma once
// A test world with the battle scene loaded as the game loads it, on a portrait screen, its
// sprites known to the renderer, and the scene's player and opposing spawn areas at hand.

#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/BattleScene.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Find.h"
#include "engine/core/World.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/sides/ChoosingSideUIManager.h"
#include "game/framework/resources/ResourceController.h"
#include "tests/support/TestWorld.h"

namespace battle_test {

class BattleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PublisherSdk::ResetForTests();
        game::ResourceController::Save::ResetForTests();
        test.platform().SetScreenSize({1080, 1920});
        content::RegisterScenes(test.world());
        engine::SpriteManifest::RegisterShippedSprites(test.world().GetSystem<engine::SpriteRegistry>());
        if (fromEntryScene) {
            LaunchToBattle();
        } else {
            test.world().LoadSceneImmediately(content::BATTLE_SCENE_INDEX);
            test.RunFrames(1);
        }
        if (!keepOpeningScreens) HideOpeningScreens();
        playerAreas = engine::FindObjectsOfType<game::PlayerCharacterAreaController>();
        opposingAreas = engine::FindObjectsOfType<game::EnemyCharacterAreaController>();
    }

    // Tests of the field itself start with the side choice out of the way, as after a tap; the
    // tests of the opening keep it.
    void HideOpeningScreens() {
        game::ChoosingSideUIManager* sides = game::ChoosingSideUIManager::instance.Get();
        if (sides && sides->canvasVisibility) {
            sides->canvasVisibility->Hide();
            sides->canvasVisibility->alpha.currentValue = 0.0f;
        }
        test.RunFrames(1);
    }

    // As a first run starts: the entry scene, then the battle behind the loading screen.
    void LaunchToBattle() {
        test.world().LoadSceneImmediately(0);
        ASSERT_TRUE(test.RunUntil(
            [&] { return test.world().activeScene().buildIndex() == content::BATTLE_SCENE_INDEX; }, 900));
        test.RunSeconds(1.0);  // the loading screen fades out
    }

    bool keepOpeningScreens = false;
    bool fromEntryScene = false;
    testing_support::TestWorld test;
    std::vector<game::PlayerCharacterAreaController*> playerAreas;
    std::vector<game::EnemyCharacterAreaController*> opposingAreas;
};

}  // namespace battle_test
