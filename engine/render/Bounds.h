#pragma once
// An axis-aligned box given by its centre and full size.

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 size{0.0f, 0.0f, 0.0f};

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }

    static Bounds MinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, max - min}; }

    // Grows the box to hold the point.
    void Encapsulate(const Vector3& point) { *this = MinMax(glm::min(min(), point), glm::max(max(), point)); }
    bool Contains(const Vector3& point) const {
        const Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.y >= lo.y && point.z >= lo.z && point.x <= hi.x && point.y <= hi.y &&
               point.z <= hi.z;
    }
    // The world box around this local box carried by `matrix`.
    Bounds Transformed(const Matrix4x4& matrix) const {
        const Vector3 lo = min(), hi = max();
        Bounds result{Vector3(matrix * Vector4(lo, 1.0f)), VECTOR3_ZERO};
        for (int corner = 1; corner < 8; ++corner) {
            const Vector3 p{(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                            (corner & 4) ? hi.z : lo.z};
            result.Encapsulate(Vector3(matrix * Vector4(p, 1.0f)));
        }
        return result;
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
