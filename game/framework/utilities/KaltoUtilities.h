#pragma once
// Small maths on floats, vectors, rotations and colours. Single precision throughout.

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace game {

class KaltoUtilities {
public:
    // Hue, saturation and value, each in [0, 1].
    static inline const engine::Vector3 redHSV{0.0f, 1.0f, 1.0f};
    static inline const engine::Vector3 greenHSV{0.33333334f, 1.0f, 1.0f};

    // Frame-rate independent smoothing: from + (to - from) x clamp01(1 - exp(-lambda x dt)).
    static engine::Vector3 Decay(const engine::Vector3& from, const engine::Vector3& to, float lambda,
                                 float dt);
    static float Decay(float from, float to, float lambda, float dt);

    // x and z move linearly (t clamped to [0, 1]); y adds an arc 2 x height x t x (1 - t) on the
    // unclamped t, so the top at t = 0.5 is height / 2 above the straight line.
    static engine::Vector3 ParabolicLerp(const engine::Vector3& start, const engine::Vector3& end,
                                         float height, float t);

    // Red at t <= 0, through yellow at 0.5, to green at t >= 1, blended in HSV.
    static engine::Color LerpFromRedToGreen(float t);

    // The foot of the perpendicular only when lineDir has length 1; the direction is not normalised.
    static engine::Vector3 ClosestPointOnLine(const engine::Vector3& lineDir,
                                              const engine::Vector3& lineOrigin,
                                              const engine::Vector3& point);

    // The rotation taking `from` to `to` along the shorter arc: to x inverse(from).
    static engine::Quaternion ShortestRotation(engine::Quaternion from, const engine::Quaternion& to);

    // A uniform random point in the disc of radius `scale` on the ground plane (y = 0).
    static engine::Vector3 InsideUnitCircle(float scale);
};

}  // namespace game
