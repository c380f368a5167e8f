/*
 * Builds the triangles for a sprite or plain rectangle in the element's local space. BuildMesh
 * reads the rectangle and the sprite's size and border, then chooses between a nine-cell grid, a
 * partial fill and a single quad. Texture coordinates run from 0 to 1 over the whole sprite.
 * Radial fills are worked out in a unit square whose points serve both as texture coordinates and,
 * scaled to the rectangle, as positions. The mesh is made anew on each call, while changes that
 * can affect layout are reported through RectTransform::MarkLayoutChanged.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

namespace {

// In degrees. Keeps a corner that lies on the edge of a sweep from being added beside the boundary
// point already there.
constexpr float ANGLE_EPSILON = 1e-3f;

float Wrap360(float degrees) {
    // Rounding down makes negative angles wrap upwards too: -90 becomes -90 + 360 = 270.
    return degrees - 360.0f * std::floor(degrees / 360.0f);
}

// Shrinks the rect to the sprite's aspect, the spare space shared out by the pivot.
Rect FitAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
    // An empty sprite or rectangle has no usable ratio, so the rectangle is returned as it came
    // and no division by zero occurs.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    // A square sprite in a 200 by 100 rectangle has ratio 1 against 2, so the width becomes 100.
    // With pivot 0.5, x moves by 100 * 0.5 = 50, which centres it.
    if (rectRatio > spriteRatio) {
        const float oldWidth = rect.width;
        rect.width = rect.height * spriteRatio;
        rect.x += (oldWidth - rect.width) * pivot.x;
    } else {
        const float oldHeight = rect.height;
        rect.height = rect.width / spriteRatio;
        rect.y += (oldHeight - rect.height) * pivot.y;
    }
    return rect;
}

void BuildSliced(UIMesh& mesh, const Rect& rect, Vector2 spriteSize, Vector4 border, bool fillCenter) {
    float left = border.x, bottom = border.y, right = border.z, top = border.w;
    // Borders larger than the rect shrink together so the corners still meet.
    if (left + right > rect.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and meet
        // exactly.
        const float k = std::max(rect.width, 0.0f) / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float k = std::max(rect.height, 0.0f) / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
    // Texture coordinates use the border before shrinking, so a squeezed corner still shows its
    // whole part of the sprite instead of a cropped one.
    const float us[4] = {0.0f, border.x / spriteSize.x, 1.0f - border.z / spriteSize.x, 1.0f};
    const float vs[4] = {0.0f, border.y / spriteSize.y, 1.0f - border.w / spriteSize.y, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (!fillCenter && i == 1 && j == 1) continue;
            // Skips cells with no area, such as the middle column when shrunken borders meet or a
            // side whose border is 0.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
    }
}

// Where a ray from `centre` (in the unit square) at `degrees` leaves the square.
Vector2 BoundaryPoint(Vector2 centre, float degrees) {
    const Vector2 direction(std::cos(degrees * Mathf::DEG2RAD), std::sin(degrees * Mathf::DEG2RAD));
    float t = std::numeric_limits<float>::max();
    // Each axis gives the distance at which the ray reaches the side it heads for; the nearest one
    // is where it leaves. The small threshold avoids dividing by a component close to zero.
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] > 1e-6f) t = std::min(t, (1.0f - centre[axis]) / direction[axis]);
        if (direction[axis] < -1e-6f) t = std::min(t, -centre[axis] / direction[axis]);
    }
    return glm::clamp(centre + direction * t, Vector2(0.0f), Vector2(1.0f));
}

// A fan from `centre` over the part of the unit square swept from `startDegrees` by
// `sweepDegrees` (negative: clockwise).
void BuildRadial(UIMesh& mesh, const Rect& rect, Vector2 centre, float startDegrees, float sweepDegrees) {
    const bool clockwise = sweepDegrees < 0.0f;
    const float sweep = std::fabs(sweepDegrees);
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const Vector2 offset = corner - centre;
        // A corner on the centre itself has no direction, and the centre is already in the fan.
        if (glm::dot(offset, offset) < 1e-12f) continue;
        const float angle = std::atan2(offset.y, offset.x) * Mathf::RAD2DEG;
        // How far along the sweep the corner lies, from 0 up to 360 in the direction of travel.
        // Sorting by it lets the fan follow the outline.
        const float along = clockwise ? Wrap360(startDegrees - angle) : Wrap360(angle - startDegrees);
        if (along > ANGLE_EPSILON && along < sweep - ANGLE_EPSILON) corners.emplace_back(along, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Vector2> fan{centre, BoundaryPoint(centre, startDegrees)};
    for (const auto& [along, corner] : corners) fan.push_back(corner);
    // For a clockwise 90-degree fill from the bottom left at amount 0.75, the sweep runs from 90
    // to 22.5 degrees. The fan is (0,0), (0,1), the corner (1,1) passed at 45 degrees, then about
    // (1, 0.41).
    fan.push_back(BoundaryPoint(centre, startDegrees + sweepDegrees));

    const auto start = uint32_t(mesh.vertices.size());
    // Angles are measured in the unit square, so in a rectangle that is not square the visible
    // edge angle is stretched along with the sprite.
    for (Vector2 p : fan) mesh.vertices.push_back({rect.Min() + p * rect.Size(), p});
    for (uint32_t i = 1; i + 1 < fan.size(); ++i) {
        // Counter-clockwise triangles whichever way the fill runs.
        const uint32_t a = clockwise ? i + 1 : i, b = clockwise ? i : i + 1;
        mesh.indices.insert(mesh.indices.end(), {start, start + a, start + b});
    }
}

void BuildFilled(UIMesh& mesh, const Rect& rect, Image::FillMethod method, int origin, bool clockwise,
                 float amount) {
    if (amount <= 0.0f) return;
    Vector2 min = rect.Min(), max = rect.Max(), uvMin(0.0f), uvMax(1.0f);
    switch (method) {
        case Image::FillMethod::Horizontal:
            if (origin == int(Image::OriginHorizontal::Right)) {
                // Position and texture coordinate are cut by the same fraction, so the sprite is
                // uncovered rather than squeezed.
                min.x = max.x - rect.width * amount;
                uvMin.x = 1.0f - amount;
            } else {
                max.x = min.x + rect.width * amount;
                uvMax.x = amount;
            }
            mesh.AddQuad(min, max, uvMin, uvMax);
            return;
        case Image::FillMethod::Vertical:
            if (origin == int(Image::OriginVertical::Top)) {
                min.y = max.y - rect.height * amount;
                uvMin.y = 1.0f - amount;
            } else {
                max.y = min.y + rect.height * amount;
                uvMax.y = amount;
            }
            mesh.AddQuad(min, max, uvMin, uvMax);
            return;
        case Image::FillMethod::Radial90: {
            static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
            const int o = std::clamp(origin, 0, 3);
            // The inward angle is the middle of the quarter turn, so the fill starts 45 degrees to
            // one side of it. From the bottom left, clockwise starts at 90 (up) and
            // counter-clockwise at 0 (right).
            const float start = clockwise ? inward[o] + 45.0f : inward[o] - 45.0f;
            BuildRadial(mesh, rect, centres[o], start, (clockwise ? -90.0f : 90.0f) * amount);
            return;
        }
        case Image::FillMethod::Radial180: {
            static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            const int o = std::clamp(origin, 0, 3);
            // The centre lies on the middle of a side, so the half turn starts along that side, 90
            // degrees from the inward direction.
            const float start = clockwise ? inward[o] + 90.0f : inward[o] - 90.0f;
            BuildRadial(mesh, rect, centres[o], start, (clockwise ? -180.0f : 180.0f) * amount);
            return;
        }
        case Image::FillMethod::Radial360: {
            static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            const int o = std::clamp(origin, 0, 3);
            BuildRadial(mesh, rect, {0.5f, 0.5f}, starts[o], (clockwise ? -360.0f : 360.0f) * amount);
            return;
        }
    }
}

}  // namespace

void Image::OnEnable() {
    RectTransform::MarkLayoutChanged();
}

void Image::OnDisable() {
    RectTransform::MarkLayoutChanged();
}

void Image::SetSprite(Sprite sprite) {
    // Setting the same sprite again must not trigger another layout.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    RectTransform::MarkLayoutChanged();    // the sprite's size is the preferred size
    if (!sprite_.empty()) sprite_.Info();  // reports an unknown name now
}

void Image::SetFillAmount(float amount) {
    // NaN is tested apart because every ordered comparison with it is false, so a range check
    // cannot be relied on to catch it.
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const SpriteInfo* info = sprite_.Info();
    if (!rt || !info) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, float(info->size.x));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, float(info->size.y));
}

UIMesh Image::BuildMesh() const {
    UIMesh mesh;
    const RectTransform* rt = rectTransform();
    if (!rt) return mesh;
    Rect rect = rt->rect();
    const SpriteInfo* info = sprite_.Info();
    const Vector2 spriteSize = info ? Vector2(info->size) : Vector2(0.0f);

    if (type == Type::Sliced && info && spriteSize.x > 0.0f && spriteSize.y > 0.0f &&
        info->border != Vector4(0.0f)) {
        BuildSliced(mesh, rect, spriteSize, info->border, fillCenter);
        return mesh;
    }
    // A sliced image that gets here has no usable border or sprite size; it becomes one stretched
    // quad and ignores preserveAspect. Without a known sprite the size is zero and FitAspect
    // changes nothing.
    if (preserveAspect && type != Type::Sliced) rect = FitAspect(rect, spriteSize, rt->pivot());
    if (type == Type::Filled) {
        BuildFilled(mesh, rect, fillMethod, fillOrigin, fillClockwise, fillAmount_);
    } else {
        mesh.AddQuad(rect.Min(), rect.Max(), Vector2(0.0f), Vector2(1.0f));
    }
    return mesh;
}

}  // namespace engine
