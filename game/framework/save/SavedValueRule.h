#pragma once
// What a saved record accepts of a value beyond its type, decided once per record: a count or an
// index has a range, and a value read from the file outside it is refused like any damaged entry
// (lost alone, with a line). The game's arithmetic saturates, so what it writes stays inside.

#include <climits>
#include <functional>
#include <string>

#include "engine/io/SavedValue.h"

namespace game {

// Why the value is refused, as a clause for a log line; empty when it is kept.
template <class T>
using SavedValueRule = std::function<std::string(const T&)>;

// Integers from `min` to `max`.
inline SavedValueRule<int> SavedRange(int min, int max = INT_MAX) {
    return [min, max](const int& value) {
        return value >= min && value <= max ? std::string() : engine::SavedRangeMismatch(min, max);
    };
}

}  // namespace game
