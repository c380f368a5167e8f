/*
 * Checks that an enum's values come back sorted by their unsigned value, from one shared vector.
 */
#include "game/framework/utilities/EnumHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace game {
namespace {

// Declared out of order on purpose; -1 read as unsigned is the largest value, so Minus sorts last.
enum class Sample : int { Minus = -1, Zero = 0, Two = 2, One = 1 };

}  // namespace

// Sits outside the unnamed namespace because a specialisation must be declared in a namespace
// enclosing its template.
template <>
struct EnumValues<Sample> {
    static constexpr std::array values{Sample::Minus, Sample::Zero, Sample::Two, Sample::One};
};

namespace {

TEST(EnumHelperTest, ListsValuesAscendingAsUnsignedOnceForTheWholeRun) {
    const std::vector<Sample>& values = EnumHelper<Sample>::GetAllValues();
    EXPECT_EQ(values, (std::vector<Sample>{Sample::Zero, Sample::One, Sample::Two, Sample::Minus}));
    EXPECT_EQ(&EnumHelper<Sample>::GetAllValues(), &values);
}

}  // namespace
}  // namespace game
