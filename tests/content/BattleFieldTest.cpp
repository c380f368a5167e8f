/*
 * Checks the battle scene's six spawn areas, first as set-up leaves them and then with units in
 * each one. The first test walks both sides through their common base type, then looks at what the
 * player's areas need for drags and selection. The second fills the areas, lets the world run, and
 * reads positions and facing back from each area's own list of units. It ends by rendering the
 * field off screen, so it needs a renderer that can start and a folder it can write to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "content/Assets.h"
#include "content/scenes/battle/BattleField.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/sdl/OffscreenRenderer.h"
#include "game/battle/areas/FieldSpawnInputHandler.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/areas/WorldRaycaster.h"
#include "game/battle/bullets/AreaTriggerController.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterVisualController.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/spawning/CharacterSpawnPointHandler.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"
#include "tests/content/BattleSceneTest.h"
#include "tests/engine/platform/sdl/PixelChecks.h"

namespace {

using game::CharacterSO;
using game::CharController;

class BattleFieldTest : public battle_test::BattleSceneTest {
protected:
    static CharacterSO& Kind(const std::string& name) {
        CharacterSO* kind = content::Assets::Get().FindCharacter(name);
        EXPECT_NE(kind, nullptr) << name;
        return *kind;
    }
};

TEST_F(BattleFieldTest, SixAreasWithGridsCanvasesAndHitBoxesStandAwayFromTheOrigin) {
    ASSERT_EQ(playerAreas.size(), 3u);
    ASSERT_EQ(opposingAreas.size(), 3u);
    // Both sides' pointers go into one list of the base type, so a single loop can check what the
    // areas have in common.
    std::vector<game::BaseCharacterArea*> all(playerAreas.begin(), playerAreas.end());
    all.insert(all.end(), opposingAreas.begin(), opposingAreas.end());
    for (game::BaseCharacterArea* area : all) {
        SCOPED_TRACE(area->gameObject().name);
        ASSERT_TRUE(area->pointHandler);
        const game::CharacterSpawnPointHandler& grid = *area->pointHandler;
        // One point per cell: a grid 5 wide and 3 high, for instance, must hold 15.
        EXPECT_EQ(grid.positions.size(), size_t(grid.width * grid.height));
        // A point within 1 unit of x = 0 would mean a grid left near the origin. The absolute
        // value lets one bound serve both sides, which have opposite signs.
        for (const engine::Vector3& point : grid.positions) EXPECT_GT(std::fabs(point.x), 1.0f);
        for (const engine::Vector3& point : grid.reversedPositions) EXPECT_GT(std::fabs(point.x), 1.0f);
        EXPECT_TRUE(area->coolDownPanel);
        EXPECT_TRUE(area->cooldownText);
        EXPECT_TRUE(area->spawnCountTextPanel);
        auto* trigger = area->gameObject().GetComponentInChildren<game::AreaTriggerController>();
        ASSERT_NE(trigger, nullptr);
        ASSERT_TRUE(trigger->Trigger);
        auto* box = trigger->Trigger->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
    }
    for (game::PlayerCharacterAreaController* area : playerAreas) {
        SCOPED_TRACE(area->gameObject().name);
        // Equal sizes let a squad that fits in one drag direction fit in the other.
        EXPECT_EQ(area->pointHandler->reversedPositions.size(), area->pointHandler->positions.size());
        ASSERT_TRUE(area->fieldSpawnInput);
        EXPECT_GT(area->fieldSpawnInput->dragThreshold, 0.0f);
        // The link is checked in both directions, as three handlers pointing at the same area
        // would otherwise go unnoticed.
        EXPECT_EQ(area->fieldSpawnInput->characterArea.Get(), area);
        EXPECT_NE(area->fieldSpawnInput->gameObject().GetComponentInParent<game::WorldRaycaster>(), nullptr);
        EXPECT_TRUE(area->button && area->fieldImg && area->charIcon && area->dragCamTarget);
        EXPECT_TRUE(area->tutorialHand && area->tutorialHandTarget && area->tutorialText);
    }
    // The player's side lies toward -x, the opposing side's toward +x: bullets fly in x and y.
    for (auto* area : playerAreas) EXPECT_LT(area->transform().position().x, 0.0f);
    for (auto* area : opposingAreas) EXPECT_GT(area->transform().position().x, 0.0f);
}

// Grid points are told apart by position; the jitter of timed spawns is not used here.
std::pair<long, long> GridPoint(const engine::Vector3& at) {
    // Rounding to tenths hides float noise: x = -3.04 and x = -2.96 both give -30. Height is left
    // out, so units that differ only in y share a point.
    return {std::lround(at.x * 10.0f), std::lround(at.z * 10.0f)};
}

TEST_F(BattleFieldTest, AFullLineupInEveryAreaStandsApartFacingTheOtherSide) {
    ASSERT_EQ(playerAreas.size(), 3u);
    ASSERT_EQ(opposingAreas.size(), 3u);
    // As many units as each grid seats on points of their own: foot units step 1, vehicles 2.
    const std::pair<const char*, int> player[3] = {{"CopRookie", 15}, {"CopJeep", 8}, {"CopGrenadier", 15}};
    const std::pair<const char*, int> opposing[3] = {{"ProSniper", 15}, {"ProTank", 8}, {"ProGunner", 15}};
    for (size_t i = 0; i < 3; ++i) {
        // The last argument runs true, false, true over the areas, so one lineup covers both
        // values.
        playerAreas[i]->SpawnCharacterForLoad(&Kind(player[i].first), player[i].second, i % 2 == 0);
        game::EnemyCharacterSpawner::instance->SpawnCharacterForLoadAgain(
            &Kind(opposing[i].first), opposing[i].second, opposingAreas[i]);
    }
    test.RunFrames(20);

    auto checkSide = [&](const auto& areas, float expectedYaw) {
        for (game::BaseCharacterArea* area : areas) {
            SCOPED_TRACE(area->gameObject().name);
            // The set starts empty for each area, so units are compared only with others of the
            // same area.
            std::set<std::pair<long, long>> taken;
            for (const auto& unit : area->ownedChars) {
                // A fatal failure inside a lambda returns from the lambda only, so the other side
                // and the totals are still checked.
                ASSERT_TRUE(unit);
                EXPECT_TRUE(taken.insert(GridPoint(unit->transform().position())).second)
                    << "two units on one grid point";
                ASSERT_TRUE(unit->characterVisual);
                EXPECT_NEAR(unit->characterVisual->Mesh->localEulerAngles().y, expectedYaw, 0.01f);
            }
        }
    };
    checkSide(playerAreas, 180.0f);
    checkSide(opposingAreas, 0.0f);
    // 15 + 8 + 15 = 38 units on each side.
    EXPECT_EQ(game::PlayerCharacterSpawner::instance->charControllers.size(), 38u);
    EXPECT_EQ(game::EnemyCharacterSpawner::instance->charControllers.size(), 38u);

    engine::OffscreenRenderer renderer{{1080, 1920}};
    ASSERT_TRUE(renderer.IsReady());
    const char* folder = std::getenv("VOLLEY_SCREENSHOT_DIR");
    // A string must not be built from the null that getenv returns for an unset variable, so the
    // working directory stands in.
    const std::string path = std::string(folder ? folder : ".") + "/battle_lineup.png";
    ASSERT_TRUE(renderer.RenderToPng(test.world(), path));
    const engine::FramePixels frame = renderer.Render(test.world());
    // A blank frame would also save as a valid PNG, hence the count of distinct colours.
    EXPECT_GT(sdl_test::DistinctColors(frame), 60u);
}

}  // namespace
