#pragma once
// List operations on the engine's random generator, and sorting by distance.

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "game/framework/utilities/KaltoExtensionsUtils.h"

namespace game {

class KaltoListExtensions {
public:
    // Forward Fisher-Yates over any indexable list (vector, array, span): for i = 0 .. n - 2 swaps
    // position i with a random j in [i, n). Draws n - 1 numbers; none for 0 or 1 elements.
    template <class TList>
    static void Shuffle(TList& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count - 1; ++i) {
            const int j = engine::Random::Range(i, count);
            auto saved = std::move(list[i]);
            list[i] = std::move(list[j]);
            list[j] = std::move(saved);
        }
    }

    // `element` is reset to its default first; an empty list gives false and draws nothing.
    template <class T>
    static bool TryGetRandom(const std::vector<T>& list, T& element) {
        element = T{};
        if (list.empty()) return false;
        element = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
        return true;
    }

    // As TryGetRandom, then removes the element; the later ones keep their order.
    template <class T>
    static bool TryPopRandom(std::vector<T>& list, T& element) {
        element = T{};
        if (list.empty()) return false;
        const auto index =
            static_cast<std::ptrdiff_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        element = std::move(list[static_cast<size_t>(index)]);
        list.erase(list.begin() + index);
        return true;
    }

    // Nearest first; elements are component pointers or Refs.
    template <class TElement>
    static void SortByDistance(std::vector<TElement>& list, const engine::Vector3& position) {
        SortByDistance(list, position, 0, static_cast<int>(list.size()));
    }
    template <class TElement>
    static void SortByDistance(std::vector<TElement>& list, const engine::Vector3& position, int start,
                               int length) {
        KaltoExtensionsUtils::SortRangeByDistance(list.begin(), list.size(), position, start, length);
    }
};

}  // namespace game
