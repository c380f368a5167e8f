/*
 * Sorts buffers owned by the caller in place. The overloads funnel into one helper: an array is
 * viewed as a span over its own elements, and a call without a range becomes a range from 0 to the
 * size. KaltoExtensionsUtils then cuts the range and compares the distances.
 */
#pragma once
// Sorting fixed buffers by distance (the overlap queries fill spans of colliders).

#include <array>
#include <cstddef>
#include <span>

#include "engine/math/Math.h"
#include "game/framework/utilities/KaltoExtensionsUtils.h"

namespace game {

class KaltoArrayExtensions {
public:
    // Nearest first; elements are component pointers or Refs.
    template <class TElement>
    static void SortByDistance(std::span<TElement> array, const engine::Vector3& position) {
        SortByDistance(array, position, 0, static_cast<int>(array.size()));
    }
    // With 8 elements, start 6 and length 5, elements 6 and 7 are sorted. A negative start counts
    // as 0, and a negative length sorts nothing.
    template <class TElement>
    static void SortByDistance(std::span<TElement> array, const engine::Vector3& position, int start,
                               int length) {
        KaltoExtensionsUtils::SortRangeByDistance(array.begin(), array.size(), position, start, length);
    }

    template <class TElement, size_t N>
    static void SortByDistance(std::array<TElement, N>& array, const engine::Vector3& position) {
        SortByDistance(std::span<TElement>(array), position);
    }
    template <class TElement, size_t N>
    static void SortByDistance(std::array<TElement, N>& array, const engine::Vector3& position, int start,
                               int length) {
        SortByDistance(std::span<TElement>(array), position, start, length);
    }
};

}  // namespace game
