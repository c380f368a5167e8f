/*
 * Checks how the two sides' spawners create units, place them on a grid and list them for the rest
 * of the battle. A timed spawn spreads its units over several frames, while the load variant
 * finishes within the call; both feed the spawner's list, the area's owned units and the fight's
 * counters, which the tests compare with one another. Further tests cover the search for units in
 * reach, units destroyed from outside, a duplicate spawner and the opposing side's timed lineup.
 * Most tests drive the clock by hand, so their waits are tied to the spawn intervals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/sides/ChoosingSideManager.h"
#include "tests/game/battle/BattleUnitScene.h"
#include "tests/support/ScriptedRandom.h"

namespace game {
namespace {

using battle_test::AREA_X;
using battle_test::BattleUnitScene;
using engine::Vector3;

class SpawnerTest : public BattleUnitScene {};

TEST_F(SpawnerTest, ATimedSpawnAnnouncesItselfAndPlacesOneUnitEvery0_15Seconds) {
    // Records how many units stood when the event fired. The single 0 expected below means it is
    // raised before the first unit is placed, and once for the whole group rather than per unit.
    std::vector<size_t> unitsAtEvent;
    player->CharactersSpawnedEvent.AddListener(
        [&] { unitsAtEvent.push_back(player->charControllers.size()); });

    player->SpawnCharacters(6, foot.get(), &PlayerGrid(), false, playerArea, true);
    EXPECT_EQ(unitsAtEvent, (std::vector<size_t>{0}));
    // The first unit arrives inside the call itself, so only five waits are left for the loop
    // below.
    EXPECT_EQ(player->charControllers.size(), 1u);
    EXPECT_TRUE(playerArea->spawnCountTextPanel->gameObject().activeSelf());
    EXPECT_EQ(CountText().text, "+6");

    const double start = engine::Time::time();
    std::vector<double> arrivals{0.0};
    // The two-second limit keeps a stalled spawn from looping forever; the size check after the
    // loop then reports it.
    while (player->charControllers.size() < 6 && engine::Time::time() - start < 2.0) {
        const size_t before = player->charControllers.size();
        test.RunFrames(1);
        if (player->charControllers.size() > before) arrivals.push_back(engine::Time::time() - start);
    }
    ASSERT_EQ(arrivals.size(), 6u);
    // Five intervals of 0.15 s make 0.75 s. An arrival is only seen at a frame's end, hence the
    // tolerance of one frame at 60 per second.
    EXPECT_NEAR(arrivals.back(), 0.75, 1.0 / 60.0 + 1e-6);
    EXPECT_EQ(Fight().playerCharacterCount, 6);
    EXPECT_EQ(playerArea->GetOwnedCharsCount(), 6);
    // Each unit stands within the sideways jitter of its own grid point.
    for (size_t i = 0; i < 6; ++i) {
        const Vector3 at = player->charControllers[i]->transform().position();
        // The sixth unit stands on point 10, not 5, because the grid's cursor passes over the
        // neighbouring column. Only x is jittered, so z has to match exactly.
        const Vector3 point = PlayerGrid().positions[size_t(i < 5 ? i : 10)];
        EXPECT_LE(std::fabs(at.x - point.x), 0.2f + 1e-5f);
        EXPECT_EQ(at.z, point.z);
    }
    EXPECT_EQ(unitsAtEvent.size(), 1u);
}

TEST_F(SpawnerTest, TheInstantSpawnPlacesEveryUnitOnItsPointInTheSameFrameSilently) {
    int events = 0;
    player->CharactersSpawnedEvent.AddListener([&] { ++events; });
    player->SpawnCharactersForLoad(6, foot.get(), &PlayerGrid(), false, playerArea, true);

    EXPECT_EQ(events, 0);
    ASSERT_EQ(player->charControllers.size(), 6u);
    EXPECT_FALSE(playerArea->spawnCountTextPanel->gameObject().activeSelf());
    // Exact equality holds because this path adds no sideways jitter.
    EXPECT_EQ(player->charControllers[1]->transform().position(), PlayerGrid().positions[1]);
    EXPECT_EQ(player->charControllers[5]->transform().position(), PlayerGrid().positions[10]);
    EXPECT_EQ(Fight().playerCharacterCount, 6);
    // Player units are turned toward the other side; opposing ones keep the template's facing.
    EXPECT_NEAR(player->charControllers[0]->characterVisual->Mesh->localEulerAngles().y, 180.0f, 1e-3f);
    CharController& rival = OneOpposingUnit(*foot);
    EXPECT_NEAR(rival.characterVisual->Mesh->localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(SpawnerTest, AUnitTheGridHasNoRoomForIsNeitherCreatedListedNorCounted) {
    PlayerGrid().width = 1;
    PlayerGrid().height = 1;
    PlayerGrid().GeneratePoints();
    // One point for three units: the first is placed and two are refused. The load below asks for
    // two more on the full grid, which makes the four warnings.
    player->SpawnCharacters(3, foot.get(), &PlayerGrid(), false, playerArea, true);
    // Long enough for the two later attempts, due at 0.15 s and 0.3 s.
    test.RunSeconds(0.5);
    player->SpawnCharactersForLoad(2, foot.get(), &PlayerGrid(), true, playerArea, true);

    EXPECT_EQ(test.log().CountContaining("You can't spawn more this character"), 4);
    EXPECT_EQ(player->charControllers.size(), 1u);
    EXPECT_EQ(Fight().playerCharacterCount, 1);
    EXPECT_EQ(playerArea->GetOwnedCharsCount(), 1);
    // Searches the whole scene, so a unit that was created and then merely left out of the lists
    // would show up here.
    EXPECT_EQ(engine::FindObjectsOfType<CharController>().size(), 1u);
}

TEST_F(SpawnerTest, ATimedSpawnKeepsItsOwnGridWhenASecondOneStartsOnTheSameSpawner) {
    player->SpawnCharacters(4, foot.get(), &PlayerGrid(), false, playerArea, true);
    test.RunSeconds(0.2);  // two units stand
    // Starts while units three and four of the first group are still due. They must go on using
    // the grid and area of their own call, not those of the latest one.
    player->SpawnCharacters(1, foot.get(), opposingGrid, false, opposingArea, true);
    test.RunSeconds(1.0);

    ASSERT_EQ(player->charControllers.size(), 5u);
    int onTheFirstGrid = 0;
    // The player's grid lies at negative x, so adding the comparison counts the units on that
    // side.
    for (const auto& unit : player->charControllers) onTheFirstGrid += unit->transform().position().x < 0.0f;
    EXPECT_EQ(onTheFirstGrid, 4);
    EXPECT_EQ(playerArea->GetOwnedCharsCount(), 4);
}

TEST_F(SpawnerTest, ReachListsTheKindsUnitsNearestFirstUpToTheCount) {
    // Squared ground distances 1, 5, 3 and 0.5 from the target; heights do not count.
    const Vector3 target{AREA_X, 0, 0};
    // A reach of 2 is 4 when squared, so the unit at 5 drops out and the others sort as 0.5, 1 and
    // 3: units 3, 0 and 2. Heights of up to 21 would exclude units if they counted.
    opposing->SpawnCharactersForLoad(4, foot.get(), opposingGrid, false, opposingArea, false);
    const float offsets[4][2] = {{1.0f, 0.0f}, {2.0f, 1.0f}, {1.0f, 1.41421356f}, {0.5f, 0.5f}};
    for (size_t i = 0; i < 4; ++i) {
        opposing->charControllers[i]->transform().SetPosition(
            target + Vector3{offsets[i][0], 7.0f * float(i), offsets[i][1]});
    }
    // Standing exactly on the target, it would come first if the search ignored the kind.
    OneOpposingUnit(*vehicle).transform().SetPosition(target);  // another kind

    const auto found = opposing->GetAvaiableCharacters(foot.get(), 2.0f, 3, target);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], opposing->charControllers[3]);
    EXPECT_EQ(found[1], opposing->charControllers[0]);
    EXPECT_EQ(found[2], opposing->charControllers[2]);
    EXPECT_TRUE(opposing->GetAvaiableCharacters(foot.get(), 2.0f, 0, target).empty());
    // Asking for more than are in reach gives the three that are, without padding.
    EXPECT_EQ(opposing->GetAvaiableCharacters(foot.get(), 2.0f, 9, target).size(), 3u);
}

TEST_F(SpawnerTest, PlayerReachMeasuresVehiclesFromHigherUp) {
    CharController& car = OnePlayerUnit(*vehicle);
    CharController& soldier = OnePlayerUnit(*foot);
    engine::GameObject& bullet = engine::GameObject::Create("Bullet");
    bullet.transform().SetPosition(car.transform().position() + Vector3{0, 3.5f, 0});
    // A reach of 0.01 with the bullet 3.5 above the car shows that vehicles are measured from that
    // height. Foot units are found at 2.6 but not at 2.4, which fits a point about 1 above their
    // position.
    EXPECT_EQ(player->GetAvaiableCharacters(vehicle.get(), 0.01f, 1, bullet.transform()).size(), 1u);
    bullet.transform().SetPosition(soldier.transform().position() + Vector3{0, 3.5f, 0});
    EXPECT_TRUE(player->GetAvaiableCharacters(foot.get(), 2.4f, 1, bullet.transform()).empty());
    EXPECT_EQ(player->GetAvaiableCharacters(foot.get(), 2.6f, 1, bullet.transform()).size(), 1u);
    EXPECT_TRUE(test.log().Contains("characterAway"));
    EXPECT_TRUE(test.log().Contains("FoundCharacter"));
}

TEST_F(SpawnerTest, AUnitDestroyedOutsideTheBattlesOwnPathsIsSkippedByEveryReader) {
    CharController& lost = OnePlayerUnit(*foot);
    CharController& kept = OnePlayerUnit(*foot);
    // Goes round the removal calls, so the spawner and the area are not told. The frame that
    // follows lets the destruction take effect.
    engine::Object::Destroy(lost.gameObject());
    test.RunFrames(1);

    EXPECT_EQ(player->GetCharControllers(foot.get()), (std::vector<engine::Ref<CharController>>{&kept}));
    EXPECT_EQ(playerArea->GetOwnedCharsCount(), 1);
    // These two calls have no result to compare; they only have to get through the lists with one
    // unit gone.
    player->SetAllCharacterMaterialToNormal();
    player->SetOtherCharacterBlackForNotSelected(vehicle.get());
    engine::GameObject& probe = engine::GameObject::Create("Probe");
    EXPECT_EQ(player->GetAvaiableCharacters(foot.get(), 100.0f, 5, probe.transform()).size(), 1u);
    player->RemoveCharControllers(&kept);
    playerArea->RemoveCharacterFromArea(&kept);
    // Empty, although only the surviving unit was passed for removal: the entry of the destroyed
    // one must not linger either.
    EXPECT_TRUE(player->charControllers.empty());
    EXPECT_TRUE(playerArea->ownedChars.empty());
    EXPECT_FALSE(playerArea->isAreaHasCharacter);
}

TEST_F(SpawnerTest, ASecondSpawnerOfATypeDestroysItsOwnObject) {
    PlayerCharacterSpawner& second =
        engine::GameObject::Create("SecondSpawner").AddComponent<PlayerCharacterSpawner>();
    // Taken before the frame runs, since `second` must not be used after its object is destroyed.
    // The reference reads as false once that has happened.
    engine::Ref<engine::GameObject> object(second.gameObject());
    test.RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(PlayerCharacterSpawner::instance.Get(), player);
}

// Adds level data to the battle scene. The troop has a foot kind for Cops and a vehicle kind for
// Pros, so the kind that appears tells which side was picked. The first lineup has 2 units and the
// second 3 + 1, so a total of 4 can only come from the second.
class OpposingLineupTest : public BattleUnitScene {
protected:
    void SetUp() override {
        TroopSO* troopPointer = &troop;
        troop.copCharacter = foot.get();
        troop.proCharacter = vehicle.get();
        LevelStatusManager::LevelInfo level;
        level.FirstOpponentSpawnInfo = {{troopPointer, 2, 0}};
        level.SecondOpponentSpawnInfo = {{troopPointer, 3, 0}, {troopPointer, 1, 0}};
        level.groupDamagePercentage = {0.25f};
        {
            engine::ConstructionScope scope;
            LevelStatusManager& levels =
                engine::GameObject::Create("LevelStatusManager").AddComponent<LevelStatusManager>();
            levels.levelInfos = {level};
        }
        // Runs after the level manager exists, so the levels are already in place when the battle
        // scene is built.
        BattleUnitScene::SetUp();
    }
    // The chosen side is static and would otherwise carry over into the next test.
    void TearDown() override { ChoosingSideManager::currentCharType = CharType::None; }
};

TEST_F(OpposingLineupTest, RoundTwoPlaysItsLineupGroupByGroupThenTheSideIsReady) {
    ChoosingSideManager::currentCharType = CharType::Pros;
    Fight().FightCount = 2;
    // Draws: a jitter for the first unit of group 1, its pause, two jitters, a jitter for group 2
    // and its pause. Both pauses 3 s: ready 2 + 0.5 + 3 + 0.5 + 3 = 9 s after the call.
    testing_support::ScriptedRandom draws({0.5, 0.0, 0.5, 0.5, 0.5, 0.0});
    opposing->SpawnCharactersForEnemy();
    EXPECT_FLOAT_EQ(opposingArea->damagePercantage, 0.25f);

    // The checks fall at 2.4, 2.6, 8.8 and 9.1 s, on either side of the first group's start at 2.5
    // s and of readiness at 9 s.
    test.RunSeconds(2.4);
    EXPECT_TRUE(opposing->charControllers.empty());
    test.RunSeconds(0.2);
    EXPECT_EQ(opposingArea->characterSO, foot.get());  // the player chose Pros: Cops face them
    test.RunSeconds(6.2);
    EXPECT_FALSE(GameTurnManager::instance->isEnemyReadyToFight);
    test.RunSeconds(0.3);
    EXPECT_TRUE(GameTurnManager::instance->isEnemyReadyToFight);
    EXPECT_EQ(opposing->charControllers.size(), 4u);
    EXPECT_EQ(Fight().enemyCharacterCount, 4);
}

}  // namespace
}  // namespace game
