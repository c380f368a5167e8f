#pragma once
// Lookups over lists and arrays of Pair<L, R> (any range of pairs: vector, array, span).

#include <iterator>
#include <ranges>
#include <type_traits>
#include <unordered_map>

#include "game/framework/utilities/Pair.h"

namespace game {

template <class T>
struct IsPair : std::false_type {};
template <class L, class R>
struct IsPair<Pair<L, R>> : std::true_type {};

template <class TPairs>
concept PairRange = std::ranges::forward_range<const TPairs&> &&
    IsPair<std::remove_cvref_t<std::ranges::range_value_t<const TPairs&>>>::value;

class PairExtensions {
public:
    // A later pair with an equal left replaces the value of an earlier one.
    template <PairRange TPairs>
    static auto ConvertToDict(const TPairs& pairs) {
        using TPair = std::ranges::range_value_t<const TPairs&>;
        std::unordered_map<decltype(TPair::left), decltype(TPair::right)> dictionary;
        dictionary.reserve(static_cast<size_t>(std::ranges::distance(pairs)));
        for (const TPair& pair : pairs) dictionary[pair.left] = pair.right;
        return dictionary;
    }

    // The same keyed by right.
    template <PairRange TPairs>
    static auto ConvertToDictReverse(const TPairs& pairs) {
        using TPair = std::ranges::range_value_t<const TPairs&>;
        std::unordered_map<decltype(TPair::right), decltype(TPair::left)> dictionary;
        dictionary.reserve(static_cast<size_t>(std::ranges::distance(pairs)));
        for (const TPair& pair : pairs) dictionary[pair.right] = pair.left;
        return dictionary;
    }

    // The right of the first pair whose left equals `left`; R{} when none does.
    template <PairRange TPairs, class TLeft>
    static auto FindRight(const TPairs& pairs, const TLeft& left) {
        using TPair = std::ranges::range_value_t<const TPairs&>;
        for (const TPair& pair : pairs) {
            if (pair.left == left) return pair.right;
        }
        return decltype(TPair::right){};
    }

    // The left of the first pair whose right equals `right`; L{} when none does.
    template <PairRange TPairs, class TRight>
    static auto FindLeft(const TPairs& pairs, const TRight& right) {
        using TPair = std::ranges::range_value_t<const TPairs&>;
        for (const TPair& pair : pairs) {
            if (pair.right == right) return pair.left;
        }
        return decltype(TPair::left){};
    }
};

}  // namespace game
