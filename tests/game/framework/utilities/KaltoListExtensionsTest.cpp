/*
 * Checks shuffling, random picks and distance sorting on vectors, fixed arrays and partly filled
 * buffers. The random tests replace chance with scripted draws, so the outcome and the number of
 * draws used can both be stated exactly. The sorting tests place transforms at known distances and
 * compare the order by name.
 */
#include "game/framework/utilities/KaltoListExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/utilities/KaltoArrayExtensions.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::ScriptedRandom;
using testing_support::UnitFor;
using List = std::vector<std::string>;

TEST(KaltoListExtensionsTest, ShuffleSwapsEachPositionWithADrawnOneAtOrAfterIt) {
    struct Case {
        const char* name;
        List list;
        std::vector<double> draws;
        List expected;
    };
    // UnitFor(k, i, n) scripts the draw that picks index k out of i to n - 1. In "five", position
    // 0 swaps with 2 giving c b a d e, 1 with 4 giving c e a d b, 2 stays, and 3 swaps with 4
    // giving c e a b d.
    const Case cases[] = {
        {"empty", {}, {}, {}},
        {"one", {"a"}, {}, {"a"}},
        {"two, drawing 1", {"a", "b"}, {UnitFor(1, 0, 2)}, {"b", "a"}},
        {"two, drawing 0", {"a", "b"}, {UnitFor(0, 0, 2)}, {"a", "b"}},
        {"five",
         {"a", "b", "c", "d", "e"},
         {UnitFor(2, 0, 5), UnitFor(4, 1, 5), UnitFor(2, 2, 5), UnitFor(4, 3, 5)},
         {"c", "e", "a", "b", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to exist before Shuffle runs: it is not passed in, but supplies the draws while it
        // is alive.
        ScriptedRandom random(c.draws);
        List list = c.list;
        KaltoListExtensions::Shuffle(list);
        EXPECT_EQ(list, c.expected);
        // A list of n elements uses n - 1 draws, as the last position has nothing left to swap
        // with; empty and single lists use none.
        EXPECT_EQ(random.Draws(), c.draws.size());
    }
}

TEST(KaltoListExtensionsTest, ShuffleWorksOnFixedArraysOfValues) {
    // Position 0 swaps with 2, giving 30 20 10, then position 1 draws itself and stays.
    ScriptedRandom random({UnitFor(2, 0, 3), UnitFor(1, 1, 3)});
    std::array<int, 3> values{10, 20, 30};
    KaltoListExtensions::Shuffle(values);
    EXPECT_EQ(values, (std::array<int, 3>{30, 20, 10}));
    EXPECT_EQ(random.Draws(), 2u);
}

TEST(KaltoListExtensionsTest, RandomPicksFromAnEmptyListGiveTheDefaultAndDrawNothing) {
    ScriptedRandom random({});
    List empty;
    // Filled beforehand so the check shows that a failed pick overwrites the result instead of
    // leaving it as it was.
    std::string element = "stale";
    EXPECT_FALSE(KaltoListExtensions::TryGetRandom(empty, element));
    EXPECT_EQ(element, "");
    element = "stale";
    EXPECT_FALSE(KaltoListExtensions::TryPopRandom(empty, element));
    EXPECT_EQ(element, "");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(random.Draws(), 0u);
}

TEST(KaltoListExtensionsTest, RandomPicksDrawOneIndexAndPopRemovesIt) {
    // Both ranges span three elements, because TryGetRandom leaves the list whole: index 2 gives
    // "c", then index 1 pops "b".
    ScriptedRandom random({UnitFor(2, 0, 3), UnitFor(1, 0, 3)});
    List list{"a", "b", "c"};
    std::string element;
    EXPECT_TRUE(KaltoListExtensions::TryGetRandom(list, element));
    EXPECT_EQ(element, "c");
    EXPECT_EQ(list, (List{"a", "b", "c"}));

    EXPECT_TRUE(KaltoListExtensions::TryPopRandom(list, element));
    EXPECT_EQ(element, "b");
    EXPECT_EQ(list, (List{"a", "c"}));
    EXPECT_EQ(random.Draws(), 2u);
}

class SortByDistanceTest : public ::testing::Test {
protected:
    engine::Transform* At(const char* name, engine::Vector3 position) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        return &object.transform();
    }
    static std::vector<std::string> Names(const std::vector<engine::Transform*>& list) {
        std::vector<std::string> names;
        // A null slot shows up as "-", so its place in the order can be compared too.
        for (const engine::Transform* t : list) names.push_back(t ? t->GetName() : "-");
        return names;
    }

    testing_support::TestWorld world_;
};

TEST_F(SortByDistanceTest, ListsSortNearestFirstWholeOrInARange) {
    const engine::Vector3 origin{1, 0, 0};
    // Distances from the origin point (1, 0, 0) are far 8, near 1, middle 4 and behind 6. The
    // origin is off zero, so sorting by plain position length would not be enough.
    engine::Transform* far = At("far", {9, 0, 0});
    engine::Transform* near = At("near", {1, 1, 0});
    engine::Transform* middle = At("middle", {1, 0, -4});
    engine::Transform* behind = At("behind", {-5, 0, 0});

    std::vector<engine::Transform*> list{far, behind, middle, near};
    // Start index 1, count 2: just behind (6) and middle (4) change places, and the ends stay
    // unsorted.
    KaltoListExtensions::SortByDistance(list, origin, 1, 2);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"far", "middle", "behind", "near"}));
    KaltoListExtensions::SortByDistance(list, origin, 2, 99);  // cut to the elements there are
    EXPECT_EQ(Names(list), (std::vector<std::string>{"far", "middle", "near", "behind"}));
    KaltoListExtensions::SortByDistance(list, origin);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"near", "middle", "behind", "far"}));

    // The same sort has to accept lists of Ref as well as raw pointers.
    std::vector<engine::Ref<engine::Transform>> refs{far, near, middle};
    KaltoListExtensions::SortByDistance(refs, origin);
    EXPECT_EQ(refs[0].Get(), near);
    EXPECT_EQ(refs[2].Get(), far);
}

TEST_F(SortByDistanceTest, BuffersSortTheirFilledPartAndEmptySlotsGoLast) {
    const engine::Vector3 origin{0, 0, 0};
    engine::Transform* a = At("a", {3, 0, 0});
    engine::Transform* b = At("b", {0, 2, 0});
    engine::Transform* c = At("c", {0, 0, 1});

    std::array<engine::Transform*, 5> buffer{a, nullptr, b, c, a};
    // Covers the first four slots, so the null goes to the end of that part and the fifth slot
    // keeps its "a".
    KaltoArrayExtensions::SortByDistance(std::span<engine::Transform*>(buffer), origin, 0, 4);
    EXPECT_EQ(Names({buffer.begin(), buffer.end()}), (std::vector<std::string>{"c", "b", "a", "-", "a"}));
    KaltoArrayExtensions::SortByDistance(buffer, origin);
    EXPECT_EQ(Names({buffer.begin(), buffer.end()}), (std::vector<std::string>{"c", "b", "a", "a", "-"}));

    KaltoExtensionsUtils::DistanceComparer<engine::Transform> comparer{origin};
    EXPECT_EQ(comparer.Compare(c, b), -1);
    EXPECT_EQ(comparer.Compare(a, b), 1);
    // Lies in another direction but also 3 away, so the two compare as equal.
    EXPECT_EQ(comparer.Compare(a, At("a2", {0, -3, 0})), 0);
}

}  // namespace
}  // namespace game
