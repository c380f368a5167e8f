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
        test.world().LoadSceneImmediately(content::BATTLE_SCENE_INDEX);
        test.RunFrames(1);
        playerAreas = engine::FindObjectsOfType<game::PlayerCharacterAreaController>();
        opposingAreas = engine::FindObjectsOfType<game::EnemyCharacterAreaController>();
    }

    testing_support::TestWorld test;
    std::vector<game::PlayerCharacterAreaController*> playerAreas;
    std::vector<game::EnemyCharacterAreaController*> opposingAreas;
};

}  // namespace battle_test
