#pragma once
// What the list and array extensions share: the nearest-first comparer and the ranged sort.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/math/VectorMath.h"

namespace game {

class KaltoExtensionsUtils {
public:
    // Orders components (by pointer or Ref) by the squared distance of their transforms from
    // `originPosition`, nearest first. An empty element counts as farthest, so a half-filled
    // buffer sorts safely.
    template <class T>
    struct DistanceComparer {
        engine::Vector3 originPosition{0.0f, 0.0f, 0.0f};

        // -1, 0 or 1 as x is nearer than, as near as, or farther than y.
        int Compare(const T* x, const T* y) const {
            const float dx = SqrDistance(x);
            const float dy = SqrDistance(y);
            if (dx < dy) return -1;
            return dx > dy ? 1 : 0;
        }
        int Compare(const engine::Ref<T>& x, const engine::Ref<T>& y) const {
            return Compare(x.Get(), y.Get());
        }

        template <class TElement>
        bool operator()(const TElement& x, const TElement& y) const {
            return Compare(x, y) < 0;
        }

    private:
        float SqrDistance(const T* element) const {
            if (element == nullptr) return std::numeric_limits<float>::infinity();
            return engine::SqrMagnitude(element->transform().position() - originPosition);
        }
    };

    // The component type behind a list element: T for T* and for Ref<T>.
    template <class TElement>
    struct ElementComponent;
    template <class T>
    struct ElementComponent<T*> {
        using type = T;
    };
    template <class T>
    struct ElementComponent<engine::Ref<T>> {
        using type = T;
    };

    // Sorts [start, start + length) of `count` elements from `first`, nearest first, with the
    // unstable sort. The range is cut to the elements there are.
    template <class TIterator>
    static void SortRangeByDistance(TIterator first, size_t count, const engine::Vector3& position, int start,
                                    int length) {
        using TElement = std::remove_cvref_t<decltype(*first)>;
        using T = typename ElementComponent<TElement>::type;
        const size_t begin = std::min(count, static_cast<size_t>(std::max(start, 0)));
        const size_t end = std::min(count, begin + static_cast<size_t>(std::max(length, 0)));
        std::sort(first + begin, first + end, DistanceComparer<T>{position});
    }
};

}  // namespace game
