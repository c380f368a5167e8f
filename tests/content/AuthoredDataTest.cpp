// The shipped data assets, checked against what the battle and the home scene expect of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "game/home/leaderboard/NameList.h"
#include "tests/support/TestWorld.h"

namespace content {
namespace {

using game::CharacterSO;
using game::Rarity;
using game::TroopSO;
using LevelInfo = game::LevelStatusManager::LevelInfo;
using OpponentInfo = game::LevelStatusManager::OpponentInfo;

// Loads the shipped assets afresh for each test and checks rules that span several records: links
// between troops and their unit kinds, balance between the two sides, the level table's rising
// difficulty, the leaderboard's spacing and the name list. The small helpers reduce a level to
// comparable numbers, such as a round's total health, so neighbouring levels can be set side by
// side. The fixture refuses to go on when loading fails. Some tests follow pointers that only
// another test checks for null, so a missing link is best read from that other test's failure.
std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string SpritePath(const std::string& sprite) {
    // "unit_cop_jeep" becomes sprites/unit_cop_jeep.png under the assets folder.
    return engine::Paths::Combine(engine::Paths::AssetsFolder(), "sprites/" + sprite + ".png");
}

// Rounds count from zero here, and any value other than 0 or 1 gives the third lineup. The result
// refers into `level`, so it is valid only as long as the level is.
const std::vector<OpponentInfo>& Lineup(const LevelInfo& level, int round) {
    return round == 0   ? level.FirstOpponentSpawnInfo
           : round == 1 ? level.SecondOpponentSpawnInfo
                        : level.ThirdOpponentSpawnInfo;
}

// Three units of 100 health and two of 50 give 3 * 100 + 2 * 50 = 400. An empty lineup gives 0,
// and each group must have its troop set.
int LineupHealth(const std::vector<OpponentInfo>& lineup) {
    int health = 0;
    for (const OpponentInfo& group : lineup) health += group.spawnCount * group.troopSO->baseHP;
    return health;
}

// Shares may be negative, so they can cancel out: -0.5, 0.0 and 0.2 average to -0.1. The list must
// not be empty, as its size is the divisor.
float MeanShare(const LevelInfo& level) {
    float sum = 0.0f;
    for (float share : level.groupDamagePercentage) sum += share;
    return sum / static_cast<float>(level.groupDamagePercentage.size());
}

class AuthoredDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on
        // assets that didn't load. Errors that were logged despite a successful load fail the test
        // without stopping it.
        ASSERT_TRUE(assets_.Load(Assets::DefaultFolder()));
        EXPECT_TRUE(world_.log().Messages(engine::LogType::Error).empty());
    }
    std::vector<TroopSO*> Troops() { return assets_.TroopDatabase().GetAll(); }

    // Declared before the assets, so the world is built first and outlives them.
    testing_support::TestWorld world_;
    Assets assets_;
};

TEST_F(AuthoredDataTest, TheCatalogueListsTheSixTroopsInIndexOrder) {
    std::vector<std::string> names;
    for (TroopSO* troop : Troops()) names.push_back(troop->name);
    // Comparing whole vectors fixes the count as well as the order. The order matters because the
    // deck stores troops by index, so moving one would change which troop an index means.
    EXPECT_EQ(names, (std::vector<std::string>{"Rookie", "Sniper", "Grenadier", "Gunner", "Jeep", "Tank"}));
    // Compares addresses: both lookups must lead to the same object, not to two equal ones.
    EXPECT_EQ(assets_.TroopDatabase().GetByName("Jeep"), assets_.FindTroop("Jeep"));
}

TEST_F(AuthoredDataTest, EveryTroopHasBothUnitKindsAndEachKindIsCompleteAndPointsBack) {
    for (TroopSO* troop : Troops()) {
        SCOPED_TRACE(troop->name);
        // The same checks run for both kinds, with the side's prefix used to build the expected
        // names: "Cop" and "Jeep" give "CopJeep".
        for (auto [side, kind] : {std::pair{std::string("Cop"), troop->copCharacter},
                                  std::pair{std::string("Pro"), troop->proCharacter}}) {
            ASSERT_NE(kind, nullptr);
            // Placed after the null check because it reads the kind's name.
            SCOPED_TRACE(kind->name);
            EXPECT_EQ(kind->name, side + troop->name);
            EXPECT_EQ(kind->OwnedTroopSO, troop);
            ASSERT_NE(kind->bulletSO, nullptr);
            EXPECT_FALSE(kind->visualTemplateName.empty());
            EXPECT_FALSE(kind->bulletSO->bulletTemplateName.empty());
            // Sprite names follow from the side and the troop in lower case, as in "unit_cop_jeep"
            // and "head_cop_jeep".
            EXPECT_EQ(kind->charSprite, "unit_" + Lower(side) + "_" + Lower(troop->name));
            EXPECT_EQ(kind->charHeadSprite, "head_" + Lower(side) + "_" + Lower(troop->name));
            for (const std::string& sprite : {kind->charSprite, kind->charHeadSprite}) {
                EXPECT_TRUE(engine::File::Exists(SpritePath(sprite))) << SpritePath(sprite);
            }
            EXPECT_FALSE(kind->charName.empty());
            EXPECT_GE(kind->spawnPositionSpacing, 1);
            // A rarer card brings more units, and every card brings some.
            EXPECT_GE(kind->commonAmount, 1);
            EXPECT_LE(kind->commonAmount, kind->uncommonAmount);
            EXPECT_LE(kind->uncommonAmount, kind->rareAmount);
            // Neighbouring rarities may be equal, but the two ends may not: 2, 2, 3 passes and 2,
            // 2, 2 fails.
            EXPECT_LT(kind->commonAmount, kind->rareAmount);
            EXPECT_GT(kind->bulletSO->damage, 0.0f);
            EXPECT_GE(kind->bulletSO->characterHitCount, 1);
            EXPECT_GT(kind->bulletSO->maxHitDistance, 0.0f);
        }
        EXPECT_GT(troop->baseHP, 0);
        EXPECT_GT(troop->baseDamage, 0);
        EXPECT_GT(troop->baseCost, 0);
    }
    // Every unit kind in the file belongs to a troop that fields it.
    for (CharacterSO* kind : assets_.Characters()) {
        SCOPED_TRACE(kind->name);
        ASSERT_NE(kind->OwnedTroopSO, nullptr);
        EXPECT_TRUE(kind->OwnedTroopSO->copCharacter == kind || kind->OwnedTroopSO->proCharacter == kind);
    }
}

// The player and the opponent field the same troops from opposite sides, so a troop's two kinds
// must be equally strong.
TEST_F(AuthoredDataTest, BothSidesOfATroopAreEquallyStrong) {
    for (TroopSO* troop : Troops()) {
        SCOPED_TRACE(troop->name);
        const CharacterSO& cop = *troop->copCharacter;
        const CharacterSO& pro = *troop->proCharacter;
        EXPECT_EQ(cop.commonAmount, pro.commonAmount);
        EXPECT_EQ(cop.uncommonAmount, pro.uncommonAmount);
        EXPECT_EQ(cop.rareAmount, pro.rareAmount);
        EXPECT_EQ(cop.isVehicle, pro.isVehicle);
        EXPECT_EQ(cop.isLineerShooting, pro.isLineerShooting);
        EXPECT_EQ(cop.spawnPositionSpacing, pro.spawnPositionSpacing);
        // Damage and distance are compared exactly, since both sides should carry the same
        // authored number and not merely a close one.
        EXPECT_EQ(cop.bulletSO->damage, pro.bulletSO->damage);
        EXPECT_EQ(cop.bulletSO->characterHitCount, pro.bulletSO->characterHitCount);
        EXPECT_EQ(cop.bulletSO->maxHitDistance, pro.bulletSO->maxHitDistance);
    }
}

TEST_F(AuthoredDataTest, VehiclesAndFlatShootersAreTheNamedTroops) {
    const std::set<std::string> vehicles = {"Jeep", "Tank"};
    const std::set<std::string> flatShooters = {"Sniper", "Gunner"};
    for (TroopSO* troop : Troops()) {
        SCOPED_TRACE(troop->name);
        // Tests both directions: a listed troop must have the flag and an unlisted one must not.
        // Looking at the cop kind is enough, as the test before this one requires the pro kind to
        // match.
        EXPECT_EQ(troop->copCharacter->isVehicle, vehicles.contains(troop->name));
        EXPECT_EQ(troop->copCharacter->isLineerShooting, flatShooters.contains(troop->name));
    }
}

TEST_F(AuthoredDataTest, TheDefaultDeckIsUnlockedFromTheStartAndLaterTroopsCostRisingPoints) {
    const std::vector<TroopSO*> troops = Troops();
    // Fatal, because the deck's indices are used as subscripts below.
    ASSERT_GE(troops.size(), 6u);
    // A new save's deck holds indices into the catalogue. Each must cost 0 points, or a new player
    // would start with a troop that is still locked.
    for (int index : game::TroopDatabaseSO::Data::New().troop) {
        EXPECT_EQ(troops[static_cast<size_t>(index)]->unlockTargetPoint, 0)
            << troops[static_cast<size_t>(index)]->name;
    }
    // Starts at index 3 and looks back at index 2, so with six troops the pairs are 2-3, 3-4 and
    // 4-5. Equal targets fail, so no two of these unlock at the same score.
    for (size_t i = 3; i < troops.size(); ++i) {
        EXPECT_GT(troops[i]->unlockTargetPoint, troops[i - 1]->unlockTargetPoint) << troops[i]->name;
    }
}

TEST_F(AuthoredDataTest, TheRarityTableOffersEveryRarityAndNeverRunsDryInFivePicks) {
    const auto& rarities = assets_.RarityDatabase().rarities;
    // Fatal, since the loop below uses the same index for the expected list of three.
    ASSERT_EQ(rarities.size(), 3u);
    const std::vector<std::pair<Rarity, float>> expected = {
        {Rarity::Common, 0.7f}, {Rarity::Uncommon, 0.2f}, {Rarity::Rare, 0.1f}};
    int caps = 0;
    for (size_t i = 0; i < rarities.size(); ++i) {
        EXPECT_EQ(rarities[i].rarity, expected[i].first);
        EXPECT_FLOAT_EQ(rarities[i].weight, expected[i].second);
        EXPECT_EQ(rarities[i].maxCount, 2);
        caps += rarities[i].maxCount;
    }
    // Three rarities with a cap of 2 allow 6 picks, one more than the five needed. Lowering each
    // cap to 1 would allow only 3.
    EXPECT_GE(caps, 5);
}

TEST_F(AuthoredDataTest, EveryLevelFitsTheThreeOpposingAreasAndPaysOnBothOutcomes) {
    const auto& levels = assets_.LevelTable();
    ASSERT_GE(levels.size(), 10u);
    // Gathers troops over the whole table and is compared with the catalogue after the last level.
    std::set<const TroopSO*> fielded;
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        const LevelInfo& level = levels[i];
        // There is one damage share for each opposing area.
        ASSERT_EQ(level.groupDamagePercentage.size(), static_cast<size_t>(Assets::OPPOSING_AREA_COUNT));
        for (float share : level.groupDamagePercentage) {
            EXPECT_GE(share, -1.0f);
            EXPECT_LE(share, 1.0f);
        }
        EXPECT_GE(level.missChance, 0.0f);
        EXPECT_LE(level.missChance, 1.0f);
        EXPECT_GE(level.maxMissCount, 0);
        EXPECT_GE(level.maxHitCount, 0);
        EXPECT_GT(level.playerPoint, 0);
        // Both reward lists must have an entry before the first one is read below.
        ASSERT_FALSE(level.winRewards.empty());
        ASSERT_FALSE(level.failRewards.empty());
        EXPECT_GT(level.failRewards[0].amount, 0);
        // Winning must pay strictly more than losing, while losing still pays something.
        EXPECT_GT(level.winRewards[0].amount, level.failRewards[0].amount);

        // An area holds one unit kind: within a level every area keeps its troop over the rounds.
        std::map<int, const TroopSO*> troopOfArea;
        // The map of areas sits outside this loop and inside the one over levels, so it remembers
        // across rounds and starts empty for each level.
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE("round " + std::to_string(round + 1));
            EXPECT_FALSE(Lineup(level, round).empty());
            for (const OpponentInfo& group : Lineup(level, round)) {
                ASSERT_NE(group.troopSO, nullptr);
                EXPECT_GE(group.spawnCount, 1);
                EXPECT_GE(group.spawnAreaIndex, 0);
                EXPECT_LT(group.spawnAreaIndex, Assets::OPPOSING_AREA_COUNT);
                // emplace doesn't replace an existing entry. The first group in an area records
                // its troop and passes, and a later group there is compared with that record: a
                // Rookie area in round 1 that holds a Tank in round 2 fails.
                auto [area, added] = troopOfArea.emplace(group.spawnAreaIndex, group.troopSO);
                EXPECT_EQ(area->second, group.troopSO) << "area " << group.spawnAreaIndex;
                fielded.insert(group.troopSO);
            }
        }
        // The first round already fills every area, so each has its own damage share in use.
        std::set<int> firstRoundAreas;
        // The set counts an area once however many groups stand in it. As the indices were found
        // to be in range, a full count means that no area is empty.
        for (const OpponentInfo& group : level.FirstOpponentSpawnInfo)
            firstRoundAreas.insert(group.spawnAreaIndex);
        EXPECT_EQ(firstRoundAreas.size(), static_cast<size_t>(Assets::OPPOSING_AREA_COUNT));
    }
    EXPECT_EQ(fielded.size(), Troops().size()) << "every troop meets the player somewhere in the table";
}

TEST_F(AuthoredDataTest, LevelsGrowHarderAndPayMoreAlongTheTable) {
    const auto& levels = assets_.LevelTable();
    // Compares each level with the one before it, so it starts at 1. Equal values pass, which
    // allows plateaus.
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        const LevelInfo& before = levels[i - 1];
        const LevelInfo& level = levels[i];
        for (int round = 0; round < 3; ++round) {
            // Each round is measured against the same round of the previous level; rounds within
            // one level aren't compared.
            EXPECT_GE(LineupHealth(Lineup(level, round)), LineupHealth(Lineup(before, round)))
                << "round " << round + 1;
        }
        // The miss values may only fall or stay level, while the hit limit, damage share, points
        // and reward may only rise or stay level.
        EXPECT_LE(level.missChance, before.missChance);
        EXPECT_LE(level.maxMissCount, before.maxMissCount);
        EXPECT_GE(level.maxHitCount, before.maxHitCount);
        EXPECT_GE(MeanShare(level), MeanShare(before));
        EXPECT_GE(level.playerPoint, before.playerPoint);
        EXPECT_GE(level.winRewards[0].amount, before.winRewards[0].amount);
    }
    // The first level (the guided first battle) is the gentlest and the last the hardest.
    EXPECT_LT(MeanShare(levels.front()), 0.0f);
    // The loop would accept a table in which nothing changes. These strict checks on the two ends
    // rule that out: the mean share must go from below zero to above it, and the miss chance must
    // drop.
    EXPECT_GT(MeanShare(levels.back()), 0.0f);
    EXPECT_GT(levels.front().missChance, levels.back().missChance);
}

TEST_F(AuthoredDataTest, TheLeaderboardIsAnAscendingTableOfDistinctMadeUpPlayers) {
    const game::LeaderboardDataSO& table = assets_.Leaderboard();
    ASSERT_GE(table.entries.size(), 20u);  // a full opponent list
    EXPECT_EQ(table.entryCount, static_cast<int>(table.entries.size()));
    // Whole-number division gives the width of each entry's band. With 1000 points and 50 entries
    // the step is 20, so entry 3 must lie from 60 to 79. Bands don't overlap, which makes the
    // table strictly ascending without comparing neighbours.
    const int step = table.maxPoints / table.entryCount;
    std::set<std::string> names;
    for (size_t i = 0; i < table.entries.size(); ++i) {
        const auto& entry = table.entries[i];
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(names.insert(entry.name).second);
        EXPECT_GE(entry.points, static_cast<int>(i) * step);
        EXPECT_LT(entry.points, static_cast<int>(i + 1) * step);
        // Each player's name must also come from the shared name list.
        EXPECT_NE(std::find(game::NameList::names.begin(), game::NameList::names.end(), entry.name),
                  game::NameList::names.end());
    }
    // The last troop unlocks within the table: climbing it is what unlocks the catalogue.
    int highestTarget = 0;
    for (TroopSO* troop : Troops()) highestTarget = std::max(highestTarget, troop->unlockTargetPoint);
    // Strictly below the top entry, so a player unlocks the last troop before reaching the end of
    // the table.
    EXPECT_LT(highestTarget, table.entries.back().points);
}

TEST_F(AuthoredDataTest, TheNameListHoldsDistinctHandlesOfLettersDigitsAndUnderscores) {
    const std::vector<std::string>& names = game::NameList::names;
    EXPECT_EQ(names.size(), 1003u);
    // A set drops repeats, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_GE(name.size(), 4u);
        EXPECT_LE(name.size(), 16u);
        // Spaces, punctuation and accented letters fail here. The unsigned char keeps isalnum
        // within the values it accepts.
        EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                                [](unsigned char c) { return std::isalnum(c) || c == '_'; }));
    }
}

TEST_F(AuthoredDataTest, TheSharedInstanceHoldsTheShippedData) {
    // This test doesn't call Load on the shared instance, so Get has to hand it out already
    // loaded.
    Assets& shared = Assets::Get();
    EXPECT_TRUE(shared.IsLoaded());
    EXPECT_EQ(&Assets::Get(), &shared);
    // Only the sizes are compared with the fixture's own copy, not the contents.
    EXPECT_EQ(shared.TroopDatabase().GetCount(), assets_.TroopDatabase().GetCount());
    EXPECT_EQ(shared.LevelTable().size(), assets_.LevelTable().size());
}

}  // namespace
}  // namespace content
