#pragma once
// A sprite (or a plain rectangle without one) drawn over the element's rectangle: simple,
// nine-sliced by the sprite's border, or partly filled along a direction or an angle.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // one of the Origin enums above, by method
    bool fillClockwise = true;
    bool fillCenter = true;       // sliced: draw the middle cell
    bool preserveAspect = false;  // simple and filled: fit the sprite's aspect inside the rect

    void OnEnable() override;
    void OnDisable() override;

    const Sprite& sprite() const { return sprite_; }
    // Resolves the name at once, so an unknown name is reported where it is set.
    void SetSprite(Sprite sprite);
    void SetSprite(std::string name) { SetSprite(Sprite(std::move(name))); }

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's pixels (nothing without a known sprite).
    void SetNativeSize();

    // The triangles to draw, in local space.
    UIMesh BuildMesh() const;

private:
    Sprite sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
