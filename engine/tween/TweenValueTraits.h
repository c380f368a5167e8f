#pragma once
// How Tweener<T> handles each value type: interpolation (unclamped, for the eases that
// overshoot), the relative end (start + end) and the shift of an incremental loop. Quaternions
// compose instead of adding. A type is tweenable when it has a TweenValueTraits specialisation.

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/VectorMath.h"

namespace engine {

template <class T>
struct TweenValueTraits;

template <class T>
concept Tweenable = requires(const T& a, const T& b, float t, int loops) {
    {TweenValueTraits<T>::Interpolate(a, b, t)};
    {TweenValueTraits<T>::Add(a, b)};
    {TweenValueTraits<T>::Shift(a, b, loops)};
};

// Types with + and - and scaling by float.
template <class T>
struct LinearTweenValueTraits {
    static T Interpolate(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Add(const T& value, const T& offset) { return value + offset; }
    // What an incremental loop adds (through Add) after `loops` whole loops from start to end.
    static T Shift(const T& start, const T& end, int loops) { return (end - start) * float(loops); }
};

template <>
struct TweenValueTraits<float> : LinearTweenValueTraits<float> {};
template <>
struct TweenValueTraits<Vector2> : LinearTweenValueTraits<Vector2> {};
template <>
struct TweenValueTraits<Vector3> : LinearTweenValueTraits<Vector3> {};
template <>
struct TweenValueTraits<Vector4> : LinearTweenValueTraits<Vector4> {};
template <>
struct TweenValueTraits<Color> : LinearTweenValueTraits<Color> {};

// Whole numbers round to the nearest on the way.
template <>
struct TweenValueTraits<int> {
    static int Interpolate(int from, int to, float t) {
        return int(std::lround(double(from) + double(to - from) * double(t)));
    }
    static int Add(int value, int offset) { return value + offset; }
    static int Shift(int start, int end, int loops) { return (end - start) * loops; }
};

template <>
struct TweenValueTraits<Quaternion> {
    static Quaternion Interpolate(const Quaternion& from, const Quaternion& to, float t) {
        return SlerpUnclamped(from, to, t);
    }
    // A relative rotation turns further from the start.
    static Quaternion Add(const Quaternion& value, const Quaternion& offset) {
        return Normalize(value * offset);
    }
    // The rotation from start to end, `loops` times over.
    static Quaternion Shift(const Quaternion& start, const Quaternion& end, int loops) {
        const Quaternion step = Normalize(Inverse(start) * end);
        return glm::angleAxis(glm::angle(step) * float(loops), glm::axis(step));
    }
};

}  // namespace engine
