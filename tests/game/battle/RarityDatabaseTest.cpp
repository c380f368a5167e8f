/*
 * Checks the weighted draw of rarities from a table whose entries each carry a weight and a cap.
 * Table builds a table with its counts at zero, ScriptedRandom replaces the engine's random source
 * with chosen values, and Draw collects a run of results. The tests then compare the results, the
 * counts kept in the table and, in places, how many random values were used. A ScriptedRandom has
 * to be alive while a test depends on its values.
 */
#include "game/battle/data/RarityDatabaseSO.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Feeds the random generator a fixed list of values (the last one repeats).
class ScriptedRandom {
public:
    // The installed lambda holds `this`, so the object must stay where it is, which is why copying
    // is deleted below. The list needs at least one value, since the repeat rule reads index
    // size() - 1.
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {
        engine::Random::SetSourceForTests([this] {
            const double value = values_[next_ < values_.size() ? next_ : values_.size() - 1];
            ++next_;
            return value;
        });
    }
    // Takes the lambda out before the object it points to is gone.
    ~ScriptedRandom() { engine::Random::SetSourceForTests(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // Goes on counting past the end of the list, so it is the number of draws made, not of values
    // used up.
    size_t drawn() const { return next_; }

private:
    std::vector<double> values_;
    size_t next_ = 0;
};

RarityDatabaseSO Table(std::vector<RarityEntry> entries) {
    RarityDatabaseSO table;
    table.rarities = std::move(entries);
    // Has to follow the assignment, because the reset makes one zero count for each rarity listed
    // at that moment.
    table.ResetCounts();
    return table;
}

std::vector<Rarity> Draw(RarityDatabaseSO& table, int times) {
    std::vector<Rarity> drawn;
    for (int i = 0; i < times; ++i) drawn.push_back(table.GetRandomRarity());
    return drawn;
}

constexpr Rarity C = Rarity::Common;
constexpr Rarity U = Rarity::Uncommon;
constexpr Rarity R = Rarity::Rare;

class RarityDatabaseTest : public ::testing::Test {
protected:
    testing_support::TestWorld world_;
};

TEST_F(RarityDatabaseTest, EachRarityIsDrawnAtMostItsCapThenTheFirstEntryComesUncounted) {
    RarityDatabaseSO table = Table({{C, 0.7f, 2}, {U, 0.2f, 2}, {R, 0.1f, 2}});
    // 0.5 falls under Common's 0.7 twice. With Common full the remaining weights sum to 0.3, and
    // half of that, 0.15, is still under Uncommon's 0.2.
    ScriptedRandom random({0.5});

    EXPECT_EQ(Draw(table, 8), (std::vector<Rarity>{C, C, U, U, R, R, C, C}));
    EXPECT_EQ(table.rarityCounts, (std::map<Rarity, int>{{C, 2}, {U, 2}, {R, 2}}));
    EXPECT_EQ(random.drawn(), 6u);  // an exhausted table draws no random value

    table.ResetCounts();
    EXPECT_EQ(table.rarityCounts, (std::map<Rarity, int>{{C, 0}, {U, 0}, {R, 0}}));
    EXPECT_EQ(table.GetRandomRarity(), C);
}

TEST_F(RarityDatabaseTest, TheWalkOverTheWeightsIsStrictAndTheTopOfTheRangeIsUncounted) {
    struct Case {
        std::string name;
        double value;
        Rarity expected;
        std::map<Rarity, int> counts;
    };
    // The weights 0.5, 0.25 and 0.25 are exact in binary, so the boundary cases really test
    // equality. The last case also returns Common, and only its zero count tells it from a real
    // draw.
    const std::vector<Case> cases = {
        {"bottom", 0.0, C, {{C, 1}, {U, 0}, {R, 0}}},
        {"just under the first weight", 0.49, C, {{C, 1}, {U, 0}, {R, 0}}},
        {"exactly the first weight goes on", 0.5, U, {{C, 0}, {U, 1}, {R, 0}}},
        {"exactly the first two weights", 0.75, R, {{C, 0}, {U, 0}, {R, 1}}},
        {"the whole sum draws nothing", 1.0, C, {{C, 0}, {U, 0}, {R, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RarityDatabaseSO table = Table({{C, 0.5f, 2}, {U, 0.25f, 2}, {R, 0.25f, 2}});
        ScriptedRandom random({c.value});
        EXPECT_EQ(table.GetRandomRarity(), c.expected);
        EXPECT_EQ(table.rarityCounts, c.counts);
    }
}

TEST_F(RarityDatabaseTest, ZeroWeightsAndSmallTablesFallBackWithoutCounting) {
    {
        SCOPED_TRACE("all weights 0: the first eligible entry, no draw, no count");
        // Common's cap of 0 rules it out, so Uncommon is the first eligible entry. As nothing is
        // counted, it never fills up and comes back each time.
        RarityDatabaseSO table = Table({{C, 0.0f, 0}, {U, 0.0f, 2}, {R, 0.0f, 2}});
        ScriptedRandom random({0.0});
        EXPECT_EQ(Draw(table, 3), (std::vector<Rarity>{U, U, U}));
        EXPECT_EQ(table.rarityCounts, (std::map<Rarity, int>{{C, 0}, {U, 0}, {R, 0}}));
        EXPECT_EQ(random.drawn(), 0u);
    }
    {
        SCOPED_TRACE("a zero-weight candidate is never drawn by the walk");
        // With a draw of 0.0 the strict comparison 0 < 0 fails for Common, and the walk goes on to
        // Rare.
        RarityDatabaseSO table = Table({{C, 0.0f, 2}, {R, 1.0f, 2}});
        ScriptedRandom random({0.0});
        EXPECT_EQ(table.GetRandomRarity(), R);
    }
    {
        SCOPED_TRACE("caps adding up to fewer than five picks");
        // Two picks fill both caps; the other three are the uncounted first entry, here Rare
        // rather than Common.
        RarityDatabaseSO table = Table({{R, 1.0f, 1}, {U, 1.0f, 1}});
        ScriptedRandom random({0.0});
        EXPECT_EQ(Draw(table, 5), (std::vector<Rarity>{R, U, R, R, R}));
        EXPECT_EQ(table.rarityCounts, (std::map<Rarity, int>{{R, 1}, {U, 1}}));
    }
    {
        SCOPED_TRACE("an empty table");
        RarityDatabaseSO table = Table({});
        EXPECT_EQ(table.GetRandomRarity(), C);
        EXPECT_TRUE(table.rarityCounts.empty());
    }
}

TEST_F(RarityDatabaseTest, EntriesOfOneRarityShareOneCount) {
    RarityDatabaseSO table = Table({{U, 1.0f, 1}, {U, 1.0f, 3}, {C, 1.0f, 1}});
    ScriptedRandom random({0.0});
    // The first Uncommon entry is capped at 1, the second lets two more through.
    EXPECT_EQ(Draw(table, 5), (std::vector<Rarity>{U, U, U, C, U}));
    // The fifth pick is the fallback to the first entry, so Uncommon is returned four times but
    // counted three.
    EXPECT_EQ(table.rarityCounts, (std::map<Rarity, int>{{U, 3}, {C, 1}}));
}

TEST_F(RarityDatabaseTest, ResetDropsCountsOfRaritiesNoLongerListedAndADrawBeforeAnyResetWorks) {
    RarityDatabaseSO table;
    table.rarities = {{C, 1.0f, 2}};
    ScriptedRandom random({0.0});
    EXPECT_EQ(table.GetRandomRarity(), C);  // no reset yet: read as never drawn
    EXPECT_EQ(table.rarityCounts, (std::map<Rarity, int>{{C, 1}}));

    // Plants a count for a rarity the table does not list, to show that the reset rebuilds the map
    // instead of only zeroing it.
    table.rarityCounts[R] = 5;
    table.ResetCounts();
    EXPECT_EQ(table.rarityCounts, (std::map<Rarity, int>{{C, 0}}));
}

}  // namespace
}  // namespace game
