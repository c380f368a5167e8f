/*
 * Combines a graphic's own colour with its selectable's tint and its canvas groups' alpha into the
 * drawn colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Color Graphic::tintColor() const {
    const Selectable* source = tintSource_.Get();
    // A selectable that has since moved to another target no longer tints this graphic.
    if (!source || source->targetGraphic.Get() != this) return Color::WHITE;
    return source->CurrentTint();
}

float Graphic::EffectiveAlpha() const {
    return color.a * tintColor().a * CanvasGroup::StateFor(gameObject()).alpha;
}

Color Graphic::DrawColor() const {
    Color drawn = color * tintColor();
    // Replaces the product's alpha, because the groups' alpha must count too.
    drawn.a = EffectiveAlpha();
    return drawn;
}

}  // namespace engine
